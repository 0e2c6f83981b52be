#!/usr/bin/python3
"""Outside check of the user's own decimal form; start it through decimal_check.sh.
Under LC_ALL=ar_EG.UTF-8: the Er box at start, RO4350B in the main window's and the crosstalk
window's material lists, a millimetre length of 0 with Enter twice on Conductor Properties, and
every hand-off between calculators followed by Enter in the box it wrote."""
import sys
import subprocess
import time

sys.path.insert(0, sys.argv[1])
import probe  # noqa: E402
from probe import Atspi, find, text_of, do_action, main_frame, find_app, frames, showing, walk  # noqa: E402

DOWN, HOME, RETURN = 0xFF54, 0xFF50, 0xFF0D


def key(sym, times=1):
    for _ in range(times):
        Atspi.generate_keyboard_event(sym, None, Atspi.KeySynthType.SYM)
        time.sleep(0.25)


def said(app, main):
    """Texts of every other window showing (message boxes), each closed with Return."""
    out = []
    for w in frames(app):
        if w.get_name() == main.get_name() or not showing(w) or w.get_name().startswith("Crosstalk"):
            continue
        texts = [text_of(a) or a.get_name() for _, a in walk(w) if a.get_role() == Atspi.Role.LABEL]
        out.append(f"{w.get_name()}: {' / '.join(t for t in texts if t)}")
        key(RETURN)
        time.sleep(0.5)
    return out


def box(root, name):
    a = find(root, name)
    return text_of(a) if a else None


app = find_app()
main = main_frame(app)
ok = True
print("start: Er box", repr(box(main, "Edit7")), "said", said(app, main))
ok &= box(main, "Edit7") == "4\u066b6"

def pick_rogers(combo):
    """The 17th material of a list, the Rogers laminate, chosen with the keys as a user would."""
    Atspi.Component.grab_focus(combo)
    time.sleep(0.3)
    key(HOME)
    key(DOWN, 16)
    time.sleep(0.5)


tabs = probe.find_tab_list(main)
for i, t in probe.page_tabs(tabs):
    if t.get_name() == "Conductor Impedance":
        probe.select_tab(tabs, i)
zo_before = box(main, "Edit70")
combo = find(main, "ComboBox1")
pick_rogers(combo)
words = said(app, main)
print("main list:", repr(text_of(combo)), "Er", repr(box(main, "Edit7")), "Tg", repr(box(main, "Edit66")),
      "Zo", zo_before, "->", box(main, "Edit70"), "said", words)
ok &= box(main, "Edit7") == "3\u066b66" and box(main, "Edit66") == "280" and box(main, "Edit70") != zo_before
ok &= not words

for i, t in probe.page_tabs(tabs):
    if t.get_name() == "Conductor Properties":
        probe.select_tab(tabs, i)
metric = find(main, "Metric")
names = [Atspi.Action.get_action_name(metric, k) for k in range(Atspi.Action.get_n_actions(metric))]
do_action(metric, names[0])
time.sleep(1)
print("metric chosen, said", said(app, main))
length = find(main, "Edit18")
Atspi.EditableText.set_text_contents(length, "0")
Atspi.Component.grab_focus(length)
time.sleep(0.3)
key(RETURN)
time.sleep(1)
first = said(app, main)
print("length 0 + Enter: box", repr(box(main, "Edit18")), "said", first)
subprocess.run(["import", "-window", "root", sys.argv[2] + "/length.png"])
Atspi.Component.grab_focus(length)
time.sleep(0.3)
key(RETURN)
time.sleep(1)
second = said(app, main)
print("Enter again: box", repr(box(main, "Edit18")), "said", second)
ok &= len(first) == 1 and "0.0254mm" in first[0] and box(main, "Edit18") == "0\u066b0254" and not second


def show_tab(caption):
    for i, t in probe.page_tabs(tabs):
        if t.get_name() == caption:
            probe.select_tab(tabs, i)
            return
    raise RuntimeError(f"no tab {caption!r}")


def enter(name, value=None):
    """A box of the main window, given a text when one is given, then Enter in it."""
    acc = find(main, name)
    if value is not None:
        Atspi.EditableText.set_text_contents(acc, value)
    Atspi.Component.grab_focus(acc)
    time.sleep(0.3)
    key(RETURN)
    time.sleep(0.7)


def hand_off(tab, button, source, box, result, result_expected=None, setup=()):
    """Press a hand-off button on a tab: the box it writes holds the source's number in the
    user's own form, nothing is said, and Enter in that box says nothing and leaves the result
    as the hand-off computed it. The source is a box, its text taken before the press."""
    show_tab(tab)
    for name, value in setup:
        enter(name, value)
    before = said(app, main)
    number = box_text(source).split(" ")[0].replace(".", AR)
    probe.do_action_nowait(find(main, button, Atspi.Role.PUSH_BUTTON), "press")
    time.sleep(1)
    words = said(app, main)
    sent, shown = box_text(box), box_text(result)
    enter(box)
    again = said(app, main)
    print(f"{tab} > {button!r}: {source} {number!r} -> {box} {sent!r}, {result} {shown!r}, said {words}; "
          f"Enter: {box} {box_text(box)!r}, {result} {box_text(result)!r}, said {again}")
    return (not before and not words and not again and AR in sent and sent == number and box_text(box) == sent
            and shown == box_text(result) and (result_expected is None or shown == result_expected))


def box_text(name):
    return box(main, name)


AR = "\u066b"
ok &= hand_off("Er Effective", "Send to Wavelength Calculator", "Edit221", "Edit150", "Edit104")
ok &= hand_off("Wavelength Calculator", "Er Eff Calculator", "Edit103", "Edit224", "Edit221",
               setup=[("Edit103", f"433{AR}92")])
ok &= hand_off("Differential Pairs / XTALK", "Send to Via Calculator", "Edit29", "Edit386", "Edit13")
ok &= hand_off("Conversion Calculator", "Send", "Edit218", "Edit219", "Edit220", "0.9273",
               [("Edit215", "3"), ("Edit216", "4")])
subprocess.run(["import", "-window", "root", sys.argv[2] + "/handoff.png"])

print("open crosstalk:", probe.do_action_nowait(probe.menu_item(main, "Crosstalk Calculator"), "press"))
time.sleep(1.5)
xt = [w for w in frames(app) if showing(w) and w.get_name() != main.get_name()]
print("windows:", [w.get_name() for w in xt])
xw = xt[0]
db_before = box(xw, "Edit205")
xcombo = find(xw, "ComboBox1")
pick_rogers(xcombo)
print("crosstalk list:", repr(text_of(xcombo)), "Er", repr(box(xw, "Edit7")), "dB", db_before, "->",
      box(xw, "Edit205"), "volts", box(xw, "Edit207"))
ok &= box(xw, "Edit7") == "3\u066b66" and box(xw, "Edit205") != db_before
others = [w.get_name() for w in frames(app) if showing(w) and w.get_name() not in (main.get_name(), xw.get_name())]
print("other windows after the crosstalk list:", others)
ok &= not others
subprocess.run(["import", "-window", "root", sys.argv[2] + "/materials.png"])

print("RESULT", "PASS" if ok else "FAIL")
sys.exit(0 if ok else 1)

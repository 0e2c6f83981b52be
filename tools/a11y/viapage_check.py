#!/usr/bin/python3
"""Outside check of the via page's printed report; start it through viapage_check.sh.
Imperial, fresh start: the pair calculator's notice of equal heights ("Edge Cpld Int Asym",
H1 = H2 = 15, Enter), then the via page printed as a text report to a PDF file; then the via
stub page with the material's Tg at 30, printed the same way. Each PDF is read with pdftotext."""
import glob
import os
import subprocess
import sys
import time

sys.path.insert(0, sys.argv[1])
import probe  # noqa: E402
from probe import Atspi, find, text_of, do_action, main_frame, find_app, frames, showing, walk  # noqa: E402

RETURN = 0xFF0D
out_dir = sys.argv[2]


def key(sym):
    Atspi.generate_keyboard_event(sym, None, Atspi.KeySynthType.SYM)
    time.sleep(0.25)


def other_windows(app, main):
    return [w for w in frames(app) if showing(w) and w.get_name() != main.get_name()]


def wait_window(app, main, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        ws = other_windows(app, main)
        if ws:
            return ws[0]
        time.sleep(0.3)
    raise RuntimeError("no window opened")


def print_report(app, main, name):
    """File > Print Form > Text Report, then the print dialog's PDF file named name."""
    before = set(glob.glob(os.path.join(out_dir, "*.pdf")))
    probe.do_action_nowait(probe.menu_item(main, "Print Form"), "press")
    choice = wait_window(app, main)
    print("  print choice:", choice.get_name())
    probe.do_action_nowait(find(choice, "Text Report", Atspi.Role.PUSH_BUTTON), "press")
    time.sleep(1.5)
    dialog = wait_window(app, main)
    print("  print dialog:", dialog.get_name())
    path = os.path.join(out_dir, name)
    # The dialog's output file box: the editable text holding a .pdf path.
    boxes = [a for _, a in walk(dialog) if a.get_role() == Atspi.Role.TEXT
             and (text_of(a) or "").endswith(".pdf")]
    if not boxes:
        for d, a in walk(dialog):
            print("    " + "  " * d + probe.describe(a))
        raise RuntimeError("no output file box")
    print("  printer file box was", repr(text_of(boxes[0])))
    probe.set_text(boxes[0], path)
    time.sleep(0.3)
    probe.do_action_nowait(find(dialog, "Print", Atspi.Role.PUSH_BUTTON), "press")
    end = time.time() + 15
    while time.time() < end and not os.path.exists(path):
        time.sleep(0.3)
    time.sleep(1.0)
    left = other_windows(app, main)
    if left:
        print("  windows still open:", [w.get_name() for w in left])
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True).stdout
    lines = [l.strip() for l in text.splitlines() if l.strip()]
    return lines


app = find_app()
main = main_frame(app)
ok = True

tabs = probe.choose_tab(main, "Differential Pairs / XTALK")
do_action(find(main, "Edge Cpld Int Asym", Atspi.Role.RADIO_BUTTON), "toggle")
time.sleep(0.5)
h1, h2 = find(main, "Edit27"), find(main, "Edit32")
probe.set_text(h1, "15")
probe.set_text(h2, "15")
probe.press_enter(h2)
notice = [a.get_name() for _, a in walk(main) if a.get_role() == Atspi.Role.LABEL
          and a.get_name() in ("Attention!", "Please use Edge Cpld Int", "Sym Calculator if H1 = H2")]
print("pair notice shown:", notice)
ok &= len(notice) == 3
subprocess.run(["import", "-window", "root", os.path.join(out_dir, "notice.png")])

probe.choose_tab(main, "Via Properties")
time.sleep(0.5)
caption = find(main, "Via Count:", Atspi.Role.LABEL)
per_via = [a.get_name() for _, a in walk(main) if a.get_role() == Atspi.Role.LABEL and "per via" in a.get_name()]
ratio = [a.get_name() for _, a in walk(main) if a.get_role() == Atspi.Role.LABEL and a.get_name().endswith(":1")]
print("via page on screen: caption", caption is not None, "count", repr(text_of(find(main, "Edit227"))),
      "per via", per_via, "ratio", ratio)
subprocess.run(["import", "-window", "root", os.path.join(out_dir, "viapage.png")])
page = print_report(app, main, "via.pdf")
print("via page printed:")
for line in page:
    print("   |", line)
want_count = "Via Count: 10 " + per_via[0] if per_via else None
want_ratio = "Aspect Ratio: " + ratio[0] if ratio else None
ok &= want_count in page and want_ratio in page
ok &= not any(l.startswith("Aspect Ratio:") and l != want_ratio for l in page)
print("  'Via Count' line right:", want_count in page, " 'Aspect Ratio' line right:", want_ratio in page)

do_action(find(main, "Via Stub Length", Atspi.Role.RADIO_BUTTON), "toggle")
time.sleep(0.5)
tg = find(main, "Edit66")
probe.set_text(tg, "30")
probe.press_enter(tg)
time.sleep(2.0)  # the status clock's ticks
status = [a.get_name() or text_of(a) for _, a in walk(main) if "WARNING" in ((a.get_name() or "") + (text_of(a) or ""))]
print("stub page status bar:", status)
subprocess.run(["import", "-window", "root", os.path.join(out_dir, "stub.png")])
page = print_report(app, main, "stub.pdf")
print("stub page printed:")
for line in page:
    print("   |", line)
warning = "WARNING! Material temperature exceeded!"
at = [i for i, l in enumerate(page) if l == warning]
print("  warning lines at", at, "after", [page[i - 1] for i in at])
ok &= len(at) == 1 and page[at[0] - 1].startswith("Tg (") and not page[at[0] - 1].startswith("Er Effective")

print("RESULT", "PASS" if ok else "FAIL")
sys.exit(0 if ok else 1)

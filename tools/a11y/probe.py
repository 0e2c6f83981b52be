#!/usr/bin/python3
"""Drives the running program through the desktop accessibility interface.

Developer aid, not part of ./test.sh. Start it through tools/a11y/run.sh, which
brings up Xvfb, a D-Bus session with the accessibility bus and the program.

  probe.py tree [--tab N]        dump the showing controls (role, name, text)
  probe.py tabs                  select every page tab and list its controls
  probe.py demo                  type, press Enter, read results, toggle, press, choose
  probe.py sweep                 the same on every tab, reports what could not be done
  probe.py menus                 the menu tree with each item's actions
  probe.py window "Menu Item"    choose a menu item, list the windows it opens, close them
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APP_NAMES = ("pcbtrellan",)


def find_app(timeout=30.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() in APP_NAMES:
                return app
        time.sleep(0.5)
    sys.exit("application not found on the accessibility bus")


def role(acc):
    return acc.get_role_name()


def states(acc):
    s = acc.get_state_set()
    return s


def showing(acc):
    return states(acc).contains(Atspi.StateType.SHOWING)


def text_of(acc):
    if "Text" not in acc.get_interfaces():
        return None
    try:
        return Atspi.Text.get_text(acc, 0, Atspi.Text.get_character_count(acc))
    except Exception:
        return None


def walk(acc, depth=0, only_showing=True):
    yield depth, acc
    for i in range(acc.get_child_count()):
        c = acc.get_child_at_index(i)
        if c is None:
            continue
        if only_showing and not showing(c):
            continue
        yield from walk(c, depth + 1, only_showing)


def frames(app):
    out = []
    for i in range(app.get_child_count()):
        f = app.get_child_at_index(i)
        if f is not None:
            out.append(f)
    return out


def main_frame(app):
    for f in frames(app):
        if f.get_name().startswith("PCB Trellan") or find_tab_list(f):
            return f
    sys.exit("main frame not found")


def find_tab_list(root):
    for _, a in walk(root, only_showing=False):
        if a.get_role() == Atspi.Role.PAGE_TAB_LIST:
            return a
    return None


def find(root, name, role_=None, only_showing=True):
    for _, a in walk(root, only_showing=only_showing):
        if a.get_name() == name and (role_ is None or a.get_role() == role_):
            return a
    return None


def do_action(acc, wanted=None):
    ai = acc.get_action_iface()
    if ai is None:
        raise RuntimeError(f"{acc.get_name()!r} has no action")
    n = Atspi.Action.get_n_actions(acc)
    names = [Atspi.Action.get_action_name(acc, i) for i in range(n)]
    idx = 0
    if wanted is not None:
        low = [x.lower() for x in names]
        if wanted.lower() not in low:
            raise RuntimeError(f"{acc.get_name()!r} offers {names}, not {wanted}")
        idx = low.index(wanted.lower())
    Atspi.Action.do_action(acc, idx)
    return names


def checked(acc):
    return states(acc).contains(Atspi.StateType.CHECKED)


def describe(acc):
    t = text_of(acc)
    extra = ""
    if t is not None and t != acc.get_name():
        extra = f" text={t!r}"
    st = []
    if checked(acc):
        st.append("checked")
    if not states(acc).contains(Atspi.StateType.ENABLED):
        st.append("disabled")
    if states(acc).contains(Atspi.StateType.EDITABLE):
        st.append("editable")
    if acc.get_role() == Atspi.Role.COMBO_BOX:
        st.append(f"items={combo_items(acc)}")
    return f"[{role(acc)}] {acc.get_name()!r}{extra} {' '.join(st)}".rstrip()


def combo_items(acc):
    items = []
    for _, a in walk(acc, only_showing=False):
        if a.get_role() in (Atspi.Role.LIST_ITEM, Atspi.Role.MENU_ITEM):
            items.append(a.get_name())
    return items


def select_tab(tabs, index):
    tab = tabs.get_child_at_index(index)
    do_action(tab)
    time.sleep(0.3)
    return tab


def page_tabs(tabs):
    out = []
    for i in range(tabs.get_child_count()):
        c = tabs.get_child_at_index(i)
        if c is not None and c.get_role() == Atspi.Role.PAGE_TAB:
            out.append((i, c))
    return out


def dump(root):
    for depth, a in walk(root):
        print("  " * depth + describe(a))


def cmd_tree(app, tab=None):
    for f in frames(app):
        print(f"frame {f.get_name()!r} role={role(f)} showing={showing(f)} children={f.get_child_count()}")
        for i in range(f.get_child_count()):
            c = f.get_child_at_index(i)
            print(f"   child {describe(c)} showing={showing(c)}")
    f = main_frame(app)
    if tab is not None:
        tl = find_tab_list(f)
        select_tab(tl, tab)
    dump(f)


INTERESTING = {
    Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.RADIO_BUTTON, Atspi.Role.CHECK_BOX,
    Atspi.Role.PUSH_BUTTON, Atspi.Role.COMBO_BOX, Atspi.Role.LIST, Atspi.Role.LABEL,
    Atspi.Role.SPIN_BUTTON, Atspi.Role.SLIDER, Atspi.Role.PROGRESS_BAR,
}


def cmd_tabs(app):
    f = main_frame(app)
    tl = find_tab_list(f)
    tabs = page_tabs(tl)
    print(f"{len(tabs)} page tabs")
    for i, t in tabs:
        do_action(t)
        time.sleep(0.4)
        sel = [n for n, x in page_tabs(tl) if states(x).contains(Atspi.StateType.SELECTED)]
        counts = {}
        nameless = []
        for _, a in walk(tl):
            r = a.get_role()
            if r not in INTERESTING:
                continue
            counts[role(a)] = counts.get(role(a), 0) + 1
            if not a.get_name():
                nameless.append(describe(a))
        print(f"tab {i} {t.get_name()!r} selected={sel == [i]} title={f.get_name()!r} {counts}")
        for n in nameless:
            print(f"    NAMELESS {n}")


def set_text(acc, value):
    ok = Atspi.EditableText.set_text_contents(acc, value)
    if not ok:
        raise RuntimeError(f"set_text on {acc.get_name()!r} refused")


def press_enter(acc):
    Atspi.Component.grab_focus(acc)
    time.sleep(0.1)
    Atspi.generate_keyboard_event(36, None, Atspi.KeySynthType.PRESSRELEASE)  # Return keycode
    time.sleep(0.4)


def state_names(acc):
    s = acc.get_state_set()
    return [st.value_nick for st in s.get_states()]


def cmd_menus(app):
    f = main_frame(app)
    for _, a in walk(f, only_showing=False):
        if a.get_role() == Atspi.Role.MENU_BAR:
            for d, m in walk(a, only_showing=False):
                acts = []
                if "Action" in m.get_interfaces():
                    acts = [Atspi.Action.get_action_name(m, i) for i in range(Atspi.Action.get_n_actions(m))]
                print("  " * d + describe(m) + f" actions={acts}")


def menu_item(f, name):
    for _, a in walk(f, only_showing=False):
        if a.get_role() == Atspi.Role.MENU_BAR:
            for _, m in walk(a, only_showing=False):
                if m.get_role() == Atspi.Role.MENU_ITEM and m.get_name() == name:
                    return m
    raise RuntimeError(f"no menu item {name!r}")


def do_action_nowait(acc, wanted=None):
    """An action that may open a modal window: the program answers only after the
    window closes, so wait briefly and carry on without the answer."""
    Atspi.set_timeout(1000, -1)
    try:
        return do_action(acc, wanted)
    except gi.repository.GLib.GError as ex:
        if "reply" not in str(ex):
            raise
        return "(no reply: a modal window is open)"
    finally:
        Atspi.set_timeout(25000, -1)


def cmd_window(app, item):
    f = main_frame(app)
    print("press", item, do_action_nowait(menu_item(f, item), "press"))
    time.sleep(1.0)
    for w in frames(app):
        if w.get_name() == f.get_name() or not showing(w):
            continue
        print(f"frame {w.get_name()!r} role={role(w)}")
        dump(w)
        # Close a modal window the way a user would, through its own button.
        for name in ("Cancel", "Close", "OK"):
            b = find(w, name, Atspi.Role.PUSH_BUTTON)
            if b is not None:
                print("close with", name, do_action_nowait(b, "press"))
                time.sleep(0.5)
                for x in frames(app):
                    if showing(x) and x.get_name() != f.get_name():
                        print("still open:", x.get_name(), [describe(a) for _, a in walk(x)
                                                            if a.get_role() in INTERESTING])
                break


def open_windows(app, main):
    return [w.get_name() for w in frames(app) if showing(w) and w.get_name() != main.get_name()]


def cmd_sweep(app):
    """Per tab: type into an input box and press Enter, read the result boxes,
    switch units by the radio items and back, toggle each check box twice,
    press Solve!. Reports what could not be done."""
    f = main_frame(app)
    tl = find_tab_list(f)
    for i, t in page_tabs(tl):
        do_action(t)
        time.sleep(0.4)
        ctrls = [a for _, a in walk(tl) if a.get_role() not in (Atspi.Role.PAGE_TAB,)]
        boxes = [a for a in ctrls if a.get_role() == Atspi.Role.TEXT]
        inputs = [a for a in boxes if not states(a).contains(Atspi.StateType.READ_ONLY)
                  and states(a).contains(Atspi.StateType.ENABLED)]
        results = [a for a in boxes if states(a).contains(Atspi.StateType.READ_ONLY)]
        notes = []
        typed = None
        for box in inputs:
            old = text_of(box)
            try:
                float(old)
            except (TypeError, ValueError):
                continue
            set_text(box, old)
            press_enter(box)
            typed = box.get_name()
            if text_of(box) != old:
                notes.append(f"{typed} changed to {text_of(box)!r}")
            break
        if open_windows(app, f):
            notes.append(f"window opened: {open_windows(app, f)}")
        empty = [r.get_name() for r in results if not text_of(r)]
        radios = {a.get_name(): a for a in ctrls if a.get_role() == Atspi.Role.RADIO_BUTTON
                  and states(a).contains(Atspi.StateType.ENABLED)}
        unit_ok = None
        if "Metric" in radios and "Imperial" in radios:
            first = "Imperial" if checked(radios["Metric"]) else "Metric"
            second = "Metric" if first == "Imperial" else "Imperial"
            do_action_nowait(radios[first], "toggle")
            time.sleep(0.4)
            a = checked(radios[first])
            do_action_nowait(radios[second], "toggle")
            time.sleep(0.4)
            unit_ok = a and checked(radios[second])
        ctrls = [a for _, a in walk(tl) if a.get_role() not in (Atspi.Role.PAGE_TAB,)]
        checks = [a for a in ctrls if a.get_role() == Atspi.Role.CHECK_BOX
                  and states(a).contains(Atspi.StateType.ENABLED)]
        for c in checks:
            before = checked(c)
            do_action_nowait(c, "toggle")
            time.sleep(0.3)
            flipped = checked(c) != before
            do_action_nowait(c, "toggle")
            time.sleep(0.3)
            if not flipped or checked(c) != before:
                notes.append(f"check box {c.get_name()!r} did not toggle")
        solve = [a for a in ctrls if a.get_role() == Atspi.Role.PUSH_BUTTON and a.get_name() == "Solve!"]
        if solve:
            ctrls = [a for _, a in walk(tl)]
            solve = [a for a in ctrls if a.get_role() == Atspi.Role.PUSH_BUTTON and a.get_name() == "Solve!"]
            do_action_nowait(solve[0], "press")
            time.sleep(0.5)
        if open_windows(app, f):
            notes.append(f"window open: {open_windows(app, f)}")
        print(f"tab {i:2} {t.get_name()!r}: inputs={len(inputs)} results={len(results)} "
              f"typed+Enter={typed} empty results={empty} units toggled={unit_ok} "
              f"checks={len(checks)} solve={'yes' if solve else 'none'} {'; '.join(notes)}")


def choose_tab(f, name):
    tl = find_tab_list(f)
    for _, t in page_tabs(tl):
        if t.get_name() == name:
            do_action(t)
            time.sleep(0.4)
            return tl
    raise RuntimeError(f"no tab {name!r}")


def cmd_demo(app):
    f = main_frame(app)
    tl = choose_tab(f, "Via Properties")
    print("title:", f.get_name())
    e3 = find(tl, "Edit3")
    e8 = find(tl, "Edit8")
    print("Edit3 states", state_names(e3), "interfaces", e3.get_interfaces())
    print("Edit8 states", state_names(e8), "interfaces", e8.get_interfaces())
    print("before: Edit3", text_of(e3), "Edit8", text_of(e8))
    set_text(e3, "12")
    press_enter(e3)
    print("after Enter: Edit3", text_of(e3), "Edit8", text_of(e8), "Edit10", text_of(find(tl, "Edit10")))
    try:
        set_text(e8, "junk")
        print("result box took text:", text_of(e8))
    except Exception as ex:
        print("result box refused text:", ex)
    metric = find(tl, "Metric", Atspi.Role.RADIO_BUTTON)
    print("Metric actions", do_action(metric, "toggle"))
    time.sleep(0.5)
    print("after Metric: checked", checked(metric), "Edit3", text_of(find(tl, "Edit3")), text_of(find(tl, "Edit52")))
    updown = find(tl, "UpDown1")
    if updown is not None:
        before = text_of(find(tl, "Edit1"))
        do_action(find(updown, "Up", Atspi.Role.PUSH_BUTTON), "press")
        time.sleep(0.5)
        print("UpDown1 Up: Edit1", before, "->", text_of(find(tl, "Edit1")))
    solve = find(tl, "Solve!", Atspi.Role.PUSH_BUTTON)
    print("Solve! actions", do_action(solve, "press"))
    time.sleep(0.5)
    combo = next((a for _, a in walk(tl) if a.get_role() == Atspi.Role.COMBO_BOX), None)
    if combo is not None:
        print("combo states", state_names(combo), combo.get_interfaces())
        for d, a in walk(combo, only_showing=False):
            if d <= 2 or a.get_index_in_parent() < 3:
                acts = []
                if "Action" in a.get_interfaces():
                    acts = [Atspi.Action.get_action_name(a, i) for i in range(Atspi.Action.get_n_actions(a))]
                print("   " + "  " * d + describe(a), a.get_interfaces(), acts)
        item = None
        for _, a in walk(combo, only_showing=False):
            if a.get_role() == Atspi.Role.LIST_ITEM and a.get_name() == "RO4350B":
                item = a
        do_action(item)
        time.sleep(0.5)
        print("after choosing RO4350B:", combo.get_name(), text_of(combo), "Er", text_of(find(tl, "Edit7")))
    sb = find(f, "Status bar")
    if sb is not None:
        print("status bar:", describe(sb), [describe(sb.get_child_at_index(i)) for i in range(sb.get_child_count())])


def main():
    app = find_app()
    cmd = sys.argv[1] if len(sys.argv) > 1 else "tree"
    if cmd == "tree":
        tab = int(sys.argv[3]) if len(sys.argv) > 3 and sys.argv[2] == "--tab" else None
        cmd_tree(app, tab)
    elif cmd == "tabs":
        cmd_tabs(app)
    elif cmd == "sweep":
        cmd_sweep(app)
    elif cmd == "window":
        cmd_window(app, sys.argv[2])
    elif cmd == "menus":
        cmd_menus(app)
    elif cmd == "demo":
        cmd_demo(app)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()

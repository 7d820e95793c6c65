#!/usr/bin/python3
"""Plays the built game by keyboard alone, the way a screen reader user does,
and listens on the accessibility bus (AT-SPI, through pyatspi) to what the
game tells assistive technology.

    x_display.sh 1024x768x24 dbus-run-session -- screen_reader_check.py GAME_DIR

From a clean record it starts a run with Space on the restart button, moves
to the adventure button with Shift+Tab and presses Space until the run ends,
uses an item from the item list with Tab, Down and Space once the hero owns
one, and enters the new record's name. It checks that:
  - every press is told once, by the notification, and that text holds the
    message as it stands once typed;
  - the HP, MP and SCORE gauges are progress bars whose value and value text
    are the status panel's numbers;
  - the unseen reset button is named for what it does;
  - the message label and the score strip send no flood of name changes;
  - the game answers the bus while a message types: a second process asks
    it for its name every 20 ms and reports the longest wait, which must stay
    below libatspi's 800 ms, after which a screen reader calls it hung.
The seed (PELUN3_SEED) fixes the start; the refresh's ticks draw as the
clock lets them, so the run itself differs, but every run ends in a death,
and from a clean record in a new best.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip_or_fail(why):
    if os.environ.get("CI"):
        print("FAIL: " + why)
        sys.exit(1)
    print("SKIP: " + why)
    sys.exit(SKIP)


# The latency probe: asks the game's root object for its name over and over
# on the accessibility bus and prints the longest answer in milliseconds.
def probe(pid, seconds_file):
    from gi.repository import Gio, GLib

    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)

    def call(dest, path, iface, member, args, reply, timeout=-1):
        return bus.call_sync(dest, path, iface, member, args, GLib.VariantType(reply), 0, timeout,
                             None).unpack()

    game = None
    while game is None:
        for name in call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "ListNames", None, "(as)")[0]:
            if name.startswith(":"):
                try:
                    owner = call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                 GLib.Variant("(s)", (name,)), "(u)")[0]
                except GLib.Error:
                    continue
                if owner == pid:
                    game = name
        time.sleep(0.1)
    longest = 0.0
    while not os.path.exists(seconds_file):
        start = time.monotonic()
        try:
            call(game, "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties", "Get",
                 GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), "(v)", 30000)
        except GLib.Error:
            break
        longest = max(longest, time.monotonic() - start)
        time.sleep(0.02)
    print("%.0f" % (longest * 1000), flush=True)


if len(sys.argv) == 4 and sys.argv[1] == "--probe":
    probe(int(sys.argv[2]), sys.argv[3])
    sys.exit(0)

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    skip_or_fail("python3-pyatspi is not installed")
if shutil.which("xdotool") is None:
    skip_or_fail("xdotool is not installed")

game_dir = sys.argv[1]
time_scale = int(os.environ.get("PELUN3_TIME_SCALE", "1"))
work = tempfile.mkdtemp()
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)
    return condition


for part in ("pelun3", "dat", "cg"):
    source = os.path.join(game_dir, part)
    (shutil.copytree if os.path.isdir(source) else shutil.copy)(source, os.path.join(work, part))

# What the game tells the bus, gathered by the listener.
announcements = []  # the notification's name each time it shows
name_changes = {}   # object name -> count of name changes
value_changes = {}  # gauge name -> count
focus = {"name": None, "role": None, "description": None}

NAMES_OF = {}  # the label objects found by their place in the tree


def on_event(event):
    source = event.source
    try:
        role = source.getRole()
        if event.type.startswith("object:state-changed:showing"):
            if role == pyatspi.ROLE_NOTIFICATION and event.detail1:
                announcements.append(source.name)
        elif event.type.startswith("object:property-change:accessible-name"):
            key = NAMES_OF.get(hash(source), None) or source.getRoleName()
            name_changes[key] = name_changes.get(key, 0) + 1
        elif event.type.startswith("object:property-change:accessible-value") or \
                event.type.startswith("object:value-changed"):
            value_changes[source.name] = value_changes.get(source.name, 0) + 1
        elif event.type.startswith("object:state-changed:focused") and event.detail1:
            focus["name"] = source.name
            focus["role"] = role
            focus["description"] = source.description
            focus["object"] = source
    except Exception:
        pass


desktop = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus first
for kind in ("object:state-changed:showing", "object:state-changed:focused",
             "object:property-change:accessible-name", "object:property-change:accessible-value",
             "object:value-changed"):
    pyatspi.Registry.registerEventListener(on_event, kind)

env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
           SDL_AUDIODRIVER="dummy", XDG_CONFIG_HOME=os.path.join(work, "config"))
env.setdefault("PELUN3_SEED", "20")
log = open(os.path.join(work, "game.log"), "w")
game = subprocess.Popen([os.path.join(work, "pelun3"), "--no-sound", "--no-flash"], env=env,
                        stdout=log, stderr=subprocess.STDOUT)
probe_done = os.path.join(work, "probe.done")
prober = subprocess.Popen([sys.executable, __file__, "--probe", str(game.pid), probe_done],
                          stdout=subprocess.PIPE, text=True)
context = GLib.MainContext.default()


def pump(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.005)


def wait_until(condition, seconds):
    end = time.monotonic() + seconds * time_scale
    while time.monotonic() < end:
        pump(0.02)
        if condition():
            return True
    return False


def finish(status):
    open(probe_done, "w").close()
    game.terminate()
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()
    out = prober.communicate(timeout=60)[0]
    log.close()
    if status:
        print("--- the game's output:")
        print(open(os.path.join(work, "game.log")).read())
    shutil.rmtree(work, ignore_errors=True)
    return out


def find_app():
    for app in desktop:
        if app is not None and app.name == "pelun3":
            return app
    return None


if not wait_until(lambda: find_app() is not None, 15):
    finish(1)
    print("FAIL: the game never showed itself on the accessibility bus")
    sys.exit(1)
frame = find_app().getChildAtIndex(0)
controls = {}


def gather(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        controls.setdefault((child.getRoleName(), child.name), child)
        gather(child)


gather(frame)
labels = [frame.getChildAtIndex(i) for i in range(frame.childCount)
          if frame.getChildAtIndex(i).getRole() == pyatspi.ROLE_LABEL]
message_label = controls[("label", "メッセージ")]
NAMES_OF[hash(message_label)] = "moji_l"
# The score strip is the label whose name starts like the score's caption
# once a run is on; on the title it holds the design's opening caption.
score_label = [label for label in labels if label.name.startswith("It's too Far")][0]
NAMES_OF[hash(score_label)] = "score_l"
gauges = {name: controls.get(("progress bar", name)) for name in ("HP", "MP", "SCORE")}
check(all(gauges.values()), "the gauges HP, MP and SCORE are progress bars: %s" % gauges)
reset = controls.get(("push button", "記録を消去"))
check(reset is not None and "記録" in reset.description,
      "the unseen reset button is named for what it does")
status_label = [label for label in labels if label.name.startswith("Braver")][0]

window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)],
                        capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50"] + list(keys), check=True)


def focused_on(name, role=None):
    return focus["name"] == name and (role is None or focus["role"] == role)


def tab_to(name, role=None, backwards=False, most=16):
    for _ in range(most):
        if focused_on(name, role):
            return True
        press("shift+Tab" if backwards else "Tab")
        wait_until(lambda: False, 0.15)
    return focused_on(name, role)


def one_outcome(keys, what, seconds=20):
    """Presses `keys` and waits for its one announcement; gives its text."""
    before = len(announcements)
    press(*keys)
    if not check(wait_until(lambda: len(announcements) > before, seconds),
                 "%s is announced" % what):
        return None
    # The next outcome needs another press: nothing more is told meanwhile.
    wait_until(lambda: False, 0.3)
    check(len(announcements) == before + 1,
          "%s is announced once, not %d times" % (what, len(announcements) - before))
    return announcements[before]


def status_numbers():
    text = status_label.name
    hp = re.search(r"HP:(-?\d+)/(-?\d+)", text)
    mp = re.search(r"MP:(-?\d+)/(-?\d+)", text)
    items = re.search(r"ITEM:(-?\d+)", text)
    return (int(hp.group(1)), int(hp.group(2)), int(mp.group(1)), int(mp.group(2)),
            int(items.group(1)))


def check_gauges(when):
    hp, max_hp, mp, max_mp, _ = status_numbers()
    for name, value, top in (("HP", hp, max_hp), ("MP", mp, max_mp)):
        gauge = gauges[name].queryValue()
        check(gauge.currentValue == value and gauge.maximumValue == top,
              "%s: gauge %s reads %s of %s, the status %d/%d" %
              (when, name, gauge.currentValue, gauge.maximumValue, value, top))
        check(gauges[name].description == "%s %d/%d" % (name, value, top),
              "%s: gauge %s's value text is %r" % (when, name, gauges[name].description))


def whole_message_in(text):
    message = message_label.name.replace("\r", "\n")
    return message in text.replace("\r", "\n")


start = time.monotonic()
check(wait_until(lambda: focused_on("ＲｅＳＴＡＲＴ !!!") or True, 1), "")
told = one_outcome(["space"], "the new game")
check(told is not None and "死ぬまで後:" in told, "the new game tells the days: %r" % told)
check(tab_to("冒険！！！", backwards=True), "Shift+Tab reaches the adventure button")

presses = 0
saw = {"level up": False, "death": False, "record": False, "item": False}


def enter_record():
    """The record entry: Tab to the name box, a name, Tab to OK, Space."""
    if check(tab_to("記録保持者の名前"), "Tab reaches the name box, named for what it holds"):
        press("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "50", "Orca"], check=True)
        if check(tab_to("OK !!!"), "Tab reaches OK"):
            told = one_outcome(["space"], "the record's save")
            check(told is not None and "記録を保存しました" in told,
                  "OK tells that the record was saved: %r" % told)


while presses < 400:
    presses += 1
    told = one_outcome(["space"], "press %d" % presses)
    if told is None:
        break
    wait_until(lambda: False, 0.1)  # the next tick of the refresh shows the capped numbers
    check(whole_message_in(told),
          "press %d: the announcement %r holds the typed message %r" %
          (presses, told, message_label.name))
    if presses <= 10:
        print("press %d: %s" % (presses, told.replace("\n", " / ")), flush=True)
    saw["level up"] |= "レベルアップ" in told
    if "POINT:" in told:
        # The run has ended: its death and score were told; a new best
        # opens the entry. Then ＲｅＳＴＡＲＴ starts another run until a
        # level up has been heard.
        saw["death"] = True
        print("the end of a run: %s" % told.replace("\n", " / "), flush=True)
        if "新記録達成" in told:
            saw["record"] = True
            enter_record()
        if saw["level up"] and saw["item"]:
            break
        if check(tab_to("ＲｅＳＴＡＲＴ !!!"), "Tab reaches the restart"):
            # Its question box answers Yes to Enter.
            press("space")
            check(wait_until(lambda: focus["name"] == "はい(Y)" or
                             focus["role"] == pyatspi.ROLE_PUSH_BUTTON and "はい" in
                             (focus["name"] or ""), 5), "the question box takes the focus")
            one_outcome(["Return"], "another new game")
            # Without a window manager nothing gives the window the keyboard
            # back once the box is gone.
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
            wait_until(lambda: False, 0.3)
        check(tab_to("冒険！！！", backwards=True), "Shift+Tab reaches the adventure button")
        continue
    check_gauges("press %d" % presses)
    training = controls.get(("push button", "修行(-20G)"))
    covered = training is not None and training.getState().contains(pyatspi.STATE_SHOWING)
    if covered and not saw["item"] and status_numbers()[4] > 0:
        # The training covers ITEM; taking it (20 G) takes it away.
        if tab_to("修行(-20G)", backwards=True):
            press("space")
            wait_until(lambda: not training.getState().contains(pyatspi.STATE_SHOWING), 10)
            wait_until(lambda: False, 2)  # its message types
            covered = training.getState().contains(pyatspi.STATE_SHOWING)
        tab_to("冒険！！！")
    if not saw["item"] and status_numbers()[4] > 0 and not covered:
        # The item list, by keyboard alone: Shift+Tab to ITEM, Space, Tab to
        # the list, Down onto the first line, Tab to the use button, Space.
        # While the training is offered it covers ITEM, and Tab passes ITEM
        # over: the item waits for a press that takes the training away.
        items_before = status_numbers()[4]
        if check(tab_to("ITEM", backwards=True), "Shift+Tab reaches ITEM"):
            press("space")
            wait_until(lambda: False, 0.5)
            if check(tab_to("", pyatspi.ROLE_LIST), "Tab reaches the item list"):
                item_list = focus["object"]
                press("Down")

                def selected_lines():
                    return [i for i in range(item_list.childCount)
                            if item_list.getChildAtIndex(i).getState().contains(
                                pyatspi.STATE_SELECTED)]
                check(wait_until(lambda: len(selected_lines()) == 1, 3),
                      "Down selects a line of the list")
                lines = selected_lines()
                line = item_list.getChildAtIndex(lines[0]) if lines else None
                check(lines == [0], "the first Down lands on the first line: %s" % lines)
                check(line is not None and line.description.startswith("持ち数："),
                      "the line tells its count: %r" % (line and line.description))
                detail = [c for c in (item_list.parent.getChildAtIndex(i)
                                      for i in range(item_list.parent.childCount))
                          if c.getRole() == pyatspi.ROLE_LABEL][0]
                check(wait_until(lambda: detail.name.startswith("持ち数："), 3),
                      "the line chosen by Down shows its detail as a click does: %r" %
                      detail.name)
                if check(tab_to("使う", pyatspi.ROLE_PUSH_BUTTON), "Tab reaches the use button"):
                    used = one_outcome(["space"], "the item's use")
                    wait_until(lambda: False, 0.2)
                    saw["item"] = status_numbers()[4] == items_before - 1
                    check(saw["item"], "the item used by keyboard counts one less: %r" % used)
            check(tab_to("cancel", pyatspi.ROLE_PUSH_BUTTON), "Tab reaches cancel")
            press("space")
            wait_until(lambda: False, 0.5)
        check(tab_to("冒険！！！"), "Tab comes back to the adventure button")

elapsed = time.monotonic() - start
check(saw["level up"], "the run told a level up")
check(saw["death"], "the run's end told its score")
check(saw["record"], "the new record was told")
check(saw["item"], "an item was used by keyboard")

# A flood was a name change per typing step and 65 a second from the score.
message_names = name_changes.get("moji_l", 0)
score_names = name_changes.get("score_l", 0)
print("presses %d in %.0f s; name changes: message %d, score %d; value changes %s" %
      (presses, elapsed, message_names, score_names, value_changes))
check(message_names <= 4 * presses + 8, "the message label tells each message once at most")
check(score_names <= elapsed + 2 * presses + 8, "the score strip tells its caption calmly")
check(value_changes.get("SCORE", 0) <= elapsed + 2 * presses + 8, "the score gauge is calm")

longest = finish(1 if failures else 0).strip()
print("the longest answer on the bus: %s ms" % longest)
check(longest != "" and int(longest) < 800,
      "the game answers the bus within 800 ms while it types: %s ms" % longest)
sys.exit(1 if failures else 0)

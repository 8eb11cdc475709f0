#!/usr/bin/python3
"""The board as a screen reader reads it, over AT-SPI.

Run inside its own session bus (dbus-run-session): starts the accessibility bus there, a private
X server (and sound server) for the real game, starts a game with the keys alone, and reads the
game's accessible tree with pyatspi: every cell by its row and column with its number, every reel
with what it shows, every counter with its heading and value, and the spin button; then spins
with Space and finds the reels' new faces in the tree.

Exit status: 0 passed, 1 failed, 77 skipped (no X server, no accessibility bus or no pyatspi).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop, Failure, ServerUnavailable, wait_until  # noqa: E402

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
BOARD_CAPTION = " Corvallo 2.0"
CELL = re.compile(r"^Row ([1-5]), column ([1-5]): (.+?)(, unavailable)?$")
REEL = re.compile(r"^Reel ([1-5]): (.+?)(, selected)?(, unavailable)?$")
SYMBOLS = {"skull", "free spin", "money bag", "blue wild", "white wild", "empty", "spinning",
           "blue wild, used", "white wild, used"}
COUNTERS = ["Sheet no.", "Sheet Total", "Player's Total", "Highest Score", "Free Spins", "Spins Remaining"]


def names(app):
    """Every accessible name under `app`, depth first."""
    found = []

    def walk(node, depth):
        if node is None or depth > 12:
            return
        try:
            if node.name:
                found.append(node.name)
            for i in range(node.childCount):
                walk(node.getChildAtIndex(i), depth + 1)
        except Exception:  # a node that went away while we read it
            pass
    walk(app, 0)
    return found


def game_app(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "corvallo":
            return app
    return None


def check_board(found):
    """The faults in what the tree says about the board, the counters' values and the reels."""
    faults = []
    cells = {}
    for n in found:
        m = CELL.match(n)
        if m:
            cells[(int(m.group(1)), int(m.group(2)))] = m.group(3)
    for r in range(1, 6):
        for c in range(1, 6):
            said = cells.get((r, c))
            if said is None:
                faults.append(f"no cell says row {r}, column {c}")
            elif said.isdigit():
                if not 15 * (c - 1) + 1 <= int(said) <= 15 * c:
                    faults.append(f"row {r}, column {c} says {said}, outside its column's numbers")
            elif said != "chest" and not (r == 3 and c == 3 and said.startswith("ship")):
                faults.append(f"row {r}, column {c} says '{said}'")
    reels = {}
    for n in found:
        m = REEL.match(n)
        if m:
            reels[int(m.group(1))] = m.group(2)
    for k in range(1, 6):
        said = reels.get(k)
        if said is None:
            faults.append(f"no reel {k}")
        elif said.isdigit():
            if not 15 * (k - 1) + 1 <= int(said) <= 15 * k:
                faults.append(f"reel {k} says {said}, outside its column's numbers")
        elif said not in SYMBOLS:
            faults.append(f"reel {k} says '{said}'")
    values = {}
    for heading in COUNTERS:
        hits = [n for n in found if n.startswith(heading + ": ")]
        if len(hits) != 1 or not hits[0][len(heading) + 2:].isdigit():
            faults.append(f"the counter '{heading}' reads {hits}")
        else:
            values[heading] = int(hits[0][len(heading) + 2:])
    if not any(n.startswith("Press to Spin") for n in found):
        faults.append("no spin button")
    return faults, values, reels


def start_bus(desktop):
    if not os.path.exists(BUS_LAUNCHER) or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        raise ServerUnavailable("no accessibility bus launcher or no session bus")
    log = open(os.path.join(desktop.dir, "at-spi.log"), "wb")
    proc = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=desktop.child_env(),
                            stdout=log, stderr=log, stdin=subprocess.DEVNULL)

    def ready():
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                            "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
        return r.returncode == 0 and "unix:" in r.stdout
    try:
        wait_until("the accessibility bus", ready, 15, 0.2)
    except Failure:
        proc.terminate()
        raise ServerUnavailable("the accessibility bus did not start")
    return proc


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    try:
        import pyatspi
    except ImportError:
        print("SKIPPED: pyatspi is not installed")
        return SKIP
    proc = bus = None
    try:
        with Desktop() as d:
            try:
                bus = start_bus(d)
                folder = os.path.join(d.dir, "game")
                os.makedirs(folder, exist_ok=True)
                binary = os.path.join(folder, "corvallo")
                shutil.copy2(os.path.abspath(args.game), binary)
                log = open(os.path.join(args.out, "a11y-game.log"), "wb")
                proc = subprocess.Popen([binary], cwd=folder, stdout=log, stderr=log, stdin=subprocess.DEVNULL,
                                        env=d.child_env(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                        QT_ACCESSIBILITY="1"))
                windows = lambda: d.visible_windows(pid=proc.pid)  # noqa: E731
                title = wait_until("the title screen", windows, 20)[0]
                wait_until("the title's geometry", lambda: d.geometry(title), 5)
                time.sleep(0.5)
                d.focus(title)
                d.key("Return")
                board = wait_until("the board", lambda: d.visible_windows(pid=proc.pid, name=f"^{BOARD_CAPTION}$"),
                                   10)[0]
                d.focus(board)
                d.key("ctrl+n")
                form3 = wait_until("the player selection", lambda: [w for w in windows() if w != board], 10)[0]
                wait_until("the player selection's geometry", lambda: d.geometry(form3), 5)
                time.sleep(0.4)
                d.focus(form3)
                d.key("ctrl+a")
                d.type("Ann")
                d.key("Tab", "Return")
                time.sleep(8.0)  # the deal, then the five reels one a second

                app = wait_until("the game in the accessible tree", lambda: game_app(pyatspi), 20, 0.5)
                found = names(app)
                with open(os.path.join(args.out, "a11y-names.txt"), "w") as f:
                    f.write("\n".join(found) + "\n")
                faults, values, reels = check_board(found)
                if values.get("Spins Remaining") is not None and values["Spins Remaining"] < 19:
                    faults.append(f"a fresh game reads {values['Spins Remaining']} spins")

                # A spin: the reels' new faces are in the tree.
                d.focus(board)
                d.key("space")
                time.sleep(7.0)
                after = check_board(names(app))[2]
                if after == reels:
                    faults.append(f"after Space the tree still reads the same reels {reels}")
            finally:
                if proc is not None and proc.poll() is None:
                    proc.kill()
                    proc.wait()
                if bus is not None:
                    bus.terminate()
                    bus.wait()
    except ServerUnavailable as e:
        print(f"SKIPPED: {e}")
        return SKIP
    except Failure as e:
        print(f"FAILED: {e}")
        return 1
    if faults:
        print(f"FAILED: {len(faults)} faults (names read: {args.out}/a11y-names.txt):")
        for fault in faults:
            print("  - " + fault)
        return 1
    print("PASSED: every cell, reel and counter read by name with its value over AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())

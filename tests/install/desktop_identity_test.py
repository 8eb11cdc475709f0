#!/usr/bin/env python3
"""The installed game on a private desktop, known there by name.

Starts the game installed into the scratch root (ROOT/usr/games/corvallo) on a private Xvfb
and PulseAudio (tests/e2e/desktop.py), then checks that:

- the sound stream of its title music carries the game's name, its icon and the role "game",
  so a volume mixer shows "Corvallo" with its icon, unless the player's own
  PULSE_PROP_OVERRIDE says otherwise;
- its windows' WM_CLASS is the one the installed desktop entry names as StartupWMClass, so a
  task bar groups them under the menu entry's icon;
- once past the title, it keeps its two score files in the player's data folder
  ($XDG_DATA_HOME/corvallo), not beside the installed program.

Exit status: 0 passed, 1 failed, 77 skipped (an X or sound server could not be started at all).
"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from desktop import Desktop, Failure, signal_name, verdict, wait_until  # noqa: E402

APP_ID = "io.github.corvallo.Corvallo"
# The sound stream's properties for each way of starting the game: as is, every stream carries
# the game's name, its icon and the role "game"; a player's own PULSE_PROP_OVERRIDE still has
# the last word on what it names.
STREAM_CASES = [
    ("as installed", {}, {
        "application.name": "Corvallo",
        "application.icon_name": APP_ID,
        "media.role": "game",
    }),
    ("with the player's own override", {"PULSE_PROP_OVERRIDE": "application.name='Pirates'"}, {
        "application.name": "Pirates",
        "application.icon_name": APP_ID,
        "media.role": "game",
    }),
]


def sink_inputs(d):
    """Every sink input of the sound server as a dict of its properties."""
    out = d.run("pactl", "list", "sink-inputs")
    inputs, props = [], None
    for line in out.splitlines():
        if line.startswith("Sink Input #"):
            props = {}
            inputs.append(props)
        elif props is not None and line.startswith("\t\t") and " = " in line:
            key, _, value = line.strip().partition(" = ")
            props[key] = value.strip('"')
    return inputs


def desktop_entry_key(path, key):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(key + "="):
                return line.rstrip("\n").split("=", 1)[1]
    return None


def wm_class(d, window):
    """The (instance, class) pair of a window's WM_CLASS, or None."""
    out = d.run("xprop", "-id", str(window), "WM_CLASS", check=False)
    if "=" not in out:
        return None
    parts = [p.strip().strip('"') for p in out.split("=", 1)[1].split(",")]
    return tuple(parts) if len(parts) == 2 else None


class Game:
    """The installed game, started on the private desktop and stopped on the way out."""

    def __init__(self, d, program, work, name, **env):
        self.d = d
        self.log = open(os.path.join(work, f"game-{name}.log"), "wb")
        self.proc = subprocess.Popen([program], cwd=work, stdout=self.log, stderr=self.log,
                                     stdin=subprocess.DEVNULL,
                                     env=d.child_env(QT_QPA_PLATFORM="xcb", LC_ALL="C", **env))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()
        return False

    def alive(self):
        if self.proc.poll() is not None:
            raise Failure(f"the game ended with status {signal_name(self.proc.returncode)}")
        return True

    def stream(self):
        """The properties of the game's first sound stream (the title music), told from any
        other client's by the game's process id."""
        def own():
            self.alive()
            mine = [p for p in sink_inputs(self.d) if p.get("application.process.id") == str(self.proc.pid)]
            return mine[0] if mine else None
        return wait_until("the game's sound stream", own, 20, interval=0.2)

    def title(self):
        return wait_until("the title screen", lambda: self.alive() and self.d.visible_windows(pid=self.proc.pid), 20)[0]


def check(d, root, work):
    game = os.path.join(root, "usr", "games", "corvallo")
    entry = os.path.join(root, "usr", "share", "applications", APP_ID + ".desktop")
    for path in (game, entry):
        if not os.path.exists(path):
            raise Failure(f"{path} is not installed")
    faults = []

    for n, (case, env, want) in enumerate(STREAM_CASES):
        with Game(d, game, work, f"stream{n}", **env) as g:
            stream = g.stream()
            for key, value in want.items():
                if stream.get(key) != value:
                    faults.append(f"{case}: the sound stream's {key} is {stream.get(key)!r}, not {value!r}")

    with Game(d, game, work, "desktop") as g:
        # The title screen's WM_CLASS against the desktop entry's StartupWMClass.
        title = g.title()
        startup_class = desktop_entry_key(entry, "StartupWMClass")
        pair = wm_class(d, title)
        if pair is None or pair[1] != startup_class:
            faults.append(f"the window's WM_CLASS is {pair}, the desktop entry's StartupWMClass "
                          f"{startup_class!r}")

        # Past the title the board makes the score files: in the player's data folder.
        x, y, w, h = wait_until("the title screen's geometry", lambda: d.geometry(title), 5)
        d.click(x + w // 2, y + h // 2)
        data = os.path.join(d.env["XDG_DATA_HOME"], "corvallo")
        try:
            wait_until("the score files in the data folder",
                       lambda: g.alive() and all(os.path.isfile(os.path.join(data, f)) for f in ("Data", "List")),
                       20)
        except Failure:
            faults.append(f"no Data and List in {data} after the title")
        beside = sorted(set(os.listdir(os.path.dirname(game))) - {"corvallo"})
        if beside:
            faults.append(f"the installed game wrote {beside} beside itself")
        g.alive()
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the scratch root the game is installed in")
    parser.add_argument("--out", required=True, help="a folder for the game's output")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    def body():
        with Desktop() as d:
            return check(d, os.path.abspath(args.root), os.path.abspath(args.out))

    return verdict(body, "the installed game's sound streams, window class and data folder")


if __name__ == "__main__":
    sys.exit(main())

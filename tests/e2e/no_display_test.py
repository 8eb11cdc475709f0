#!/usr/bin/env python3
"""The game started where there is no display: one clear line, status 1, nothing written.

Each case runs the real binary in a fresh folder with a fresh home: no X display at all, an X
display that does not exist, and Wayland asked for with no compositor. Exit status: 0 passed,
1 failed.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

PREFIX = "corvallo: cannot open a display: "
CASES = [
    ("no display at all", {}),
    ("an X display that does not exist", {"DISPLAY": ":4093"}),
    ("Wayland with no compositor", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "nowhere"}),
    ("an X display that does not exist on a Wayland session",
     {"DISPLAY": ":4093", "WAYLAND_DISPLAY": "nowhere", "XDG_SESSION_TYPE": "wayland"}),
]
WINDOW_SYSTEM = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_SOCKET")


def run_case(binary, name, extra):
    faults = []
    with tempfile.TemporaryDirectory(prefix="corvallo-nodisplay-") as root:
        folder, home = os.path.join(root, "game"), os.path.join(root, "home")
        runtime = os.path.join(root, "run")
        for d in (folder, home, runtime):
            os.makedirs(d, mode=0o700)
        copy = os.path.join(folder, "corvallo")
        shutil.copy2(binary, copy)
        env = {k: v for k, v in os.environ.items() if k not in WINDOW_SYSTEM}
        env.update({"HOME": home, "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_RUNTIME_DIR": runtime})
        env.update(extra)
        r = subprocess.run([copy], cwd=folder, env=env, capture_output=True, text=True, timeout=60,
                           stdin=subprocess.DEVNULL)
        lines = r.stderr.splitlines()
        if r.returncode != 1:
            faults.append(f"{name}: status {r.returncode}, not 1")
        if len(lines) != 1 or not lines[0].startswith(PREFIX) or len(lines[0]) <= len(PREFIX):
            faults.append(f"{name}: the message is not one line '{PREFIX}<why>': {r.stderr!r}")
        written = [os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs
                   if os.path.join(d, f) != copy]
        if written:
            faults.append(f"{name}: files were written: {written}")
        print(f"{name}: status {r.returncode}: {r.stderr.strip()}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the game's binary")
    args = parser.parse_args()
    faults = []
    for name, extra in CASES:
        faults += run_case(os.path.abspath(args.game), name, extra)
    if faults:
        print("FAILED:\n  - " + "\n  - ".join(faults))
        return 1
    print("PASSED: without a display the game says so in one line and ends with status 1")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The game on a Wayland session: weston's headless back end with Xwayland.

On a Wayland session the game runs through Xwayland, where it places its windows itself: its
windows must appear on the X side, each asking for the place the game gives it (the title
screen centred on the screen). A player who asks for Wayland itself in QT_QPA_PLATFORM gets
it: no window then appears on the X side.

Weston's own shell puts every X11 top-level window where it likes and its headless back end has
no keyboard or pointer to drive the game with, so where the windows over the board land is
checked under a real X11 window manager (wm_test.py); here the game's choice is checked.

Exit status: 0 passed, 1 failed, 77 skipped (weston, Xwayland or the sound server could not be
started at all).
"""

import argparse
import os
import re
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import WestonDesktop, verdict, wait_until  # noqa: E402
from wm_test import Game  # noqa: E402

TITLE_SIZE = (492, 283)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the game's binary")
    parser.add_argument("--out", required=True, help="folder for the logs")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    binary = os.path.abspath(args.game)

    def body():
        faults = []
        with WestonDesktop() as d:
            print(f"weston on {d.wayland}, Xwayland on {d.display}", flush=True)
            game = Game(d, binary, args.out, "wayland")
            try:
                title = wait_until("the title screen on the X side",
                                   lambda: game.alive() and game.window_of_size(TITLE_SIZE), 20)
                hints = d.run("xprop", "-id", str(title), "WM_NORMAL_HINTS")
                m = re.search(r"user specified location: (-?\d+), (-?\d+)", hints)
                asked = m and (int(m.group(1)), int(m.group(2)))
                centred = ((d.width - TITLE_SIZE[0]) // 2, (d.height - TITLE_SIZE[1]) // 2)
                print(f"the game chose X11; the title screen asks for {asked}", flush=True)
                if asked != centred:
                    faults.append(f"the title screen asked for {asked}, not the centre {centred}")
            finally:
                game.kill()

            # The player's own choice wins: on Wayland itself nothing shows on the X side.
            game = Game(d, binary, args.out, "wayland-native", env={"QT_QPA_PLATFORM": "wayland"})
            try:
                time.sleep(3)
                game.alive()
                if game.windows():
                    faults.append("with QT_QPA_PLATFORM=wayland the game still opened X windows")
            finally:
                game.kill()
        return faults

    return verdict(body, "on a Wayland session the game runs through Xwayland and places its windows itself")


if __name__ == "__main__":
    sys.exit(main())

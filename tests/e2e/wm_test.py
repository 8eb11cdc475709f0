#!/usr/bin/env python3
"""The game on a player's own desktop: a real window manager on a private X server.

Ten starts, each opening one window over the board at once and then closing the board from
outside as a taskbar does: the board must be centred by its real frame, the window must lie at
its offset from the board's outer frame, and closing the board must end the program with
nothing left on screen. Then one game driven by the keys a player tries: Escape, Enter in the
name field, and the board's shortcuts from the windows over the board. Screenshots of the
board and of each window over it are left in the output folder.

Exit status: 0 passed, 1 failed, 77 skipped (a server or the window manager could not be
started at all).
"""

import argparse
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Failure, Scenario, signal_name, verdict, wait_until  # noqa: E402

TW = 15
BOARD_TITLE = "Corvallo 2.0"
# The windows over the board: the keys that open them, their offsets from the board's outer
# top-left corner (twips) and their sizes (pixels).
SECONDARY = {
    "Form3": (["ctrl+n"], (3320, 1680), (193, 169)),
    "Form2": (["ctrl+h"], (2280, 770), (331, 347)),
    "Form4": (["F1"], (2280, 770), (331, 347)),
    "Form5": (["alt+h", "Return"], (2295, 780), (330, 346)),
}
FIRST_OPENED = ["Form3", "Form2", "Form4", "Form5"]
STARTS = 10


class Game:
    """One run of the real binary on the desktop, in a folder of its own."""

    def __init__(self, desktop, binary, out, name, env=None):
        self.d = desktop
        self.folder = os.path.join(desktop.dir, name)
        os.makedirs(self.folder, exist_ok=True)
        copy = os.path.join(self.folder, "corvallo")
        shutil.copy2(binary, copy)
        self.log = open(os.path.join(out, f"{name}.log"), "wb")
        self.proc = subprocess.Popen([copy], cwd=self.folder, stdout=self.log, stderr=self.log,
                                     stdin=subprocess.DEVNULL, env=desktop.child_env(**(env or {})))

    def alive(self):
        if self.proc.poll() is not None:
            raise Failure(f"the game ended unexpectedly with status {signal_name(self.proc.returncode)}")
        return True

    def windows(self):
        return [w for w in self.d.visible_windows(pid=self.proc.pid)]

    def window_of_size(self, size):
        """The game's one visible window of this size, or None."""
        found = [w for w in self.windows() if (g := self.d.geometry(w)) and g[2:] == size]
        return found[0] if len(found) == 1 else None

    def wait_board(self):
        def board():
            self.alive()
            ws = [w for w in self.windows() if self.d.window_name(w).strip() == BOARD_TITLE]
            return ws[0] if ws and self.d.frame(ws[0]) else None
        return wait_until("the board", board, 20)

    def to_board(self):
        """From the title screen, by a key, to the board."""
        title = wait_until("the title screen", lambda: self.alive() and self.window_of_size((492, 283)), 20)
        self.d.focus(title)
        self.d.key("Return")
        return self.wait_board()

    def open(self, form, board):
        keys, _, size = SECONDARY[form]
        self.d.focus(board)
        self.d.key(*keys)
        return wait_until(f"{form} to open", lambda: self.alive() and self.window_of_size(size), 10)

    def gone(self, size):
        return self.alive() and self.window_of_size(size) is None

    def wait_end(self, what, timeout):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game was still running {timeout} s after {what}")

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class Run(Scenario):
    def __init__(self, desktop, binary, out, wm):
        super().__init__()
        self.d, self.binary, self.out, self.wm = desktop, binary, out, wm

    def shot(self, name):
        self.d.screenshot().save_png(os.path.join(self.out, f"{self.wm}-{name}.png"))

    def check_centred(self, frame, start):
        x, y, w, h = frame
        gap = (x - (self.d.width - w - x), y - (self.d.height - h - y))
        self.check(max(abs(gap[0]), abs(gap[1])) <= 1,
                   f"start {start}: the board's frame {frame} is not centred on the "
                   f"{self.d.width} x {self.d.height} screen")

    def check_placed(self, form, window, board_frame, start):
        _, (dx, dy), _ = SECONDARY[form]
        g = self.d.geometry(window)
        want = (board_frame[0] + dx // TW, board_frame[1] + dy // TW)
        self.check(g is not None and g[:2] == want,
                   f"start {start}: {form} opened at {g and g[:2]}, not at {want} "
                   f"(its offset from the board's frame {board_frame[:2]})")
        return g

    def starts_closed_from_outside(self):
        for start in range(STARTS):
            form = FIRST_OPENED[start % len(FIRST_OPENED)]
            game = Game(self.d, self.binary, self.out, f"start{start}")
            try:
                board = game.to_board()
                window = game.open(form, board)
                # The frame is read once the window over the board is up: the board was framed
                # long before, so this is the frame the window was placed from.
                board_frame = self.d.frame(board)
                self.check_centred(board_frame, start)
                placed = self.check_placed(form, window, board_frame, start)
                if start < len(FIRST_OPENED):
                    self.shot(f"board-with-{form}")
                self.d.close_from_outside(BOARD_TITLE)
                status = game.wait_end(f"the board was closed from outside with {form} open", 5)
                self.check(status == 0, f"start {start}: closed from outside with {form} open, the game "
                                        f"ended with status {signal_name(status)}")
                self.step(f"start {start}: board {board_frame}, {form} at {placed and placed[:2]}; "
                          f"closed from outside, ended with status {status}")
            finally:
                game.kill()
            self.check(not self.d.visible_windows(pid=game.proc.pid), f"start {start}: windows left on screen")

    def keys(self):
        game = Game(self.d, self.binary, self.out, "keys")
        try:
            board = game.to_board()
            self.shot("board")
            form3_size = SECONDARY["Form3"][2]
            game.open("Form3", board)
            self.d.type("Mary Read")
            self.d.key("Escape")
            wait_until("Escape to close the player selection", lambda: game.gone(form3_size), 5)
            self.step("Escape closed the player selection")
            self.check(not os.path.exists(os.path.join(game.folder, "List")) or
                       "Mary" not in open(os.path.join(game.folder, "List"), encoding="latin-1").read(),
                       "Escape in the player selection started a game")

            game.open("Form3", board)
            self.d.type("Mary Read")
            self.d.key("Return")
            wait_until("Enter to start the game", lambda: game.gone(form3_size), 5)
            wait_until("the player's name in the board's title",
                       lambda: game.alive() and self.d.window_name(board) == " Mary Read", 5)
            self.step("Enter in the name field started the game")

            # The help and the high scores are the same size: they are told apart by window.
            size = SECONDARY["Form4"][2]
            help_window = game.open("Form4", board)
            self.d.focus(help_window)
            self.d.key("ctrl+h")
            scores = wait_until("Ctrl+H on the help window to open the high scores",
                                lambda: (w := game.window_of_size(size)) and w != help_window and w, 5)
            self.step("Ctrl+H on the help window opened the high scores")
            self.d.key("F1")
            wait_until("F1 on the high scores to open the help",
                       lambda: game.window_of_size(size) == help_window, 5)
            self.check(scores not in game.windows(), "F1 on the high scores left them open")
            self.d.key("ctrl+n")
            wait_until("Ctrl+N on the help window to open the player selection",
                       lambda: game.gone(size) and game.window_of_size(form3_size), 5)
            self.step("F1 and Ctrl+N worked from the windows over the board")
            self.d.key("ctrl+x")
            wait_until("Ctrl+X in the name field to close every window",
                       lambda: game.alive() and not game.windows(), 5)
            status = game.wait_end("Ctrl+X", 15)
            self.check(status == 0, f"after Ctrl+X the game ended with status {signal_name(status)}")
            self.step(f"Ctrl+X in the name field ran Exit: ended with status {status}")
        finally:
            game.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the game's binary")
    parser.add_argument("--out", required=True, help="folder for the screenshots and logs")
    parser.add_argument("--wm", default="openbox", help="the window manager: openbox or xfwm4")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    def body():
        with Desktop() as desktop:
            desktop.start_window_manager(args.wm)
            run = Run(desktop, os.path.abspath(args.game), args.out, args.wm)
            run.step(f"{args.wm} on display {desktop.display}")
            run.starts_closed_from_outside()
            run.keys()
        return run.faults

    return verdict(body, f"placement, closing from outside and keys under {args.wm}",
                   f"screenshots and the game's output are in {args.out}")


if __name__ == "__main__":
    sys.exit(main())

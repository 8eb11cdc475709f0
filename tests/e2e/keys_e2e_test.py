#!/usr/bin/env python3
"""The game with the keyboard alone, on a real X server.

Launches the real binary on a private Xvfb display and a private sound server, then, with keys
only (xdotool key): leaves the title with Enter, opens "New Game" with Ctrl+N, types a name, Tab
to the start button and Enter, moves the cursor with the arrows and sees its frame drawn over
the cells and reels in screenshots, sees a mouse click hide it and the next arrow bring it back,
plays three spins with Space and sees the reels turn, and leaves with Ctrl+X.

Exit status: 0 passed, 1 failed, 77 skipped (an X or sound server could not be started at all).
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Failure, Scenario, verdict, wait_until  # noqa: E402

TW = 15
BOARD_CAPTION = " Corvallo 2.0"
BOARD_CLIENT = (640, 365)
PLAYER = "Kim"
# The frame's two rings, as the desktop draws them: 3 pixels dark, then 3 pixels bright.
OUTER = (0x10, 0x10, 0x10)
INNER = (0xFF, 0xE0, 0x20)


def cell_rect(k):
    c, r = (k - 1) % 5, (k - 1) // 5
    return (2320 + 960 * c, 240 + 840 * r, 945, 825)


def reel_rect(n):
    return (2320 + 960 * (n - 1), 4440, 945, 825)


def inside(image, client, rect):
    x, y, w, h = rect
    return image.crop(client[0] + round(x / TW) + 1, client[1] + round(y / TW) + 1,
                      round(w / TW) - 2, round(h / TW) - 2)


def framed(image, client, rect):
    """True when the control's edge shows the frame's two rings all round."""
    # The game places its controls at whole pixels, rounding down.
    x0, y0 = client[0] + rect[0] // TW, client[1] + rect[1] // TW
    w, h = rect[2] // TW, rect[3] // TW
    for dx, dy in ((w // 2, 0), (0, h // 2), (w - 1, h // 2), (w // 2, h - 1)):
        if image.pixel(x0 + dx, y0 + dy) != OUTER:
            return False
    for dx, dy in ((w // 2, 4), (4, h // 2), (w - 5, h // 2), (w // 2, h - 5)):
        if image.pixel(x0 + dx, y0 + dy) != INNER:
            return False
    return True


class Run(Scenario):
    def __init__(self, desktop, game, out):
        super().__init__()
        self.d, self.game, self.out = desktop, game, out
        self.proc = None

    def alive(self):
        if self.proc.poll() is not None:
            raise Failure(f"the game ended unexpectedly with status {self.proc.returncode}")
        return True

    def windows(self):
        return self.d.visible_windows(pid=self.proc.pid)

    def shot(self, name):
        image = self.d.screenshot()
        bx, by, bw, bh = self.board_box
        image.crop(bx, by, bw, bh).save_png(os.path.join(self.out, name))
        return image

    def play(self):
        d = self.d
        folder = os.path.join(d.dir, "game")
        os.makedirs(folder, exist_ok=True)
        binary = os.path.join(folder, "corvallo")
        shutil.copy2(self.game, binary)
        log = open(os.path.join(self.out, "keys-game.log"), "wb")
        self.proc = subprocess.Popen([binary], cwd=folder, stdout=log, stderr=log, stdin=subprocess.DEVNULL,
                                     env=d.child_env(QT_QPA_PLATFORM="xcb"))

        title = wait_until("the title screen", lambda: self.alive() and self.windows(), 20)[0]
        wait_until("the title's geometry", lambda: d.geometry(title), 5)
        time.sleep(0.5)
        d.focus(title)
        d.key("Return")
        board = wait_until("the board", lambda: self.alive() and
                           d.visible_windows(pid=self.proc.pid, name=f"^{BOARD_CAPTION}$"), 10)[0]
        bx, by, bw, bh = wait_until("the board's geometry", lambda: d.geometry(board), 5)
        self.board_box = (bx, by, bw, bh)
        client = (bx, by + bh - BOARD_CLIENT[1])
        self.step("Enter on the title opened the board")

        d.focus(board)
        d.key("ctrl+n")
        form3 = wait_until("the player selection",
                           lambda: self.alive() and [w for w in self.windows() if w != board], 10)[0]
        wait_until("the player selection's geometry", lambda: d.geometry(form3), 5)
        time.sleep(0.4)
        d.focus(form3)
        d.key("ctrl+a")
        d.type(PLAYER)
        d.key("Tab", "Return")
        wait_until("the player selection to close after Tab and Enter",
                   lambda: self.alive() and d.geometry(form3) is None, 5)
        self.step("Ctrl+N, a name, Tab and Enter started a game")
        time.sleep(3.0)  # the deal

        d.focus(board)
        plain = self.shot("keys-board-dealt.png")
        self.check(not any(framed(plain, client, cell_rect(k)) for k in range(1, 26)),
                   "a frame is drawn before any key of the board was pressed")

        d.key("Up")
        time.sleep(0.5)
        up = self.shot("keys-frame-cell.png")
        self.check(framed(up, client, cell_rect(8)), "after Up from the centre, cell 8 shows no frame")
        self.check(not framed(up, client, cell_rect(13)), "the centre keeps a frame after the cursor left it")
        self.step("Up drew the frame on cell 8")

        d.key("Down", "Down", "Down", "Down")
        time.sleep(0.5)
        on_reel = self.shot("keys-frame-reel.png")
        self.check(framed(on_reel, client, reel_rect(3)), "four times Down from cell 8: reel 3 shows no frame")

        # A mouse click hides the frame until the next arrow.
        d.click(client[0] + 2, client[1] + 2)
        time.sleep(0.5)
        clicked = self.shot("keys-frame-hidden.png")
        self.check(not framed(clicked, client, reel_rect(3)), "a mouse click did not hide the frame")
        d.focus(board)
        d.key("Right")
        time.sleep(0.5)
        back = self.shot("keys-frame-back.png")
        self.check(framed(back, client, reel_rect(4)), "the arrow after the click did not bring the frame back")
        self.step("a click hid the frame, Right brought it back on reel 4")

        for spin in range(1, 4):
            before = [inside(d.screenshot(), client, reel_rect(n)) for n in range(1, 6)]
            d.key("space")

            # The splat covers every reel at once, then the reels are shown one a second.
            def turned():
                s = d.screenshot()
                return any(inside(s, client, reel_rect(n)).mean_abs_difference(before[n - 1]) > 2.0
                           for n in range(1, 6) if n != 4)
            try:
                wait_until(f"the reels to turn after Space {spin}", lambda: self.alive() and turned(), 10, 0.2)
            except Failure as e:
                self.check(False, str(e))
            time.sleep(6.0)  # the reveal, one reel a second
            self.shot(f"keys-spin{spin}.png")
            self.step(f"Space {spin}: the reels turned")

        d.focus(board)
        d.key("ctrl+x")
        try:
            status = self.proc.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("the game had not ended 15 s after Ctrl+X")
        self.check(status == 0, f"the game ended with status {status}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    def body():
        with Desktop() as desktop:
            run = Run(desktop, os.path.abspath(args.game), args.out)
            try:
                run.play()
            finally:
                if run.proc is not None and run.proc.poll() is None:
                    run.proc.kill()
                    run.proc.wait()
        return run.faults

    return verdict(body, "the title, a new game, the cursor's frame and three spins with the keys alone",
                   f"screenshots in {args.out}")


if __name__ == "__main__":
    sys.exit(main())

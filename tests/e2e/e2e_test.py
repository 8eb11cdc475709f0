#!/usr/bin/env python3
"""The game as a person plays it, on a real X server and a real sound server.

Launches the real binary on a private Xvfb display with a private PulseAudio whose null sink is
recorded, then: hears the title music, clicks the title, opens "New Game", types a name, starts,
sees the dealt card in a screenshot of the real window, presses the spin button, chooses "Exit"
and sees the process end about four seconds later with status 0 after the farewell cue.

Exit status: 0 passed, 1 failed, 77 skipped (an X or sound server could not be started at all;
never for anything the game did).
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

# No bytecode cache beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Failure, Scenario, onsets, rms, signal_name, verdict, wait_until  # noqa: E402

TW = 15  # twips a pixel at the 96 dpi of the test screen

# Layout of the windows, in twips, as the game lays them out.
SPLASH_SIZE = (7380, 4245)
SPLASH_PICTURE1 = (2040, 600, 3135, 3570)
BOARD_CAPTION = " Corvallo 2.0"
BOARD_CLIENT = (640, 365)  # pixels, under the menu bar
FORM3_OFFSET = (3320, 1680)  # from the board's outer top-left corner
FORM3_PLAYER = (600, 430, 1695, 315)
FORM3_START = (600, 1820, 1710, 315)
LABELSPIN = (7350, 4920, 2010, 420)
SHEET_COUNTER = (7320, 900, 2070, 330)  # sheet number: 0 before a game, 1 once dealt
SPIN_COUNTER = (7350, 4230, 1995, 450)  # spins remaining: 0 before a game, 19 once dealt
PLAYER = "Anne Bonny"
DEAL_MS = 25 * 75
DEAL_SLACK_MS = 900


def cell_rect(k):
    c, r = (k - 1) % 5, (k - 1) // 5
    return (2320 + 960 * c, 240 + 840 * r, 945, 825)


def reel_rect(n):
    return (2320 + 960 * (n - 1), 4440, 945, 825)


def centre(origin, rect):
    x, y, w, h = rect
    return origin[0] + (x + w / 2) / TW, origin[1] + (y + h / 2) / TW


def crop(image, origin, rect):
    x, y, w, h = rect
    # A pixel of margin inside the control keeps the neighbours' borders out.
    return image.crop(origin[0] + round(x / TW) + 1, origin[1] + round(y / TW) + 1,
                      round(w / TW) - 2, round(h / TW) - 2)


# Silence in the recording is exactly zero; the game's music sits thousands above it.
HEARD_RMS = 200.0


class Run(Scenario):
    def __init__(self, desktop, game, out):
        super().__init__()
        self.d = desktop
        self.game = game
        self.out = out
        self.proc = None

    def expect(self, condition, message):
        """A fault the rest of the run cannot go on from."""
        if not condition:
            raise Failure(message)

    def game_windows(self):
        return self.d.visible_windows(pid=self.proc.pid)

    def alive(self):
        if self.proc.poll() is not None:
            raise Failure(f"the game ended unexpectedly with status {signal_name(self.proc.returncode)}")
        return True

    def current_player(self):
        """The first line of the player list, or None. The game keeps it beside its binary or,
        run from anywhere but its build folder, in the user's data folder (here the run's own)."""
        places = [os.path.join(self.folder, "List")]
        for root, _, files in os.walk(self.d.env["XDG_DATA_HOME"]):
            places += [os.path.join(root, "List")] if "List" in files else []
        for path in places:
            try:
                with open(path, encoding="latin-1") as f:
                    return f.readline().rstrip("\r\n")
            except OSError:
                continue
        return None

    def launch(self):
        # A copy of the binary in the run's own folder: whatever the game writes stays out of
        # the build folder.
        folder = self.folder = os.path.join(self.d.dir, "game")
        os.makedirs(folder, exist_ok=True)
        binary = os.path.join(folder, "corvallo")
        shutil.copy2(self.game, binary)
        self.log = open(os.path.join(self.out, "game.log"), "wb")
        self.t0 = time.monotonic()
        self.proc = subprocess.Popen([binary], cwd=folder, stdout=self.log, stderr=self.log,
                                     stdin=subprocess.DEVNULL,
                                     env=self.d.child_env(QT_QPA_PLATFORM="xcb"))

    def play(self):
        d = self.d
        start_mark = d.mark()
        self.launch()
        self.step(f"launched {self.game} on display {d.display}, pid {self.proc.pid}")

        # The title screen: fixed size, centred on the screen.
        splash = wait_until("the title screen", lambda: self.alive() and self.game_windows(), 20)
        self.expect(len(splash) == 1, f"expected only the title screen, saw {len(splash)} windows")
        splash = splash[0]
        sx, sy, sw, sh = wait_until("the title screen's geometry", lambda: d.geometry(splash), 5)
        want = (round(SPLASH_SIZE[0] / TW), round(SPLASH_SIZE[1] / TW))
        self.check((sw, sh) == want, f"the title screen is {sw}x{sh} pixels, not {want[0]}x{want[1]}")
        self.check(abs(sx - (d.width - sw) // 2) <= 1 and abs(sy - (d.height - sh) // 2) <= 1,
                    f"the title screen at {sx},{sy} is not centred on the {d.width}x{d.height} screen")
        self.step(f"title screen {sw}x{sh} at {sx},{sy}")

        # The title music: sound in the recording within the first seconds.
        title_rms = wait_until("the title music",
                               lambda: self.alive() and rms(d.samples(start_mark)[-d.RATE // 2:]) > HEARD_RMS and
                               rms(d.samples(start_mark)), 8, interval=0.2)
        self.step(f"title music heard (level {title_rms:.0f})")
        d.screenshot().crop(sx, sy, sw, sh).save_png(os.path.join(self.out, "e2e-title.png"))

        # A click on the title picture goes on to the board.
        d.click(*centre((sx, sy), SPLASH_PICTURE1))
        board = wait_until("the board", lambda: self.alive() and d.visible_windows(pid=self.proc.pid, name=f"^{BOARD_CAPTION}$"), 10)
        self.expect(len(board) == 1, f"{len(board)} windows are captioned '{BOARD_CAPTION}'")
        board = board[0]
        wait_until("the title screen to close", lambda: d.geometry(splash) is None, 5)
        bx, by, bw, bh = wait_until("the board's geometry", lambda: d.geometry(board), 5)
        self.check(bw == BOARD_CLIENT[0] and bh > BOARD_CLIENT[1],
                    f"the board is {bw}x{bh} pixels: not a {BOARD_CLIENT[0]}x{BOARD_CLIENT[1]} client area under a menu bar")
        self.check(abs(bx + bw / 2 - d.width / 2) <= 10 and abs(by + bh / 2 - d.height / 2) <= 20,
                    f"the board at {bx},{by} ({bw}x{bh}) is not centred on the screen")
        self.board_box = (bx, by, bw, bh)
        client = (bx, by + bh - BOARD_CLIENT[1])
        self.step(f"board {bw}x{bh} at {bx},{by}, client area from {client[0]},{client[1]}")

        time.sleep(0.8)
        blank = d.screenshot()
        blank.crop(bx, by, bw, bh).save_png(os.path.join(self.out, "e2e-board-blank.png"))
        blank_cells = [crop(blank, client, cell_rect(k)) for k in range(1, 26)]
        for k, cell in enumerate(blank_cells, 1):
            self.check(cell.mean_abs_difference(blank_cells[0]) < 1.0,
                        f"before a game, cell {k} does not show the same blank picture as cell 1")
        self.check(blank_cells[0].distinct_colours() > 1, "the blank cells are not drawn at all")

        # "New Game" opens the player selection over the board.
        d.focus(board)
        d.key("ctrl+n")
        form3 = wait_until("the player selection",
                           lambda: self.alive() and [w for w in self.game_windows() if w != board], 10)
        self.expect(len(form3) == 1, f"'New Game' opened {len(form3)} windows")
        form3 = form3[0]
        fx, fy, fw, fh = wait_until("the player selection's geometry", lambda: d.geometry(form3), 5)
        want = (bx + round(FORM3_OFFSET[0] / TW), by + round(FORM3_OFFSET[1] / TW))
        self.check(abs(fx - want[0]) <= 2 and abs(fy - want[1]) <= 2,
                    f"the player selection is at {fx},{fy}, not at {want[0]},{want[1]} over the board")
        self.step(f"player selection {fw}x{fh} at {fx},{fy}")

        time.sleep(0.5)
        self.check(d.screenshot().crop(fx, fy, fw, fh).distinct_colours() > 8,
                   "the player selection is on the screen but not drawn")

        # A name into the combo box, then "start".
        d.focus(form3)
        d.click(*centre((fx, fy), FORM3_PLAYER))
        time.sleep(0.3)
        d.key("ctrl+a")
        d.type(PLAYER)
        time.sleep(0.3)
        d.screenshot().crop(fx, fy, fw, fh).save_png(os.path.join(self.out, "e2e-player.png"))
        deal_mark = d.mark()
        d.click(*centre((fx, fy), FORM3_START))
        wait_until("the player selection to close", lambda: self.alive() and d.geometry(form3) is None, 5)
        self.step("started a game as 'Anne Bonny'")
        self.check(self.current_player() == PLAYER,
                   f"the player list names '{self.current_player()}' as the current player, not '{PLAYER}'")

        # The deal: 25 cells 75 ms apart, over in 1.9 s; a loaded machine gets a few seconds more.
        time.sleep(2.5)
        def all_dealt():
            shot = d.screenshot()
            done = all(crop(shot, client, cell_rect(k)).mean_abs_difference(blank_cells[k - 1]) > 2.0
                       for k in range(1, 26))
            return shot if done else None
        try:
            wait_until("the whole card dealt", all_dealt, 6, interval=0.5)
        except Failure:
            pass  # the cells that stayed blank are told below
        self.alive()
        dealt = d.screenshot()
        dealt.crop(bx, by, bw, bh).save_png(os.path.join(self.out, "e2e-board-dealt.png"))
        cells = [crop(dealt, client, cell_rect(k)) for k in range(1, 26)]
        for k, cell in enumerate(cells, 1):
            self.check(cell.mean_abs_difference(blank_cells[k - 1]) > 2.0,
                        f"cell {k} still shows the blank picture 2.5 s after the start")
        for name, rect in (("sheet number", SHEET_COUNTER), ("spins remaining", SPIN_COUNTER)):
            self.check(crop(dealt, client, rect).mean_abs_difference(crop(blank, client, rect)) > 1.0,
                       f"the {name} counter still shows what it showed before the game")
        distinct = {bytes(c.rgb) for c in cells}
        self.check(len(distinct) == 25, f"the dealt card shows only {len(distinct)} different cells of 25")
        # The deal's ticks as heard, within the deal's 1875 ms and some slack for the click's
        # and the sound's ways (the next cue comes 1 s after the deal): 25 ticks, of which the
        # last is stopped in the very tick it starts, as the deal ends; so 24 or 25 sharp
        # onsets, or one more if a note of the board music just before the first is taken
        # for one.
        window = d.samples(deal_mark, deal_mark + int(d.RATE * (DEAL_MS + DEAL_SLACK_MS) / 1000))
        ticks = onsets(window, d.RATE)
        self.step(f"card dealt: 25 different cells; {len(ticks)} ticks heard")
        self.check(24 <= len(ticks) <= 26, f"{len(ticks)} ticks of the deal were heard, not 24 or 25")

        # The spin button turns the reels.
        reels_before = [crop(dealt, client, reel_rect(n)) for n in range(1, 6)]
        d.click(*centre(client, LABELSPIN))
        # The reels turn up one a second; by 3 s a few show what they landed on.
        time.sleep(3.0)
        def turned():
            shot = d.screenshot()
            return shot if any(crop(shot, client, reel_rect(n)).mean_abs_difference(reels_before[n - 1]) > 2.0
                               for n in range(1, 6)) else None
        try:
            wait_until("a reel to turn", turned, 5, interval=0.5)
        except Failure:
            pass  # told below
        self.alive()
        spun = d.screenshot()
        # The board in play, for the README: a dealt card and turned reels.
        self.in_play = spun.crop(bx, by, bw, bh)
        self.in_play.save_png(os.path.join(self.out, "e2e-board-spun.png"))
        reels_after = [crop(spun, client, reel_rect(n)) for n in range(1, 6)]
        changed = sum(a.mean_abs_difference(b) > 2.0 for a, b in zip(reels_before, reels_after))
        self.check(changed > 0, "no reel changed after a click on the spin button")
        self.step(f"spun: {changed} of 5 reels changed")

        # "Exit": every window goes at once, the farewell plays, the process ends 4 s later.
        d.focus(board)
        exit_mark = d.mark()
        asked = time.monotonic()
        d.key("ctrl+x")
        wait_until("every window to close after 'Exit'",
                   lambda: self.proc.poll() is not None or not self.game_windows(), 1.5)
        try:
            status = self.proc.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("the game had not ended 15 s after 'Exit'")
        took = time.monotonic() - asked
        self.step(f"ended with status {signal_name(status)} {took:.2f} s after 'Exit'")
        self.expect(status == 0, f"the game ended with status {signal_name(status)}, not 0")
        self.check(3.5 <= took <= 6.0, f"the game ended {took:.2f} s after 'Exit', not about 4 s")
        time.sleep(0.1)
        farewell = rms(d.samples(exit_mark))
        self.check(farewell > HEARD_RMS, "the farewell was not heard after 'Exit'")
        self.step(f"farewell heard (level {farewell:.0f})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the game's binary")
    parser.add_argument("--out", required=True, help="folder for the screenshots, sound and logs")
    parser.add_argument("--screenshot", help="also copy the board in play to this file")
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
                desktop.save_wav(os.path.join(args.out, "e2e-sound.wav"))
        if args.screenshot and not run.faults:
            run.in_play.save_png(args.screenshot)
        return run.faults

    return verdict(body, "title, new game, deal, spin and exit on a real X and sound server",
                   f"screenshots, sound and the game's output are in {args.out}")


if __name__ == "__main__":
    sys.exit(main())

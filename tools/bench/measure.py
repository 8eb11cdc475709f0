#!/usr/bin/env python3
"""The desktop benchmark's measurements, run by tools/bench-desktop.sh: the game side by side
with a minimal Qt Widgets window, on a private Xvfb and PulseAudio. Everything is measured from
outside the game: the first frame by the X server's damage reports, memory and CPU from /proc,
the deal's rhythm from the recorded sound, which is what the player hears.

Prints figures; fails only when the measuring itself cannot be done.
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# No bytecode cache beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
from desktop import Desktop, onsets, wait_until  # noqa: E402
sys.path.insert(0, HERE)
import frames  # noqa: E402

TW = 15
SPLASH_PICTURE1 = (2040, 600, 3135, 3570)
FORM3_PLAYER = (600, 430, 1695, 315)
FORM3_START = (600, 1820, 1710, 315)
BOARD_CAPTION = " Corvallo 2.0"
TICK_MS = 75
TICKS = 25
IDLE_S = 10.0
STARTS = 15
REFRESH_HZ = 60  # Xvfb's screen, as the game's toolkit reads its rate
ANIMATIONS = ["deal", "reveal", "splat", "line award", "treasure bonus"]


def silent_since(d, start, seconds=1.0):
    """True once the last second of the recording since start is silence."""
    tail = d.samples(start)[-int(d.RATE * seconds):]
    return len(tail) == int(d.RATE * seconds) and not any(tail)


def centre(origin, rect):
    x, y, w, h = rect
    return origin[0] + (x + w / 2) / TW, origin[1] + (y + h / 2) / TW


class Program:
    def __init__(self, desktop, binary, name, firstframe, env=None):
        self.d, self.binary, self.name, self.firstframe = desktop, binary, name, firstframe
        self.env = env or {}
        self.proc = None

    def start(self):
        """Starts the program; returns seconds from the start to its first frame."""
        watcher = subprocess.Popen([self.firstframe, "30"], env=self.d.child_env(),
                                   stdout=subprocess.PIPE, text=True)
        if watcher.stdout.readline().strip() != "ready":
            raise RuntimeError("the first-frame watcher did not start")
        t0 = time.monotonic()
        self.proc = subprocess.Popen([self.binary], cwd=os.path.dirname(self.binary),
                                     env=self.d.child_env(QT_QPA_PLATFORM="xcb", **self.env),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                     stdin=subprocess.DEVNULL)
        line = watcher.stdout.readline().split()
        watcher.wait()
        if len(line) != 4:
            raise RuntimeError(f"{self.name} drew no frame")
        return float(line[3]) - t0

    def end(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    def peak_rss_kib(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return None

    def sample(self):
        """Per thread: (name, CPU ns, voluntary switches), the main thread first."""
        threads = []
        base = f"/proc/{self.proc.pid}/task"
        for tid in sorted(os.listdir(base), key=int):
            try:
                with open(f"{base}/{tid}/schedstat") as f:
                    cpu_ns = int(f.read().split()[0])
                name, vol = "", 0
                with open(f"{base}/{tid}/status") as f:
                    for line in f:
                        if line.startswith("Name:"):
                            name = line.split(None, 1)[1].strip()
                        elif line.startswith("voluntary_ctxt_switches:"):
                            vol = int(line.split()[1])
            except OSError:
                continue
            threads.append((int(tid), name, cpu_ns, vol))
        threads.sort(key=lambda t: (t[0] != self.proc.pid, t[0]))
        return threads

    def idle(self, seconds=IDLE_S):
        """CPU time and wake-ups over a quiet spell: main thread, and all other threads; and
        how the main thread's waits ended, from strace: by running out (a timer fell due) or by
        something to read (an X event, a message from another thread)."""
        before = {t[0]: t for t in self.sample()}
        time.sleep(seconds)
        after = self.sample()
        # A second spell as long, traced: a traced thread stops at every system call, which
        # would swell the counts above, so they come from the untraced spell.
        waits = None
        if shutil.which("strace"):
            log = os.path.join(self.d.dir, f"strace-{self.proc.pid}.log")
            # The main thread only: the game's timers all run there.
            tracer = subprocess.Popen(["strace", "-p", str(self.proc.pid), "-e", "trace=poll,ppoll",
                                       "-o", log], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(seconds)
            tracer.send_signal(signal.SIGINT)
            tracer.wait()
            waits = self.classify(log)
        main = other = None
        others_cpu = others_wake = 0
        names = []
        for tid, name, cpu, vol in after:
            b = before.get(tid, (tid, name, 0, 0))
            d_cpu, d_vol = cpu - b[2], vol - b[3]
            if tid == self.proc.pid:
                main = (d_cpu, d_vol)
            else:
                others_cpu += d_cpu
                others_wake += d_vol
                if d_vol:
                    names.append(f"{name} {d_vol}")
        other = (others_cpu, others_wake, names)
        return main, other, waits

    @staticmethod
    def classify(log):
        timeouts, events, armed = 0, 0, {}
        with open(log, errors="replace") as f:
            for line in f:
                m = re.match(r"\s*(?:\d+\s+)?p?poll\((.*)\)\s+=\s+(\d+)", line)
                if not m:
                    continue
                arg = m.group(1).rsplit(",", 1)[-1].strip()
                if m.group(2) == "0":
                    timeouts += 1
                    armed[arg] = armed.get(arg, 0) + 1
                else:
                    events += 1
        return timeouts, events, armed


def fmt_idle(label, result):
    (m_cpu, m_wake), (o_cpu, o_wake, names), waits = result
    text = (f"  {label}:\n    main thread {m_cpu / 1e6:.2f} ms CPU, {m_wake} wake-ups; "
            f"other threads {o_cpu / 1e6:.2f} ms CPU, {o_wake} wake-ups"
            + (f" ({', '.join(names)})" if names else ""))
    if waits:
        timeouts, events, armed = waits
        text += (f"\n    traced, the main thread's waits ended by a timer: {timeouts}"
                 + (" (timeouts " + ", ".join(f"{k}: {v}x" for k, v in sorted(armed.items())) + ")"
                    if armed else "")
                 + f"; by an event: {events}")
    return text


def to_board(d, game):
    """From the title screen to the board; returns the board's window."""
    splash = wait_until("the title screen", lambda: d.visible_windows(pid=game.proc.pid), 10)[0]
    sx, sy, _, _ = wait_until("its geometry", lambda: d.geometry(splash), 5)
    time.sleep(1.0)
    d.click(*centre((sx, sy), SPLASH_PICTURE1))
    return wait_until("the board", lambda: d.visible_windows(pid=game.proc.pid, name=f"^{BOARD_CAPTION}$"), 10)[0]


def new_game(d, game, board):
    """Opens the player selection, types a name and moves the pointer onto the start button;
    the caller clicks it."""
    d.focus(board)
    d.key("ctrl+n")
    form3 = wait_until("the player selection",
                       lambda: [w for w in d.visible_windows(pid=game.proc.pid) if w != board], 10)[0]
    fx, fy, _, _ = wait_until("its geometry", lambda: d.geometry(form3), 5)
    d.focus(form3)
    d.click(*centre((fx, fy), FORM3_PLAYER))
    d.key("ctrl+a")
    d.type("Bench")
    time.sleep(0.3)
    d.run("xdotool", "mousemove", str(int(centre((fx, fy), FORM3_START)[0])),
          str(int(centre((fx, fy), FORM3_START)[1])))
    time.sleep(0.3)


def frames_as_seen(d, game, framewatch, bitmaps):
    """The prepared game played with every cell and reel watched: per animation, the frames
    the game produced, those the display received and how long each stayed."""
    game.start()
    board = to_board(d, game)
    time.sleep(1.0)
    bx, by, bw, bh = wait_until("the board's geometry", lambda: d.geometry(board), 5)
    menu_height = bh - frames.BOARD_CLIENT_HEIGHT
    new_game(d, game, board)
    watch = frames.Watch(d, framewatch, board, bitmaps, menu_height)
    marks = []
    d.run("xdotool", "click", "1")
    expected = frames.play(d, (bx, by), menu_height, marks)
    time.sleep(0.5)
    seen = watch.stop()
    until = time.monotonic()
    game.end()
    return frames.tally(expected, seen, until)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--minimal", required=True)
    parser.add_argument("--firstframe", required=True)
    parser.add_argument("--framewatch", required=True)
    parser.add_argument("--bitmaps", required=True, help="the game's 1x bitmap files")
    args = parser.parse_args()

    with Desktop() as d:
        folder = os.path.join(d.dir, "game")
        os.makedirs(folder)
        game_bin = os.path.join(folder, "corvallo")
        shutil.copy2(args.game, game_bin)
        minimal = Program(d, os.path.abspath(args.minimal), "the minimal window", args.firstframe)
        game = Program(d, game_bin, "the game", args.firstframe)

        # Start-up, alternating so that any drift of the machine hits both alike.
        starts = {"minimal": [], "game": []}
        for _ in range(STARTS):
            for key, prog in (("minimal", minimal), ("game", game)):
                starts[key].append(prog.start())
                time.sleep(0.5)
                prog.end()
                time.sleep(0.3)

        # The minimal window: memory and a quiet spell.
        minimal.start()
        time.sleep(1.0)
        minimal_idle = minimal.idle()
        minimal_rss = minimal.peak_rss_kib()
        minimal.end()

        # The game, played: the board idle before a game, a deal heard, the board idle in play.
        game.start()
        board = to_board(d, game)
        # The board's music plays for half a minute; the board is idle once it is over.
        quiet = d.mark()
        wait_until("the board's music to end", lambda: silent_since(d, quiet), 60, interval=0.5)
        board_idle = game.idle()

        new_game(d, game, board)
        click_mark = d.mark()
        d.run("xdotool", "click", "1")
        time.sleep(TICKS * TICK_MS / 1000 + 1.5)
        # Onsets within the deal's time and some slack for the sound's way out: anything later
        # is another sound.
        ticks = onsets(d.samples(click_mark, click_mark + int(d.RATE * (TICKS * TICK_MS + 400) / 1000)),
                       d.RATE)
        play_idle = game.idle()
        game_rss = game.peak_rss_kib()

        d.focus(board)
        asked = time.monotonic()
        d.key("ctrl+x")
        try:
            status = game.proc.wait(15)
            took = time.monotonic() - asked
        except subprocess.TimeoutExpired:
            status, took = None, None
        game.end()

        prepared = Program(d, game_bin, "the prepared game", args.firstframe,
                           env={"CORVALLO_DEBUG_DRAWS": frames.debug_draws()})
        seen = frames_as_seen(d, prepared, os.path.abspath(args.framewatch), os.path.abspath(args.bitmaps))

    m_start, g_start = statistics.median(starts["minimal"]), statistics.median(starts["game"])
    print()
    print("Corvallo desktop benchmark (Xvfb 1024x768, PulseAudio null sink), game vs minimal Qt window")
    print()
    print(f"Start to first frame, median of {STARTS}: game {g_start * 1000:.1f} ms, "
          f"minimal {m_start * 1000:.1f} ms, ratio {g_start / m_start:.2f} (aim <= 1.3)")
    print(f"  fastest of {STARTS}: game {min(starts['game']) * 1000:.1f} ms, minimal "
          f"{min(starts['minimal']) * 1000:.1f} ms, ratio {min(starts['game']) / min(starts['minimal']):.2f}")
    print("  game    " + " ".join(f"{s * 1000:.1f}" for s in starts["game"]) + " ms")
    print("  minimal " + " ".join(f"{s * 1000:.1f}" for s in starts["minimal"]) + " ms")
    print(f"Peak resident memory: game {game_rss / 1024:.1f} MiB, minimal {minimal_rss / 1024:.1f} MiB, "
          f"ratio {game_rss / minimal_rss:.2f} (aim <= 1.5)")
    print(f"Idle over {IDLE_S:.0f} s (aim: 0 timer wake-ups while no game timer is on):")
    print(fmt_idle("minimal window", minimal_idle))
    print(fmt_idle("board before a game, its music over (no game timer on)", board_idle))
    print(fmt_idle("board in play after the deal, no spin", play_idle))
    print(f"Deal ticks heard: {len(ticks)} of {TICKS} (the last is stopped as it starts, when the deal ends)")
    if len(ticks) >= 2:
        ms = [(b - a) * 1000 / d.RATE for a, b in zip(ticks, ticks[1:])]
        med = statistics.median(ms)
        span = (ticks[-1] - ticks[0]) * 1000 / d.RATE
        print("  intervals (ms): " + " ".join(f"{x:.1f}" for x in ms))
        print(f"  median {med:.2f} ms (aim 75 +- 2), min {min(ms):.2f}, max {max(ms):.2f}")
        print(f"  first to last tick {span:.1f} ms over {len(ms)} intervals "
              f"(nominal {len(ms) * TICK_MS} ms, off by {100 * (span / (len(ms) * TICK_MS) - 1):+.2f}%)")
        from_click = (ticks[-1]) * 1000 / d.RATE
        print(f"  click on 'start' to last tick {from_click:.1f} ms (nominal {TICKS * TICK_MS} ms, "
              f"off by {100 * (from_click / (TICKS * TICK_MS) - 1):+.2f}%; includes the click's way "
              "through X and the sound's way out)")
    print(f"Frames as seen, read back from the X server (a refresh of {REFRESH_HZ} Hz is "
          f"{1000 / REFRESH_HZ:.1f} ms; aim: every frame seen, each for at least a refresh):")
    print(frames.report(seen, 1 / REFRESH_HZ, ANIMATIONS))
    if status is None:
        print("Exit: the game had not ended 15 s after 'Exit'")
    else:
        print(f"Exit: status {status}, {took:.2f} s after 'Exit' (nominal 4.00 s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

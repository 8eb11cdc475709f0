"""Frames as seen: a prepared game played on the real program while the frame watcher reads the
board's 25 cells and 5 reels back from the X server. Every picture the game puts on a control is
listed in advance from the script of the game; the pictures the display received are lined up
against that list, and each animation is told by how many of its frames reached the screen and
for how long each stayed there.

The game takes its first random draws from CORVALLO_DEBUG_DRAWS (read by the desktop program,
for this benchmark only): a card whose column c holds 15c + 1 + (0, 1, 3, 4, 6) from the top,
and reels that are all blue wilds at every roll. Five spins, a row daubed after each, complete
all twelve lines and so the treasure bonus.
"""

import subprocess
import time

TW = 15
BOARD_CLIENT_HEIGHT = 365
LABELSPIN = (7350, 4920, 2010, 420)
CARD_OFFSETS = (0, 1, 3, 4, 6)  # floor(15 u) for the draws 0.0 .. 0.4 of each column
CHESTS = ["CHESTA", "CHESTB", "CHESTC", "CHESTD"]
SPLAT = ["SPLAT1", "SPLAT2", "SPLAT3", "SPLAT4", "SPLAT5", "SPLAT6", "BLANK"]
ROLLS = 6
AWARD_S = 1.1        # line check, the award's 12 frames, and some slack
REVEAL_S = 5.4       # five reels one second apart
DAUB_GAP_S = 0.35    # a daub is refused while the line check after the last one runs
BONUS_S = 3.6        # the bonus's first second and its 25 ticks


def debug_draws():
    card = [f"{o / 15 + 0.01:.4f}" for _ in range(5) for o in CARD_OFFSETS]
    # Per reel: the number, a symbol roll of 26 (a symbol), the symbol draw 8 (a blue wild).
    roll = ["0.0", "0.5", "0.5"] * 5
    return " ".join(card + roll * ROLLS)


def px(twips):
    return twips // TW


def cell_rect(k):
    c, r = (k - 1) % 5, (k - 1) // 5
    return (px(2320 + 960 * c), px(240 + 840 * r), 63, 55)


def reel_rect(n):
    return (px(2320 + 960 * (n - 1)), px(4440), 63, 55)


def lines():
    """The twelve lines as sets of cell numbers K (row by row, 1..25)."""
    rows = [{5 * r + c + 1 for c in range(5)} for r in range(5)]
    cols = [{5 * r + c + 1 for r in range(5)} for c in range(5)]
    diag = [{1, 7, 13, 19, 25}, {21, 17, 13, 9, 5}]
    return rows + cols + diag


def card_number(k):
    c, r = (k - 1) % 5, (k - 1) // 5
    return str(15 * c + 1 + CARD_OFFSETS[r])


class Expected:
    """What the game puts on each control, in order, each frame named by its animation."""

    def __init__(self):
        self.frames = {f"Picture{k}": [] for k in range(1, 31)}

    def add(self, control, animation, pictures):
        self.frames[control] += [(animation, p) for p in pictures]


class Watch:
    def __init__(self, desktop, binary, window, bitmaps, menu_height):
        self.rects = {f"Picture{k}": cell_rect(k) for k in range(1, 26)}
        self.rects.update({f"Picture{25 + n}": reel_rect(n) for n in range(1, 6)})
        args = [binary, str(window), bitmaps]
        for name, (x, y, w, h) in self.rects.items():
            args.append(f"{name}:{x},{y + menu_height},{w},{h}")
        self.proc = subprocess.Popen(args, env=desktop.child_env(), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        if self.proc.stdout.readline().strip() != "ready":
            raise RuntimeError("the frame watcher did not start")

    def stop(self):
        """Every change seen, per control: [(seconds, picture)]."""
        self.proc.stdin.close()
        out = self.proc.stdout.read()
        self.proc.wait()
        seen = {name: [] for name in self.rects}
        for line in out.splitlines():
            t, name, picture = line.split()
            seen[name].append((float(t), picture))
        return seen


def align(expected, observed):
    """Pairs of (index in expected, index in observed) of a longest common subsequence."""
    n, m = len(expected), len(observed)
    best = [[0] * (m + 1) for _ in range(n + 1)]
    for i in range(n - 1, -1, -1):
        for j in range(m - 1, -1, -1):
            best[i][j] = (best[i + 1][j + 1] + 1 if expected[i] == observed[j]
                          else max(best[i + 1][j], best[i][j + 1]))
    pairs, i, j = [], 0, 0
    while i < n and j < m:
        if expected[i] == observed[j]:
            pairs.append((i, j))
            i, j = i + 1, j + 1
        elif best[i + 1][j] >= best[i][j + 1]:
            i += 1
        else:
            j += 1
    return pairs


def tally(expected, seen, until):
    """Per animation: [frames produced, frames seen, the stays of the seen ones in seconds]."""
    result = {}
    for control, frames in expected.frames.items():
        observed = seen[control]
        pairs = align([p for _, p in frames], [p for _, p in observed])
        for animation, _ in frames:
            result.setdefault(animation, [0, 0, []])[0] += 1
        for i, j in pairs:
            animation = frames[i][0]
            end = observed[j + 1][0] if j + 1 < len(observed) else until
            result[animation][1] += 1
            result[animation][2].append(end - observed[j][0])
    return result


def click_in(d, window_box, menu_height, rect):
    x, y, w, h = rect
    d.click(window_box[0] + x + w / 2, window_box[1] + menu_height + y + h / 2)


def play(d, window_box, menu_height, marks):
    """Plays the prepared game from the dealt card on, after the start button was clicked;
    returns the list of what the game puts on each control. `marks` gets the moments of the
    player's moves, for the record."""
    e = Expected()
    for k in range(1, 26):
        e.add(f"Picture{k}", "start", ["BLANKA"])
        e.add(f"Picture{k}", "deal", [card_number(k)])
    for n in range(1, 6):
        e.add(f"Picture{25 + n}", "start", ["BLANKB"])
        e.add(f"Picture{25 + n}", "reveal", ["WILDBLUE"])
    time.sleep(1.875 + REVEAL_S)
    daubed, paid = set(), set()
    for row in range(5):
        if row:
            marks.append(("spin", time.monotonic()))
            click_in(d, window_box, menu_height, tuple(v // TW for v in LABELSPIN))
            for n in range(1, 6):
                e.add(f"Picture{25 + n}", "splat", SPLAT)
                e.add(f"Picture{25 + n}", "reveal", ["WILDBLUE"])
            time.sleep(0.3 + REVEAL_S)
        for c in range(5):
            k = 5 * row + c + 1
            marks.append((f"daub {k}", time.monotonic()))
            click_in(d, window_box, menu_height, cell_rect(k))
            daubed.add(k)
            e.add(f"Picture{k}", "daub", ["CHEST"])
            e.add(f"Picture{26 + c}", "daub", ["WILDBLUEZ"])
            done = [n for n, cells in enumerate(lines()) if n not in paid and cells <= daubed]
            for n in done:
                paid.add(n)
                for cell in sorted(lines()[n]):
                    e.add(f"Picture{cell}", "line award", CHESTS * 3)
            wait = DAUB_GAP_S + AWARD_S * len(done)
            if len(paid) == 12:
                for cell in range(1, 26):
                    e.add(f"Picture{cell}", "treasure bonus", CHESTS * 6)
                e.add("Picture13", "treasure bonus", ["SHIP1"])
                wait += BONUS_S
            time.sleep(wait)
    return e


def report(result, refresh_s, order):
    lines_out = []
    for animation in order:
        if animation not in result:
            continue
        produced, got, stays = result[animation]
        short = sum(1 for s in stays if s < refresh_s * 0.999)
        text = (f"  {animation}: {got} of {produced} frames seen ({100 * got / produced:.0f}%)")
        if stays:
            text += (f", shortest stay {min(stays) * 1000:.1f} ms, "
                     f"{short} shorter than a refresh ({refresh_s * 1000:.1f} ms)")
        lines_out.append(text)
    return "\n".join(lines_out)

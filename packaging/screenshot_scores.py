#!/usr/bin/env python3
"""Makes docs/screenshot-scores.png, the metainfo's second screenshot: the board with the table
of high scores open over it, filled with a crew of sample captains.

Run by hand after a build, from the top of the source tree:

    python3 packaging/screenshot_scores.py build/corvallo docs/screenshot-scores.png

It starts the game on a private X and sound server (tests/e2e/desktop.py), with its score file
in a scratch data folder, passes the title, opens File > High Scores (Ctrl+H) and saves the
board's window, menu bar included, as the README's screenshot shows it.
"""

import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import Desktop, wait_until  # noqa: E402

BOARD_CAPTION = " Corvallo 2.0"
# The table: ten places of date, name and score, best first, as the game keeps them.
CREW = [
    ("10/31/26", "Anne Bonny", 48650), ("11/02/26", "Mary Read", 41200),
    ("09/19/26", "Calico Jack", 36450), ("12/01/26", "Sam Bellamy", 30900),
    ("08/14/26", "Ching Shih", 27250), ("11/23/26", "Black Bart", 22800),
    ("07/04/26", "Henry Morgan", 18350), ("10/09/26", "Henry Every", 14700),
    ("06/21/26", "William Kidd", 9950), ("12/12/26", "Ned Low", 6400),
]


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    game, out = sys.argv[1], sys.argv[2]
    with Desktop() as d:
        # A copy of the game outside its build folder keeps its files in the data folder.
        folder = os.path.join(d.dir, "game")
        os.makedirs(folder)
        binary = os.path.join(folder, "corvallo")
        shutil.copy2(game, binary)
        data = os.path.join(d.env["XDG_DATA_HOME"], "corvallo")
        os.makedirs(data)
        with open(os.path.join(data, "Data"), "w", newline="") as f:
            for date, name, score in CREW:
                f.write(f"{date}\r\n{name}\r\n{score}\r\n")
        proc = subprocess.Popen([binary], cwd=folder, stdin=subprocess.DEVNULL,
                                env=d.child_env(QT_QPA_PLATFORM="xcb"))
        try:
            title = wait_until("the title screen", lambda: d.visible_windows(pid=proc.pid), 20)[0]
            x, y, w, h = wait_until("the title's geometry", lambda: d.geometry(title), 5)
            d.click(x + w // 2, y + h // 2)
            board = wait_until("the board", lambda: d.visible_windows(pid=proc.pid, name=f"^{BOARD_CAPTION}$"), 10)[0]
            bx, by, bw, bh = wait_until("the board's geometry", lambda: d.geometry(board), 5)
            time.sleep(1.0)
            d.focus(board)
            d.key("ctrl+h")
            wait_until("the high scores", lambda: [w for w in d.visible_windows(pid=proc.pid) if w != board], 10)
            time.sleep(1.0)
            d.screenshot().crop(bx, by, bw, bh).save_png(out)
        finally:
            proc.terminate()
            proc.wait(10)
    print(f"wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# The desktop benchmark: the game side by side with a minimal Qt Widgets window, both on a
# private Xvfb display and PulseAudio server. Prints start-up time to the first frame, peak
# memory, CPU and wake-ups of an idle board, the rhythm of the deal's 25 ticks as heard, and
# the frames as seen: a prepared game (a deal, splats, line awards and a treasure bonus) with
# every cell and reel read back from the X server, per animation how many of the frames the
# game produced reached the screen and how long each stayed.
# Not a test: it prints its figures and fails only when it cannot measure.
#
# The prepared game: the game takes its first random draws from CORVALLO_DEBUG_DRAWS, an
# environment variable read by the desktop program for this benchmark only (tools/bench/frames.py
# writes it: a known card and reels that are all blue wilds).
#
#   tools/bench-desktop.sh [GAME]      GAME defaults to build/corvallo (make build); its bitmaps
#                                      are looked for beside it, in assets/made/pictures/1x
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/corvallo}
if [[ ! -x $game ]]; then
  echo "no game binary at $game: run 'make build' first, or name one" >&2
  exit 1
fi
"$root/tools/setup.sh"

work=$(mktemp -d -t corvallo-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
echo "Building the minimal window and the two watchers in $work"
cmake -S "$root/tools/bench" -B "$work" -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$work/configure.log"
cmake --build "$work" -j"$(nproc)" > "$work/build.log"

bitmaps=$(dirname "$game")/assets/made/pictures/1x
if [[ ! -d $bitmaps ]]; then
  echo "no bitmaps at $bitmaps: the frame watcher compares the screen with them" >&2
  exit 1
fi

python3 "$root/tools/bench/measure.py" --game "$game" \
  --minimal "$work/minimal-window" --firstframe "$work/firstframe" \
  --framewatch "$work/framewatch" --bitmaps "$bitmaps"

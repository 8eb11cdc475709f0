#!/usr/bin/env bash
# The desktop benchmark: the game side by side with a minimal Qt Widgets window, both on a
# private Xvfb display and PulseAudio server. Prints start-up time to the first frame, peak
# memory, CPU and wake-ups of an idle board and the rhythm of the deal's 25 ticks as heard.
# Not a test: it prints its figures and fails only when it cannot measure.
#
#   tools/bench-desktop.sh [GAME]      GAME defaults to build/corvallo (make build)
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
echo "Building the minimal window and the first-frame watcher in $work"
cmake -S "$root/tools/bench" -B "$work" -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$work/configure.log"
cmake --build "$work" -j"$(nproc)" > "$work/build.log"

python3 "$root/tools/bench/measure.py" --game "$game" \
  --minimal "$work/minimal-window" --firstframe "$work/firstframe"

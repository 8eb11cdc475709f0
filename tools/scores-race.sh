#!/bin/sh
# Two games saving into one folder at the same moment, round after round: each round starts two
# corvallo-driver processes on a fresh folder, both playing the same bot game (one seed per
# round) to the end and saving its score. Afterwards Data must be whole (30 lines, each ended
# by CR LF) and hold the entry twice. Prints the rounds run, the rounds whose Data was not whole
# and the rounds that lost an entry.
#
#   tools/scores-race.sh [ROUNDS] [DRIVER]     # defaults: 4800 build/corvallo-driver
set -eu
rounds=${1:-4800}
driver=${2:-build/corvallo-driver}
[ -x "$driver" ] || { echo "no driver at $driver: build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

broken=0
lost=0
round=1
while [ "$round" -le "$rounds" ]; do
    folder="$work/round"
    rm -rf "$folder"
    mkdir "$folder"
    printf 'dir %s\nrng seed %s\nbot 1\n' "$folder" "$round" > "$work/script"
    "$driver" "$work/script" > "$work/out0" 2>&1 &
    first=$!
    "$driver" "$work/script" > "$work/out1" 2>&1 &
    second=$!
    wait "$first" || true
    wait "$second" || true
    total=$(sed -n '1s/.*"total":\(-\{0,1\}[0-9]*\).*/\1/p' "$work/out0")
    lines=$(tr -cd '\n' < "$folder/Data" | wc -c)
    crlf=$(grep -c "$(printf '\r')\$" "$folder/Data" || true)
    if [ "$lines" -ne 30 ] || [ "$crlf" -ne 30 ]; then
        broken=$((broken + 1))
    elif [ "${total:-0}" -gt 0 ]; then
        saved=$(tr -d '\r' < "$folder/Data" | awk -v t="$total" 'NR % 3 == 0 && $0 == t' | wc -l)
        [ "$saved" -eq 2 ] || lost=$((lost + 1))
    fi
    round=$((round + 1))
done
echo "rounds: $rounds, Data not whole: $broken, an entry lost: $lost"
[ "$broken" -eq 0 ] && [ "$lost" -eq 0 ]

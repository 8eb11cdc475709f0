#!/usr/bin/env bash
# install_tree.sh BUILD STAGE EXPECTED: installs the built game into the scratch root STAGE with
# prefix /usr, then checks that the tree holds exactly the files of EXPECTED, that the program is
# an executable that does not look into the build folder for libraries, and that every icon is a
# PNG of the size its folder names.
set -euo pipefail
build=$1 stage=$2 expected=$3
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
prefix="$stage/usr"
fail=0

want=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$expected" | sort)
have=$(cd "$prefix" 2>/dev/null && find . -type f -o -type l | sed 's|^\./||' | sort)
if [[ "$want" != "$have" ]]; then
  echo "The installed tree differs from $expected (< expected only, > installed only):"
  diff <(echo "$want") <(echo "$have") | grep '^[<>]' || true
  fail=1
fi

program="$prefix/games/corvallo"
if [[ -f "$program" ]]; then
  [[ -x "$program" ]] || { echo "games/corvallo is not executable"; fail=1; }
  file -b "$program" | grep -q '^ELF .*executable' || { echo "games/corvallo is not an ELF program: $(file -b "$program")"; fail=1; }
  if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    echo "games/corvallo still looks for libraries in the build folder:"
    readelf -d "$program" | grep -E 'R(UN)?PATH'
    fail=1
  fi
fi

shopt -s nullglob
for icon in "$prefix"/share/icons/hicolor/*/apps/*.png; do
  square=$(basename "$(dirname "$(dirname "$icon")")")   # e.g. 48x48
  size=${square%x*}
  info=$(file -b "$icon")
  if [[ "$info" != "PNG image data, $size x $size,"* ]]; then
    echo "${icon#"$prefix"/} is not a $square PNG: $info"
    fail=1
  fi
done
exit $fail

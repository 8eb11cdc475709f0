#!/usr/bin/env bash
# desktop_entry.sh PREFIX APPID: the installed desktop entry passes desktop-file-validate, is a
# game, starts the installed program and names an icon the installed theme has.
set -euo pipefail
prefix=$1 id=$2
entry="$prefix/share/applications/$id.desktop"
[[ -f "$entry" ]] || { echo "no desktop entry at $entry"; exit 1; }
fail=0
if ! out=$(desktop-file-validate "$entry" 2>&1) || [[ -n "$out" ]]; then
  echo "desktop-file-validate:"; echo "$out"; fail=1
fi
key() { sed -n "s/^$1=//p" "$entry" | head -n1; }
[[ ";$(key Categories)" == *";Game;"* ]] || { echo "Categories lacks Game: $(key Categories)"; fail=1; }
[[ "$(key Type)" == Application ]] || { echo "Type is not Application"; fail=1; }
program=$(key Exec); program=${program%% *}
[[ "$program" != */* && -x "$prefix/bin/$program" ]] || { echo "Exec=$program is not an installed program in bin"; fail=1; }
icon=$(key Icon)
[[ "$icon" == "$id" ]] || { echo "Icon=$icon, not the application id $id"; fail=1; }
[[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ]] || { echo "no 48x48 theme icon for Icon=$icon"; fail=1; }
exit $fail

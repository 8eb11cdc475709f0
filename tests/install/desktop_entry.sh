#!/usr/bin/env bash
# desktop_entry.sh ROOT PREFIX APPID: the desktop entry of the tree installed with prefix PREFIX
# into the scratch root ROOT passes desktop-file-validate, is a game, starts the installed
# program by its full path in the games folder (the path it has once installed, PREFIX/games),
# names an icon the installed theme has and tells the task bar the window class the game's
# windows carry (Qt's WM_CLASS is the application name, "corvallo").
set -euo pipefail
root=$1 prefix=$2 id=$3
entry="$root$prefix/share/applications/$id.desktop"
[[ -f "$entry" ]] || { echo "no desktop entry at $entry"; exit 1; }
fail=0
if ! out=$(desktop-file-validate "$entry" 2>&1) || [[ -n "$out" ]]; then
  echo "desktop-file-validate:"; echo "$out"; fail=1
fi
key() { sed -n "s/^$1=//p" "$entry" | head -n1; }
[[ ";$(key Categories)" == *";Game;"* ]] || { echo "Categories lacks Game: $(key Categories)"; fail=1; }
[[ "$(key Type)" == Application ]] || { echo "Type is not Application"; fail=1; }
program=$(key Exec); program=${program%% *}
[[ "$program" == "$prefix/games/corvallo" ]] || { echo "Exec=$program, not $prefix/games/corvallo"; fail=1; }
[[ -f "$root$program" && -x "$root$program" ]] || { echo "Exec=$program is not an installed program"; fail=1; }
icon=$(key Icon)
[[ "$icon" == "$id" ]] || { echo "Icon=$icon, not the application id $id"; fail=1; }
[[ -f "$root$prefix/share/icons/hicolor/48x48/apps/$icon.png" ]] || { echo "no 48x48 theme icon for Icon=$icon"; fail=1; }
[[ "$(key StartupWMClass)" == corvallo ]] || { echo "StartupWMClass=$(key StartupWMClass), not the game's window class corvallo"; fail=1; }
exit $fail

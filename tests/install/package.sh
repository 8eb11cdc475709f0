#!/usr/bin/env bash
# package.sh BUILD OUT EXPECTED VERSION CHANGELOG: makes the Debian package of the built game
# with CPack into OUT and checks its control fields (its maintainer is the changelog's newest
# signer), its dependencies and that it holds exactly the files of EXPECTED under /usr. Nothing
# is installed on this machine.
set -euo pipefail
build=$1 out=$2 expected=$3 version=$4 changelog=$5
rm -rf "$out"; mkdir -p "$out"
if ! log=$(cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" 2>&1); then
  echo "$log"; exit 1
fi
shopt -s nullglob
debs=("$out"/corvallo_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "expected one corvallo_*.deb in $out, found ${#debs[@]}"; echo "$log"; exit 1; }
deb=${debs[0]}
fail=0
field() { dpkg-deb -f "$deb" "$1"; }
check() { [[ "$(field "$1")" == "$2" ]] || { echo "$1: '$(field "$1")', expected '$2'"; fail=1; }; }
check Package corvallo
check Version "$version"
check Section games
check Maintainer "$(dpkg-parsechangelog -l "$changelog" -S Maintainer)"
check Architecture "$(dpkg --print-architecture)"
[[ -n "$(field Description)" ]] || { echo "no Description"; fail=1; }
depends=",$(field Depends | tr -d ' '),"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
  [[ "$depends" == *",$lib,"* || "$depends" == *",$lib("* ]] || { echo "Depends lacks $lib: $(field Depends)"; fail=1; }
done

want=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' -e 's|^|./usr/|' "$expected" | sort)
have=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sort)
if [[ "$want" != "$have" ]]; then
  echo "The package's files differ from $expected (< expected only, > packaged only):"
  diff <(echo "$want") <(echo "$have") | grep '^[<>]' || true
  fail=1
fi
exit $fail

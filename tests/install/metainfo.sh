#!/usr/bin/env bash
# metainfo.sh PREFIX APPID VERSION: the installed metainfo passes `appstreamcli validate` with no
# warnings or errors, launches the installed desktop entry, and its newest release is VERSION.
set -euo pipefail
prefix=$1 id=$2 version=$3
meta="$prefix/share/metainfo/$id.metainfo.xml"
[[ -f "$meta" ]] || { echo "no metainfo at $meta"; exit 1; }
fail=0
# Without --no-net: the metainfo names no address, so the validator has nothing to fetch.
if ! out=$(appstreamcli validate --no-color "$meta" 2>&1) || grep -qE '^[EW]:' <<<"$out"; then
  echo "appstreamcli validate:"; echo "$out"; fail=1
fi
if ! out=$(appstreamcli validate-tree --no-color "$prefix" 2>&1) || grep -qE '^[EW]:' <<<"$out"; then
  echo "appstreamcli validate-tree:"; echo "$out"; fail=1
fi
grep -q "<id>$id</id>" "$meta" || { echo "the metainfo's id is not $id"; fail=1; }
launch=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$meta")
[[ -f "$prefix/share/applications/$launch" ]] || { echo "launchable '$launch' is not an installed desktop entry"; fail=1; }
newest=$(grep -o '<release version="[^"]*"' "$meta" | head -n1 | sed 's/.*="\(.*\)"/\1/')
[[ "$newest" == "$version" ]] || { echo "newest release is '$newest', not $version"; fail=1; }
exit $fail

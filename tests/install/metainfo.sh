#!/usr/bin/env bash
# metainfo.sh PREFIX APPID VERSION CHANGELOG: the installed metainfo passes `appstreamcli
# validate --pedantic` with nothing to say but that its id has upper-case letters (it is the
# desktop entry's name, which keeps them), launches the installed desktop entry, has a default
# screenshot and a content rating, and lists one release for every entry of CHANGELOG, the same
# versions and days newest first, the newest being VERSION.
set -euo pipefail
prefix=$1 id=$2 version=$3 changelog=$4
meta="$prefix/share/metainfo/$id.metainfo.xml"
[[ -f "$meta" ]] || { echo "no metainfo at $meta"; exit 1; }
fail=0
# --no-net: the screenshots' addresses are checked by a person on publishing, not by a test.
allowed='cid-contains-uppercase-letter'
for what in validate validate-tree; do
  target=$meta; [[ $what == validate-tree ]] && target=$prefix
  if ! out=$(appstreamcli "$what" --pedantic --no-net --no-color "$target" 2>&1) ||
     grep -E '^[EWIP]: ' <<<"$out" | grep -qv " $allowed "; then
    echo "appstreamcli $what --pedantic:"; echo "$out"; fail=1
  fi
done
grep -q "<id>$id</id>" "$meta" || { echo "the metainfo's id is not $id"; fail=1; }
launch=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$meta")
[[ -f "$prefix/share/applications/$launch" ]] || { echo "launchable '$launch' is not an installed desktop entry"; fail=1; }
grep -q '<screenshot type="default">' "$meta" || { echo "no default screenshot"; fail=1; }
grep -q '<content_rating type="oars-' "$meta" || { echo "no OARS content rating"; fail=1; }

# Each release as "version date", the changelog's entries likewise.
releases=$(sed -n 's|.*<release version="\([^"]*\)" date="\([^"]*\)".*|\1 \2|p' "$meta")
entries=$(paste -d' ' <(dpkg-parsechangelog -l "$changelog" --all -S Version) \
                      <(dpkg-parsechangelog -l "$changelog" --all -S Date | while read -r d; do date -u -d "$d" +%F; done))
if [[ "$releases" != "$entries" ]]; then
  echo "the metainfo's releases differ from the changelog's versions (< metainfo, > changelog):"
  diff <(echo "$releases") <(echo "$entries") | grep '^[<>]' || true
  fail=1
fi
newest=$(head -n1 <<<"$releases" | cut -d' ' -f1)
[[ "$newest" == "$version" ]] || { echo "newest release is '$newest', not $version"; fail=1; }
exit $fail

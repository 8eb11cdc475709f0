#!/usr/bin/env bash
# docs.sh PREFIX VERSION: the installed tree's manual page renders without a warning from man
# and groff and tells this version; the copyright file is machine-readable (DEP-5) and says
# which licence covers every file; the changelog is a Debian changelog whose newest entry is
# VERSION.
set -euo pipefail
prefix=$1 version=$2
fail=0

page="$prefix/share/man/man6/corvallo.6.gz"
if [[ ! -f "$page" ]]; then
  echo "no manual page at $page"; fail=1
else
  # The same checks as Debian's package checker: man's and groff's warnings, as text.
  if ! warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
     [[ -n "$warnings" ]]; then
    echo "man warns about $page:"; echo "$warnings"; fail=1
  fi
  text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
  for want in "CORVALLO(6)" "corvallo - pirate bingo" "Corvallo $version" "~/.local/share/corvallo/Data"; do
    grep -qF -- "$want" <<<"$text" || { echo "the rendered manual page lacks '$want'"; fail=1; }
  done
fi

copyright="$prefix/share/doc/corvallo/copyright"
if [[ ! -f "$copyright" ]]; then
  echo "no copyright file at $copyright"; fail=1
else
  head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    { echo "the copyright file is not in the machine-readable format"; fail=1; }
  grep -qx 'Files: \*' "$copyright" || { echo "the copyright file has no stanza for every file (Files: *)"; fail=1; }
fi

changelog="$prefix/share/doc/corvallo/changelog.gz"
if [[ ! -f "$changelog" ]]; then
  echo "no changelog at $changelog"; fail=1
else
  newest=$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version 2>&1) || true
  [[ "$newest" == "$version" ]] || { echo "the changelog's newest entry is '$newest', not $version"; fail=1; }
fi
exit $fail

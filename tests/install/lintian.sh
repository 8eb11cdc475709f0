#!/usr/bin/env bash
# lintian.sh DIR: Debian's package checker finds no error and no warning in the package of the
# game that DIR holds. Informational tags are printed but do not fail the test; a tag the
# package means to keep is overridden, with its reason, in the package itself.
set -euo pipefail
shopt -s nullglob
debs=("$1"/corvallo_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "expected one corvallo_*.deb in $1, found ${#debs[@]}"; exit 1; }
status=0
lintian --no-cfg --fail-on error,warning --display-info --show-overrides "${debs[0]}" || status=$?
case $status in
  0) exit 0 ;;
  2) echo "lintian reports errors or warnings for ${debs[0]}"; exit 1 ;;
  *) echo "lintian did not run through (status $status)"; exit 1 ;;
esac

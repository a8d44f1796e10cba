#!/usr/bin/env bash
# The release version of the project appears wherever the package states one: the AppStream
# releases, the Debian changelog and the manual pages.
#
#   release_version_test.sh SOURCE_DIR VERSION
set -euo pipefail
src=$1/packaging
version=$2
status=0
check() { # file, fixed string that must occur in it
  if ! grep -qF -- "$2" "$1"; then
    echo "FEHLER: $1 nennt nicht die Version $version (erwartet: $2)" >&2
    status=1
  fi
}
check "$src/de.petalix.Petalix.metainfo.xml" "<release version=\"$version\""
head -n1 "$src/changelog" | grep -qF "petalix ($version)" ||
  { echo "FEHLER: $src/changelog beginnt nicht mit Version $version" >&2; status=1; }
for page in "$src/man"/*.1; do
  check "$page" "\"Petalix $version\""
done
exit $status

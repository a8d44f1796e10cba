#!/usr/bin/env bash
# Builds the Debian package build/petalix_VERSION_ARCH.deb and checks it: the launcher with
# desktop-file-validate, the AppStream data with appstreamcli, the package with lintian (any
# error fails). Installs the tools it needs first.
#
# The package comes from the build in build/, the one tools/run-tests.sh tests, and only what it
# holds is built: the program, the catalogue tool and the compressed manual pages and changelog
# (packaging/CMakeLists.txt installs these; a new installed target belongs in this list too).
# cpack itself builds nothing with Ninja, it installs what is there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh" --package
bash "$top/tools/build.sh" --no-tests petalix petalix-katalog petalix_packaging_files

desktop-file-validate "$top/packaging/de.petalix.Petalix.desktop"
appstreamcli validate --no-net "$top/packaging/de.petalix.Petalix.metainfo.xml"

cd "$top/build"
rm -f petalix_*.deb
cpack -G DEB
package=$(ls petalix_*.deb)
dpkg-deb --field "$package" Package Version Depends Recommends
lintian --fail-on error "$package"
echo "Paket: build/$package"

#!/usr/bin/env bash
# Installs the Debian 12 packages that Petalix needs. This is the one list of them: every script
# installs what it needs through this one, in groups; only missing packages are installed, and
# the package index is refreshed once before that.
#
#   setup.sh [--tests] [--sanitizers] [--package] [--only] [PAKET ...]
#
# Always (unless --only) the packages that building and running the program need
# (tools/run-quiz.sh), and besides them:
#   --tests       the test and benchmark libraries and the tools the tests call
#                 (tools/run-tests.sh)
#   --sanitizers  clang, its sanitizer and libFuzzer runtimes and the symbolizer
#                 (tools/run-sanitizers.sh, which needs --tests as well)
#   --package     what builds and checks the Debian package (tools/build-package.sh)
#   --only        none of the program's packages, only the groups and packages named
#                 (tools/content/setup.sh)
# Package names given as arguments are installed as well (tools/make-screenshots.sh).
set -euo pipefail

# Building and running the program: compiler and build tools, Qt with its image plugins, desktop
# theme and German texts of its own dialogs, the font, xdg-open for the help page.
build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-image-formats-plugins qt6-gtk-platformtheme qt6-translations-l10n
  fonts-dejavu-core xdg-utils
)
# The tests and the benchmarks: GoogleTest, Google Mock, Google Benchmark, poppler-utils
# (pdftotext, pdfimages) for reading back printed PDF files, and xvfb and dbus-x11 for the test of
# a start without a D-Bus session bus (tests/install/session_bus_test.sh): an X display, and the
# dbus-launch that would start a bus.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb dbus-x11)
sanitizer_packages=(clang libclang-rt-14-dev llvm-14)
package_packages=(appstream desktop-file-utils lintian dpkg-dev file)

only=false
packages=()
for arg in "$@"; do
  case "$arg" in
    --tests) packages+=("${test_packages[@]}") ;;
    --sanitizers) packages+=("${sanitizer_packages[@]}") ;;
    --package) packages+=("${package_packages[@]}") ;;
    --only) only=true ;;
    -*)
      echo "Aufruf: setup.sh [--tests] [--sanitizers] [--package] [--only] [PAKET ...]" >&2
      exit 2
      ;;
    *) packages+=("$arg") ;;
  esac
done
if [ "$only" = false ]; then
  packages=("${build_packages[@]}" "${packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installiere fehlende Pakete: ${missing[*]}"
# env keeps DEBIAN_FRONTEND when the commands run through sudo, which resets the environment.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

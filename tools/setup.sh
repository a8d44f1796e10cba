#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Petalix need. Every script
# that needs packages installs them through this one; only missing packages are installed, and
# the package index is refreshed once before that.
#
#   setup.sh [--sanitizers] [--only] [PAKET ...]
#
# Package names given as arguments are installed as well (tools/build-package.sh). With
# --sanitizers it also installs clang, its sanitizer and libFuzzer runtimes and the symbolizer,
# which only the sanitizer build (tools/run-sanitizers.sh) needs. With --only it installs just the
# named packages and not those of the build (tools/content/setup.sh).
set -euo pipefail

# xvfb and dbus-x11 serve the test of a start without a D-Bus session bus
# (tests/install/session_bus_test.sh): an X display, and the dbus-launch that would start a bus.
build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-image-formats-plugins qt6-gtk-platformtheme qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xdg-utils
  xvfb dbus-x11
)
only=false
extra=()
for arg in "$@"; do
  case "$arg" in
    --sanitizers) extra+=(clang libclang-rt-14-dev llvm-14) ;;
    --only) only=true ;;
    -*) echo "Aufruf: setup.sh [--sanitizers] [--only] [PAKET ...]" >&2; exit 2 ;;
    *) extra+=("$arg") ;;
  esac
done
packages=()
if [ "$only" = false ]; then
  packages+=("${build_packages[@]}")
fi
packages+=("${extra[@]}")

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

#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Petalix need.
# Only missing packages are installed; the package index is refreshed once before that.
# Further package names given as arguments are installed as well (tools/build-package.sh).
# With --sanitizers it also installs clang, its sanitizer and libFuzzer runtimes and the
# symbolizer, which only the sanitizer build (tools/run-sanitizers.sh) needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-image-formats-plugins qt6-gtk-platformtheme qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xdg-utils
)
for arg in "$@"; do
  case "$arg" in
    --sanitizers) packages+=(clang libclang-rt-14-dev llvm-14) ;;
    -*) echo "Aufruf: setup.sh [--sanitizers] [PAKET ...]" >&2; exit 2 ;;
    *) packages+=("$arg") ;;
  esac
done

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

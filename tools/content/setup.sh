#!/usr/bin/env bash
# Installs what the content scripts need besides the program's own build setup: Debian's Python
# with PIL (python3-pil). Installs only when missing.
set -euo pipefail

if /usr/bin/python3 -c "import PIL" 2>/dev/null; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installiere fehlende Pakete: python3 python3-pil"
# env keeps DEBIAN_FRONTEND when the commands run through sudo, which resets the environment.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends python3 python3-pil

#!/usr/bin/env bash
# Rebuilds everything in data/ and the package's copyright file packaging/copyright from content/
# and checks the result:
#
#     bash tools/content/rebuild.sh
#
# Installs python3-pil when missing, builds the catalogue tool petalix-katalog (the scripts read
# the catalogue through it; PETALIX_KATALOG names another one), then runs the content scripts in
# order. Running it again changes nothing.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"

bash tools/content/setup.sh
if [ -z "${PETALIX_KATALOG:-}" ]; then
  bash tools/setup.sh
  bash tools/build.sh --no-tests petalix-katalog > /dev/null
fi

py=/usr/bin/python3
$py tools/content/make_catalogue.py
$py tools/content/make_facts.py
$py tools/content/make_pictures.py
$py tools/content/make_icons.py
$py tools/content/make_help.py
$py tools/content/make_credits.py
$py tools/content/make_copyright.py
$py tools/content/check_data.py

#!/usr/bin/env bash
# Sets up, builds and starts the quiz on the bundled data in data/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# Only what building and running the program needs: the tests and measurements, their libraries
# included, are not needed to play.
bash "$top/tools/setup.sh"
bash "$top/tools/build.sh" --no-tests petalix
cd "$top/data"
exec "$top/build/ui/petalix"

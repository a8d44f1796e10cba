#!/usr/bin/env bash
# Sets up, builds and starts the quiz on the bundled data in data/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
bash "$top/tools/build.sh"
cd "$top/data"
exec "$top/build/ui/petalix"

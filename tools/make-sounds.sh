#!/usr/bin/env bash
# Rebuilds the ten sound effects of assets/sounds from the synthesiser's code.
#   tools/make-sounds.sh [build folder]    (default: a folder under $TMPDIR)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/zelmo-soundgen}
cmake -S "$here/tools/soundgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
"$build/soundgen" "$here/assets/sounds"

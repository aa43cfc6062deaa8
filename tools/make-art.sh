#!/usr/bin/env bash
# Rebuilds every picture, pointer and icon of assets/ from the generator's code.
#   tools/make-art.sh [build folder]    (default: a folder under $TMPDIR)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/zelmo-artgen}
cmake -S "$here/tools/artgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
"$build/artgen" "$here/assets"

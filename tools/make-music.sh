#!/usr/bin/env bash
# Recomposes the five background tracks of assets/music from the generator's code.
#   tools/make-music.sh [build folder]    (default: a folder under $TMPDIR)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/zelmo-midigen}
cmake -S "$here/tools/midigen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
"$build/midigen" "$here/assets/music"

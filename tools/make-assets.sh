#!/usr/bin/env bash
# Regenerates all of assets/: pictures, pointers and icon, sound effects, background music.
#   tools/make-assets.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/make-art.sh"
"$here/make-sounds.sh"
"$here/make-music.sh"

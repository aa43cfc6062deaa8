#!/usr/bin/env bash
# Lays pictures out on one PNG with their names, for looking them over.
#   tools/contact-sheet.sh <out.png> [scale] [picture files...]
# Without files it takes every picture and pointer under assets/. Small pictures are enlarged by
# `scale` (default 2) without smoothing, so single pixels can be judged.
set -euo pipefail
out=${1:?usage: contact-sheet.sh <out.png> [scale] [files...]}
scale=${2:-2}
shift $(( $# >= 2 ? 2 : 1 ))
here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  set -- "$here"/assets/bitmaps/*.bmp "$here"/assets/cursors/*.bmp
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
i=0
for f in "$@"; do
  name=$(basename "$f" .bmp)
  # Pointers are shown over a mid grey, so their clear parts and both edge colours can be seen.
  convert "$f" -background '#7a7a7a' -flatten -filter point -resize "$((scale * 100))%" \
    -set label "$name" "$work/$(printf %04d $i).png"
  i=$((i + 1))
done
montage "$work"/*.png -tile 10x -geometry +6+6 -background '#202020' -fill '#e0e0e0' -pointsize 11 "$out"
echo "contact sheet: $out ($i pictures)"

#!/usr/bin/env bash
# Lays pictures out on one PNG, each in a cell of its own with its name, for looking them over.
#   tools/contact-sheet.sh <out.png> [cell] [picture files...]
# Without files it takes every picture and pointer under assets/. Each picture is fitted into a
# square cell of `cell` pixels (default 240): small ones are enlarged by a whole factor without
# smoothing, so single pixels can be judged, large ones are shrunk.
set -euo pipefail
out=${1:?usage: contact-sheet.sh <out.png> [cell] [files...]}
cell=${2:-240}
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
  read -r w h < <(identify -format '%w %h\n' "$f")
  big=$(( w > h ? w : h ))
  if [ "$big" -gt "$cell" ]; then
    size=(-resize "${cell}x${cell}")
  else
    size=(-filter point -resize "$(( cell / big > 4 ? 400 : cell / big * 100 ))%")
  fi
  # Pointers and keyed pictures are shown over a mid grey, so clear parts and edges can be seen.
  convert "$f" -background '#7a7a7a' -flatten "${size[@]}" -set label "$name (${w}x${h})" \
    "$work/$(printf %04d $i).png"
  i=$((i + 1))
done
montage "$work"/*.png -tile 8x -geometry "${cell}x${cell}+6+6>" -background '#202020' -fill '#e0e0e0' \
  -pointsize 12 "$out"
echo "contact sheet: $out ($i pictures)"

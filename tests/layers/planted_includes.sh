#!/usr/bin/env bash
# Plants one include against the layer order into a small source tree and expects the check to
# fail and to name it; a tree of downward includes only must pass.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{rules,board,game,shell}
echo '#include "rules/stones.h"' >"$tree/board/board.h"
echo '#include "board/board.h"' >"$tree/game/game.h"
"$check" "$tree" >/dev/null || { echo "a tree of downward includes was refused"; exit 1; }
for planted in 'board/placement.cpp:#include "shell/form1.h"' 'rules/line_finder.h:#include "board/board.h"' \
               'board/lines.cpp:#include "game/game.h"' 'game/keys.cpp:#include "nowhere/x.h"'; do
  file=${planted%%:*}
  echo "${planted#*:}" >"$tree/$file"
  if out=$("$check" "$tree" 2>&1); then
    echo "check-layers passed with $planted"; exit 1
  fi
  grep -q "$file" <<<"$out" || { echo "check-layers failed without naming $file: $out"; exit 1; }
  rm "$tree/$file"
done
echo "every planted include was caught"

#!/usr/bin/env bash
# The rules library defines the rules and asks the linker for nothing of the game, the toolkit,
# the sound, SDL or X11: only the standard library.
set -euo pipefail
symbols=$(nm -C "$1")
grep -q ' T rules::passt' <<<"$symbols" || { echo "nm lists no rules::passt in $1"; exit 1; }
if grep -E ' U ' <<<"$symbols" | grep -E 'ui::|audio::|board::|game::|settings::|bestlist::|menu::|shell::|main_window::|platform::|SDL_|X[A-Z][a-z]|Form1'; then
  echo "the rules library needs the symbols above"; exit 1
fi
echo "the rules library needs only: $(grep -E ' U ' <<<"$symbols" | sed 's/^ *U //' | sort -u | tr '\n' ';')"

#!/usr/bin/env bash
# Runs the floor check on temporary copies of game/ and engine/: the copy as it stands must pass, and each copy
# with one include planted against the floors must fail, naming the file that includes upward.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d "${TMPDIR:-/tmp}/tamsel-floors-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/pristine/scripts"
cp "$here/scripts/check-floors.sh" "$work/pristine/scripts/"
cp -r "$here/game" "$here/engine" "$work/pristine/"

# file to plant into | include it gets | what the check must say
cases=(
  "engine/console/Console.h|engine/io/Files.h|engine/console/Console.h (engine/console, floor 1) includes engine/io (floor 2)"
  "engine/display/Image.cpp|engine/backend/common/Texture.h|engine/display/Image.cpp (engine/display, floor 2) includes engine/backend/common"
  "engine/core/Engine.cpp|engine/factory/makeEngine.h|engine/core/Engine.cpp (engine/core, floor 4) includes engine/factory"
  "engine/io/Files.cpp|engine/display/Image.h|engine/io/Files.cpp (engine/io, floor 2) includes engine/display (floor 2)"
  "engine/backend/web/WebAudio.cpp|engine/backend/sdl/MixerAudio.h|engine/backend/web/WebAudio.cpp (engine/backend/web, floor 6) includes engine/backend/sdl"
  "engine/newfolder/Thing.h|engine/core/Engine.h|engine/newfolder/Thing.h: engine/newfolder is on no floor"
  "game/state/settings.cpp|game/flow/gameLoop.h|game/state/settings.cpp (game/state, floor 2) includes game/flow (floor 8)"
  "engine/io/Json.cpp|game/state/settings.h|engine/io/Json.cpp (engine/) includes the game or the tools"
)

status=0
out=$(bash "$work/pristine/scripts/check-floors.sh" 2>&1) ||
  { echo "check-floors-test: the unchanged copy fails:"; echo "$out"; status=1; }
for row in "${cases[@]}"; do
  IFS='|' read -r file include expected <<< "$row"
  copy="$work/case"
  rm -rf "$copy" && cp -r "$work/pristine" "$copy"
  mkdir -p "$(dirname "$copy/$file")"
  echo "#include \"$include\"" >> "$copy/$file"
  if out=$(bash "$copy/scripts/check-floors.sh" 2>&1); then
    echo "check-floors-test: $file including $include passed the check"; status=1
  elif ! grep -qF "$expected" <<< "$out"; then
    echo "check-floors-test: $file including $include: expected \"$expected\", got:"; echo "$out"; status=1
  fi
done
[ $status -eq 0 ] && echo "check-floors-test: the check passes the tree and fails each planted upward include"
exit $status

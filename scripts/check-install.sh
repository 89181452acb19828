#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and starts the installed game headless from there, with no
# resource option and a fresh per-user data folder; it must reach the start menu.
set -euo pipefail
build="${1:?usage: check-install.sh BUILD_DIR}"
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tamsel-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for f in bin/tamsel share/applications/agent-tamsel.desktop share/metainfo/studio.tamsel.AgentTamsel.metainfo.xml \
         share/icons/hicolor/256x256/apps/agent-tamsel.png share/icons/hicolor/32x32/apps/agent-tamsel.png \
         share/agent-tamsel/resources/ConversationData/NewCaseCoffeeShop.json; do
  [ -e "$prefix/$f" ] || { echo "check-install: $f was not installed"; exit 1; }
done
out=$(cd / && printf 'until-scene startMenu 5000\ndump\n' |
      XDG_DATA_HOME="$prefix/data" HOME="$prefix/home" SDL_AUDIODRIVER=dummy "$prefix/bin/tamsel" --headless 2>&1)
echo "$out" | grep -q '"scene":"startMenu"' || { echo "check-install: the installed game did not reach the menu:"; echo "$out"; exit 1; }
[ -d "$prefix/data" ] || [ -d "$prefix/home" ] || { echo "check-install: no per-user data folder was made"; exit 1; }
echo "check-install: installed into a temporary prefix and reached the start menu"

#!/usr/bin/env bash
# The game in the browser: builds it with Debian's emscripten into build-web/ (the page is
# build-web/index.html) over the resources a native build generated, then serves it on 127.0.0.1 and prints
# the address. `--build` only builds. HOST=0.0.0.0 serves the other devices of the network too; PORT picks
# the port (default 8080). The native build is made first when its resources are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
[ "${1:-}" = "--build" ] && build_only=1
jobs=${TAMSEL_JOBS:-$(nproc)}
native=${TAMSEL_NATIVE_BUILD:-build}

# Debian's emscripten finds its node modules (acorn) only with NODE_PATH naming Debian's folder of them.
for d in /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules; do
  if [ -d "$d/acorn" ]; then export NODE_PATH="$d${NODE_PATH:+:$NODE_PATH}"; break; fi
done
command -v emcmake >/dev/null || { echo "web: emscripten is missing (scripts/setup.sh installs it)"; exit 1; }

if [ ! -f "$native/resources/achievements.json" ] || [ ! -f "$native/icons/256x256/agent-tamsel.png" ]; then
  echo "web: generating the resources in $native/ first"
  [ -f "$native/CMakeCache.txt" ] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$native" -j "$jobs" --target assets icons
fi
resources=$(cd "$native/resources" && pwd -P)
icons=$(cd "$native/icons" && pwd)

emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release -DTAMSEL_WEB_RESOURCES="$resources" \
  -DTAMSEL_WEB_ICONS="$icons" >/dev/null
cmake --build build-web -j "$jobs"
echo "web: the page is build-web/index.html"
[ $build_only -eq 1 ] && exit 0
exec node web/serve.mjs build-web "${PORT:-8080}"

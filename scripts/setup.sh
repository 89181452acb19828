#!/usr/bin/env bash
# Installs whatever the build, the tests, the fuzz pass (clang's libFuzzer), the asset generator and the web
# build (emscripten, and chromium for its browser tests) need and the machine lacks (Debian packages). The
# web build also wants node and npm; they are not installed here, since a node of a newer line may already
# be there and Debian's packages would conflict with it.
set -euo pipefail
packages=(cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libvorbis-dev libogg-dev librsvg2-dev libcairo2-dev fonts-dejavu-core espeak-ng
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  clang-14 libclang-rt-14-dev
  emscripten chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

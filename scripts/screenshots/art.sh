#!/usr/bin/env bash
# Draws the art for a look by eye into build/screenshots/art/: every place, every person with two
# expressions, and the pictures of the story's key moments (all of them with --all).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
cmake --build "$build" -j4 --target test_assetgen
[[ "${1:-}" == "--all" ]] && export TAMSEL_ART_ALL=1
"$build/tests/test_assetgen" --gtest_filter='Art/*'
echo "pictures in $build/screenshots/art/{places,people,pictures}"

#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest, then a short libFuzzer pass over the file
# readers (scripts/fuzz.sh, build-fuzz/), then builds the suite again with AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/sanitize.sh, build-sanitize/) and runs it there, then builds the web
# version and runs its browser tests (scripts/web-test.sh, build-web/). Any of them failing fails the
# command. TAMSEL_SKIP_SANITIZE=1 skips both sanitized passes for a quick local run; TAMSEL_SKIP_WEB=1 the
# browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
(cd build && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ctest --output-on-failure -j "$(nproc)")
if [ "${TAMSEL_SKIP_WEB:-0}" = 1 ]; then
    echo "test: browser tests skipped (TAMSEL_SKIP_WEB=1)"
else
    ./scripts/web-test.sh
fi
if [ "${TAMSEL_SKIP_SANITIZE:-0}" = 1 ]; then
    echo "test: fuzz and sanitized passes skipped (TAMSEL_SKIP_SANITIZE=1)"
    exit 0
fi
./scripts/fuzz.sh 20
./scripts/sanitize.sh

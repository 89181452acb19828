#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest, then builds the suite again with
# AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitize.sh, build-sanitize/) and runs it there.
# Either failing fails the command. TAMSEL_SKIP_SANITIZE=1 skips the sanitized pass for a quick local run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
(cd build && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ctest --output-on-failure -j "$(nproc)")
if [ "${TAMSEL_SKIP_SANITIZE:-0}" = 1 ]; then
    echo "test: sanitized pass skipped (TAMSEL_SKIP_SANITIZE=1)"
    exit 0
fi
./scripts/sanitize.sh

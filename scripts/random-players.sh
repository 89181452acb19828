#!/usr/bin/env bash
# Plays many seeded random players over the whole game (the test suite plays a few).
# Usage: scripts/random-players.sh [SEEDS] [STEPS]   e.g. scripts/random-players.sh 2000 3000
# A failing seed prints itself with the command that replays it exactly.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-1000}
steps=${2:-3000}
[ -x build/tests/test_flow ] || ./scripts/build.sh
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy TAMSEL_RANDOM_SEEDS="$seeds" TAMSEL_RANDOM_STEPS="$steps" \
    build/tests/test_flow --gtest_filter='Seeds/RandomPlayers.*' --gtest_brief=1

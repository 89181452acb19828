#!/usr/bin/env bash
# A day of random play in one process: its peak memory at the end must stay within 10 % of the first
# hour's (the suite plays a few hours). Usage: scripts/soak.sh [HOURS] [SEED]   e.g. scripts/soak.sh 24 2
# TAMSEL_SOAK_ONE_GAME=1 plays one game the whole time, without the random player's stops and new starts.
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-24}
seed=${2:-2}
[ -x build/tests/test_flow ] || ./scripts/build.sh
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy TAMSEL_SOAK_HOURS="$hours" TAMSEL_SOAK_SEED="$seed" \
    build/tests/test_flow --gtest_filter='Soak.*' --gtest_brief=1

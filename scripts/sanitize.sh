#!/usr/bin/env bash
# Builds the game, its tools and the whole suite with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer in a folder of its own, build-sanitize/, and runs the suite there. Any bad
# access, leak or undefined behaviour fails the test that caused it; only leaks inside system libraries are
# suppressed (scripts/lsan-system.supp), none of our own. scripts/test.sh runs it after the plain suite.
#
# The sanitized tree takes the resources that build/ generated (generating them there first when needed):
# the same bytes, without the sanitized generator's two minutes over them on two cores. The generator's own
# unit tests still run sanitized, on their small fixtures.
#   scripts/sanitize.sh                          # build and run the suite
#   scripts/sanitize.sh -R Json                  # extra arguments go to ctest
#   TAMSEL_SANITIZE_ASSETS=1 scripts/sanitize.sh # also generate every resource with the sanitized generator
#   JOBS=4 scripts/sanitize.sh                   # build and test jobs (all cores by default)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
tree=build-sanitize
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# -O1 and line tables only (-g1) keep the sanitized build and its runs quick; the reports still name the
# function, file and line of every frame.
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_CXX_FLAGS="$sanitizers"
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
    -DTAMSEL_BENCHMARKS=OFF)

if [ "${TAMSEL_SANITIZE_ASSETS:-0}" = 1 ]; then
    tree=build-sanitize-assets
    configure+=(-DTAMSEL_RESOURCES_FROM=)
else
    if [ ! -f build/CMakeCache.txt ]; then
        cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    fi
    echo "sanitize: bringing build/resources up to date"
    cmake --build build --target assets -j "$jobs"
    configure+=(-DTAMSEL_RESOURCES_FROM="$(pwd)/build/resources")
fi

cmake -S . -B "$tree" "${configure[@]}" > /dev/null
# The build runs sanitized programs too (test discovery, the icon, the generator when asked), so the
# options hold from here on.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan-system.supp"
echo "sanitize: building $tree/"
cmake --build "$tree" -j "$jobs"
cd "$tree"
echo "sanitize: running the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ctest --output-on-failure -j "$jobs" "$@"

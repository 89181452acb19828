#!/usr/bin/env bash
# Builds the game, its tools and the whole suite with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer in a folder of its own, build-sanitize/, and runs the suite there. Any bad
# access, leak or undefined behaviour fails the test that caused it; only leaks inside system libraries are
# suppressed (scripts/lsan-system.supp), none of our own. Not part of CI:
# the sanitized build and the resources it generates take about half an hour at four jobs, the suite
# itself a little over two minutes.
#   scripts/sanitize.sh            # build and run everything
#   scripts/sanitize.sh -R Json    # extra arguments go to ctest
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-4}"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
# The build runs the sanitized asset generator too, so the options hold from here on.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan-system.supp"
cmake --build build-sanitize -j "$jobs"
cd build-sanitize
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ctest --output-on-failure -j "$jobs" "$@"

#!/usr/bin/env bash
# Fuzzes the game's readers of outside input (chapter, crime-scene, sheet data, passed-data and flag files,
# and the JSON reader under them) with libFuzzer: builds fuzz/ with clang into build-fuzz/, gathers seeds
# from the resources and a few hand-made hostile files into a temporary folder, and runs each target for
# SECONDS (default 30). Prints the executions of each target; fails on any crash, leak, time-out or
# sanitizer report, leaving the input that caused it in build-fuzz/crashes/.
#   scripts/fuzz.sh          # the short pass
#   scripts/fuzz.sh 3600     # an hour a target
#   scripts/fuzz.sh 600 chapter flags   # only those targets
set -euo pipefail

all=(json chapter crimeScene sheet passedData flags)
seconds="${1:-30}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
usage() { echo "usage: scripts/fuzz.sh [SECONDS [TARGET...]]  (targets: ${all[*]})" >&2; exit 2; }
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -ge 1 ] || usage
for t in "${targets[@]}"; do [[ " ${all[*]} " == *" $t "* ]] || usage; done
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
crashes="$build/crashes"

cxx="$(command -v clang++-14 || command -v clang++ || true)"
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ not found (scripts/setup.sh installs clang-14 and libclang-rt-14-dev)" >&2
  exit 2
fi
jobs="$(nproc)"
[ "$jobs" -gt 4 ] && jobs=4
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" >"$build/build.log" 2>&1 || { cat "$build/build.log" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/tamsel-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
seeds="$work/seeds"
mkdir -p "$seeds"/{hostile,json,chapter,crimeScene,sheet,passedData,flags}
"$build/fuzz_seeds" "$seeds"

# --- seeds from the game's own files ---
copy() { # copy DEST FILE... (missing files are skipped)
  local dest="$1"
  shift
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$seeds/$dest/$(echo "${f#"$root"/}" | tr / _)"; done
  return 0
}
shopt -s nullglob globstar
copy chapter "$root"/resources/ConversationData/*.json "$root"/tests/**/ConversationData/*.json
rm -f "$seeds"/chapter/*imageSets.json
copy crimeScene "$root"/resources/{Invest,invest,shooting}*.json
copy sheet "$root"/tests/toolkit/fixtures/**/*.json
# The sheet data the asset generator writes, when the normal build has run.
for f in "$root"/build/resources/**/*.json; do
  if grep -q '"frames"' "$f"; then copy sheet "$f"; fi
done
copy json "$root"/resources/*.json "$root"/resources/ConversationData/imageSets.json

# --- hand-made hostile files, given to every target ---
h="$seeds/hostile"
: >"$h/empty"
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }
{ repeat '[' 100000; repeat ']' 100000; } >"$h/deepArrays"
{ printf '{'; repeat '@' 100000 | sed 's/@/"a":{/g'; repeat '}' 100001; } >"$h/deepObjects"
{ printf '{"scenes":[{"id":1,"conditionTable":'; repeat '[' 100000; repeat ']' 100000; printf '}]}'; } >"$h/deepInRecord"
{ printf '{"items":'; repeat '[' 70; repeat ']' 70; printf '}'; } >"$h/deepItems"
printf '{"scenes":[{"id":1,"sceneType":"BasicDialogue","bodyTextA":"\xff\xfe\xc0\xaf\xed\xa0\x80"}]}' >"$h/badUtf8"
printf '{"\xc3\x28":"\xf8\x88\x80\x80\x80","s":"\\ud800","t":"\\udc00\\ud800"}' >"$h/badUtf8Keys"
printf '{"day":1.7976931348623157e308,"minutes":-1e308,"id":99999999999999999999999999,"x":18446744073709551616,' >"$h/hugeNumbers"
printf '"y":-9223372036854775809,"x1":2147483648,"y1":-2147483649,"nextId":4294967297,"width":1e-400,' >>"$h/hugeNumbers"
printf '"height":18446744073709551615,"time24Hour":4.9e-324,"scenes":[{"id":18446744073709551615}]}' >>"$h/hugeNumbers"
printf '{"day":1e400,"minutes":-1e400}' >"$h/overflowingNumbers"
printf '{"items":[{"id":4294967297,"x":-1e308,"y":0,"x1":1e308,"y1":5e-324,"nextId":18446744073709551615,"magFind":2147483648}]}' >"$h/hugeItems"
printf '{"scenes":[{"id":2147483648},{"id":1.5},{"id":-0.0},{"id":"7"},{"id":1,"nextId":1e308,"gotoId":"999999999"}]}' >"$h/oddIds"
for i in $(seq 100000); do echo "Flag$((i % 5000))"; done >"$h/manyLines"
printf 'A\r\r\nB\r\n\r\n\n\0C\nA' >"$h/lineEnds"
for t in json chapter crimeScene sheet passedData flags; do cp "$h"/* "$seeds/$t/"; done
cp "$seeds"/{chapter,crimeScene,sheet,passedData,flags}/* "$seeds/json/" 2>/dev/null || true

# --- the runs ---
# The longest input each target is given: room for the largest real file and some, so the deep seeds stay deep.
declare -A maxLen=([json]=262144 [chapter]=65536 [crimeScene]=16384 [sheet]=65536 [passedData]=16384 [flags]=16384)
mkdir -p "$crashes"
failed=()
printf '%-12s %12s %10s  %s\n' target executions exec/s result
for t in "${targets[@]}"; do
  rm -f "$crashes/$t-"*
  mkdir -p "$work/corpus/$t"
  log="$build/fuzz_$t.log"
  status=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$build/fuzz_$t" "$work/corpus/$t" "$seeds/$t" -max_total_time="$seconds" -max_len="${maxLen[$t]}" \
    -dict="$root/fuzz/readers.dict" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/$t-" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  result=ok
  if [ "$status" -ne 0 ] || grep -qE 'ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:|ERROR: libFuzzer' "$log" ||
    compgen -G "$crashes/$t-*" >/dev/null; then
    result="FAILED (exit $status; log $log; input in $crashes/)"
    failed+=("$t")
  fi
  printf '%-12s %12s %10s  %s\n' "$t" "${runs:-?}" "${rate:-?}" "$result"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${failed[*]} failed; the inputs are in $crashes/" >&2
  for t in "${failed[@]}"; do grep -m3 -E 'ERROR|SUMMARY|runtime error|broken promise' "$build/fuzz_$t.log" >&2 || true; done
  exit 1
fi
echo "fuzz: every target ran ${seconds} s without a fault"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each on its corpus.
#
#   scripts/fuzz.sh [--time SECONDS | --runs COUNT] [--jobs N | --side-by-side N] [TARGET...]
#
# TARGET is sprite-reader, config-reader, key-value, object-text,
# view-object-text, cell-painter, terminal-input, field-of-view or paths (all
# by default). Each runs for SECONDS (30 by default) or COUNT executions. The
# corpus grows in build-fuzz/corpus/TARGET; seeds come from the game's own
# files, fuzz/seeds, what objects write, and the reproducers kept as
# regression cases in tests/*/data/fuzz. --jobs runs N workers on each target
# in turn; --side-by-side runs N targets at once, one worker each. An input that
# fails is kept as build-fuzz/crashes/TARGET-*; the script then exits non-zero.
# Without clang it says so and exits 0, so CI on a machine without it goes on.
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute paths: the targets work in a scratch directory of their own.
root=$(pwd)

TARGETS=(sprite-reader config-reader key-value object-text view-object-text cell-painter
  terminal-input field-of-view paths)
limit=(-max_total_time=30)
jobs=1
side_by_side=1
chosen=()
while [ $# -gt 0 ]; do
  case $1 in
    --time) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --side-by-side) side_by_side=$2; shift 2 ;;
    *) chosen+=("$1"); shift ;;
  esac
done
[ ${#chosen[@]} -gt 0 ] || chosen=("${TARGETS[@]}")

if ! command -v clang++ >/dev/null || ! clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a |
  grep -q /; then
  echo "Fuzzing skipped: clang++ with libFuzzer (libclang-rt-14-dev) is not installed."
  exit 0
fi

build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_SANITIZE=ON -DVANTREL_BUILD_FUZZERS=ON -DVANTREL_BUILD_GAME=OFF \
  -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_EXAMPLES=OFF -DVANTREL_BUILD_BENCHMARKS=OFF \
  -DVANTREL_INSTALL=OFF >/dev/null
cmake --build "$build"

generated=$build/seeds
rm -rf "$generated"
"$build/fuzz/vantrel-fuzz-seeds" "$generated"

# Seed folders of a target, beyond its own corpus.
seeds_of() {
  local target=$1
  [ -d "fuzz/seeds/$target" ] && echo "$root/fuzz/seeds/$target"
  [ -d "$generated/$target" ] && echo "$generated/$target"
  [ "$target" = sprite-reader ] && echo "$root/sprites"
  find "$root/tests" -path "*/data/fuzz/$target" -type d
  true
}

# Parallel jobs write their own logs (fuzz-N.log) into the working directory,
# which targets side by side would share: with jobs, one target at a time.
parallel=()
if [ "$jobs" -gt 1 ]; then
  parallel=(-jobs="$jobs" -workers="$jobs")
  side_by_side=1
fi
mkdir -p "$build/crashes"
failed=()
summary=()
# A small quarantine and no fill of new blocks: the targets allocate and free
# objects on every input, and the defaults spend most of the time in page
# faults and memset. Use-after-free within the last 16 MB is still caught.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16:max_malloc_fill_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# fuzz_target TARGET: runs one target and writes "passed RUNS" or "failed RUNS"
# to its result file.
fuzz_target() {
  local target=$1 corpus=$build/corpus/$1 output=$build/fuzz-$1.log status=passed
  local seeds dictionary=()
  mkdir -p "$corpus"
  mapfile -t seeds < <(seeds_of "$target")
  # Targets of binary input have no dictionary.
  [ -f "fuzz/dictionaries/$target.dict" ] && dictionary=(-dict="$root/fuzz/dictionaries/$target.dict")
  if ! "$build/fuzz/vantrel-fuzz-$target" "${limit[@]}" -timeout=60 -rss_limit_mb=2048 \
    "${dictionary[@]}" -artifact_prefix="$build/crashes/$target-" \
    -print_final_stats=1 "${parallel[@]}" "$corpus" "${seeds[@]}" >"$output" 2>&1; then
    status=failed
  fi
  local runs
  runs=$(cat "$output" fuzz-*.log 2>/dev/null | grep 'stat::number_of_executed_units' |
    awk '{sum += $2} END {print sum + 0}' || true)
  rm -f fuzz-*.log
  echo "$status $runs" >"$build/fuzz-$target.result"
}

for target in "${chosen[@]}"; do
  echo "== Fuzzing $target (${limit[*]})"
  fuzz_target "$target" &
  while [ "$(jobs -rp | wc -l)" -ge "$side_by_side" ]; do
    wait -n || true
  done
done
wait
for target in "${chosen[@]}"; do
  read -r status runs <"$build/fuzz-$target.result"
  if [ "$status" = failed ]; then
    failed+=("$target")
    tail -n 40 "$build/fuzz-$target.log"
  fi
  summary+=("$target: $runs executions")
done
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in $build/crashes)"
  exit 1
fi

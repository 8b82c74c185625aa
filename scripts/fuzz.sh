#!/usr/bin/env bash
# Builds the save-file fuzzer (fuzz/) with clang and libFuzzer and runs it for a while.
#   scripts/fuzz.sh [seconds]      default 60, or FUZZ_SECONDS; two thirds go to the whole
#                                  decoder, one third to the log sanitiser alone
# New inputs collect in build-fuzz/corpus/<target>; a crash is saved under build-fuzz/artifacts/
# and makes the script fail. Installs what it needs on Debian 12 (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_TO_RUN="${1:-${FUZZ_SECONDS:-60}}"
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"

bash scripts/install-deps.sh
# clang-14 with its runtime libraries, which carry libFuzzer and the sanitizers.
bash scripts/install-deps.sh clang-14 libclang-rt-14-dev

cmake -S fuzz -B "$BUILD_DIR" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target fuzz_save_decoder fuzz_log_sanitiser

mkdir -p "$BUILD_DIR/corpus/save_decoder" "$BUILD_DIR/corpus/log_sanitiser" "$BUILD_DIR/artifacts"
# Allocation-heavy code: skip ASan's fill of fresh memory and keep allocation stacks short.
export ASAN_OPTIONS="${ASAN_OPTIONS:-max_malloc_fill_size=0:malloc_context_size=8:quarantine_size_mb=64}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

# Two thirds of the time for the whole decoder, one third for the log sanitiser on its own.
DECODER_SECONDS=$(( SECONDS_TO_RUN * 2 / 3 ))
SANITISER_SECONDS=$(( SECONDS_TO_RUN - DECODER_SECONDS ))
run() { # target seconds max_len dict corpus
  echo "Fuzzing $1 for $2 s"
  "$BUILD_DIR/$1" -max_total_time="$2" -timeout=20 -rss_limit_mb=4096 -max_len="$3" \
    -dict="$4" -artifact_prefix="$BUILD_DIR/artifacts/$1-" -print_final_stats=1 \
    "$BUILD_DIR/corpus/$5" "fuzz/corpus/$5"
}
run fuzz_save_decoder "$DECODER_SECONDS" 200000 fuzz/save.dict save_decoder
run fuzz_log_sanitiser "$SANITISER_SECONDS" 8192 fuzz/html.dict log_sanitiser

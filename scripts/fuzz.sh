#!/usr/bin/env bash
# Builds the fuzz targets of the stored-input readers with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds, starting from the
# committed corpus. New inputs gather in build-fuzz/corpus/, findings in build-fuzz/findings/;
# a finding worth keeping goes into tests/fuzz/corpus/, where the normal tests replay it.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh fuzz
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSWIVLANE_FUZZ=ON -DSWIVLANE_SANITIZE=ON -DSWIVLANE_TESTS=OFF -DSWIVLANE_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_window_description fuzz_bmp
mkdir -p build-fuzz/findings
for reader in window_description bmp; do
  mkdir -p "build-fuzz/corpus/$reader"
  dictionary=()
  [[ -f "tests/fuzz/$reader.dict" ]] && dictionary=("-dict=tests/fuzz/$reader.dict")
  echo "== fuzz_$reader for ${seconds}s"
  "build-fuzz/fuzz_$reader" -max_total_time="$seconds" -print_final_stats=1 -max_len=8192 \
    -artifact_prefix="build-fuzz/findings/$reader-" "${dictionary[@]}" \
    "build-fuzz/corpus/$reader" "tests/fuzz/corpus/$reader"
done

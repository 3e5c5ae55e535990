#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (installing what is missing) and runs every test. The tests with a real window start their
# own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSWIVLANE_SANITIZE=ON -DSWIVLANE_WERROR=ON >/dev/null
cmake --build build-test -j"$(nproc)"
# LeakSanitizer is on by default on Linux; say so, so that no inherited setting turns it off.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# Builds the program (installing what is missing) and runs it: build/swivlane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSWIVLANE_TESTS=OFF >/dev/null
cmake --build build --target swivlane -j"$(nproc)"
if [[ -z "${DISPLAY:-}" ]]; then
  echo "swivlane is built at build/swivlane, but there is no display to show its window on" >&2
  echo "(DISPLAY is not set). Run it from a desktop session, or under Xvfb: xvfb-run build/swivlane" >&2
  exit 1
fi
exec build/swivlane

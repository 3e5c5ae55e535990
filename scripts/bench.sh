#!/usr/bin/env bash
# Builds the program and its benchmark in release mode (installing what is missing, the frame
# viewers `animate` and `gifview` included), makes GIFs of the stored frames for the viewers,
# and prints the benchmark's table: this program against the viewers, under an Xvfb of the
# benchmark's own. Usage: scripts/bench.sh [--quick]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSWIVLANE_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target swivlane swivlane_bench swivlane_floor_client >/dev/null

# The same 36 frames as GIFs: no delay (the viewers' fastest), 4 and 45 centiseconds.
gifs=build-bench/gifs
mkdir -p "$gifs"
for delay in 0 4 45; do
  [[ -s "$gifs/frames-${delay}cs.gif" && "$gifs/frames-${delay}cs.gif" -nt resources/frames ]] && continue
  convert -delay "$delay" resources/frames/Image*.bmp -loop 0 "$gifs/frames-${delay}cs.gif"
done
build-bench/swivlane_bench build-bench/swivlane build-bench/swivlane_floor_client "$gifs" "$@"

#include "cycle.h"

#include <array>
#include <cassert>

namespace framegen {
namespace {

// The two arms take turns: the right one presses during positions 17 ... 5, the left one
// during 12 ... 17, and both rest at 6 ... 11. The second sequence presses less deep.
struct Drops {
  int right;
  int left;
};

constexpr std::array<std::array<Drops, kPositions>, kSequences> kDrops = {{
    {{{10, 0},
      {14, 0},
      {16, 0},
      {13, 0},
      {8, 0},
      {1, 0},
      {0, 0},
      {0, 0},
      {0, 0},
      {0, 0},
      {0, 0},
      {0, 0},
      {0, 6},
      {0, 15},
      {0, 19},
      {0, 19},
      {0, 14},
      {1, 6}}},
    {{{3, 0},
      {5, 0},
      {6, 0},
      {5, 0},
      {3, 0},
      {0, 0},
      {0, 0},
      {0, 0},
      {0, 0},
      {0, 0},
      {0, 0},
      {0, 0},
      {0, 1},
      {0, 5},
      {0, 8},
      {0, 8},
      {0, 6},
      {1, 3}}},
}};

// The centre outline makes one full clockwise turn per cycle.
constexpr int kDegreesPerStep = 360 / kPositions;

}  // namespace

Pose pose_at(int sequence, int position) {
  assert(sequence >= 0 && sequence < kSequences && "sequence out of range");
  assert(position >= 0 && position < kPositions && "position out of range");
  const Drops drops =
      kDrops[static_cast<std::size_t>(sequence)][static_cast<std::size_t>(position)];
  return {position * kDegreesPerStep, drops.right, drops.left, sequence == 1};
}

}  // namespace framegen

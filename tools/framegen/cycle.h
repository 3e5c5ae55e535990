#pragma once

namespace framegen {

constexpr int kPositions = 18;
constexpr int kSequences = 2;
constexpr int kFrames = kPositions * kSequences;

// How far the drawn parts stand at one position of one sequence. Drops are how many rows
// an arm's lowest point lies below where it lies at rest.
struct Pose {
  int bulge_direction = 0;  // degrees, clockwise from pointing right
  int right_drop = 0;
  int left_drop = 0;
  bool second_variant = false;  // the turned tab and the right half's rest offsets
};

// Sequence 0 or 1, position 0 ... 17.
Pose pose_at(int sequence, int position);

}  // namespace framegen

#pragma once

#include "bitmap.h"
#include "geometry.h"

namespace framegen {

// One of the two mirror-image sides of the assembly: a half of the band with its circle and
// end block, and the arm that the block presses down. Both sides are described in the
// coordinates of the left one; the right one is its mirror image about column 181.
struct Side {
  bool is_right = false;
  int drop = 0;         // rows that the arm's lowest point lies below its rest
  bool raised = false;  // the variant whose right half sits a pixel higher and further in
};

// How far the rings in the middle slide towards a pressing side, in columns.
int ring_shift(int drop);

// The parts that never move: a small square at each tip of the arm's flat piece.
void draw_stops(Bitmap& picture, const Side& side);
void draw_arm(Bitmap& picture, const Side& side);
// The band half, its circle and its end block, tilted so that the block presses the arm.
void draw_band_half(Bitmap& picture, const Side& side);

}  // namespace framegen

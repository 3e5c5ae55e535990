#pragma once

#include "bitmap.h"
#include "geometry.h"

namespace framegen {

// Calls visit(x, y) for every point of the midpoint circle about the origin from the top
// (0, radius) to the diagonal, where x <= y; the other seven octants are its mirror images.
template <typename Visit>
void for_each_octant_point(int radius, Visit visit) {
  int x = 0;
  int y = radius;
  int decision = 1 - radius;
  while (x <= y) {
    visit(x, y);
    if (decision < 0) {
      decision += 2 * x + 3;
    } else {
      decision += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
}

// Inks the midpoint circle of the given radius.
void draw_circle(Bitmap& picture, Point centre, int radius);

// Inks the Bresenham line from a to b, both ends included.
void draw_line(Bitmap& picture, Point a, Point b);

}  // namespace framegen

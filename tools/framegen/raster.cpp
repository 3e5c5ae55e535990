/*
 * Inks circles and lines pixel by pixel in integer arithmetic, mirroring one octant for a circle
 * and tracking an error term for a line.
 */
#include "raster.h"

#include <cstdlib>

namespace framegen {

void draw_circle(Bitmap& picture, Point centre, int radius) {
  for_each_octant_point(radius, [&](int x, int y) {
    for (const Point p : {Point{x, y}, Point{y, x}, Point{-x, y}, Point{-y, x}, Point{x, -y},
                          Point{y, -x}, Point{-x, -y}, Point{-y, -x}}) {
      picture.set(centre.x + p.x, centre.y + p.y, true);
    }
  });
}

void draw_line(Bitmap& picture, Point a, Point b) {
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int step_x = a.x < b.x ? 1 : -1;
  const int step_y = a.y < b.y ? 1 : -1;
  int error = dx + dy;
  Point p = a;
  while (true) {
    picture.set(p.x, p.y, true);
    if (p == b) break;
    // Both tests use the value from before either step, so one pass can move diagonally: (0, 0) to
    // (3, 1) inks (0, 0), (1, 0), (2, 1), (3, 1).
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      p.x += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      p.y += step_y;
    }
  }
}

}  // namespace framegen

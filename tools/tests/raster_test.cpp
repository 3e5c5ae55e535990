// The line primitives: closed, thin, symmetric circles and lines that end where asked.
#include "raster.h"

#include <gtest/gtest.h>

#include "bitmap.h"
#include "region.h"

namespace {

using framegen::Bitmap;
using framegen::Point;

// Counts the inked pixels among the eight around (x, y), diagonals included and the pixel itself
// left out.
int ink_neighbours(const Bitmap& b, int x, int y) {
  int count = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx != 0 || dy != 0) && b.ink(x + dx, y + dy)) ++count;
    }
  }
  return count;
}

// Every radius the drawings use, and the ones around them.
TEST(Circle, IsClosedThinAndSymmetricForEveryRadius) {
  // Centred on 64, even radius 60 spans 4 to 124, so no circle or neighbour lookup leaves the
  // 130-pixel picture.
  for (int radius = 3; radius <= 60; ++radius) {
    Bitmap picture(130, 130);
    const Point c{64, 64};
    framegen::draw_circle(picture, c, radius);
    for (int y = 0; y < 130; ++y) {
      for (int x = 0; x < 130; ++x) {
        if (!picture.ink(x, y)) continue;
        // Two mirrors and a swap of the x and y offsets together relate all eight octants of the
        // circle.
        EXPECT_TRUE(picture.ink(2 * c.x - x, y) && picture.ink(x, 2 * c.y - y) &&
                    picture.ink(c.x + (y - c.y), c.y + (x - c.x)))
            << "radius " << radius << ": pixel (" << x << ", " << y << ") lacks its mirror";
        const int neighbours = ink_neighbours(picture, x, y);
        // On a closed thin curve each pixel has one before it and one after. Fewer than 2 means a
        // gap, more than 3 a thick spot.
        EXPECT_TRUE(neighbours == 2 || neighbours == 3)
            << "radius " << radius << ": pixel (" << x << ", " << y << ") has " << neighbours
            << " neighbours, expected 2 (or 3 at a corner of the staircase)";
      }
    }
  }
}

// A painted disk's outline is the midpoint circle itself, so circles drawn either way match.
TEST(Disk, OutlineIsTheMidpointCircle) {
  for (int radius = 1; radius <= 60; ++radius) {
    Bitmap painted(130, 130);
    Bitmap drawn(130, 130);
    framegen::paint(painted, framegen::disk({64, 64}, radius));
    framegen::draw_circle(drawn, {64, 64}, radius);
    EXPECT_TRUE(painted == drawn) << "radius " << radius;
  }
}

TEST(Line, RunsFromEndToEndWithOnePixelPerStep) {
  struct Case {
    Point a, b;
  };
  // Covers a shallow line in both directions, a steep one, a diagonal, a vertical drawn upwards
  // and a single point.
  const Case cases[] = {{{2, 3}, {17, 9}},  {{17, 9}, {2, 3}}, {{5, 1}, {8, 19}},
                        {{0, 0}, {19, 19}}, {{3, 10}, {3, 2}}, {{4, 4}, {4, 4}}};
  for (const Case& c : cases) {
    Bitmap picture(20, 20);
    framegen::draw_line(picture, c.a, c.b);
    int count = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) count += picture.ink(x, y) ? 1 : 0;
    }
    // The longer axis sets the number of steps: (2, 3) to (17, 9) takes 15, so 16 pixels, and the
    // single point takes 0, so 1 pixel.
    const int steps = std::max(std::abs(c.b.x - c.a.x), std::abs(c.b.y - c.a.y));
    EXPECT_TRUE(picture.ink(c.a.x, c.a.y) && picture.ink(c.b.x, c.b.y))
        << "line (" << c.a.x << ", " << c.a.y << ") to (" << c.b.x << ", " << c.b.y << ")";
    EXPECT_EQ(count, steps + 1) << "line (" << c.a.x << ", " << c.a.y << ") to (" << c.b.x << ", "
                                << c.b.y << ")";
  }
}

}  // namespace

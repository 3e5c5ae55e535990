#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "bitmap.h"
#include "geometry.h"

namespace framegen {

// A set of pixels inside a bounding box: the area that one part of the drawing covers.
// Parts are built from disks and convex polygons, combined, and then painted: their area
// covers whatever lies behind it, and their outline is drawn one pixel wide.
class Region {
 public:
  Region() = default;
  Region(Point origin, int width, int height);

  bool contains(int x, int y) const;
  bool empty() const { return width_ == 0 || height_ == 0; }
  void add(int x, int y);

  Point origin() const { return origin_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  Point origin_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> cells_;
};

// The pixels on and inside the midpoint circle of the given radius.
Region disk(Point centre, int radius);

// The pixels inside or on the edges of a convex polygon, given in either winding order.
Region convex_polygon(std::span<const Point> corners);

Region unite(const Region& a, const Region& b);
Region intersect(const Region& a, const Region& b);

// Covers the region with paper and then inks its outline: every pixel of it that has a
// neighbour to the left, right, above or below outside it. That outline is one pixel wide
// and closed, and it hides whatever was drawn before inside it.
void paint(Bitmap& picture, const Region& region);

// Inks the outline only, leaving the inside as it was.
void outline(Bitmap& picture, const Region& region);

}  // namespace framegen

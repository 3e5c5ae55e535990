/*
 * Builds pixel sets from disks and convex polygons, combines them and draws them into a bitmap. A
 * region stores one byte per cell of its bounding box, row after row, indexed by picture
 * coordinates less the origin. Reading outside the box is allowed and gives false, while adding
 * there breaks a precondition, so the box must be sized before pixels are added.
 */
#include "region.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "raster.h"

namespace framegen {

Region::Region(Point origin, int width, int height)
    : origin_(origin),
      width_(width),
      height_(height),
      cells_(static_cast<std::size_t>(width * height), 0) {
  assert(width >= 0 && height >= 0 && "a region cannot have a negative size");
}

bool Region::contains(int x, int y) const {
  const int cx = x - origin_.x;
  const int cy = y - origin_.y;
  if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) return false;
  return cells_[static_cast<std::size_t>(cy * width_ + cx)] != 0;
}

void Region::add(int x, int y) {
  const int cx = x - origin_.x;
  const int cy = y - origin_.y;
  assert(cx >= 0 && cy >= 0 && cx < width_ && cy < height_ && "pixel outside the region's box");
  cells_[static_cast<std::size_t>(cy * width_ + cx)] = 1;
}

Region disk(Point centre, int radius) {
  // The box has the centre in its middle, hence the extra column and row: radius 0 gives a single
  // pixel, radius 1 a plus of five.
  Region area({centre.x - radius, centre.y - radius}, 2 * radius + 1, 2 * radius + 1);
  // Each point of the circle's first octant closes four rows of the disk.
  for_each_octant_point(radius, [&](int x, int y) {
    for (int dx = -x; dx <= x; ++dx) {
      area.add(centre.x + dx, centre.y - y);
      area.add(centre.x + dx, centre.y + y);
    }
    for (int dx = -y; dx <= y; ++dx) {
      area.add(centre.x + dx, centre.y - x);
      area.add(centre.x + dx, centre.y + x);
    }
  });
  return area;
}

namespace {

// The sign tells on which side of the line from a to b the point p lies; zero means that it is on
// the line.
std::int64_t cross(Point a, Point b, Point p) {
  return std::int64_t{b.x - a.x} * (p.y - a.y) - std::int64_t{b.y - a.y} * (p.x - a.x);
}

}  // namespace

Region convex_polygon(std::span<const Point> corners) {
  assert(corners.size() >= 3 && "a polygon needs three corners");
  int left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  // Twice the signed area, summed edge by edge. For corners (9, 3), (28, 3), (22, 26), (3, 26) the
  // terms -57, 662, 494 and -225 add up to 874, so the sign is positive.
  std::int64_t twice_area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point a = corners[i];
    const Point b = corners[(i + 1) % corners.size()];
    left = std::min(left, a.x);
    right = std::max(right, a.x);
    top = std::min(top, a.y);
    bottom = std::max(bottom, a.y);
    twice_area += std::int64_t{a.x} * b.y - std::int64_t{b.x} * a.y;
  }
  // The winding decides on which side of each edge the inside lies; taking it from the
  // area makes a mirrored polygon cover exactly the mirrored pixels.
  const std::int64_t inside_sign = twice_area >= 0 ? 1 : -1;
  Region area({left, top}, right - left + 1, bottom - top + 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      bool inside = true;
      // One edge with the pixel on its wrong side is enough to reject it. A zero counts as inside,
      // which keeps the edges and corners in.
      for (std::size_t i = 0; i < corners.size() && inside; ++i) {
        inside = cross(corners[i], corners[(i + 1) % corners.size()], {x, y}) * inside_sign >= 0;
      }
      if (inside) area.add(x, y);
    }
  }
  return area;
}

namespace {

// Keeps the pixels that pass the test, from origin up to but not including end. Boxes that do not
// overlap can give an end before the origin; the size is then clamped to 0 and the result is
// empty.
template <typename Keep>
Region combine(const Region& a, const Region& b, Point origin, Point end, Keep keep) {
  Region result(origin, std::max(0, end.x - origin.x), std::max(0, end.y - origin.y));
  for (int y = origin.y; y < end.y; ++y) {
    for (int x = origin.x; x < end.x; ++x) {
      if (keep(a.contains(x, y), b.contains(x, y))) result.add(x, y);
    }
  }
  return result;
}

Point far_corner(const Region& r) {
  return {r.origin().x + r.width(), r.origin().y + r.height()};
}

}  // namespace

Region unite(const Region& a, const Region& b) {
  // An empty region still has an origin, (0, 0) by default, which would stretch the common box for
  // nothing.
  if (a.empty()) return b;
  if (b.empty()) return a;
  const Point origin{std::min(a.origin().x, b.origin().x), std::min(a.origin().y, b.origin().y)};
  const Point end{std::max(far_corner(a).x, far_corner(b).x),
                  std::max(far_corner(a).y, far_corner(b).y)};
  return combine(a, b, origin, end, [](bool in_a, bool in_b) { return in_a || in_b; });
}

Region intersect(const Region& a, const Region& b) {
  const Point origin{std::max(a.origin().x, b.origin().x), std::max(a.origin().y, b.origin().y)};
  const Point end{std::min(far_corner(a).x, far_corner(b).x),
                  std::min(far_corner(a).y, far_corner(b).y)};
  return combine(a, b, origin, end, [](bool in_a, bool in_b) { return in_a && in_b; });
}

namespace {

bool on_edge(const Region& region, int x, int y) {
  return region.contains(x, y) && (!region.contains(x - 1, y) || !region.contains(x + 1, y) ||
                                   !region.contains(x, y - 1) || !region.contains(x, y + 1));
}

}  // namespace

void outline(Bitmap& picture, const Region& region) {
  for (int y = region.origin().y; y < far_corner(region).y; ++y) {
    for (int x = region.origin().x; x < far_corner(region).x; ++x) {
      if (on_edge(region, x, y)) picture.set(x, y, true);
    }
  }
}

void paint(Bitmap& picture, const Region& region) {
  // The whole area is cleared before the outline is inked; in the other order this pass would wipe
  // the outline out.
  for (int y = region.origin().y; y < far_corner(region).y; ++y) {
    for (int x = region.origin().x; x < far_corner(region).x; ++x) {
      if (region.contains(x, y)) picture.set(x, y, false);
    }
  }
  outline(picture, region);
}

}  // namespace framegen

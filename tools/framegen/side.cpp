#include "side.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "region.h"

namespace framegen {
namespace {

// Column x of the left side lies at column kMirror - x on the right side.
constexpr int kMirror = 362;
// The band's halves turn about the middle of the rings that join them.
constexpr Point kHinge{181, 64};
// Horizontal distance from the hinge to the middle of the end block, which is where the
// block bears on the arm; turning a half so that this point sinks by an arm's drop keeps
// block and arm together.
constexpr int kLever = 137;

// The arm runs along this direction from its upper end to its lower end; pressed, it slides
// along its own length, so its lower end moves down and a little inward.
constexpr Point kArmDirection{109, 248};

Point to_screen(const Side& side, Point local) {
  return side.is_right ? Point{kMirror - local.x, local.y} : local;
}

std::int64_t integer_sqrt(std::int64_t value) {
  std::int64_t root = 0;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

// Lowers the outer end of the left half: a counter-clockwise turn on the screen.
Rotation tilt(int drop) {
  return {integer_sqrt(std::int64_t{kLever} * kLever - std::int64_t{drop} * drop), -drop, kLever};
}

template <std::size_t N>
Region tilted_polygon(const Side& side, const std::array<Point, N>& local) {
  std::array<Point, N> screen;
  for (std::size_t i = 0; i < N; ++i) {
    screen[i] = to_screen(side, tilt(side.drop).apply(local[i], kHinge));
  }
  return convex_polygon(screen);
}

Point tilted_point(const Side& side, Point local) {
  return to_screen(side, tilt(side.drop).apply(local, kHinge));
}

Region square(Point top_left, int size) {
  const std::array<Point, 4> corners = {top_left, top_left + Point{size, 0},
                                        top_left + Point{size, size}, top_left + Point{0, size}};
  return convex_polygon(corners);
}

}  // namespace

int ring_shift(int drop) {
  return static_cast<int>(divide_rounded(13 * drop, 19));
}

void draw_stops(Bitmap& picture, const Side& side) {
  // Beside the outer tip and above the inner one, where the pressed arm moves away from them.
  for (const Point corner : {Point{81, 362}, Point{155, 306}}) {
    const Point a = to_screen(side, corner);
    const Point b = to_screen(side, corner + Point{6, 6});
    paint(picture, square({std::min(a.x, b.x), a.y}, 6));
  }
}

void draw_arm(Bitmap& picture, const Side& side) {
  const Point shift{
      static_cast<int>(divide_rounded(std::int64_t{side.drop} * kArmDirection.x, kArmDirection.y)),
      side.drop};
  auto place = [&](Point local) { return to_screen(side, local + shift); };
  // The long bar, from under the end block to the flat piece.
  const std::array<Point, 4> bar = {place({39, 86}), place({49, 86}), place({158, 334}),
                                    place({148, 334})};
  // The flat piece, from near the middle down and outward to its outer tip at (100, 373).
  const std::array<Point, 4> foot = {place({91, 358}), place({156, 319}), place({165, 334}),
                                     place({100, 373})};
  paint(picture, unite(convex_polygon(bar), convex_polygon(foot)));
}

void draw_band_half(Bitmap& picture, const Side& side) {
  const int lower_edge = side.raised ? 80 : 81;
  const std::array<Point, 4> box = {Point{40, 10}, Point{181, 10}, Point{181, lower_edge},
                                    Point{40, lower_edge}};
  // The arch over the half is the top of a large circle.
  paint(picture, intersect(tilted_polygon(side, box), disk(tilted_point(side, {110, 118}), 98)));

  // The right circle sits one column nearer the middle than the mirror image of the left.
  paint(picture, disk(tilted_point(side, {side.is_right ? 123 : 122, 49}), 23));

  const int inward = side.raised ? 1 : 0;
  const std::array<Point, 4> block = {Point{31 + inward, 66}, Point{57 + inward, 66},
                                      Point{57 + inward, 94}, Point{31 + inward, 94}};
  paint(picture, tilted_polygon(side, block));
}

}  // namespace framegen

#include "assembly.h"

#include <array>

#include "fixed_trig.h"
#include "raster.h"
#include "region.h"
#include "side.h"

namespace framegen {
namespace {

constexpr Point kCentre{181, 182};
constexpr Point kHub{181, 64};
constexpr Point kFollower{207, 109};
// The tab turns about the point where it meets the follower's outer ring.
constexpr Point kTabPivot{230, 110};
constexpr int kTabTurn = 27;
// The second bulge points this far counter-clockwise from the first.
constexpr int kBulgeSpread = 110;

void draw_tab(Bitmap& picture, Point shift, bool turned) {
  const Rotation turn = turned ? rotation_by_degrees(kTabTurn) : Rotation{};
  std::array<Point, 4> corners = {Point{226, 93}, Point{234, 93}, Point{234, 113}, Point{226, 113}};
  for (Point& corner : corners) corner = turn.apply(corner, kTabPivot) + shift;
  paint(picture, convex_polygon(corners));
}

// The small circle with its cross, inside its two rings.
void draw_follower(Bitmap& picture, Point shift) {
  const Point centre = kFollower + shift;
  paint(picture, disk(centre, 22));
  draw_circle(picture, centre, 13);
  draw_circle(picture, centre, 6);
  draw_line(picture, centre - Point{9, 0}, centre + Point{9, 0});
  draw_line(picture, centre - Point{0, 9}, centre + Point{0, 9});
}

void draw_hub(Bitmap& picture, Point shift) {
  paint(picture, disk(kHub + shift, 29));
  draw_circle(picture, kHub + shift, 14);
}

// The round outline with its two bulges, each the arc of a circle about a point 20 pixels
// out from the centre, and the centre circle inside it.
void draw_cam(Bitmap& picture, int direction) {
  const Region bulges = unite(disk(point_at(kCentre, 20, direction), 47),
                              disk(point_at(kCentre, 20, direction - kBulgeSpread), 47));
  paint(picture, unite(disk(kCentre, 54), bulges));
  draw_circle(picture, kCentre, 37);
}

}  // namespace

Bitmap draw_frame(const Pose& pose) {
  Bitmap picture(kFrameWidth, kFrameHeight);
  const Side left{false, pose.left_drop, false};
  const Side right{true, pose.right_drop, pose.second_variant};
  // Back to front: every part covers what lies behind it.
  for (const Side& side : {left, right}) draw_stops(picture, side);
  for (const Side& side : {left, right}) draw_arm(picture, side);
  for (const Side& side : {left, right}) draw_band_half(picture, side);
  const Point shift{ring_shift(pose.right_drop) - ring_shift(pose.left_drop), 0};
  draw_tab(picture, shift, pose.second_variant);
  draw_follower(picture, shift);
  draw_hub(picture, shift);
  draw_cam(picture, pose.bulge_direction);
  return picture;
}

}  // namespace framegen

/*
 * Draws the icon by testing each pixel against two convex polygons, the slanted window and the
 * same shape moved down and right as its shadow. The window is tested first, so the shadow shows
 * only where the window leaves it uncovered. Palette index and transparency go into two arrays
 * that share the same row-by-row indexing.
 */
#include "icon_drawing.h"

#include <array>
#include <cassert>

#include "region.h"

namespace framegen {
namespace {

// The window's corners, its shadow's offset and its strip's depth, for one icon size.
struct IconLayout {
  std::array<Point, 4> corners;  // top left, top right, bottom right, bottom left
  int shadow;
  int strip_rows;
};

IconLayout layout_for(int size) {
  assert((size == 32 || size == 16) && "the icon comes in 32 and 16 pixels");
  if (size == 32) return {{{{9, 3}, {28, 3}, {22, 26}, {3, 26}}}, 2, 4};
  return {{{{4, 1}, {14, 1}, {11, 12}, {1, 12}}}, 1, 2};
}

Point shifted(Point p, int by) {
  return {p.x + by, p.y + by};
}

// Expects (x, y) to lie in the area already. Neighbours beyond the bounding box count as outside,
// so pixels on the border of the box are edges too.
bool on_edge(const Region& area, int x, int y) {
  return !area.contains(x - 1, y) || !area.contains(x + 1, y) || !area.contains(x, y - 1) ||
         !area.contains(x, y + 1);
}

}  // namespace

IconPicture draw_icon(int size) {
  const IconLayout layout = layout_for(size);
  std::array<Point, 4> shadow_corners;
  for (std::size_t i = 0; i < 4; ++i) shadow_corners[i] = shifted(layout.corners[i], layout.shadow);
  const Region window = convex_polygon(layout.corners);
  const Region shadow = convex_polygon(shadow_corners);
  const int top = layout.corners[0].y;

  IconPicture icon{size, std::vector<IconColour>(static_cast<std::size_t>(size * size)),
                   std::vector<bool>(static_cast<std::size_t>(size * size), true)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      IconColour colour = IconColour::kBlack;
      bool clear = false;
      if (window.contains(x, y)) {
        // The outline is tested before the strip, so the strip cannot break it. At 32 pixels top
        // is 3: row 3 is outline, rows 4 to 7 are cyan and row 8 is silver.
        if (on_edge(window, x, y)) {
          colour = IconColour::kBlack;
        } else if (y <= top + layout.strip_rows) {
          colour = IconColour::kCyan;
        } else if (y == top + layout.strip_rows + 1) {
          colour = IconColour::kSilver;
        } else {
          colour = IconColour::kWhite;
        }
      } else if (shadow.contains(x, y)) {
        colour = IconColour::kDarkGrey;
      } else {
        clear = true;  // the colour stays black, which the mask then leaves out
      }
      icon.colours[static_cast<std::size_t>(y * size + x)] = colour;
      icon.transparent[static_cast<std::size_t>(y * size + x)] = clear;
    }
  }
  return icon;
}

}  // namespace framegen

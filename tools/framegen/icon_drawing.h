#pragma once

#include <cstdint>
#include <vector>

namespace framegen {

// Indices into the standard 16-colour palette that the icon uses.
enum class IconColour : std::uint8_t {
  kBlack = 0,
  kSilver = 7,
  kDarkGrey = 8,
  kCyan = 14,
  kWhite = 15,
};

// A square icon picture: one palette index per pixel, row 0 at the top, and which pixels
// let the desktop show through.
struct IconPicture {
  int size = 0;
  std::vector<IconColour> colours;
  std::vector<bool> transparent;

  IconColour colour(int x, int y) const { return colours[static_cast<std::size_t>(y * size + x)]; }
  bool clear(int x, int y) const { return transparent[static_cast<std::size_t>(y * size + x)]; }
};

// The program's icon at 32 or 16 pixels: a window drawn at a slant, with a white body, a
// black outline, a cyan strip along its top with a silver line under it, and a dark grey
// shadow at its lower right.
IconPicture draw_icon(int size);

}  // namespace framegen

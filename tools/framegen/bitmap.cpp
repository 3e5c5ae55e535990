/*
 * Keeps one byte per pixel, row after row, with pixel (x, y) at y * width_ + x; reads and writes
 * test the bounds before they index the vector.
 */
#include "bitmap.h"

#include <cassert>
#include <cstddef>

namespace framegen {

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), 0) {
  assert(width > 0 && height > 0 && "a bitmap needs at least one pixel");
}

bool Bitmap::ink(int x, int y) const {
  return contains(x, y) && pixels_[static_cast<std::size_t>(y * width_ + x)] != 0;
}

void Bitmap::set(int x, int y, bool ink) {
  if (contains(x, y)) pixels_[static_cast<std::size_t>(y * width_ + x)] = ink ? 1 : 0;
}

}  // namespace framegen

/*
 * Checks by assertion, once at construction, that the packed rows match the picture's size, which
 * row and pixel then rely on to find their bytes.
 */
#include "runtime/picture.h"

#include <cassert>
#include <string>

namespace rt {

Picture::Picture(int width, int height, std::vector<std::uint8_t> rows, std::array<Rgb, 2> palette)
    : width_(width), height_(height), rows_(std::move(rows)), palette_(palette) {
  assert(width_ > 0 && height_ > 0);
  assert(rows_.size() == static_cast<std::size_t>(stride()) * static_cast<std::size_t>(height_));
}

std::span<const std::uint8_t> Picture::row(int r) const {
  return std::span(rows_).subspan(static_cast<std::size_t>(r * stride()),
                                  static_cast<std::size_t>(stride()));
}

int Picture::pixel(int column, int row_index) const {
  const std::uint8_t byte = row(row_index)[static_cast<std::size_t>(column / 8)];
  // Column 10 lies in byte 1, and 7 - 10 % 8 = 5 shifts its bit down to bit 0.
  return (byte >> (7 - column % 8)) & 1;
}

}  // namespace rt

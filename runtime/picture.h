#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/result.h"

namespace rt {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// An immutable picture of one bit per pixel. Rows run top-down; in a row the pixels run left to
// right, eight to a byte, most significant bit first, each row padded to whole bytes. A pixel's
// bit is its index into the two-colour palette.
class Picture {
 public:
  Picture(int width, int height, std::vector<std::uint8_t> rows, std::array<Rgb, 2> palette);

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return (width_ + 7) / 8; }
  std::span<const std::uint8_t> rows() const { return rows_; }
  std::span<const std::uint8_t> row(int r) const;
  int pixel(int column, int row) const;
  const std::array<Rgb, 2>& palette() const { return palette_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rows_;
  std::array<Rgb, 2> palette_;
};

// Pictures are shared, never copied: a reference is a counted reference to one picture object.
using PictureRef = std::shared_ptr<const Picture>;

// Decodes an uncompressed 1-bit Windows bitmap file. Every header field the decoder relies on is
// checked, and an error says which one is wrong.
Result<PictureRef> DecodeBmp(std::span<const std::uint8_t> file);

}  // namespace rt

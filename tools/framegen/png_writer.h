#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace framegen {

// An image of 8-bit samples, row after row from the top, left to right.
struct PngImage {
  enum class Colour { kGrey, kRgba };
  int width = 0;
  int height = 0;
  Colour colour = Colour::kGrey;
  std::vector<std::uint8_t> samples;  // 1 (grey) or 4 (red, green, blue, alpha) per pixel
};

// Encodes an image as a PNG file.
std::vector<std::uint8_t> encode_png(const PngImage& image);

std::uint32_t crc32(std::span<const std::uint8_t> data);

}  // namespace framegen

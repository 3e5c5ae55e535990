#pragma once

#include <cstdint>
#include <vector>

#include "bitmap.h"

namespace framegen {

// Encodes a picture as an uncompressed Windows bitmap file of one bit per pixel: palette
// entry 0 black for ink, 1 white for paper, rows stored bottom-up and padded with zeros to
// a multiple of four bytes.
std::vector<std::uint8_t> encode_bmp(const Bitmap& picture);

}  // namespace framegen

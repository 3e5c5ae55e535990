#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace framegen {

// Compresses data into a zlib stream: one deflate block with the fixed Huffman codes, whose
// only matches repeat the previous byte or the bytes one row_length earlier. That is all
// that pictures of lines on an empty background need, and being so simple it gives the
// same bytes on every machine.
std::vector<std::uint8_t> zlib_compress(std::span<const std::uint8_t> data, std::size_t row_length);

std::uint32_t adler32(std::span<const std::uint8_t> data);

}  // namespace framegen

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Reads the stored files back for the tests: raw bytes, and frames decoded into pixels.
namespace framegen_test {

std::filesystem::path source_dir();
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path);

// A decoded frame: ink[y * width + x] is true for a black pixel, row 0 at the top.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<bool> ink;
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           ink[static_cast<std::size_t>(y * width + x)];
  }
};

// Decodes a 1-bit bottom-up BMP with the palette black, white. On a malformed file returns
// false and says in error which field is wrong.
bool decode_bmp(const std::vector<std::uint8_t>& bytes, Frame& frame, std::string& error);

// The committed frame file resources/frames/ImageNN.bmp for frame index 0 ... 35.
std::filesystem::path frame_file(int index);

// Decodes a committed frame, failing the calling test if it does not decode.
Frame load_frame(int index);

std::uint32_t le32(const std::vector<std::uint8_t>& bytes, std::size_t at);
std::uint16_t le16(const std::vector<std::uint8_t>& bytes, std::size_t at);

}  // namespace framegen_test

/*
 * Turns stored 1-bit BMP files into pixel grids the tests can query. load_frame maps an index to a
 * path with frame_file, reads the whole file with read_bytes and hands the bytes to decode_bmp.
 * That function takes its header fields through le16 and le32, and fills the frame only after all
 * its checks have passed.
 */
#include "bmp_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace framegen_test {

std::filesystem::path source_dir() {
  return SWIVLANE_SOURCE_DIR;
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty vector, which decode_bmp then reports as shorter
  // than its headers.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint16_t le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

std::uint32_t le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(le16(bytes, at)) |
         static_cast<std::uint32_t>(le16(bytes, at + 2)) << 16;
}

namespace {

bool check(bool ok, const std::string& what, std::string& error) {
  // Keeps the first failure only, so error must start out empty.
  if (!ok && error.empty()) error = what;
  return ok;
}

}  // namespace

bool decode_bmp(const std::vector<std::uint8_t>& bytes, Frame& frame, std::string& error) {
  error.clear();
  // 62 is 14 bytes of file header, 40 of info header and 8 of palette. This check comes first
  // because the reads below rely on those bytes.
  if (!check(bytes.size() >= 62, "file shorter than its headers", error)) return false;
  const std::int32_t width = static_cast<std::int32_t>(le32(bytes, 18));
  const std::int32_t height = static_cast<std::int32_t>(le32(bytes, 22));
  const std::uint32_t offset = le32(bytes, 10);
  bool ok = check(bytes[0] == 'B' && bytes[1] == 'M', "signature is not BM", error);
  ok = ok && check(le32(bytes, 14) == 40, "info header size is not 40", error);
  ok = ok && check(width > 0 && height > 0, "width or height not positive", error);
  ok = ok && check(le16(bytes, 28) == 1, "bits per pixel is not 1", error);
  ok = ok && check(le32(bytes, 30) == 0, "compression is not none", error);
  ok = ok && check(le32(bytes, 54) == 0 && le32(bytes, 58) == 0x00FFFFFF,
                   "palette is not black, white", error);
  if (!ok) return false;
  // Rows are padded to whole 4-byte groups: width 360 gives 391 / 32 = 12 groups, or 48 bytes.
  const std::size_t stride = static_cast<std::size_t>((width + 31) / 32 * 4);
  if (!check(bytes.size() >= offset + stride * static_cast<std::size_t>(height),
             "pixel rows run past the end of the file", error)) {
    return false;
  }
  frame.width = width;
  frame.height = height;
  frame.ink.assign(static_cast<std::size_t>(width * height), false);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = offset + stride * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel is the top bit, so x = 10 is bit 5 of byte 1. A set bit selects palette
      // entry 1, white.
      const bool paper = (bytes[row + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
      frame.ink[static_cast<std::size_t>(y * width + x)] = !paper;
    }
  }
  return true;
}

std::filesystem::path frame_file(int index) {
  const int number = index + 1;
  return source_dir() / "resources" / "frames" /
         ("Image" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".bmp");
}

Frame load_frame(int index) {
  Frame frame;
  std::string error;
  // A failed expectation does not stop the test; the caller then gets an empty 0 by 0 frame.
  EXPECT_TRUE(decode_bmp(read_bytes(frame_file(index)), frame, error))
      << frame_file(index) << ": " << error;
  return frame;
}

}  // namespace framegen_test

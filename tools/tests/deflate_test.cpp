// The compressor's output is a valid zlib stream: zlib itself inflates it to the input.
#include "deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "png_writer.h"

namespace {

std::vector<std::uint8_t> inflate_all(const std::vector<std::uint8_t>& stream, std::size_t size) {
  // The spare byte gives zlib a real buffer even for empty input, and lets a stream that inflates
  // one byte too long show up as a size mismatch.
  std::vector<std::uint8_t> out(size + 1);
  // Holds the buffer's capacity going in and the number of bytes written coming out.
  uLongf length = static_cast<uLongf>(out.size());
  const int result =
      uncompress(out.data(), &length, stream.data(), static_cast<uLong>(stream.size()));
  EXPECT_EQ(result, Z_OK) << "zlib could not inflate the stream";
  out.resize(length);
  return out;
}

TEST(Deflate, ZlibInflatesItBackToTheInput) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
    std::size_t row;
  };
  std::vector<Case> cases = {{"empty", {}, 1}, {"one byte", {7}, 1}};
  cases.push_back({"long run", std::vector<std::uint8_t>(5000, 0xFF), 100});
  std::vector<std::uint8_t> rows;
  std::uint32_t seed = 12345;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 91; ++x) {
      // Unsigned arithmetic wraps, so the fixed seed gives the same noise on every run. Rows 0, 7,
      // 14 and so on are noise, and the six after each copy it.
      seed = seed * 1103515245u + 12345u;
      // Rows that mostly repeat the one above, with some noise: both kinds of match.
      rows.push_back(y % 7 == 0          ? static_cast<std::uint8_t>(seed >> 24)
                     : rows.size() >= 91 ? rows[rows.size() - 91]
                                         : 0);
    }
  }
  cases.push_back({"repeated rows", rows, 91});
  std::vector<std::uint8_t> all_bytes;
  // 7 shares no factor with 256, so the first 256 entries hold each byte value once.
  for (int i = 0; i < 1000; ++i) all_bytes.push_back(static_cast<std::uint8_t>(i * 7));
  cases.push_back({"every literal", all_bytes, 13});

  for (const Case& c : cases) {
    const std::vector<std::uint8_t> stream = framegen::zlib_compress(c.data, c.row);
    EXPECT_TRUE(inflate_all(stream, c.data.size()) == c.data) << c.name;
  }
}

TEST(Deflate, ChecksumsMatchTheirKnownValues) {
  const std::vector<std::uint8_t> text = {'W', 'i', 'k', 'i', 'p', 'e', 'd', 'i', 'a'};
  EXPECT_EQ(framegen::adler32(text), 0x11E60398u);
  // An IEND chunk has no data, so its checksum covers just these four type letters.
  const std::vector<std::uint8_t> iend = {'I', 'E', 'N', 'D'};
  EXPECT_EQ(framegen::crc32(iend), 0xAE426082u);
}

}  // namespace

// Every stored frame is the same kind of BMP file, down to the bytes of its headers.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bmp_reader.h"

namespace {

using framegen_test::frame_file;
using framegen_test::read_bytes;

constexpr std::size_t kFileSize = 19262;
constexpr std::size_t kHeaderSize = 62;
constexpr std::size_t kStride = 48;

// The headers and palette that every frame carries, written out field by field.
constexpr std::array<std::uint8_t, kHeaderSize> kHeader = {
    'B',  'M',               // 0: signature
    0x3E, 0x4B, 0x00, 0x00,  // 2: file size 19,262
    0x00, 0x00, 0x00, 0x00,  // 6: two reserved words
    0x3E, 0x00, 0x00, 0x00,  // 10: pixel rows start at 62
    0x28, 0x00, 0x00, 0x00,  // 14: info header size 40
    0x68, 0x01, 0x00, 0x00,  // 18: width 360
    0x90, 0x01, 0x00, 0x00,  // 22: height 400, positive: bottom-up
    0x01, 0x00,              // 26: one plane
    0x01, 0x00,              // 28: one bit per pixel
    0x00, 0x00, 0x00, 0x00,  // 30: no compression
    0x00, 0x4B, 0x00, 0x00,  // 34: pixel rows 19,200 bytes
    0x00, 0x00, 0x00, 0x00,  // 38: horizontal resolution unset
    0x00, 0x00, 0x00, 0x00,  // 42: vertical resolution unset
    0x00, 0x00, 0x00, 0x00,  // 46: colours used: the whole palette
    0x00, 0x00, 0x00, 0x00,  // 50: important colours: all
    0x00, 0x00, 0x00, 0x00,  // 54: palette 0, black
    0xFF, 0xFF, 0xFF, 0x00,  // 58: palette 1, white
};

constexpr int kFrames = 36;

TEST(StoredFrames, HaveTheCommonHeadersAndSize) {
  for (int i = 0; i < kFrames; ++i) {
    const std::vector<std::uint8_t> bytes = read_bytes(frame_file(i));
    ASSERT_EQ(bytes.size(), kFileSize) << frame_file(i);
    for (std::size_t at = 0; at < kHeaderSize; ++at) {
      EXPECT_EQ(bytes[at], kHeader[at]) << frame_file(i) << ", header byte " << at << ": expected "
                                        << int{kHeader[at]} << ", got " << int{bytes[at]};
    }
  }
}

TEST(StoredFrames, PadEveryRowWithZeros) {
  for (int i = 0; i < kFrames; ++i) {
    const std::vector<std::uint8_t> bytes = read_bytes(frame_file(i));
    ASSERT_EQ(bytes.size(), kFileSize) << frame_file(i);
    for (std::size_t row = 0; row < 400; ++row) {
      for (std::size_t pad = 45; pad < kStride; ++pad) {
        const std::size_t at = kHeaderSize + row * kStride + pad;
        ASSERT_EQ(bytes[at], 0) << frame_file(i) << ", stored row " << row << ", byte " << pad;
      }
    }
  }
}

// The band lies at the top of the displayed picture, so the last stored row holds ink of it
// and the first stored row, the bottom, is empty.
TEST(StoredFrames, StoreTheirRowsBottomUp) {
  for (int i = 0; i < kFrames; ++i) {
    const framegen_test::Frame frame = framegen_test::load_frame(i);
    bool ink_in_band = false;
    bool ink_in_bottom_row = false;
    for (int x = 0; x < frame.width; ++x) {
      ink_in_band = ink_in_band || frame.at(x, 50);
      ink_in_bottom_row = ink_in_bottom_row || frame.at(x, 399);
    }
    EXPECT_TRUE(ink_in_band) << frame_file(i) << ": expected the band across row 50, got none";
    EXPECT_FALSE(ink_in_bottom_row) << frame_file(i) << ": expected an empty bottom row";
  }
}

// Hand-built files whose one wrong field the decoder must name.
TEST(BmpDecoder, NamesTheFieldThatIsWrong) {
  const std::vector<std::uint8_t> good = read_bytes(frame_file(0));
  struct Case {
    std::size_t offset;
    std::uint8_t value;
    const char* expected;
  };
  const Case cases[] = {
      {0, 'X', "signature is not BM"},           {14, 12, "info header size is not 40"},
      {28, 4, "bits per pixel is not 1"},        {30, 1, "compression is not none"},
      {58, 0x00, "palette is not black, white"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = good;
    bad[c.offset] = c.value;
    framegen_test::Frame frame;
    std::string error;
    EXPECT_FALSE(framegen_test::decode_bmp(bad, frame, error)) << "offset " << c.offset;
    EXPECT_EQ(error, c.expected) << "offset " << c.offset;
  }
  std::vector<std::uint8_t> short_file(good.begin(), good.end() - 1);
  framegen_test::Frame frame;
  std::string error;
  EXPECT_FALSE(framegen_test::decode_bmp(short_file, frame, error));
  EXPECT_EQ(error, "pixel rows run past the end of the file");
}

}  // namespace

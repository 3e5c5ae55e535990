#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/picture.h"

namespace {

// A 6 × 5 "F": no symmetry to hide a flipped row or column, and a width that fills neither a
// byte nor the stored row's four bytes.
//   ######
//   #.....
//   ####..
//   #.....
//   #.....
// Black (index 0) on white (index 1), so the F's pixels are 0 bits.
std::vector<std::uint8_t> SmallF() {
  std::vector<std::uint8_t> file = {
      'B',        'M',                           // signature
      82,         0,    0,    0,                 // file size: 62 + 5 rows × 4 bytes
      0,          0,    0,    0,                 // reserved
      62,         0,    0,    0,                 // offset of the pixel rows
      40,         0,    0,    0,                 // header size
      6,          0,    0,    0,                 // width
      5,          0,    0,    0,                 // height, positive: bottom-up
      1,          0,                             // planes
      1,          0,                             // bits per pixel
      0,          0,    0,    0,                 // compression: none
      20,         0,    0,    0,                 // size of the pixel rows
      0,          0,    0,    0,    0, 0, 0, 0,  // resolution
      0,          0,    0,    0,                 // colours used: all
      0,          0,    0,    0,                 // important colours
      0x00,       0x00, 0x00, 0x00,              // palette 0: black
      0xFF,       0xFF, 0xFF, 0x00,              // palette 1: white
      0b01111100, 0,    0,    0,                 // bottom row: #.....
      0b01111100, 0,    0,    0,                 // #.....
      0b00001100, 0,    0,    0,                 // ####..
      0b01111100, 0,    0,    0,                 // #.....
      0b00000000, 0,    0,    0,                 // top row: ######
  };
  return file;
}

TEST(BmpDecoder, ReadsRowsBottomUpAndBitsMostSignificantFirst) {
  const auto picture = rt::DecodeBmp(SmallF());
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  const rt::Picture& f = *picture.value();
  ASSERT_EQ(f.width(), 6);
  ASSERT_EQ(f.height(), 5);
  const char* expected[] = {"######", "#.....", "####..", "#.....", "#....."};
  for (int r = 0; r < 5; ++r) {
    std::string row;
    for (int c = 0; c < 6; ++c) row += f.pixel(c, r) == 0 ? '#' : '.';
    EXPECT_EQ(row, expected[r]) << "row " << r;
  }
  EXPECT_EQ(f.palette()[0], (rt::Rgb{0, 0, 0}));
  EXPECT_EQ(f.palette()[1], (rt::Rgb{255, 255, 255}));
}

TEST(BmpDecoder, ClearsTheBitsPastTheLastPixel) {
  auto file = SmallF();
  file[62] |= 0b00000011;  // stray bits beyond column 5 of the bottom row
  const auto picture = rt::DecodeBmp(file);
  ASSERT_TRUE(picture.ok());
  EXPECT_EQ(picture.value()->row(4)[0], 0b01111100);
}

struct Malformed {
  const char* what;
  std::function<void(std::vector<std::uint8_t>&)> damage;
  const char* named;  // the field the error must name
};

class BmpDecoderRejects : public testing::TestWithParam<Malformed> {};

TEST_P(BmpDecoderRejects, NamingTheField) {
  auto file = SmallF();
  GetParam().damage(file);
  const auto picture = rt::DecodeBmp(file);
  ASSERT_FALSE(picture.ok()) << GetParam().what;
  EXPECT_NE(picture.error().message.find(GetParam().named), std::string::npos)
      << GetParam().what << ": " << picture.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BmpDecoderRejects,
    testing::Values(
        Malformed{"empty", [](auto& f) { f.clear(); }, "file size"},
        Malformed{"truncated rows", [](auto& f) { f.resize(70); }, "file size"},
        Malformed{"signature", [](auto& f) { f[1] = 'A'; }, "signature"},
        Malformed{"size field", [](auto& f) { f[2] = 83; }, "file size field"},
        Malformed{"core header", [](auto& f) { f[14] = 12; }, "header size"},
        Malformed{"zero width", [](auto& f) { f[18] = 0; }, "width"},
        Malformed{"negative width", [](auto& f) { f[21] = 0x80; }, "width"},
        Malformed{"zero height", [](auto& f) { f[22] = 0; }, "height"},
        Malformed{"huge height", [](auto& f) { f[24] = 0x10; }, "height"},
        Malformed{"two planes", [](auto& f) { f[26] = 2; }, "planes"},
        Malformed{"8 bits", [](auto& f) { f[28] = 8; }, "bits per pixel"},
        Malformed{"RLE", [](auto& f) { f[30] = 1; }, "compression"},
        Malformed{"image size", [](auto& f) { f[34] = 19; }, "image size"},
        Malformed{"colours", [](auto& f) { f[46] = 3; }, "colours used"},
        Malformed{"offset into the palette", [](auto& f) { f[10] = 58; }, "pixel data offset"},
        Malformed{"offset past the end", [](auto& f) { f[10] = 70; }, "pixel data offset"}),
    [](const testing::TestParamInfo<Malformed>& param) {
      return "Case" + std::to_string(param.index);
    });

}  // namespace

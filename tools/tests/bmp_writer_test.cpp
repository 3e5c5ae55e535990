// The BMP encoder on a picture small and odd enough to show every mistake of row order,
// bit order and padding: an "F", 6 pixels wide and 5 high, with no symmetry at all.
#include "bmp_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "bitmap.h"

namespace {

TEST(BmpWriter, EncodesASmallPictureBottomUpWithPaddedRows) {
  framegen::Bitmap f(6, 5);
  for (int y = 0; y < 5; ++y) f.set(1, y, true);  // the stem
  for (int x = 1; x < 6; ++x) f.set(x, 0, true);  // the top bar
  for (int x = 1; x < 4; ++x) f.set(x, 2, true);  // the middle bar

  const std::vector<std::uint8_t> expected = {
      'B', 'M', 82, 0, 0, 0,   // signature, file size 62 + 5 rows of 4 bytes
      0, 0, 0, 0,              // reserved
      62, 0, 0, 0,             // pixel rows start at 62
      40, 0, 0, 0,             // info header size
      6, 0, 0, 0,              // width
      5, 0, 0, 0,              // height
      1, 0, 1, 0,              // planes, bits per pixel
      0, 0, 0, 0,              // no compression
      20, 0, 0, 0,             // pixel bytes
      0, 0, 0, 0, 0, 0, 0, 0,  // resolution unset
      0, 0, 0, 0, 0, 0, 0, 0,  // all colours used and important
      0, 0, 0, 0,              // palette 0: black
      0xFF, 0xFF, 0xFF, 0,     // palette 1: white
      // Rows from the bottom; ink is 0, paper 1; the two bits past the width and the three
      // padding bytes are 0.
      0b10111100, 0, 0, 0,  // row 4: stem only
      0b10111100, 0, 0, 0,  // row 3
      0b10001100, 0, 0, 0,  // row 2: the middle bar
      0b10111100, 0, 0, 0,  // row 1
      0b10000000, 0, 0, 0,  // row 0: the top bar
  };
  const std::vector<std::uint8_t> got = framegen::encode_bmp(f);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(got[i], expected[i])
        << "byte " << i << ": expected " << int{expected[i]} << ", got " << int{got[i]};
  }
}

}  // namespace

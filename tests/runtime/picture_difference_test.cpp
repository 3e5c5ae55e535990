/*
 * Checks the rectangles that ChangedBands gives for two pictures of equal size. Blank13x5 builds
 * white pictures with chosen pixels black, so a case controls exactly which bits differ; a second
 * test keeps the bits and swaps the palette.
 */
#include "runtime/picture_difference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using rt::PixelArea;

constexpr std::array<rt::Rgb, 2> kBlackOnWhite{rt::Rgb{0, 0, 0}, rt::Rgb{255, 255, 255}};

// 13 × 5 pixels, two bytes a row: a width that fills neither byte, so the cut at the picture's
// edge shows; every pixel white except those named.
rt::Picture Blank13x5(std::vector<std::pair<int, int>> black = {},
                      std::array<rt::Rgb, 2> palette = kBlackOnWhite) {
  std::vector<std::uint8_t> rows(2 * 5, 0xFF);
  // The leftmost pixel is the highest bit: (12, 1) gives byte 1 * 2 + 1 = 3 and mask 0x80 >> 4 =
  // 0x08. A cleared bit picks palette entry 0, black.
  for (auto [x, y] : black) rows[static_cast<std::size_t>(y * 2 + x / 8)] &= ~(0x80 >> x % 8);
  return rt::Picture(13, 5, rows, palette);
}

TEST(ChangedBands, CoverEveryChangedPixelWithWholeBytesPerBand) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> changed;
    std::vector<PixelArea> bands;  // with bands of two rows
  };
  // Areas are x, y, width, height. Pixel (12, 1) lies in the byte that starts at x = 8, and 13 - 8
  // leaves a width of 5.
  const Case cases[] = {
      {"no change", {}, {}},
      {"one pixel in the first byte", {{3, 0}}, {{0, 0, 8, 2}}},
      {"a pixel in the second byte, cut at the width", {{12, 1}}, {{8, 0, 5, 2}}},
      {"both bytes of one row", {{0, 2}, {9, 2}}, {{0, 2, 13, 2}}},
      {"the short last band", {{5, 4}}, {{0, 4, 8, 1}}},
      {"two bands apart, the one between untouched",
       {{1, 0}, {10, 4}},
       {{0, 0, 8, 2}, {8, 4, 5, 1}}},
  };
  const rt::Picture from = Blank13x5();
  for (const Case& c : cases) {
    EXPECT_EQ(rt::ChangedBands(from, Blank13x5(c.changed), 2), c.bands) << c.what;
    EXPECT_EQ(rt::ChangedBands(Blank13x5(c.changed), from, 2), c.bands) << c.what << ", back";
  }
}

TEST(ChangedBands, ADifferentPaletteChangesTheWholePicture) {
  const rt::Picture inverted = Blank13x5({}, {kBlackOnWhite[1], kBlackOnWhite[0]});
  EXPECT_EQ(rt::ChangedBands(Blank13x5(), inverted, 2), (std::vector<PixelArea>{{0, 0, 13, 5}}));
}

}  // namespace

// The stored icon file: three images of the slanted window, laid out as the system reads them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "bmp_reader.h"

namespace {

using framegen_test::le16;
using framegen_test::le32;
using framegen_test::read_bytes;
using framegen_test::source_dir;

struct ExpectedImage {
  int size;
  int bits_per_pixel;
  std::uint32_t bytes;
};
// Bytes are header, palette, colour rows and mask rows: 40 + 8 + 128 + 128 = 304, 40 + 64 + 512 +
// 128 = 744 and 40 + 64 + 128 + 64 = 296. The order is that of the file's directory.
constexpr std::array<ExpectedImage, 3> kImages = {{{32, 1, 304}, {32, 4, 744}, {16, 4, 296}}};

// Written as 0xRRGGBB, which is what le32 yields from the stored blue, green, red and zero bytes,
// so comparing an entry also checks its fourth byte.
constexpr std::array<std::uint32_t, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
// Indices into kStandardPalette, valid for the 4-bit images only.
constexpr int kBlack = 0, kSilver = 7, kDarkGrey = 8, kCyan = 14, kWhite = 15;

// One image decoded: palette indices and mask bits, row 0 at the top.
struct Decoded {
  int size = 0;
  std::vector<int> index;
  std::vector<bool> clear;
  int at(int x, int y) const { return index[static_cast<std::size_t>(y * size + x)]; }
  bool transparent(int x, int y) const { return clear[static_cast<std::size_t>(y * size + x)]; }
};

// Walks the image in display order while reading rows from the bottom up. The colour rows follow
// the 40-byte header and the palette, and the mask rows follow the colours. Reads go through at(),
// so a truncated file throws instead of being read past its end.
Decoded decode(const std::vector<std::uint8_t>& file, std::size_t offset, int size, int bits) {
  // Both kinds of row are padded to 4 bytes, but separately: at size 16 and 4 bits a colour row
  // takes 8 bytes and a mask row 4.
  const std::size_t colour_stride = static_cast<std::size_t>((size * bits + 31) / 32 * 4);
  const std::size_t mask_stride = static_cast<std::size_t>((size + 31) / 32 * 4);
  const std::size_t colours = offset + 40 + (std::size_t{1} << bits) * 4;
  const std::size_t mask = colours + colour_stride * static_cast<std::size_t>(size);
  Decoded image{size, {}, {}};
  for (int y = 0; y < size; ++y) {
    const auto row = static_cast<std::size_t>(size - 1 - y);  // bottom-up
    for (int x = 0; x < size; ++x) {
      const std::uint8_t byte =
          file.at(colours + row * colour_stride + static_cast<std::size_t>(x * bits / 8));
      // With 4 bits, even columns take the high half of the byte (shift 4) and odd ones the low
      // half (shift 0). With 1 bit this becomes 7 - x % 8.
      const int shift = 8 - bits - (x * bits) % 8;
      image.index.push_back((byte >> shift) & ((1 << bits) - 1));
      image.clear.push_back(
          (file.at(mask + row * mask_stride + static_cast<std::size_t>(x / 8)) >> (7 - x % 8)) & 1);
    }
  }
  return image;
}

class IconFile : public testing::Test {
 protected:
  // Read afresh for each test, since the framework builds a new fixture every time.
  std::vector<std::uint8_t> file = read_bytes(source_dir() / "resources" / "swivlane.ico");
  // The directory is a 6-byte header followed by 16-byte entries; the last four bytes of an entry
  // hold the image's offset.
  std::size_t entry(std::size_t i) const { return 6 + 16 * i; }
  std::size_t image_offset(std::size_t i) const { return le32(file, entry(i) + 12); }
};

TEST_F(IconFile, DirectoryListsThreeImagesBackToBack) {
  // Fatal on mismatch, because the unchecked file[...] reads below need the full 1,398 bytes.
  ASSERT_EQ(file.size(), 6u + 3 * 16 + 304 + 744 + 296);
  EXPECT_EQ(le16(file, 0), 0) << "reserved";
  EXPECT_EQ(le16(file, 2), 1) << "type: icon";
  ASSERT_EQ(le16(file, 4), 3) << "image count";
  std::uint32_t expected_offset = 6 + 3 * 16;
  for (std::size_t i = 0; i < kImages.size(); ++i) {
    const ExpectedImage& e = kImages[i];
    EXPECT_EQ(file[entry(i)], e.size) << "image " << i << " width";
    EXPECT_EQ(file[entry(i) + 1], e.size) << "image " << i << " height";
    EXPECT_EQ(file[entry(i) + 2], 1 << e.bits_per_pixel) << "image " << i << " colour count";
    EXPECT_EQ(le16(file, entry(i) + 4), 1) << "image " << i << " planes";
    EXPECT_EQ(le16(file, entry(i) + 6), e.bits_per_pixel) << "image " << i << " bits per pixel";
    EXPECT_EQ(le32(file, entry(i) + 8), e.bytes) << "image " << i << " bytes";
    EXPECT_EQ(le32(file, entry(i) + 12), expected_offset) << "image " << i << " offset";
    // Leaves no gap between images: the offsets must be 54, 358 and 1102.
    expected_offset += e.bytes;
  }
}

TEST_F(IconFile, EachImageIsABitmapOfDoubleHeightWithItsPalette) {
  for (std::size_t i = 0; i < kImages.size(); ++i) {
    const ExpectedImage& e = kImages[i];
    const std::size_t at = image_offset(i);
    EXPECT_EQ(le32(file, at), 40u) << "image " << i << " header size";
    EXPECT_EQ(le32(file, at + 4), static_cast<std::uint32_t>(e.size)) << "image " << i << " width";
    EXPECT_EQ(le32(file, at + 8), static_cast<std::uint32_t>(2 * e.size))
        << "image " << i << " height: expected colours and mask, twice the icon's";
    EXPECT_EQ(le16(file, at + 12), 1) << "image " << i << " planes";
    EXPECT_EQ(le16(file, at + 14), e.bits_per_pixel) << "image " << i << " bits per pixel";
    EXPECT_EQ(le32(file, at + 16), 0u) << "image " << i << " compression";
    const std::size_t colours = std::size_t{1} << e.bits_per_pixel;
    for (std::size_t c = 0; c < colours; ++c) {
      const std::uint32_t expected =
          colours == 2 ? (c == 0 ? 0x000000 : 0xFFFFFF) : kStandardPalette[c];
      EXPECT_EQ(le32(file, at + 40 + 4 * c), expected) << "image " << i << " palette entry " << c;
    }
  }
}

TEST_F(IconFile, ShowsTheSlantedWindowOnATransparentGround) {
  for (std::size_t i = 0; i < kImages.size(); ++i) {
    const ExpectedImage& e = kImages[i];
    const Decoded image = decode(file, image_offset(i), e.size, e.bits_per_pixel);
    const int last = e.size - 1;
    // Slanted: the top left and bottom right corners lie outside the window and its shadow.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}}) {
      EXPECT_TRUE(image.transparent(x, y))
          << "image " << i << ", corner (" << x << ", " << y << ")";
      // Icons are classically drawn by ANDing the mask and XORing the colours, so any other colour
      // here would invert the screen behind it.
      EXPECT_EQ(image.at(x, y), 0) << "image " << i << ": a transparent pixel must be black";
    }
    // The 1-bit palette has just two entries, with white at index 1.
    const int white = e.bits_per_pixel == 1 ? 1 : kWhite;
    // The sampled point is (16, 21) at size 32 and (8, 10) at size 16.
    EXPECT_FALSE(image.transparent(e.size / 2, e.size * 2 / 3)) << "image " << i << " body";
    EXPECT_EQ(image.at(e.size / 2, e.size * 2 / 3), white) << "image " << i << " body";
    if (e.bits_per_pixel == 1) continue;

    std::map<int, int> counts;
    for (int y = 0; y < e.size; ++y) {
      for (int x = 0; x < e.size; ++x) {
        if (!image.transparent(x, y)) ++counts[image.at(x, y)];
      }
    }
    for (const int colour : {kBlack, kSilver, kDarkGrey, kCyan, kWhite}) {
      // Looking up a missing colour inserts it with count 0, so this line catches absent colours
      // and the size check below catches extra ones.
      EXPECT_GT(counts[colour], 0) << "image " << i << ": expected colour " << colour;
    }
    EXPECT_EQ(counts.size(), 5u) << "image " << i << ": expected only the five colours";
    // The cyan strip runs along the top, with the silver line under it.
    int cyan_row = -1, silver_row = -1;
    // Going upwards lets the last assignment win, leaving the topmost row of each colour in the
    // middle column, or -1 if there is none.
    for (int y = e.size - 1; y >= 0; --y) {
      if (image.at(e.size / 2, y) == kCyan) cyan_row = y;
      if (image.at(e.size / 2, y) == kSilver) silver_row = y;
    }
    EXPECT_GE(cyan_row, 0) << "image " << i;
    EXPECT_LT(cyan_row, e.size / 4) << "image " << i << ": expected the strip near the top";
    EXPECT_GT(silver_row, cyan_row) << "image " << i << ": expected silver under the strip";
  }
}

}  // namespace

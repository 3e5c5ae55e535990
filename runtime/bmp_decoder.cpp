/*
 * Decodes an uncompressed BMP of one bit per pixel, held in memory, into a Picture. DecodeBmp
 * checks the header fields first and returns an Error for the first that does not fit; only then
 * does it read the palette and copy the rows. The copying relies on those checks for its sizes and
 * offsets, so they must stay ahead of it. The resulting rows run top-down and are padded to whole
 * bytes only.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "runtime/picture.h"

namespace rt {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::int32_t kMaxSide = 1 << 14;  // far beyond any frame; keeps sizes from overflowing

// Built byte by byte, lowest first, so the result depends on neither the host's byte order nor
// alignment. The caller must make sure that all four bytes exist.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::int32_t S32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

Error Bad(const std::string& field, const std::string& expected, long long got) {
  return Error{"BMP " + field + ": expected " + expected + ", found " + std::to_string(got)};
}

}  // namespace

Result<PictureRef> DecodeBmp(std::span<const std::uint8_t> file) {
  // The 62 bytes are 54 of headers and two palette entries of four. This must come first: it keeps
  // the fixed header reads below, the furthest ending at byte 49, inside the data.
  if (file.size() < kPaletteOffset + 8) {
    return Bad("file size", "at least 62 bytes", static_cast<long long>(file.size()));
  }
  if (file[0] != 'B' || file[1] != 'M') return Error{"BMP signature: expected \"BM\""};
  if (U32(file, 2) != file.size()) {
    return Bad("file size field", std::to_string(file.size()) + " (the data's size)", U32(file, 2));
  }
  if (U32(file, 14) != kInfoHeaderSize) return Bad("header size", "40", U32(file, 14));
  const std::int32_t width = S32(file, 18);
  const std::int32_t signed_height = S32(file, 22);
  if (width <= 0 || width > kMaxSide) return Bad("width", "1 to 16384", width);
  // Bounding the height here also keeps the later negation from overflowing, which the lowest
  // 32-bit value would do.
  if (signed_height == 0 || signed_height > kMaxSide || signed_height < -kMaxSide) {
    return Bad("height", "1 to 16384 (negative for top-down rows)", signed_height);
  }
  if (U16(file, 26) != 1) return Bad("planes", "1", U16(file, 26));
  if (U16(file, 28) != 1) return Bad("bits per pixel", "1", U16(file, 28));
  if (U32(file, 30) != 0) return Bad("compression", "0 (none)", U32(file, 30));
  const std::uint32_t colours = U32(file, 46);
  if (colours > 2) return Bad("colours used", "0, 1 or 2", colours);

  const auto height = static_cast<std::size_t>(signed_height < 0 ? -signed_height : signed_height);
  // Rounds the row up to whole groups of 32 bits: a width of 33 gives 64 / 32 * 4 = 8 bytes.
  const std::size_t stored_stride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
  const std::size_t pixel_bytes = stored_stride * height;
  const std::uint32_t image_size = U32(file, 34);
  if (image_size != 0 && image_size != pixel_bytes) {
    return Bad("image size", std::to_string(pixel_bytes) + " or 0", image_size);
  }
  // Zero stands for the full palette, which is two entries at one bit per pixel.
  const std::size_t palette_entries = colours == 0 ? 2 : colours;
  const std::uint32_t offset = U32(file, 10);
  // The offset is compared with the size before the subtraction, which would otherwise wrap around
  // and let a bad offset through.
  if (offset < kPaletteOffset + 4 * palette_entries || offset > file.size() ||
      file.size() - offset < pixel_bytes) {
    return Bad("pixel data offset",
               "past the palette, with room for " + std::to_string(pixel_bytes) + " bytes of rows",
               offset);
  }

  std::array<Rgb, 2> palette{};
  for (std::size_t i = 0; i < palette_entries; ++i) {
    const std::size_t at = kPaletteOffset + 4 * i;
    // The file stores each entry as blue, green, red and a fourth byte that is not used here.
    palette[i] = Rgb{file[at + 2], file[at + 1], file[at]};
  }

  // Stored rows are padded to four bytes and run bottom-up unless the height is negative.
  const std::size_t stride = (static_cast<std::size_t>(width) + 7) / 8;
  // A width of 33 needs 5 bytes per row here against 8 in the file.
  std::vector<std::uint8_t> rows(stride * height);
  for (std::size_t r = 0; r < height; ++r) {
    // In a bottom-up file of height 3, output row 0 comes from stored row 2.
    const std::size_t stored = signed_height > 0 ? height - 1 - r : r;
    const auto source = file.subspan(offset + stored * stored_stride, stride);
    std::copy(source.begin(), source.end(), rows.begin() + static_cast<std::ptrdiff_t>(r * stride));
    // Bits past the last pixel belong to no pixel; clear them so equal pictures compare equal.
    if (const int spare = static_cast<int>(stride * 8) - width; spare > 0) {
      // The leftmost pixel is the highest bit, so the spare bits are the lowest: with width 33, 7
      // are spare and the mask 0x80 keeps one.
      rows[r * stride + stride - 1] &= static_cast<std::uint8_t>(0xFF << spare);
    }
  }
  return PictureRef(
      std::make_shared<const Picture>(width, static_cast<int>(height), std::move(rows), palette));
}

}  // namespace rt

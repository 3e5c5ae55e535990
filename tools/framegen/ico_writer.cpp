#include "ico_writer.h"

#include <array>
#include <cassert>

#include "byte_writer.h"

namespace framegen {
namespace {

// The standard 16-colour palette as red, green, blue.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

std::uint32_t row_bytes(int size, int bits_per_pixel) {
  return static_cast<std::uint32_t>((size * bits_per_pixel + 31) / 32 * 4);
}

std::uint32_t pixel_bytes(int size, int bits_per_pixel) {
  return (row_bytes(size, bits_per_pixel) + row_bytes(size, 1)) * static_cast<std::uint32_t>(size);
}

// In the black-and-white image everything but the white body and the silver line is black.
std::uint32_t index_for(IconColour colour, int bits_per_pixel) {
  if (bits_per_pixel == 4) return static_cast<std::uint32_t>(colour);
  return colour == IconColour::kWhite || colour == IconColour::kSilver ? 1 : 0;
}

// Packs one row of pixels, most significant bits first, padded with zeros.
void write_row(ByteWriter& out, int size, int bits_per_pixel, auto value_at) {
  std::uint32_t pending = 0;
  int used = 0;
  std::uint32_t written = 0;
  for (int x = 0; x < size; ++x) {
    pending = pending << bits_per_pixel | value_at(x);
    used += bits_per_pixel;
    if (used == 8) {
      out.u8(pending);
      ++written;
      pending = 0;
      used = 0;
    }
  }
  for (; written < row_bytes(size, bits_per_pixel); ++written) out.u8(0);
}

void write_image(ByteWriter& out, const IconImage& image) {
  const IconPicture& picture = image.picture;
  const int bits = image.bits_per_pixel;
  out.u32_le(kInfoHeaderSize);                               // header size
  out.u32_le(static_cast<std::uint32_t>(picture.size));      // width
  out.u32_le(static_cast<std::uint32_t>(2 * picture.size));  // height: colours and mask
  out.u16_le(1);                                             // planes
  out.u16_le(static_cast<std::uint32_t>(bits));              // bits per pixel
  out.u32_le(0);                                             // compression: none
  out.u32_le(pixel_bytes(picture.size, bits));               // size of colour rows and mask
  out.u32_le(0);                                             // horizontal resolution
  out.u32_le(0);                                             // vertical resolution
  out.u32_le(0);                                             // colours used: all
  out.u32_le(0);                                             // important colours: all
  if (bits == 1) {
    out.u32_le(0x000000);  // black
    out.u32_le(0xFFFFFF);  // white
  } else {
    for (const std::uint32_t rgb : kPalette) out.u32_le(rgb);  // stored blue, green, red, 0
  }
  // Both the colour rows and the mask run from the bottom row up.
  for (int y = picture.size - 1; y >= 0; --y) {
    write_row(out, picture.size, bits,
              [&](int x) { return index_for(picture.colour(x, y), bits); });
  }
  for (int y = picture.size - 1; y >= 0; --y) {
    write_row(out, picture.size, 1, [&](int x) { return picture.clear(x, y) ? 1u : 0u; });
  }
}

}  // namespace

std::uint32_t icon_image_size(int size, int bits_per_pixel) {
  const std::uint32_t palette = (1u << bits_per_pixel) * 4;
  return kInfoHeaderSize + palette + pixel_bytes(size, bits_per_pixel);
}

std::vector<std::uint8_t> encode_ico(std::span<const IconImage> images) {
  std::vector<std::uint8_t> bytes;
  ByteWriter out(bytes);
  out.u16_le(0);                                          // reserved
  out.u16_le(1);                                          // resource type: icon
  out.u16_le(static_cast<std::uint32_t>(images.size()));  // image count
  std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
  for (const IconImage& image : images) {
    const std::uint32_t size = icon_image_size(image.picture.size, image.bits_per_pixel);
    out.u8(static_cast<std::uint32_t>(image.picture.size));        // width
    out.u8(static_cast<std::uint32_t>(image.picture.size));        // height
    out.u8(1u << image.bits_per_pixel);                            // colour count
    out.u8(0);                                                     // reserved
    out.u16_le(1);                                                 // planes
    out.u16_le(static_cast<std::uint32_t>(image.bits_per_pixel));  // bits per pixel
    out.u32_le(size);                                              // bytes in the image
    out.u32_le(offset);                                            // where the image starts
    offset += size;
  }
  for (const IconImage& image : images) write_image(out, image);
  assert(bytes.size() == offset && "image sizes in the directory do not add up");
  return bytes;
}

PngImage icon_as_png(const IconPicture& picture) {
  PngImage png{picture.size, picture.size, PngImage::Colour::kRgba, {}};
  for (int y = 0; y < picture.size; ++y) {
    for (int x = 0; x < picture.size; ++x) {
      const std::uint32_t rgb = kPalette[static_cast<std::size_t>(picture.colour(x, y))];
      const bool clear = picture.clear(x, y);
      png.samples.push_back(clear ? 0 : static_cast<std::uint8_t>(rgb >> 16));
      png.samples.push_back(clear ? 0 : static_cast<std::uint8_t>(rgb >> 8));
      png.samples.push_back(clear ? 0 : static_cast<std::uint8_t>(rgb));
      png.samples.push_back(clear ? 0 : 255);
    }
  }
  return png;
}

}  // namespace framegen

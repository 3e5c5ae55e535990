#include "bmp_writer.h"

#include "byte_writer.h"

namespace framegen {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 2 * 4;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;

std::uint32_t row_bytes(int width) {
  return static_cast<std::uint32_t>((width + 31) / 32 * 4);
}

}  // namespace

std::vector<std::uint8_t> encode_bmp(const Bitmap& picture) {
  const std::uint32_t stride = row_bytes(picture.width());
  const std::uint32_t pixel_bytes = stride * static_cast<std::uint32_t>(picture.height());
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kPixelOffset + pixel_bytes);
  ByteWriter out(bytes);

  out.text("BM");                                            // signature
  out.u32_le(kPixelOffset + pixel_bytes);                    // file size
  out.u16_le(0);                                             // reserved
  out.u16_le(0);                                             // reserved
  out.u32_le(kPixelOffset);                                  // offset of the pixel rows
  out.u32_le(kInfoHeaderSize);                               // header size
  out.u32_le(static_cast<std::uint32_t>(picture.width()));   // width
  out.u32_le(static_cast<std::uint32_t>(picture.height()));  // height, positive: bottom-up
  out.u16_le(1);                                             // planes
  out.u16_le(1);                                             // bits per pixel
  out.u32_le(0);                                             // compression: none
  out.u32_le(pixel_bytes);                                   // size of the pixel rows
  out.u32_le(0);                                             // horizontal pixels per metre
  out.u32_le(0);                                             // vertical pixels per metre
  out.u32_le(0);                                             // colours used: the full palette
  out.u32_le(0);                                             // important colours
  out.u32_le(0x00000000);                                    // palette 0: black, the ink
  out.u32_le(0x00FFFFFF);                                    // palette 1: white, the paper

  for (int y = picture.height() - 1; y >= 0; --y) {
    std::uint32_t written = 0;
    for (int x = 0; x < picture.width(); x += 8) {
      std::uint32_t byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        // Paper is palette entry 1; bits past the right edge stay 0 as padding.
        if (x + bit < picture.width() && !picture.ink(x + bit, y)) byte |= 0x80u >> bit;
      }
      out.u8(byte);
      ++written;
    }
    for (; written < stride; ++written) out.u8(0);
  }
  return bytes;
}

}  // namespace framegen

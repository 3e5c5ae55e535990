/*
 * Encodes 8-bit samples as a PNG: a signature, then a header chunk, one chunk with all the
 * compressed rows, and an empty end chunk. Each chunk is appended straight to the growing file,
 * and its checksum is computed from the bytes just appended.
 */
#include "png_writer.h"

#include <array>
#include <cassert>
#include <string_view>

#include "byte_writer.h"
#include "deflate.h"

namespace framegen {
namespace {

// Entry n is what eight single-bit steps of the bit-reversed CRC-32 make of n, so that crc32 can
// take a whole byte per lookup.
std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// A chunk's checksum covers its type and its data, not its length.
void write_chunk(std::vector<std::uint8_t>& file, std::string_view type,
                 std::span<const std::uint8_t> data) {
  ByteWriter out(file);
  out.u32_be(static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, so the checksum below starts at the type. An index stays
  // valid when the vector grows, which an iterator might not.
  const std::size_t checked_from = file.size();
  out.text(type);
  file.insert(file.end(), data.begin(), data.end());
  out.u32_be(crc32(std::span(file).subspan(checked_from)));
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> data) {
  static const std::array<std::uint32_t, 256> table = make_crc_table();
  // Starting from all ones makes leading zero bytes change the result; with the final inversion,
  // empty data gives 0.
  std::uint32_t c = 0xFFFFFFFFu;
  for (const std::uint8_t byte : data) c = table[(c ^ byte) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> encode_png(const PngImage& image) {
  const std::size_t channels = image.colour == PngImage::Colour::kGrey ? 1 : 4;
  // Bytes in one row without its filter byte: 32 RGBA pixels make 128, or 129 with it.
  const std::size_t row = static_cast<std::size_t>(image.width) * channels;
  assert(image.samples.size() == row * static_cast<std::size_t>(image.height) &&
         "sample count does not match the image size");

  std::vector<std::uint8_t> header;
  ByteWriter fields(header);
  fields.u32_be(static_cast<std::uint32_t>(image.width));   // width
  fields.u32_be(static_cast<std::uint32_t>(image.height));  // height
  fields.u8(8);                                             // bits per sample
  fields.u8(channels == 1 ? 0 : 6);                         // colour type: grey or RGBA
  fields.u8(0);                                             // compression: deflate
  fields.u8(0);                                             // filter method: adaptive
  fields.u8(0);                                             // interlace: none

  // Every row starts with filter type 0, none; the compressor finds the repeated rows.
  std::vector<std::uint8_t> rows;
  rows.reserve((row + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(0);
    const auto begin =
        image.samples.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
    rows.insert(rows.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
  }

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  write_chunk(file, "IHDR", header);
  // The second argument is the distance from a byte to the one directly below it, filter byte
  // included.
  write_chunk(file, "IDAT", zlib_compress(rows, row + 1));
  write_chunk(file, "IEND", {});
  return file;
}

}  // namespace framegen

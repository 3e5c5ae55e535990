/*
 * Turns bytes into a zlib stream in a single greedy pass. At each position the compressor measures
 * two candidate matches, writes the longer one as a length and distance pair or else a literal,
 * and moves on past what it covered. Symbols go through a bit packer that shares the output vector
 * with the header and checksum, so the order of writes is the order in the stream.
 */
#include "deflate.h"

#include <algorithm>
#include <array>

#include "byte_writer.h"

namespace framegen {
namespace {

// Packs bits from the least significant end of each byte, as deflate stores them.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) push((value >> i) & 1u);
  }
  // Huffman codes go most significant bit first.
  void code(std::uint32_t value, int length) {
    for (int i = length - 1; i >= 0; --i) push((value >> i) & 1u);
  }
  // Pads a partly filled byte with zero bits; on a byte boundary it appends nothing, so calling it
  // after a full byte is harmless.
  void flush() {
    if (used_ != 0) bytes_.push_back(static_cast<std::uint8_t>(pending_));
    pending_ = 0;
    used_ = 0;
  }

 private:
  void push(std::uint32_t bit) {
    pending_ |= bit << used_;
    if (++used_ == 8) flush();
  }

  std::vector<std::uint8_t>& bytes_;
  std::uint32_t pending_ = 0;
  int used_ = 0;
};

// Length 258 has its own last entry with no extra bits, so the entry before it, 227 with 5 extra
// bits, is used only up to 257.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::size_t kMaxMatch = 258;
constexpr std::size_t kMaxDistance = 32768;

// The fixed literal/length code of the deflate format.
void write_symbol(BitWriter& out, int symbol) {
  if (symbol < 144) {
    out.code(static_cast<std::uint32_t>(0x30 + symbol), 8);
  } else if (symbol < 256) {
    out.code(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
  } else if (symbol < 280) {
    out.code(static_cast<std::uint32_t>(symbol - 256), 7);
  } else {
    out.code(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
  }
}

// Finds the last table entry whose base is not above value.
template <std::size_t N>
std::size_t bucket(const std::array<int, N>& bases, int value) {
  return static_cast<std::size_t>(std::upper_bound(bases.begin(), bases.end(), value) -
                                  bases.begin() - 1);
}

// Length 20 falls in entry 12 (base 19), so symbol 269 is followed by the value 1 in 2 extra bits.
// Distance 46 falls in entry 10 (base 33): code 10, then 13 in 4 extra bits.
void write_match(BitWriter& out, int length, int distance) {
  const std::size_t l = bucket(kLengthBase, length);
  write_symbol(out, 257 + static_cast<int>(l));
  out.bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
  const std::size_t d = bucket(kDistanceBase, distance);
  out.code(static_cast<std::uint32_t>(d), 5);
  out.bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

std::size_t match_length(std::span<const std::uint8_t> data, std::size_t at, std::size_t distance) {
  // Rejecting a distance beyond at keeps the subtraction below from wrapping under the start of
  // the data.
  if (distance == 0 || distance > at || distance > kMaxDistance) return 0;
  std::size_t length = 0;
  // The match may run past at into its own output: at distance 1, nine more copies of the previous
  // byte give length 9.
  while (length < kMaxMatch && at + length < data.size() &&
         data[at + length] == data[at + length - distance]) {
    ++length;
  }
  return length;
}

}  // namespace

std::uint32_t adler32(std::span<const std::uint8_t> data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half; empty data
    // yields 1.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> zlib_compress(std::span<const std::uint8_t> data,
                                        std::size_t row_length) {
  std::vector<std::uint8_t> bytes = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  BitWriter out(bytes);
  out.bits(1, 1);  // the final block
  out.bits(1, 2);  // fixed Huffman codes
  std::size_t at = 0;
  while (at < data.size()) {
    const std::size_t by_byte = match_length(data, at, 1);
    const std::size_t by_row = match_length(data, at, row_length);
    const std::size_t length = std::max(by_byte, by_row);
    // The shortest length the table can express is 3. On a tie the row distance wins, and it is
    // then valid because by_row is at least 3 too.
    if (length >= 3) {
      write_match(out, static_cast<int>(length),
                  static_cast<int>(by_row >= by_byte ? row_length : 1));
      at += length;
    } else {
      write_symbol(out, data[at]);
      ++at;
    }
  }
  write_symbol(out, 256);  // end of block
  // Must come before the checksum, which is appended as whole bytes straight to the vector and
  // covers the uncompressed data.
  out.flush();
  ByteWriter(bytes).u32_be(adler32(data));
  return bytes;
}

}  // namespace framegen

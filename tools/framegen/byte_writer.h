#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace framegen {

// Appends numbers to a byte buffer in the byte order a file format asks for.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void u8(std::uint32_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
  void u16_le(std::uint32_t value) {
    u8(value & 0xFF);
    u8(value >> 8);
  }
  void u32_le(std::uint32_t value) {
    u16_le(value & 0xFFFF);
    u16_le(value >> 16);
  }
  void u32_be(std::uint32_t value) {
    u8(value >> 24);
    u8((value >> 16) & 0xFF);
    u8((value >> 8) & 0xFF);
    u8(value & 0xFF);
  }
  void text(std::string_view chars) {
    for (const char c : chars) u8(static_cast<unsigned char>(c));
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

}  // namespace framegen

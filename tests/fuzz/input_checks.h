#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace testing_support {

// What reading an input gave: it loaded, or an error that says what is wrong. `sound` is false
// when the outcome breaks the reader's promise: an error without a message naming the input's
// kind, or a loaded result that is not self-consistent.
struct ReadOutcome {
  bool loaded = false;
  std::string error;
  bool sound = true;
};

// Reads `bytes` as the stored window description, with the program's own frames beside it.
ReadOutcome ReadWindowDescription(std::span<const std::uint8_t> bytes);
// Decodes `bytes` as a BMP file.
ReadOutcome ReadBmp(std::span<const std::uint8_t> bytes);

}  // namespace testing_support

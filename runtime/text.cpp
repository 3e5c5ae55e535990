/*
 * Maps a code to a one-byte string; code 0 gives a NUL byte, not empty text.
 */
#include "runtime/text.h"

namespace rt {

std::string Chr(std::int32_t code) {
  if (code < 0 || code > 255) return {};
  return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

}  // namespace rt

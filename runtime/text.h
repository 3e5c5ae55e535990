#pragma once

#include <cstdint>
#include <string>

namespace rt {

// The one-character text of a character code in the system's character set (Latin-1 here, the
// system's ANSI code page on Windows; both agree with ASCII on 0 … 127). A code outside 0 … 255
// has no character and gives the empty text.
std::string Chr(std::int32_t code);

}  // namespace rt

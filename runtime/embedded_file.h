#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace rt {

// A file built into the program: the program opens no file at run time.
struct EmbeddedFile {
  std::string_view name;  // path relative to the resources folder, e.g. "frames/Image01.bmp"
  std::span<const std::uint8_t> data;
};

}  // namespace rt

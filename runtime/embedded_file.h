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

// The file of that name among `files`, or nullptr.
inline const EmbeddedFile* FindFile(std::span<const EmbeddedFile> files, std::string_view name) {
  for (const EmbeddedFile& file : files) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

// A file's bytes read as text.
inline std::string_view TextOf(const EmbeddedFile& file) {
  return {reinterpret_cast<const char*>(file.data.data()), file.data.size()};
}

}  // namespace rt

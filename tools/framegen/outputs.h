#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap.h"

namespace framegen {

// One file that the generator makes, by its path from the top of the source tree.
struct OutputFile {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

// All 36 frames, in frame order: the first sequence's 18 positions, then the second's.
std::vector<Bitmap> draw_all_frames();

// Every generated file, in memory.
std::vector<OutputFile> generated_files();

// Writes the files below root, making folders as needed. Returns false and names the file
// in error when one cannot be written.
bool write_files(const std::filesystem::path& root, const std::vector<OutputFile>& files,
                 std::string& error);

}  // namespace framegen

// Draws the frames of the mechanism, the icon and the contact sheet, and writes them below
// the folder given as the only argument: the top of the source tree.
#include <cstdio>
#include <string>

#include "outputs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: framegen <source-tree>\n");
    return 2;
  }
  const auto files = framegen::generated_files();
  std::string error;
  if (!framegen::write_files(argv[1], files, error)) {
    std::fprintf(stderr, "framegen: %s\n", error.c_str());
    return 1;
  }
  std::printf("framegen: wrote %zu files below %s\n", files.size(), argv[1]);
  return 0;
}

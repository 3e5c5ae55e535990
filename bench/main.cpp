// swivlane_bench: this program and the frame viewers `animate` and `gifview` on the same 36
// frames, under an Xvfb of the benchmark's own, measured from outside as a person's screen sees
// them. It prints figures and asserts nothing: machines are noisy.
//
// Usage: swivlane_bench PROGRAM GIF_FOLDER [--quick]
// GIF_FOLDER holds frames-0cs.gif, frames-4cs.gif and frames-45cs.gif (scripts/bench.sh makes
// them from resources/frames).
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "embedded_resources.h"
#include "figures.h"
#include "table.h"
#include "xvfb_server.h"

namespace {

std::vector<rt::PictureRef> StoredFrames() {
  std::vector<rt::PictureRef> frames;
  for (const rt::EmbeddedFile& file : resources::Files()) {
    if (!file.name.ends_with(".bmp")) continue;
    auto picture = rt::DecodeBmp(file.data);
    if (!picture) throw std::runtime_error(std::string(file.name) + ": " + picture.error().message);
    frames.push_back(picture.value());
  }
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM GIF_FOLDER [--quick]\n", argv[0]);
    return 2;
  }
  const bool quick = argc > 3 && std::strcmp(argv[3], "--quick") == 0;
  try {
    testing_support::XvfbServer server("1024x768x24");
    bench::Stage stage{server.display(), server.pid(), StoredFrames()};
    bench::ScreenWatch watch(stage.display);
    std::vector<bench::Subject> subjects = bench::Subjects(argv[1], argv[2]);
    std::vector<bench::Figures> figures;
    for (const bench::Subject& subject : subjects) {
      std::fprintf(stderr, "measuring %s ...\n", subject.name.c_str());
      figures.push_back(bench::Measure(stage, watch, subject, quick ? 5 : 20, quick ? 10 : 40));
    }
    bench::PrintTable(subjects, figures);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "swivlane_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}

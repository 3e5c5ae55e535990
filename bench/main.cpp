// swivlane_bench: this program and the frame viewers `animate` and `gifview` on the same 36
// frames, under an Xvfb of the benchmark's own, measured from outside as a person's screen sees
// them. It prints figures and asserts nothing: machines are noisy.
//
// Usage: swivlane_bench PROGRAM FLOOR_CLIENT GIF_FOLDER [--quick]
// GIF_FOLDER holds frames-0cs.gif, frames-4cs.gif and frames-45cs.gif (scripts/bench.sh makes
// them from resources/frames).
#include <sched.h>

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

// On a busy machine the server and the watcher may wake late, and every viewer's figures would
// carry that delay. Where the system allows, both run ahead of ordinary processes; the viewers
// do not.
void WatchPromptly(pid_t server) {
  const sched_param priority{10};
  if (sched_setscheduler(server, SCHED_FIFO, &priority) != 0 ||
      sched_setscheduler(0, SCHED_FIFO, &priority) != 0) {
    std::fprintf(stderr,
                 "(no real-time priority for the server and watcher: figures may be noisier)\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s PROGRAM FLOOR_CLIENT GIF_FOLDER [--quick]\n", argv[0]);
    return 2;
  }
  const bool quick = argc > 4 && std::strcmp(argv[4], "--quick") == 0;
  try {
    testing_support::XvfbServer server("1024x768x24");
    bench::Stage stage{server.display(), server.pid(), StoredFrames()};
    WatchPromptly(server.pid());
    bench::ScreenWatch watch(stage.display);
    std::vector<bench::Subject> subjects = bench::Subjects(argv[1], argv[2], argv[3]);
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

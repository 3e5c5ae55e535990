#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "runtime/picture.h"
#include "subjects.h"

namespace bench {

// A measured time per frame against the one asked for.
struct Pace {
  double nominal_ms = 0;
  std::vector<double> intervals_ms;
};

// Everything the benchmark measures of one viewer.
struct Figures {
  std::vector<double> start_ms;          // exec to the first frame on screen
  std::vector<double> free_run_us;       // intervals between repaints at the fastest run
  std::vector<double> step_ms;           // step key to the repaint that shows the next frame
  int steps_missed = 0;                  // step keys that showed no next frame within 2 s
  Pace slow, fast;                       // the start pace, and the mouse-mode (or a fast) one
  long peak_resident_kb = -1;            // VmHWM
  double server_cpu = -1, own_cpu = -1;  // processor share over the slow pace, 1 = one core
};

// The frames all viewers show, and the X server they show them on.
struct Stage {
  std::string display;
  pid_t server = -1;
  std::vector<rt::PictureRef> frames;  // Image01 … Image36
};

Figures Measure(const Stage& stage, ScreenWatch& watch, const Subject& subject, int start_runs,
                int steps);

}  // namespace bench

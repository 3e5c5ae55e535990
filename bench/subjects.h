#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "screen_watch.h"

namespace bench {

// How to start a viewer for one figure, and the time per frame it is asked for, if any.
struct Command {
  std::vector<std::string> line;
  std::chrono::nanoseconds nominal{0};
};

// A frame viewer the benchmark measures: this program or one of its peers.
struct Subject {
  std::string name;
  Command start, free_run, step, slow_pace, fast_pace;
  int image_x = 0, image_y = 0;  // where in its window the frame shows
  int cycle = 36;                // the frames that its step key walks through
  std::string step_key;          // a keysym name
  // What the person does once the viewer runs, given where its frame shows: bring it to its
  // fastest run, hold it there, or set the fast pace. Peers need nothing.
  std::function<void(ScreenWatch&, const Area&)> to_free_run, to_hold, to_fast_pace;
};

// This program at `program`, `animate` and `gifview` on the GIFs in `gif_folder`, and the
// least Xlib client that shows a frame. A figure whose command is empty is not measured.
std::vector<Subject> Subjects(const std::string& program, const std::string& floor_client,
                              const std::string& gif_folder);

}  // namespace bench

#include "subjects.h"

#include <thread>
#include <utility>

#include "runtime/spin.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

// The pointer on the top-left pixel of the interior makes the pause count X × 70 × Y zero. It
// comes from outside the window, so that the server reports a move into it.
void PointerToZeroPause(ScreenWatch& watch, const Area& image) {
  watch.MovePointer(image.x + image.width + 100, image.y + 100);
  watch.MovePointer(image.x, image.y);
}

// With no window manager the keyboard follows the pointer, unless, like this program, the viewer
// takes the focus itself.
void PointerOnWindow(ScreenWatch& watch, const Area& image) {
  watch.MovePointer(image.x + image.width / 2, image.y + image.height / 2);
}

// Mouse mode on, one move (the pause count becomes 80000 and the cycle steps once), mouse mode
// off again: the cycle runs on at the mouse-mode pace. The move keeps the two clicks apart, so
// that they never make a double-click.
void MouseModePace(ScreenWatch& watch, const Area& image) {
  watch.MovePointer(image.x + 1, image.y + 1);
  std::this_thread::sleep_for(5ms);
  watch.Click();
  std::this_thread::sleep_for(5ms);
  watch.MovePointer(image.x + 1, image.y + 20);
  std::this_thread::sleep_for(5ms);
  watch.Click();
}

Subject Viewer(std::string name, Command start, Command free_run, Command step, Command slow_pace,
               Command fast_pace) {
  Subject subject;
  subject.name = std::move(name);
  subject.start = std::move(start);
  subject.free_run = std::move(free_run);
  subject.step = std::move(step);
  subject.slow_pace = std::move(slow_pace);
  subject.fast_pace = std::move(fast_pace);
  return subject;
}

Subject Program(const std::string& path) {
  const Command run{{path}, 1000000 * rt::kIterationLength};
  Subject program =
      Viewer("swivlane", run, run, run, run, Command{{path}, 80000 * rt::kIterationLength});
  program.image_x = program.image_y = 2;
  program.cycle = 18;
  program.step_key = "period";
  program.to_free_run = PointerToZeroPause;
  program.to_hold = [](ScreenWatch& watch, const Area& image) {
    PointerToZeroPause(watch, image);
    std::this_thread::sleep_for(600ms);
    watch.TypeKey("period");
  };
  program.to_fast_pace = MouseModePace;
  return program;
}

}  // namespace

std::vector<Subject> Subjects(const std::string& program, const std::string& floor_client,
                              const std::string& gif_folder) {
  const std::string still = gif_folder + "/frames-0cs.gif";
  const std::string slow = gif_folder + "/frames-45cs.gif";
  const std::string fast = gif_folder + "/frames-4cs.gif";
  const std::string place = "+0+0";
  Subject animate = Viewer("animate", {{"animate", "-geometry", place, slow}},
                           {{"animate", "-geometry", place, "-delay", "0", still}},
                           {{"animate", "-geometry", place, "-delay", "1000", still}},
                           {{"animate", "-geometry", place, slow}, 450ms},
                           {{"animate", "-geometry", place, "-delay", "36x1000", still}, 36ms});
  animate.step_key = "space";
  animate.to_hold = PointerOnWindow;
  Subject gifview = Viewer(
      "gifview", {{"gifview", "-g", place, "-a", slow}}, {{"gifview", "-g", place, "-a", still}},
      {{"gifview", "-g", place, still}}, {{"gifview", "-g", place, "-a", slow}, 450ms},
      {{"gifview", "-g", place, "-a", fast}, 40ms});
  gifview.step_key = "space";
  gifview.to_hold = PointerOnWindow;
  // Only the start: the floor client shows one frame and does nothing else.
  Subject floor = Viewer("xlib floor", {{floor_client}}, {}, {}, {}, {});
  return {Program(program), animate, gifview, floor};
}

}  // namespace bench

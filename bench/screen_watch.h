#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "runtime/picture.h"

struct _XDisplay;

namespace bench {

using Clock = std::chrono::steady_clock;

// A rectangle on the screen, in root window pixels.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;
  bool Meets(const Area& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
};

// One drawing request that the server carried out on the screen, as XDamage reports it, and
// when the report reached us.
struct Repaint {
  Clock::time_point at;
  Area area;
};

// The benchmark's own X client: it sees every repaint on the screen (XDamage on the root window)
// and moves the pointer, presses keys and clicks as a person would (XTest).
class ScreenWatch {
 public:
  explicit ScreenWatch(const std::string& display);
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // The next top-level window of at least the given size to be mapped, as its area on screen.
  std::optional<Area> WaitForMap(int min_width, int min_height, Clock::time_point deadline);
  // The next repaint that touches `area`, or none by the deadline.
  std::optional<Repaint> NextRepaint(const Area& area, Clock::time_point deadline);
  // The last of the repaints of `area` that have arrived once one has: a slow look at the screen
  // after each of a fast stream would fall ever further behind it.
  std::optional<Repaint> LatestRepaint(const Area& area, Clock::time_point deadline);
  // Every repaint of `area` until the deadline.
  std::vector<Repaint> Repaints(const Area& area, Clock::time_point deadline);
  // Forgets every report received so far.
  void Drain();

  // True when the screen row at (x, y) shows row `row` of the picture.
  bool ShowsRow(int x, int y, const rt::Picture& picture, int row);
  // True when the screen at (x, y) shows the whole picture.
  bool Shows(int x, int y, const rt::Picture& picture);

  // Input; each returns the time at which it left for the server.
  Clock::time_point MovePointer(int x, int y);
  Clock::time_point TypeKey(const std::string& keysym_name);
  Clock::time_point Click();

 private:
  bool Wait(Clock::time_point deadline);
  bool RowMatches(const void* image, int y_in_image, const rt::Picture& picture, int row);

  _XDisplay* display_;
  unsigned long root_;
  unsigned long damage_ = 0;
  int damage_event_base_ = 0;
  Area batch_{};  // the rectangles of one damage report so far
  bool in_batch_ = false;
};

}  // namespace bench

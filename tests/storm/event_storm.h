#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "runtime/backend.h"

namespace testing_support {

// A seeded random stream of everything a person at the keyboard and mouse can make the layer
// deliver, short of ending the program: every character code but Esc, and codes no keyboard
// gives; clicks; pointer moves inside the picture box, on its edge, outside it with a button
// held, and at coordinates far beyond any screen. The same seed gives the same stream.
class EventStorm {
 public:
  EventStorm(std::uint64_t seed, const rt::WindowSpec& window);

  // Appends the next burst of events: usually a few, now and then none or hundreds.
  void AppendBurst(std::vector<rt::InputEvent>& events);
  std::uint64_t delivered() const { return delivered_; }

 private:
  rt::InputEvent Next();
  rt::InputEvent Character();
  rt::InputEvent Move(int x, int y, int buttons);
  rt::InputEvent MoveInside();
  rt::InputEvent MoveOnEdge();
  rt::InputEvent MoveOutsideHeld();
  rt::InputEvent MoveExtreme();
  int Uniform(int low, int high);
  int HeldButtons() { return Uniform(1, 7); }

  std::mt19937_64 random_;
  rt::WindowSpec window_;
  std::uint64_t delivered_ = 0;
};

}  // namespace testing_support

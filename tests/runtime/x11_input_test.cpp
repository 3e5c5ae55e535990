/*
 * Checks two parts of the X11 input code: looked-up bytes become character events, and timed
 * presses are paired into double-clicks by a detector that remembers earlier presses.
 */
#include "runtime/x11/x11_input.h"

#include <gtest/gtest.h>

namespace {

TEST(X11Characters, EachLookedUpByteIsOneCharacterCode) {
  std::vector<rt::InputEvent> events;
  rt::x11::AppendCharacters("\x1b\r\b+\xff", events);
  rt::x11::AppendCharacters("", events);  // a key with no character: an arrow, Shift alone
  std::vector<int> codes;
  for (const auto& event : events) codes.push_back(event.code);
  EXPECT_EQ(codes, (std::vector<int>{27, 13, 8, 43, 255}));
}

TEST(X11DoubleClick, PairsTwoQuickNearPressesOnly) {
  struct Press {
    std::uint32_t time;
    int x, y;
    bool is_double;
  };
  // The limits are 500 in time and 4 pixels on each axis, both inclusive. A completed pair is used
  // up, so a third press starts afresh. Across the wrap, unsigned subtraction gives 0x10 -
  // 0xFFFFFF00 = 0x110, or 272.
  const std::vector<std::vector<Press>> sequences = {
      {{1000, 10, 10, false}, {1500, 14, 6, true}},                          // at the limits
      {{1000, 10, 10, false}, {1501, 10, 10, false}},                        // too slow
      {{1000, 10, 10, false}, {1100, 15, 10, false}},                        // too far
      {{1000, 10, 10, false}, {1100, 10, 10, true}, {1200, 10, 10, false}},  // a third press
      {{0xFFFFFF00u, 5, 5, false}, {0x00000010u, 5, 5, true}},               // the clock wraps
  };
  for (const auto& sequence : sequences) {
    rt::x11::DoubleClickDetector detector;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
      const Press& press = sequence[i];
      EXPECT_EQ(detector.Press(press.time, press.x, press.y), press.is_double)
          << "press " << i << " at " << press.time;
    }
  }
}

}  // namespace

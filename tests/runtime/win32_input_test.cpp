// Window messages to the layer's events: built for Windows only, and run under Wine in CI.
#include "runtime/win32/win32_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/win32/windows_api.h"

namespace {

using Kind = rt::InputEvent::Kind;

TEST(Win32Characters, TheCodeIsTheAnsiByte) {
  for (const int code : {27, 13, 8, 43, 0xE9, 0xFF}) {
    const rt::InputEvent event = rt::win32::CharacterOf(static_cast<WPARAM>(code));
    EXPECT_EQ(event.kind, Kind::kCharacter);
    EXPECT_EQ(event.code, code);
  }
}

TEST(Win32PointerMove, SignedClientPixelsAndTheButtonAndShiftMasks) {
  struct Case {
    WPARAM wparam;
    int x, y;
    bool alt;
    int buttons, shift;
  };
  const std::vector<Case> cases = {
      {0, 2, 2, false, 0, 0},
      {MK_LBUTTON, -3, 500, false, 1, 0},  // captured: left of and below the client
      {MK_RBUTTON, 1000, -40, false, 2, 0},
      {MK_MBUTTON, 0, 0, false, 4, 0},
      {MK_LBUTTON | MK_RBUTTON | MK_MBUTTON, -32768, 32767, false, 7, 0},
      {MK_SHIFT, 10, 10, false, 0, 1},
      {MK_CONTROL, 10, 10, false, 0, 2},
      {MK_SHIFT | MK_CONTROL, 10, 10, true, 0, 7},
  };
  for (const Case& c : cases) {
    const LPARAM lparam = MAKELPARAM(static_cast<WORD>(c.x), static_cast<WORD>(c.y));
    const rt::InputEvent move = rt::win32::PointerMoveOf(c.wparam, lparam, c.alt);
    EXPECT_EQ(move.kind, Kind::kPointerMove);
    EXPECT_EQ(move.x, c.x) << "at " << c.x << ", " << c.y;
    EXPECT_EQ(move.y, c.y) << "at " << c.x << ", " << c.y;
    EXPECT_EQ(move.buttons, c.buttons) << "wparam " << c.wparam;
    EXPECT_EQ(move.shift, c.shift) << "wparam " << c.wparam << (c.alt ? " with Alt" : "");
  }
  EXPECT_TRUE(rt::win32::AnyButtonHeld(MK_MBUTTON | MK_SHIFT));
  EXPECT_FALSE(rt::win32::AnyButtonHeld(MK_SHIFT | MK_CONTROL));
}

// Feeds the left button's messages in order: 'p' press, 'd' double-click press, 'u' release
// inside the client, 'o' release outside it. Returns the events, 'c' click and 'D' double.
std::string Clicks(const std::string& messages) {
  rt::win32::ClickTracker tracker;
  std::string events;
  for (const char message : messages) {
    if (message == 'p') tracker.Press();
    if (message == 'd' && tracker.DoublePress().kind == Kind::kDoubleClick) events += 'D';
    if (message == 'u' || message == 'o') {
      const int x = message == 'u' ? 363 : 364;  // the client is 364 pixels wide
      if (auto click = tracker.Release(x, 401, 364, 402)) {
        EXPECT_EQ(click->kind, Kind::kClick);
        events += 'c';
      }
    }
  }
  return events;
}

TEST(Win32Clicks, ADoubleClickIsAClickThenADoubleClick) {
  EXPECT_EQ(Clicks("pu"), "c");
  EXPECT_EQ(Clicks("po"), "");
  EXPECT_EQ(Clicks("pudu"), "cD");     // the release after the double-click is no click
  EXPECT_EQ(Clicks("pudupu"), "cDc");  // a later press clicks again
  EXPECT_EQ(Clicks("pudopu"), "cDc");
}

}  // namespace

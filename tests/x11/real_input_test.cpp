// A person at the real window: keys and the mouse through the X server, driven by xdotool, and
// what the screen shows in answer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "child_process.h"
#include "x_client.h"
#include "xvfb_server.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Capture;

constexpr const char* kCaption = "Qelmar SwivlaneTarnevo  SpaceBar+-/*mouse,. ESC";

// Position 0 … 17 and sequence 0 or 1 of a stored frame number 1 … 36.
int PositionOf(int frame) {
  return (frame - 1) % 18;
}
int SequenceOf(int frame) {
  return (frame - 1) / 18;
}
int Frame(int position, int sequence) {
  return ((position % 18 + 18) % 18) + 18 * sequence + 1;
}

class RealInput : public testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::StoredFrames(); }

  void SetUp() override {
    window = x.WaitForWindow(kCaption, 20s);
    ASSERT_NE(window, 0u) << "no window; the program said: " << program.StandardError();
  }

  void XDo(const std::string& arguments) {
    const std::string command = "DISPLAY=" + server.display() + " xdotool " + arguments;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // The stored frame on screen now, 1 … 36, or 0.
  int Shown() { return testing_support::FrameNumber(x.Grab(window, 2, 2, 360, 400)); }

  // The frame once the screen has stopped changing for `settle`; 0 if it never settles.
  int StillFrame(std::chrono::milliseconds settle = 900ms) {
    const auto deadline = std::chrono::steady_clock::now() + 8s;
    int frame = Shown();
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(5ms);
      const int now = Shown();
      if (now != frame) {
        frame = now;
        since = std::chrono::steady_clock::now();
      } else if (frame != 0 && std::chrono::steady_clock::now() - since >= settle) {
        return frame;
      }
    }
    return 0;
  }

  // The next `count` frames the screen changes to.
  std::vector<int> NextFrames(int count) {
    std::vector<int> seen{Shown()};
    const auto deadline = std::chrono::steady_clock::now() + 8s;
    while (static_cast<int>(seen.size()) <= count && std::chrono::steady_clock::now() < deadline) {
      const int now = Shown();
      if (now != 0 && now != seen.back()) seen.push_back(now);
      std::this_thread::sleep_for(2ms);
    }
    return {seen.begin() + 1, seen.end()};
  }

  testing_support::XvfbServer server;
  testing_support::ChildProcess program{SWIVLANE_PROGRAM, {"DISPLAY=" + server.display()}};
  testing_support::XClient x{server.display()};
  unsigned long window = 0;
};

TEST_F(RealInput, KeysStopStepSwitchAndRunTheCycle) {
  XDo("key slash");
  const int held = StillFrame();
  ASSERT_NE(held, 0) << "\"/\" did not stop the cycle";
  ASSERT_EQ(SequenceOf(held), 0);
  const int position = PositionOf(held);

  XDo("key period");
  EXPECT_EQ(StillFrame(), Frame(position + 1, 0)) << "\".\" steps one forward";
  XDo("key KP_Multiply");
  EXPECT_EQ(StillFrame(), Frame(position + 2, 0)) << "\"*\" on the keypad steps one forward";
  // Both arrive within one pause, and only the last request of a pause is applied.
  XDo("key slash slash");
  EXPECT_EQ(StillFrame(), Frame(position + 1, 0)) << "\"/\" steps one back";
  XDo("key space");
  EXPECT_EQ(StillFrame(), Frame(position + 1, 1)) << "space shows the other sequence";
  XDo("key space");
  EXPECT_EQ(StillFrame(), Frame(position + 1, 0));

  XDo("key plus");
  const auto forward = NextFrames(3);
  ASSERT_EQ(forward.size(), 3u) << "\"+\" did not run the cycle";
  EXPECT_EQ(forward[1], Frame(PositionOf(forward[0]) + 1, 0));
  EXPECT_EQ(forward[2], Frame(PositionOf(forward[0]) + 2, 0));
  XDo("key minus");
  const auto backward = NextFrames(3);
  ASSERT_EQ(backward.size(), 3u) << "\"-\" did not run the cycle";
  EXPECT_EQ(backward[2], Frame(PositionOf(backward[1]) - 1, 0));
}

TEST_F(RealInput, ThePointerSetsThePaceAndStepsInMouseMode) {
  // On the left column of the interior the pause is as short as it gets.
  XDo("mousemove 2 100");
  const auto start = std::chrono::steady_clock::now();
  const auto fast = NextFrames(6);
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(fast.size(), 6u);
  EXPECT_LT(took, 2s) << "six frames at the fastest pace took as long as the start pace";

  XDo("key period");
  const int held = StillFrame(400ms);
  ASSERT_NE(held, 0);
  XDo("click 1");  // mouse mode on
  // Each move down steps one frame forward; a move up steps one back.
  int expected = held;
  for (const char* move : {"mousemove 100 150", "mousemove 100 160", "mousemove 100 170"}) {
    XDo(move);
    expected = Frame(PositionOf(expected) + 1, 0);
    EXPECT_EQ(StillFrame(400ms), expected) << move;
  }
  XDo("mousemove 100 120");
  EXPECT_EQ(StillFrame(400ms), Frame(PositionOf(expected) - 1, 0)) << "up steps back";
}

TEST_F(RealInput, EscapeEndsTheProgram) {
  XDo("key Escape");
  EXPECT_EQ(program.WaitForExit(10s), std::optional<int>(0));
  EXPECT_FALSE(x.Exists(window));
}

TEST_F(RealInput, ADoubleClickEndsTheProgram) {
  XDo("mousemove 150 150 click --repeat 2 --delay 60 1");
  EXPECT_EQ(program.WaitForExit(10s), std::optional<int>(0));
}

}  // namespace

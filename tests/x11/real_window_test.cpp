// The real program in a real X window, looked at from outside as a person's screen shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "child_process.h"
#include "x_client.h"
#include "xvfb_server.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Capture;

constexpr const char* kCaption = "Qelmar SwivlaneTarnevo  SpaceBar+-/*mouse,. ESC";

class RealWindow : public testing::Test {
 protected:
  // Read before any program starts, so that reading them takes none of its time on screen.
  static void SetUpTestSuite() { testing_support::StoredFrames(); }

  testing_support::XvfbServer server;
  testing_support::ChildProcess program{SWIVLANE_PROGRAM, {"DISPLAY=" + server.display()}};
  testing_support::XClient x{server.display()};
};

TEST_F(RealWindow, HasItsCaptionFixedSizeAndDecorations) {
  const unsigned long window = x.WaitForWindow(kCaption, 20s);
  ASSERT_NE(window, 0u) << "no window; the program said: " << program.StandardError();
  int width = 0, height = 0;
  x.Size(window, width, height);
  EXPECT_EQ(width, 364);
  EXPECT_EQ(height, 402);
  EXPECT_EQ(x.TextProperty(window, "_NET_WM_NAME"), kCaption);
  // WM_NORMAL_HINTS: flags, 4 obsolete fields, then minimum and maximum size.
  const auto hints = x.CardinalProperty(window, "WM_NORMAL_HINTS");
  ASSERT_GE(hints.size(), 9u);
  EXPECT_EQ((std::vector<long>(hints.begin() + 5, hints.begin() + 9)),
            (std::vector<long>{364, 402, 364, 402}));
  // A title and a thin border; moving the only function, so no close, minimise or maximise.
  EXPECT_EQ(x.CardinalProperty(window, "_MOTIF_WM_HINTS"), (std::vector<long>{3, 4, 10, 0, 0}));
}

TEST_F(RealWindow, ShowsTheStoredFramesOneAfterAnotherInOrder) {
  const unsigned long window = x.WaitForWindow(kCaption, 20s);
  ASSERT_NE(window, 0u) << "no window; the program said: " << program.StandardError();

  // Entry 0 is on screen only while the other frames load, a few milliseconds, so the first
  // frame seen is the first or the second; from there each comes in order.
  std::vector<int> seen;
  Capture shown = x.Grab(window, 2, 2, 360, 400);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (seen.size() < 3 && std::chrono::steady_clock::now() < deadline) {
    if (const int number = testing_support::FrameNumber(shown)) {
      if (seen.empty() || seen.back() != number) seen.push_back(number);
    }
    shown = x.WaitForChange(window, shown, 2s);
  }
  ASSERT_EQ(seen.size(), 3u) << "fewer than three stored frames appeared";
  EXPECT_TRUE(seen == (std::vector<int>{1, 2, 3}) || seen == (std::vector<int>{2, 3, 4}))
      << "frames seen: " << seen[0] << ", " << seen[1] << ", " << seen[2];
  EXPECT_TRUE(program.running());
}

}  // namespace

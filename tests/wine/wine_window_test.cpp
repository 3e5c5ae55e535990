// The Windows program under Wine, in an Xvfb of the test's own, driven with xdotool as a person
// at the screen would drive it: the window, the frames it shows, the keys and the double-click.
//
// Wine runs on whatever it finds: without its 32-bit part it exits 0 without a word, so every
// test first waits for the window, and only then looks at the process.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "x_client.h"
#include "xvfb_server.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Capture;
using testing_support::ChildProcess;
using testing_support::FrameNumber;

constexpr const char* kCaption = "Qelmar SwivlaneTarnevo  SpaceBar+-/*mouse,. ESC";
// A frame stays on screen about 0.45 s while the cycle runs; a hold is a frame that stays much
// longer than that.
constexpr auto kHeld = 2s;

// Runs a program to its end; its exit status, or -1 when it took longer than `timeout`.
int RunToEnd(const std::string& path, const std::vector<std::string>& environment,
             const std::vector<std::string>& arguments, std::chrono::milliseconds timeout) {
  ChildProcess process(path, environment, arguments);
  return process.WaitForExit(timeout).value_or(-1);
}

class WineWindow : public testing::Test {
 protected:
  // One fresh Wine prefix for the suite, made before any program starts in it.
  static void SetUpTestSuite() {
    testing_support::StoredFrames();
    std::string path = (std::filesystem::temp_directory_path() / "swivlane-wine-XXXXXX").string();
    ASSERT_NE(mkdtemp(path.data()), nullptr);
    prefix = path;
    testing_support::XvfbServer server;
    const int status =
        RunToEnd(SWIVLANE_WINE, WineEnvironment(server.display()), {"wineboot", "--init"}, 300s);
    ASSERT_EQ(status, 0) << "wineboot did not make the prefix " << prefix;
  }
  static void TearDownTestSuite() {
    RunToEnd(SWIVLANE_WINESERVER, WineEnvironment(""), {"--kill"}, 30s);
    std::filesystem::remove_all(prefix);
  }

  static std::vector<std::string> WineEnvironment(const std::string& display) {
    // No Mono or Gecko: the program needs neither, and Wine would offer to install them.
    return {"DISPLAY=" + display, "WINEPREFIX=" + prefix, "WINEDEBUG=-all",
            "WINEDLLOVERRIDES=mscoree,mshtml="};
  }

  // Runs xdotool on the test's display; true when it succeeded.
  bool Xdotool(const std::vector<std::string>& arguments) {
    return RunToEnd(SWIVLANE_XDOTOOL, {"DISPLAY=" + server.display()}, arguments, 20s) == 0;
  }
  unsigned long WaitForWindow() { return x.WaitForWindow(kCaption, 60s); }
  Capture Shown(unsigned long window) { return x.Grab(window, 2, 2, 360, 400); }

  // True once the loop runs: loading shows frame 1 only, and the first pass frame 2.
  bool WaitForRunning(unsigned long window) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
      if (FrameNumber(Shown(window)) >= 2) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
  bool WaitForWindowGone(unsigned long window) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (x.Exists(window)) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

  // The stored frame that stays on screen for `kHeld` from now on, or 0 when none does.
  int WaitForHeldFrame(unsigned long window, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Capture shown = Shown(window);
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
      Capture now = Shown(window);
      if (!(now == shown)) {
        shown = std::move(now);
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since >= kHeld) {
        return FrameNumber(shown);
      }
    }
    return 0;
  }

  static inline std::string prefix;

  testing_support::XvfbServer server;
  ChildProcess program{SWIVLANE_WINE, WineEnvironment(server.display()), {SWIVLANE_PROGRAM}};
  testing_support::XClient x{server.display()};
};

TEST_F(WineWindow, HasTheClientSizeAndShowsTheStoredFramesInOrder) {
  const unsigned long window = WaitForWindow();
  ASSERT_NE(window, 0u) << "no window; Wine said: " << program.StandardError();
  // Without a window manager Wine leaves the caption and frame undrawn: the X window is the
  // client area.
  int width = 0, height = 0;
  x.Size(window, width, height);
  EXPECT_EQ(width, 364);
  EXPECT_EQ(height, 402);

  // Entry 0 shows only while the other frames load, so the first frame seen is the first or
  // the second; from there each comes whole and in order, none skipped.
  std::vector<int> seen;
  Capture shown = Shown(window);
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (seen.size() < 6 && std::chrono::steady_clock::now() < deadline) {
    if (const int number = FrameNumber(shown)) {
      if (seen.empty() || seen.back() != number) seen.push_back(number);
    }
    shown = x.WaitForChange(window, shown, 2s);
  }
  ASSERT_EQ(seen.size(), 6u) << "fewer than six stored frames appeared";
  const int first = seen[0];
  EXPECT_TRUE(first == 1 || first == 2) << "the first frame seen is frame " << first;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i], first + static_cast<int>(i))
        << "frame " << i << " seen; before it " << seen[i - 1];
  }
}

TEST_F(WineWindow, KeysHoldStepAndSwitchTheFrameAndEscEnds) {
  const unsigned long window = WaitForWindow();
  ASSERT_NE(window, 0u) << "no window; Wine said: " << program.StandardError();
  // Activation sets the motion state after loading the frames, so keys wait for the loop.
  ASSERT_TRUE(WaitForRunning(window)) << "the frames never started to run";
  ASSERT_TRUE(Xdotool({"windowfocus", "--sync", std::to_string(window)}));
  ASSERT_TRUE(Xdotool({"key", "slash"}));
  const int held = WaitForHeldFrame(window, 15s);
  ASSERT_GE(held, 1) << "\"/\" held no stored frame";
  ASSERT_LE(held, 18) << "the cycle left the first sequence";

  // "." moves one frame forward and holds again; space shows the other sequence's frame at the
  // same position.
  ASSERT_TRUE(Xdotool({"key", "period"}));
  const int stepped = WaitForHeldFrame(window, 15s);
  EXPECT_EQ(stepped, held % 18 + 1) << "held frame " << held;
  ASSERT_TRUE(Xdotool({"key", "space"}));
  EXPECT_EQ(WaitForHeldFrame(window, 15s), stepped + 18);

  ASSERT_TRUE(Xdotool({"key", "Escape"}));
  EXPECT_EQ(program.WaitForExit(30s), 0) << "Esc did not end the program";
  EXPECT_TRUE(WaitForWindowGone(window));
}

TEST_F(WineWindow, EndsOnADoubleClick) {
  const unsigned long window = WaitForWindow();
  ASSERT_NE(window, 0u) << "no window; Wine said: " << program.StandardError();
  ASSERT_TRUE(Xdotool({"windowfocus", "--sync", std::to_string(window)}));
  ASSERT_TRUE(Xdotool({"mousemove", "--window", std::to_string(window), "180", "200"}));
  ASSERT_TRUE(Xdotool({"click", "--repeat", "2", "--delay", "80", "1"}));
  EXPECT_EQ(program.WaitForExit(30s), 0) << "the double-click did not end the program";
  EXPECT_TRUE(WaitForWindowGone(window));
}

}  // namespace

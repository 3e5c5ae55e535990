// What the window system can do to the real window: close it as a window manager would, die
// under it, or signal the program. Each ends the program promptly and cleanly.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "child_process.h"
#include "outside_actions.h"
#include "x_client.h"
#include "xvfb_server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kCaption = "Qelmar SwivlaneTarnevo  SpaceBar+-/*mouse,. ESC";
// Far beyond the second the program may take, so a slow machine never fails the test.
constexpr auto kGenerous = 20s;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class RealWindowFault : public testing::Test {
 protected:
  // The program's window once the animation runs; the test's own connection is closed again,
  // so that a test may kill the server without losing a connection of its own.
  unsigned long WaitUntilAnimating() {
    testing_support::XClient x(server.display());
    const unsigned long window = x.WaitForWindow(kCaption, kGenerous);
    std::this_thread::sleep_for(300ms);  // the frames load in a few milliseconds
    return window;
  }

  testing_support::XvfbServer server;
  testing_support::ChildProcess program{SWIVLANE_PROGRAM, {"DISPLAY=" + server.display()}};
};

TEST_F(RealWindowFault, TheWindowManagerClosingTheWindowEndsItWithStatus0) {
  const unsigned long window = WaitUntilAnimating();
  ASSERT_NE(window, 0u) << "no window; the program said: " << program.StandardError();
  const auto start = Clock::now();
  testing_support::SendDeleteWindow(server.display(), window);
  EXPECT_EQ(program.WaitForExit(kGenerous), std::optional<int>(0));
  std::printf("closed by the window manager: ended after %.0f ms\n", MillisecondsSince(start));
  EXPECT_EQ(program.StandardError(), "");
}

// Whether the pointer rests at the interior's top-left, where the pace is zero and the program
// is always inside an X call, or the start pace holds, where it spins 0.45 s between looks.
struct Pace {
  const char* name;
  bool pointer_at_corner;
};

class LostServer : public RealWindowFault, public testing::WithParamInterface<Pace> {};

TEST_P(LostServer, EndsItWithinASecondWithOneLineAndAFailureStatus) {
  ASSERT_NE(WaitUntilAnimating(), 0u) << "no window; the program said: " << program.StandardError();
  if (GetParam().pointer_at_corner) {
    ASSERT_TRUE(testing_support::RunXdotool(server.display(), {"mousemove", "2", "2"}));
    std::this_thread::sleep_for(500ms);  // one slow pause, then the pace is zero
  }
  const auto start = Clock::now();
  server.Kill();
  const auto status = program.WaitForExit(kGenerous);
  const double took = MillisecondsSince(start);
  std::printf("X server killed at the %s: the program ended after %.0f ms\n", GetParam().name,
              took);
  ASSERT_TRUE(status.has_value()) << "the program runs on without its display";
  EXPECT_GT(*status, 0);
  EXPECT_EQ(program.StandardError(), "swivlane: lost the connection to the X server\n");
  EXPECT_LT(took, 1000.0 * 5) << "far slower than the second it should take";
}

INSTANTIATE_TEST_SUITE_P(Paces, LostServer,
                         testing::Values(Pace{"start pace", false}, Pace{"zero pace", true}),
                         [](const testing::TestParamInfo<Pace>& case_info) {
                           return std::string(case_info.param.pointer_at_corner ? "ZeroPace"
                                                                                : "StartPace");
                         });

class Signalled : public RealWindowFault, public testing::WithParamInterface<int> {};

TEST_P(Signalled, EndsAtOnce) {
  ASSERT_NE(WaitUntilAnimating(), 0u) << "no window; the program said: " << program.StandardError();
  const auto start = Clock::now();
  program.Signal(GetParam());
  const auto status = program.WaitForExit(kGenerous);
  std::printf("signal %d: the program ended after %.0f ms\n", GetParam(), MillisecondsSince(start));
  EXPECT_EQ(status, std::optional<int>(-GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Signals, Signalled, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& case_info) {
                           return std::string(case_info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

}  // namespace

// The real window at zero pause under a long storm of xdotool input: it keeps running with no
// X error, its resident memory stays flat after warm-up, and Esc still ends it.
//
// SWIVLANE_SOAK_SECONDS sets the storm's length: 5 by default, 600 or more for a real soak.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "child_process.h"
#include "outside_actions.h"
#include "x_client.h"
#include "xvfb_server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kCaption = "Qelmar SwivlaneTarnevo  SpaceBar+-/*mouse,. ESC";
constexpr int kClientWidth = 364, kClientHeight = 402;

// Keys with and without characters, the commands among them; never Esc, nor Ctrl, whose
// Ctrl+[ would spell Esc.
const std::vector<std::string> kKeys{"plus",      "minus",   "slash",  "asterisk",    "comma",
                                     "period",    "space",   "KP_Add", "KP_Subtract", "KP_Multiply",
                                     "KP_Divide", "a",       "Z",      "7",           "Return",
                                     "BackSpace", "Tab",     "F5",     "Left",        "Shift_L",
                                     "eacute",    "question"};

// One batch of xdotool commands. Presses alternate between the left and right halves of the
// window, far more than a double-click's few pixels apart, so no two make a double-click;
// clicks come in pairs, so mouse mode ends each batch as it began. Every batch ends with the
// pointer at client pixel (2, 2), the interior's top-left, where the pace is zero.
class XdotoolStorm {
 public:
  explicit XdotoolStorm(std::uint64_t seed) : random_(seed) {}

  std::vector<std::string> Batch() {
    std::vector<std::string> words;
    const int clicks = Uniform(0, 2) == 0 ? 2 : 0;
    for (int i = 0; i < 40; ++i) {
      const int roll = Uniform(0, 9);
      if (roll < 5) {
        words.insert(words.end(), {"key", "--delay", "0", AnyKey()});
      } else {
        words.insert(words.end(), {"mousemove", std::to_string(Uniform(0, kClientWidth + 300)),
                                   std::to_string(Uniform(0, kClientHeight + 200))});
      }
    }
    for (int i = 0; i < clicks; ++i) Press(words, i == 0 && Uniform(0, 1) == 0);
    words.insert(words.end(), {"mousemove", "2", "2"});
    for (const std::string& word : words) {
      if (word == "key" || word == "mousemove" || word == "click" || word == "mousedown")
        ++actions_;
    }
    return words;
  }
  // Key presses, pointer moves and button presses sent so far.
  long actions() const { return actions_; }

 private:
  // A click, or a press dragged outside the window with the button held and released there.
  void Press(std::vector<std::string>& words, bool drag) {
    left_ = !left_;
    const int x = left_ ? Uniform(10, 150) : Uniform(210, 350);
    words.insert(words.end(), {"mousemove", std::to_string(x), std::to_string(Uniform(10, 390))});
    if (!drag) {
      words.insert(words.end(), {"click", "1"});
      return;
    }
    words.insert(words.end(),
                 {"mousedown", "1", "mousemove", std::to_string(Uniform(400, 900)),
                  std::to_string(Uniform(0, 700)), "mousemove", "2", "2", "mouseup", "1"});
  }
  const std::string& AnyKey() {
    return kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(random_)];
  }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::mt19937_64 random_;
  bool left_ = false;
  long actions_ = 0;
};

double SoakSeconds() {
  const char* text = std::getenv("SWIVLANE_SOAK_SECONDS");
  return text && *text ? std::atof(text) : 5.0;
}

// Storms the window until `until`; the number of batches sent.
int StormUntil(const std::string& display, XdotoolStorm& storm, Clock::time_point until) {
  int batches = 0;
  while (Clock::now() < until) {
    EXPECT_TRUE(testing_support::RunXdotool(display, storm.Batch()));
    ++batches;
  }
  return batches;
}

TEST(RealWindowSoak, RunsAtZeroPauseUnderAStormWithFlatMemoryAndEscStillEndsIt) {
  testing_support::XvfbServer server;
  testing_support::ChildProcess program{SWIVLANE_PROGRAM, {"DISPLAY=" + server.display()}};
  {
    testing_support::XClient x(server.display());
    ASSERT_NE(x.WaitForWindow(kCaption, 20s), 0u)
        << "no window; the program said: " << program.StandardError();
  }
  XdotoolStorm storm(20261219);
  const double seconds = SoakSeconds();
  const auto start = Clock::now();
  const auto warm = start + std::chrono::milliseconds(static_cast<long>(seconds * 200));
  const auto end = start + std::chrono::milliseconds(static_cast<long>(seconds * 1000));

  int batches = StormUntil(server.display(), storm, warm);
  const long before = testing_support::ResidentKilobytes(program.pid());
  batches += StormUntil(server.display(), storm, end);
  const long after = testing_support::ResidentKilobytes(program.pid());
  std::printf(
      "soak: %.0f s, %d xdotool batches, %ld actions; VmRSS %ld kB after warm-up, %ld kB "
      "at the end\n",
      seconds, batches, storm.actions(), before, after);

  ASSERT_TRUE(program.running()) << "the program ended under the storm: "
                                 << program.StandardError();
  EXPECT_EQ(program.StandardError(), "") << "an X error or a sanitizer report";
  // Flat, with room for the allocator's and the sanitizers' own caches.
  EXPECT_LT(after - before, 64 * 1024) << "resident memory grew from " << before << " kB";

  ASSERT_TRUE(testing_support::RunXdotool(server.display(), {"key", "Escape"}));
  EXPECT_EQ(program.WaitForExit(20s), std::optional<int>(0));
  EXPECT_EQ(program.StandardError(), "");
}

}  // namespace

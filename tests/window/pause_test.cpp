/*
 * Checks the pause that each pass makes between showing a frame and processing events. One test
 * sets k during an event processing and reads the recorded iteration counts of the pauses that
 * follow; the other checks the order of show, pause and poll.
 */
#include <gtest/gtest.h>

#include "scripted_program.h"

namespace {

using rt::Value;
using testing_support::ScriptedProgram;

struct PauseCase {
  Value k;
  std::uint64_t iterations;
};

class PauseCount : public testing::TestWithParam<PauseCase> {};

TEST_P(PauseCount, CountsFromZeroToK) {
  const PauseCase& c = GetParam();
  ScriptedProgram program;
  const int set_at = ScriptedProgram::AfterPass(2);
  program.on_call = [&](int call, Form1& form) {
    if (call == set_at) Form1Access::k(form) = c.k;
  };
  program.EndAt(set_at + 2);
  ASSERT_EQ(program.Run(), 0);
  const auto pauses = program.backend.Pauses();
  // Passes 1 to 4. k is set after the second pause, so index 2 is the first that it governs.
  ASSERT_EQ(pauses.size(), 4u);
  EXPECT_EQ(pauses[0], 1000001u) << "the start count";
  // A k set during one pause's events governs the next pause, and stays.
  EXPECT_EQ(pauses[2], c.iterations) << "k = " << c.k.Describe();
  EXPECT_EQ(pauses[3], c.iterations) << "k = " << c.k.Describe();
}

// Counting from 0 includes the end value: 16.0 and 16.7 both give 17 iterations, 0 gives one and a
// negative k none.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseCount,
    testing::Values(PauseCase{Value::Single(0.0f), 1}, PauseCase{Value::Long(-3), 0},
                    PauseCase{Value::Single(-0.5f), 0}, PauseCase{Value::Single(16.7f), 17},
                    PauseCase{Value::Single(16.0f), 17}, PauseCase{Value::Long(80000), 80001},
                    PauseCase{Value::Single(16278.03f), 16279},
                    PauseCase{Value::Long(2147483647), 2147483648u}));

TEST(Pause, ProcessesEventsOnceAfterEveryCount) {
  ScriptedProgram program;
  program.EndAt(ScriptedProgram::AfterPass(3));
  ASSERT_EQ(program.Run(), 0);
  using Kind = rt::ScriptedBackend::Step::Kind;
  std::vector<Kind> after_loading;
  const auto& steps = program.backend.steps();
  // Skips the 36 loading steps: one show and 35 polls.
  for (std::size_t i = 36; i < steps.size(); ++i) after_loading.push_back(steps[i].kind);
  EXPECT_EQ(after_loading,
            (std::vector<Kind>{Kind::kShow, Kind::kPause, Kind::kPoll, Kind::kShow, Kind::kPause,
                               Kind::kPoll, Kind::kShow, Kind::kPause, Kind::kPoll}));
}

}  // namespace

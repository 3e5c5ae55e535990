// The animation loop: how each request moves the frame position, and what each pass shows.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "scripted_program.h"

namespace {

using rt::Int;
using rt::Value;
using testing_support::ScriptedProgram;

// Must stay above the State constants, which copy it while the file's globals are initialised in
// order of definition.
const Value kEmpty;

constexpr int kSetUpCall = ScriptedProgram::AfterPass(3);

// Runs the program and, at the end of pass 3, puts the loop into the given state.
struct LoopRun {
  ScriptedProgram program;
  std::vector<int> shown_after_setup;

  // The values are written during the event processing that ends pass 3, so pass 4 is the first to
  // act on them. The lambda captures copies, and an hl that is not given keeps the program's own
  // value.
  LoopRun(Value l, Value n, Value m, Value mm, int passes_after, std::optional<Value> hl = {}) {
    program.on_call = [=](int call, Form1& form) {
      if (call != kSetUpCall) return;
      Form1Access::l(form) = l;
      Form1Access::n(form) = n;
      Form1Access::m(form) = m;
      Form1Access::mm(form) = mm;
      if (hl) Form1Access::hl(form) = *hl;
    };
    program.EndAt(kSetUpCall + passes_after);
    EXPECT_EQ(program.Run(), 0);
    const auto shown = program.ShownEntries();
    // Entry 0 at activation, then one picture per pass.
    shown_after_setup.assign(shown.begin() + 4, shown.end());
  }
};

struct State {
  const char* name;
  Value n, m, mm;
};
// All three running states have n at 1 and differ only in m and mm, so a check of n alone could
// not tell them apart.
const State kInitialRun{"initial run", Int(1), kEmpty, kEmpty};
const State kForward{"running forward", Int(1), Int(0), Int(1)};
const State kBackward{"running backward", Int(1), Int(1), Int(0)};
const State kHolding{"holding", Int(0), Int(0), Int(0)};

struct RequestCase {
  State before;
  std::int16_t request;
  int shown;  // the position the applying pass shows, from position 5
  State after;
};

class LoopRequest : public testing::TestWithParam<RequestCase> {};

TEST_P(LoopRequest, MovesAndLeavesTheStateOfTheTable) {
  const RequestCase& c = GetParam();
  // The request is written to n, as a key would do it, so the n of the state before plays no part
  // in the run.
  LoopRun run(Int(5), Int(c.request), c.before.m, c.before.mm, 1);
  ASSERT_EQ(run.shown_after_setup.size(), 1u);
  EXPECT_EQ(run.shown_after_setup[0], c.shown) << c.before.name << ", request " << c.request;
  const auto& after = run.program.StateAt(kSetUpCall + 1);
  EXPECT_TRUE(after.n.SameAs(c.after.n) && after.m.SameAs(c.after.m) && after.mm.SameAs(c.after.mm))
      << c.before.name << ", request " << c.request << ": expected " << c.after.name << ", got n "
      << after.n.Describe() << " m " << after.m.Describe() << " mm " << after.mm.Describe();
  EXPECT_EQ(after.l.type(), Value::Type::kInteger);
}

// A run request moves two positions from any state: 5 goes to 3 or 7. A stop request moves one
// position from the initial run or from holding, but keeps 5 when the cycle is running forward or
// backward. The state afterwards depends on the request alone.
INSTANTIATE_TEST_SUITE_P(
    StateByRequest, LoopRequest,
    testing::Values(
        RequestCase{kInitialRun, -1, 3, kBackward}, RequestCase{kForward, -1, 3, kBackward},
        RequestCase{kBackward, -1, 3, kBackward}, RequestCase{kHolding, -1, 3, kBackward},
        RequestCase{kInitialRun, 3, 7, kForward}, RequestCase{kForward, 3, 7, kForward},
        RequestCase{kBackward, 3, 7, kForward}, RequestCase{kHolding, 3, 7, kForward},
        RequestCase{kInitialRun, -2, 4, kHolding}, RequestCase{kForward, -2, 5, kHolding},
        RequestCase{kBackward, -2, 5, kHolding}, RequestCase{kHolding, -2, 4, kHolding},
        RequestCase{kInitialRun, 2, 6, kHolding}, RequestCase{kForward, 2, 5, kHolding},
        RequestCase{kBackward, 2, 5, kHolding}, RequestCase{kHolding, 2, 6, kHolding}));

TEST(Loop, FirstPassesShowTheFirstSequenceInOrderAndWrap) {
  ScriptedProgram program;
  program.EndAt(ScriptedProgram::AfterPass(20));
  ASSERT_EQ(program.Run(), 0);
  std::vector<int> expected{0};
  // Pass 17 shows 17, pass 18 wraps to 0 and pass 20 shows 2.
  for (int pass = 1; pass <= 20; ++pass) expected.push_back(pass % 18);
  EXPECT_EQ(program.ShownEntries(), expected);
}

TEST(Loop, RunsOnInTheDirectionOfTheLastRequest) {
  EXPECT_EQ(LoopRun(Int(5), Int(-1), kEmpty, kEmpty, 6).shown_after_setup,
            (std::vector<int>{3, 2, 1, 0, 17, 16}));
  // The request overrides the backward state: 16 plus two wraps to 0, and the cycle runs on
  // forward.
  EXPECT_EQ(LoopRun(Int(16), Int(3), Int(1), Int(0), 3).shown_after_setup,
            (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(LoopRun(Int(0), Int(1), Int(1), Int(0), 2).shown_after_setup,
            (std::vector<int>{17, 16}));
}

TEST(Loop, StopRequestsAtTheEndsOfTheCycleWrap) {
  EXPECT_EQ(LoopRun(Int(17), Int(2), Int(0), Int(0), 1).shown_after_setup, (std::vector<int>{0}));
  // Running forward, the stop only holds at 17; the line above, already holding, steps on and
  // wraps to 0.
  EXPECT_EQ(LoopRun(Int(17), Int(2), Int(0), Int(1), 1).shown_after_setup, (std::vector<int>{17}));
  EXPECT_EQ(LoopRun(Int(0), Int(-2), kEmpty, kEmpty, 1).shown_after_setup, (std::vector<int>{17}));
}

TEST(Loop, HoldingShowsTheSameFrameEveryPass) {
  LoopRun run(Int(9), Int(0), Int(0), Int(0), 3);
  EXPECT_EQ(run.shown_after_setup, (std::vector<int>{9, 9, 9}));
  // Three passes before the set-up and three after it: a pass that holds still pauses.
  EXPECT_EQ(run.program.backend.Pauses().size(), 3u + 3u);
}

// With n, m and mm all empty the position stays at 4. The stop request then moves it one on, as in
// the initial run, and holds at 5.
TEST(Loop, EmptyMotionStateHoldsUntilAStopRequestMovesIt) {
  LoopRun run(Int(4), kEmpty, kEmpty, kEmpty, 2);
  EXPECT_EQ(run.shown_after_setup, (std::vector<int>{4, 4}));
  EXPECT_EQ(LoopRun(Int(4), Int(2), kEmpty, kEmpty, 2).shown_after_setup, (std::vector<int>{5, 5}));
}

// The position still wraps within 18: 16 goes to 17, 0 and 1, shown as entries 35, 18 and 19.
TEST(Loop, TheSecondSequenceShowsTheSamePositionsInEntries18To35) {
  LoopRun run(Int(16), Int(1), kEmpty, kEmpty, 3, Int(1));
  EXPECT_EQ(run.shown_after_setup, (std::vector<int>{35, 18, 19}));
}

// With hl at 0 or 1 the passes use entries 0 to 17 or 18 to 35; 2 leads to none of the 36. Pass 4
// then fails before its event processing, which is why the poll count stays at the set-up call.
TEST(Loop, AFrameIndexOutOfRangeIsASubscriptError) {
  ScriptedProgram program;
  program.on_call = [](int call, Form1& form) {
    if (call == kSetUpCall) Form1Access::hl(form) = Int(2);  // no input sets this
  };
  program.EndAt(kSetUpCall + 5);
  EXPECT_EQ(program.Run(), 1);
  EXPECT_EQ(program.backend.polls(), kSetUpCall) << "a pass ran after the error";
  ASSERT_EQ(program.backend.errors().size(), 1u);
  // Finding the text with rfind at position 0 tests that the message starts with it; more may
  // follow.
  EXPECT_EQ(program.backend.errors()[0].rfind("Run-time error '9': Subscript out of range", 0), 0u)
      << program.backend.errors()[0];
}

}  // namespace

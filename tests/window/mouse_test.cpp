// Pointer moves: the pace from the pointer, and stepping frame by frame in mouse mode.
#include <gtest/gtest.h>

#include <limits>

#include "scripted_program.h"

namespace {

using rt::Int;
using rt::Value;
using testing_support::ScriptedProgram;
using Type = Value::Type;

constexpr int kMovedAt = ScriptedProgram::AfterPass(2);

// The state after moves to interior pixels at one event processing.
Form1Access::State AfterMoves(std::vector<std::pair<int, int>> pixels, int buttons = 0) {
  ScriptedProgram program;
  for (auto [column, row] : pixels) program.Move(kMovedAt, column, row, buttons);
  program.EndAt(kMovedAt + 1);
  EXPECT_EQ(program.Run(), 0);
  return program.StateAt(kMovedAt + 1);
}

struct PaceCase {
  const char* where;
  int column, row, buttons;
  double low, high;  // k lies in [low, high]
};

class PointerPace : public testing::TestWithParam<PaceCase> {};

TEST_P(PointerPace, IsXTimes70TimesYAsASingle) {
  const PaceCase& c = GetParam();
  const auto state = AfterMoves({{c.column, c.row}}, c.buttons);
  ASSERT_EQ(state.k.type(), Type::kSingle) << c.where;
  EXPECT_GE(state.k.ToDouble(), c.low) << c.where;
  EXPECT_LE(state.k.ToDouble(), c.high) << c.where;
  EXPECT_TRUE(state.n.SameAs(Int(1))) << "a move outside mouse mode changed n";
  EXPECT_TRUE(state.yyy.empty()) << "a move outside mouse mode changed yyy";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerPace,
    testing::Values(PaceCase{"top row", 200, 0, 0, 0, 0}, PaceCase{"left column", 0, 300, 0, 0, 0},
                    PaceCase{"bottom right of the visible part", 359, 399, 0, 16100, 16278.03},
                    PaceCase{"middle", 180, 200, 0, 7.44138 * 70 * 7.8125 * 0.9999,
                             7.44138 * 70 * 7.8125 * 1.0001},
                    PaceCase{"dragged out to the left", -10, 200, 1, -1e9, -1e-3},
                    PaceCase{"dragged out above", 100, -5, 1, -1e9, -1e-3},
                    PaceCase{"dragged out above and left", -10, -5, 1, 1e-3, 1e9},
                    PaceCase{"dragged out below right", 800, 900, 1, 16278.03, 1e9}));

TEST(PointerPace, TheExactProductIsRoundedOnce) {
  const auto state = AfterMoves({{359, 399}});
  const double x = static_cast<float>(359 * double{14.8827696f} / 360);
  const double y = 399 * 0.0390625;
  EXPECT_EQ(state.k.ToDouble(), double{static_cast<float>(x * 70.0 * y)});
}

TEST(PointerPace, ANextPauseCountsOnceAtTheTopEdge) {
  ScriptedProgram program;
  program.Move(kMovedAt, 100, 0);
  program.EndAt(kMovedAt + 2);
  ASSERT_EQ(program.Run(), 0);
  const auto pauses = program.backend.Pauses();
  EXPECT_EQ(pauses.back(), 1u);
}

// Holding at position 2 in mouse mode, the moves at one event processing: the state after the
// pass that applies their request, and how far that pass moved.
std::pair<Form1Access::State, int> StepAfterMoves(std::vector<std::pair<int, int>> pixels,
                                                  int buttons = 0) {
  ScriptedProgram program;
  program.Key(kMovedAt - 2, '.');
  program.Click(kMovedAt - 1);
  for (auto [column, row] : pixels) program.Move(kMovedAt, column, row, buttons);
  program.EndAt(kMovedAt + 1);
  EXPECT_EQ(program.Run(), 0);
  const auto shown = program.ShownEntries();
  return {program.StateAt(kMovedAt + 1), shown.back() - shown[shown.size() - 2]};
}

TEST(MouseModeMove, StepsByTheDirectionOfThePointer) {
  // The first move in mouse mode compares with 0: forward.
  const auto [state, step] = StepAfterMoves({{50, 10}});
  EXPECT_EQ(step, 1);
  EXPECT_TRUE(state.n.SameAs(Int(0))) << "the request leaves the cycle holding";
  EXPECT_TRUE(state.k.SameAs(Value::Long(80000))) << state.k.Describe();
  EXPECT_TRUE(state.yyy.SameAs(Value::Single(10 * 0.0390625f))) << state.yyy.Describe();
  // Sideways is forward; up is back; the last move of one event processing decides.
  EXPECT_EQ(StepAfterMoves({{50, 10}, {90, 10}}).second, 1);
  EXPECT_EQ(StepAfterMoves({{50, 10}, {50, 9}}).second, -1);
  EXPECT_EQ(StepAfterMoves({{50, 10}, {50, 9}, {50, 9}}).second, 1);
  // The first move, above the interior with a button held, is back.
  EXPECT_EQ(StepAfterMoves({{50, -1}}, 1).second, -1);
}

TEST(MouseModeMove, FollowsThePointerOneFramePerPass) {
  ScriptedProgram program;
  program.Key(kMovedAt - 1, '.');  // the next pass steps to position 2 and holds
  program.Click(kMovedAt);
  const int rows[] = {100, 101, 101, 70};  // down, sideways, then up
  for (int i = 0; i < 4; ++i) program.Move(kMovedAt + i, 100 + i, rows[i]);
  program.EndAt(kMovedAt + 6);
  ASSERT_EQ(program.Run(), 0);
  const auto shown = program.ShownEntries();
  EXPECT_EQ((std::vector<int>(shown.end() - 7, shown.end())),
            (std::vector<int>{2, 3, 4, 5, 4, 4, 4}));
  EXPECT_TRUE(program.StateAt(kMovedAt + 6).k.SameAs(Value::Long(80000)));
}

TEST(PointerPace, AProductBeyondTheSingleRangeIsARunTimeErrorAndLeavesKAlone) {
  ScriptedProgram program;
  Value k_after;
  program.on_call = [&](int call, Form1& form) {
    if (call != kMovedAt) return;
    std::int16_t button = 0, shift = 0;
    float x = 1e30f, y = 1e30f;  // no screen reaches this: the platform's coordinates are bounded
    try {
      form.HandleMouseMove(button, shift, x, y);
    } catch (...) {
      k_after = Form1Access::Take(form).k;
      throw;
    }
  };
  program.EndAt(kMovedAt + 3);
  EXPECT_EQ(program.Run(), 1);
  EXPECT_TRUE(k_after.SameAs(Value::Long(1000000))) << k_after.Describe();
  EXPECT_EQ(program.backend.polls(), kMovedAt) << "a pass ran after the error";
  ASSERT_EQ(program.backend.errors().size(), 1u);
  EXPECT_EQ(program.backend.errors()[0].rfind("Run-time error '6': Overflow", 0), 0u)
      << program.backend.errors()[0];
}

TEST(PointerPace, NonFiniteCoordinatesAreRunTimeErrorsToo) {
  for (float x :
       {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    ScriptedProgram program;
    program.on_call = [&](int call, Form1& form) {
      std::int16_t button = 0, shift = 0;
      float y = 0.0f;
      if (call == kMovedAt) form.HandleMouseMove(button, shift, x, y);
    };
    program.EndAt(kMovedAt + 3);
    EXPECT_EQ(program.Run(), 1) << "x = " << x;
  }
}

}  // namespace

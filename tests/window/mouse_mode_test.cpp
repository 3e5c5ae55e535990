// Clicks switch mouse mode, saving and putting back the motion state; a double-click ends.
#include <gtest/gtest.h>

#include "scripted_program.h"

namespace {

using rt::Int;
using rt::Value;
using testing_support::ScriptedProgram;

const Value kEmpty;

bool Same(const Value& a, const Value& b) {
  return a.SameAs(b);
}

constexpr int kClickAt = ScriptedProgram::AfterPass(2);

TEST(MouseMode, AClickSavesTheMotionStateAndTheNextPutsItBack) {
  ScriptedProgram program;
  program.Key(kClickAt - 1, '-');  // running backward: n 1, m 1, mm 0 once applied
  program.Click(kClickAt);
  program.Key(kClickAt + 1, '.');  // holding, meanwhile
  program.Click(kClickAt + 3);
  program.EndAt(kClickAt + 5);
  ASSERT_EQ(program.Run(), 0);

  const auto& on = program.StateAt(kClickAt + 1);
  EXPECT_TRUE(Same(on.nm, Int(1))) << on.nm.Describe();
  EXPECT_TRUE(Same(on.n1, Int(1)) && Same(on.m1, Int(1)) && Same(on.mm1, Int(0)));
  const auto& held = program.StateAt(kClickAt + 3);
  EXPECT_TRUE(Same(held.n, Int(0)) && Same(held.m, Int(0)));
  const auto& off = program.StateAt(kClickAt + 4);
  EXPECT_TRUE(Same(off.nm, Int(0))) << off.nm.Describe();
  EXPECT_TRUE(Same(off.n, Int(1)) && Same(off.m, Int(1)) && Same(off.mm, Int(0)))
      << "running backward again: n " << off.n.Describe() << " m " << off.m.Describe();
  const auto shown = program.ShownEntries();
  // Running back in mouse mode, held by the key, then back again after the switch-off.
  EXPECT_EQ((std::vector<int>(shown.end() - 5, shown.end())),
            (std::vector<int>{16, 16, 16, 15, 14}));
}

TEST(MouseMode, EmptyValuesSavedBeforeTheFirstPassComeBackEmpty) {
  ScriptedProgram program;
  program.Click(3);  // during the loading: n, m and mm are still empty
  program.Click(kClickAt);
  program.EndAt(kClickAt + 3);
  ASSERT_EQ(program.Run(), 0);
  const auto& start = program.StateAt(ScriptedProgram::AfterPass(1));
  EXPECT_TRUE(Same(start.nm, Int(1)));
  EXPECT_TRUE(start.n1.empty() && start.m1.empty() && start.mm1.empty());
  const auto& off = program.StateAt(kClickAt + 1);
  EXPECT_TRUE(off.n.empty() && off.m.empty() && off.mm.empty());
  const auto shown = program.ShownEntries();
  EXPECT_EQ((std::vector<int>(shown.end() - 3, shown.end())), (std::vector<int>{2, 2, 2}))
      << "an empty motion state holds";
}

TEST(MouseMode, AfterARunKeyTheFirstMoveOnlyStopsAndLaterMovesStep) {
  ScriptedProgram program;
  program.Key(kClickAt - 1, '+');  // position 1: the next pass shows 3, running forward
  program.Click(kClickAt);
  for (int i = 0; i < 3; ++i) program.Move(kClickAt + i, 10, 10 + i);
  program.Click(kClickAt + 4);  // off: running forward again, at mouse mode's pace
  program.EndAt(kClickAt + 6);
  ASSERT_EQ(program.Run(), 0);
  const auto shown = program.ShownEntries();
  EXPECT_EQ((std::vector<int>(shown.end() - 7, shown.end())),
            (std::vector<int>{3, 3, 4, 5, 5, 6, 7}));
  const auto& resumed = program.StateAt(kClickAt + 6);
  EXPECT_TRUE(Same(resumed.k, Value::Long(80000))) << resumed.k.Describe();
  EXPECT_TRUE(Same(resumed.mm, Int(1)) && Same(resumed.n, Int(1)));
}

TEST(MouseMode, ClicksAlternateAndKeepTheLatestSave) {
  ScriptedProgram program;
  // Typed just before the third click: the request is saved with it.
  program.Key(kClickAt + 2, '/');
  for (int i = 0; i < 4; ++i) program.Click(kClickAt + i);
  program.EndAt(kClickAt + 4);
  ASSERT_EQ(program.Run(), 0);
  const std::int16_t expected_nm[] = {1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Same(program.StateAt(kClickAt + i + 1).nm, Int(expected_nm[i]))) << "click " << i;
  }
  EXPECT_TRUE(Same(program.StateAt(kClickAt + 4).n1, Int(-2)));
}

TEST(DoubleClick, TogglesMouseModeThenEndsAtOnce) {
  ScriptedProgram program;
  program.DoubleClick(kClickAt);
  program.EndAt(kClickAt + 3);
  ASSERT_EQ(program.Run(), 0);
  EXPECT_EQ(program.backend.polls(), kClickAt) << "a pass ran after the double-click";
  EXPECT_TRUE(program.backend.hidden());
  EXPECT_TRUE(program.backend.closed());
}

}  // namespace

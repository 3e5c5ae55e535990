// Input that arrives while the frames load, and what of it the loop sees.
#include <gtest/gtest.h>

#include "scripted_program.h"

namespace {

using rt::Int;
using rt::Value;
using testing_support::ScriptedProgram;

// The first event processing after the 35 loading calls, when the start values are already in
// place.
constexpr int kFirstPass = ScriptedProgram::AfterPass(1);

TEST(LoadingInput, EscapeOrADoubleClickEndsBeforeTheRemainingFramesLoad) {
  for (bool escape : {true, false}) {
    ScriptedProgram program;
    if (escape) {
      program.Key(10, 27);
    } else {
      program.DoubleClick(10);
    }
    // Reached only if the input fails to end the program, so the poll count of 10 tells the two
    // endings apart.
    program.EndAt(kFirstPass);
    EXPECT_EQ(program.Run(), 0);
    EXPECT_EQ(program.backend.polls(), 10) << (escape ? "Esc" : "double-click");
    EXPECT_FALSE(program.StateAt(10).frames[11]) << "entry 11 was loaded";
    EXPECT_EQ(program.ShownEntries(), (std::vector<int>{0}));
  }
}

// The start values are written after the last loading call, so even a key at call 35 is lost. Had
// its "/" survived, pass 1 would step back from 0 and show 17 instead of 1.
TEST(LoadingInput, KeysAndMovesAreOverwrittenByTheStartValues) {
  ScriptedProgram program;
  program.Key(1, '-');
  program.Key(20, ' ');
  program.Move(30, 100, 100);
  program.Key(35, '/');  // the last loading call
  program.EndAt(kFirstPass + 1);
  ASSERT_EQ(program.Run(), 0);
  const auto& start = program.StateAt(kFirstPass);
  EXPECT_TRUE(start.n.SameAs(Int(1))) << start.n.Describe();
  EXPECT_TRUE(start.hl.SameAs(Int(0))) << start.hl.Describe();
  EXPECT_TRUE(start.k.SameAs(Value::Long(1000000))) << start.k.Describe();
  EXPECT_EQ(program.ShownEntries(), (std::vector<int>{0, 1, 2}))
      << "the loop starts running forward";
}

// The start values replace n and k only; nm, the saved values and yyy are not reset. The key at
// call 4 comes before the click at call 5, so the click saves -1, with m and mm still empty.
TEST(LoadingInput, OneClickLeavesMouseModeOnWithTheSavedTriple) {
  ScriptedProgram program;
  program.Key(4, '-');
  program.Click(5);
  program.Move(6, 10, 40);
  program.EndAt(kFirstPass);
  ASSERT_EQ(program.Run(), 0);
  const auto& start = program.StateAt(kFirstPass);
  EXPECT_TRUE(start.nm.SameAs(Int(1)));
  EXPECT_TRUE(start.n1.SameAs(Int(-1))) << "the key's request is saved with the click";
  EXPECT_TRUE(start.m1.empty() && start.mm1.empty());
  EXPECT_TRUE(start.n.SameAs(Int(1)) && start.k.SameAs(Value::Long(1000000)));
  // Row 40 gives 40 * 0.0390625 = 1.5625.
  EXPECT_TRUE(start.yyy.SameAs(Value::Single(40 * 0.0390625f))) << "yyy stays";
}

// The second click puts back the empty values that the first one saved; n then gets its start
// value, while m and mm stay empty. nm ends as 0, not empty.
TEST(LoadingInput, TwoClicksLeaveMouseModeOffAndTheStartAsUsual) {
  ScriptedProgram program;
  program.Click(7);
  program.Click(8);
  program.EndAt(kFirstPass);
  ASSERT_EQ(program.Run(), 0);
  const auto& start = program.StateAt(kFirstPass);
  EXPECT_TRUE(start.nm.SameAs(Int(0)));
  EXPECT_TRUE(start.n.SameAs(Int(1)) && start.m.empty() && start.mm.empty());
}

}  // namespace

// Typed characters: which command each is, and what the loop makes of it.
#include <gtest/gtest.h>

#include "scripted_program.h"

namespace {

using rt::Int;
using rt::Value;
using testing_support::ScriptedProgram;

// The event processing that ends pass 2, with entry 2 on screen; what is typed here first shows in
// pass 3.
constexpr int kTypedAt = ScriptedProgram::AfterPass(2);

struct KeyCase {
  std::int16_t code;
  Value n;   // after the handler; the loop has left n at 1 before it
  Value hl;  // after the handler; 0 before it
};

class KeyPress : public testing::TestWithParam<KeyCase> {};

// Calls the handler directly, so that codes such as -1 can be passed and the code variable read
// back afterwards. The state is taken right after the call, before the next pass can act on the
// request and change n.
TEST_P(KeyPress, SetsTheCommandAndGivesTheCodeBackUnchanged) {
  const KeyCase& c = GetParam();
  ScriptedProgram program;
  std::int16_t code = c.code;
  Form1Access::State after;
  program.on_call = [&](int call, Form1& form) {
    if (call != kTypedAt) return;
    form.HandleKeyPress(code);
    after = Form1Access::Take(form);
  };
  program.EndAt(kTypedAt + 1);
  ASSERT_EQ(program.Run(), 0);
  const auto& before = program.StateAt(kTypedAt);
  EXPECT_EQ(code, c.code) << "the handler changed the code";
  EXPECT_TRUE(after.n.SameAs(c.n)) << "code " << c.code << ": n is " << after.n.Describe();
  EXPECT_TRUE(after.hl.SameAs(c.hl)) << "code " << c.code << ": hl is " << after.hl.Describe();
  // Nothing else moves.
  for (auto member : {&Form1Access::State::k, &Form1Access::State::l, &Form1Access::State::m,
                      &Form1Access::State::mm, &Form1Access::State::nm}) {
    // Both states belong to the same event call, so no pass lies between them and a difference can
    // only come from the handler.
    EXPECT_TRUE((after.*member).SameAs(before.*member)) << "code " << c.code;
  }
}

// "+" and "," give the same request, as do "*" and "."; a space leaves n alone and sets hl. The
// code 256 + '-' is 301, whose low byte equals "-": it would be taken for that key if the handler
// narrowed the code to a byte.
INSTANTIATE_TEST_SUITE_P(
    Characters, KeyPress,
    testing::Values(
        KeyCase{'-', Int(-1), Int(0)}, KeyCase{'+', Int(3), Int(0)}, KeyCase{',', Int(3), Int(0)},
        KeyCase{'/', Int(-2), Int(0)}, KeyCase{'*', Int(2), Int(0)}, KeyCase{'.', Int(2), Int(0)},
        KeyCase{' ', Int(1), Int(1)},
        // Any other character, and codes no character set has, do nothing.
        KeyCase{'a', Int(1), Int(0)}, KeyCase{'0', Int(1), Int(0)}, KeyCase{13, Int(1), Int(0)},
        KeyCase{8, Int(1), Int(0)}, KeyCase{'=', Int(1), Int(0)}, KeyCase{0, Int(1), Int(0)},
        KeyCase{173, Int(1), Int(0)}, KeyCase{255, Int(1), Int(0)}, KeyCase{-1, Int(1), Int(0)},
        KeyCase{256 + '-', Int(1), Int(0)}, KeyCase{-32768, Int(1), Int(0)}));

TEST(KeyPress, EscapeHidesTheWindowAndEndsAtOnce) {
  ScriptedProgram program;
  program.Key(kTypedAt, 27);
  program.Key(kTypedAt, '+');  // never handled
  // A backstop: if Esc did not end the program, the run would still stop, five calls later, and
  // the poll count below would show it.
  program.EndAt(kTypedAt + 5);
  EXPECT_EQ(program.Run(), 0);
  EXPECT_TRUE(program.backend.hidden());
  EXPECT_TRUE(program.backend.closed());
  EXPECT_EQ(program.backend.polls(), kTypedAt) << "a pass ran after Esc";
}

// Unlike a plain Esc, which ends with status 0, this run has to end with status 1 and one reported
// error.
TEST(KeyPress, AFailedHideBeforeTheEndIsARunTimeError) {
  ScriptedProgram program;
  program.backend.fail_hide = true;
  program.Key(kTypedAt, 27);
  EXPECT_EQ(program.Run(), 1);
  ASSERT_EQ(program.backend.errors().size(), 1u);
  EXPECT_NE(program.backend.errors()[0].find("'482'"), std::string::npos);
}

// The frames shown by the passes after the characters typed at one event processing.
std::vector<int> ShownAfterTyping(std::initializer_list<int> codes, int passes) {
  ScriptedProgram program;
  // All codes go to the same event call, so the handler sees them in order before any pass acts on
  // them.
  for (int code : codes) program.Key(kTypedAt, code);
  program.EndAt(kTypedAt + passes);
  EXPECT_EQ(program.Run(), 0);
  const auto shown = program.ShownEntries();
  // The two iterators select the vector's range constructor, giving the last `passes` pictures;
  // the run must have shown at least that many.
  return {shown.end() - passes, shown.end()};
}

TEST(KeyPress, TheLastMotionCharacterOfOneEventProcessingWins) {
  // Position 2 when typed. "-" then "+" then "/": only the stop back applies.
  EXPECT_EQ(ShownAfterTyping({'-', '+', '/'}, 3), (std::vector<int>{1, 1, 1}));
  // Only "-" counts: from 2 it goes back two, to 0, then one per pass, wrapping to 17 and 16.
  EXPECT_EQ(ShownAfterTyping({'/', '-'}, 3), (std::vector<int>{0, 17, 16}));
  EXPECT_EQ(ShownAfterTyping({'.', '+'}, 2), (std::vector<int>{4, 5}));
}

// An odd number of spaces leaves the second sequence on, 18 entries further: position 3 shows
// entry 21. An even number cancels out.
TEST(KeyPress, SpacesSwitchTheSequenceAtTheSamePosition) {
  EXPECT_EQ(ShownAfterTyping({' '}, 2), (std::vector<int>{21, 22}));
  EXPECT_EQ(ShownAfterTyping({' ', ' '}, 2), (std::vector<int>{3, 4}));
  EXPECT_EQ(ShownAfterTyping({' ', ' ', ' ', '*'}, 2), (std::vector<int>{21, 21}));
}

// From position 2, "-" leads to 0 and then 17; the space adds 18 to each, giving 18 and 35.
TEST(KeyPress, ActsTheSameInMouseMode) {
  ScriptedProgram program;
  program.Click(kTypedAt);
  program.Key(kTypedAt, '-');
  program.Key(kTypedAt, ' ');
  program.EndAt(kTypedAt + 2);
  ASSERT_EQ(program.Run(), 0);
  const auto shown = program.ShownEntries();
  EXPECT_EQ((std::vector<int>(shown.end() - 2, shown.end())), (std::vector<int>{18, 35}));
  EXPECT_TRUE(program.StateAt(kTypedAt + 1).nm.SameAs(Int(1)));
}

}  // namespace

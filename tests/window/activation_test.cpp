// Loading the frames: what is stored when, where events run, and the start state that follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/form_loader.h"
#include "scripted_program.h"
#include "stored_resources.h"

namespace {

using rt::Value;
using testing_support::ScriptedProgram;

// The state recorded at event call N shows how far loading has got: entry N is stored and entry N
// + 1 is not, so each call falls between two stores.
TEST(Activation, RunsEventsOnceAfterEachFrameThatFollowsTheFirst) {
  ScriptedProgram program;
  program.EndAt(ScriptedProgram::AfterPass(1));
  ASSERT_EQ(program.Run(), 0);

  for (int call = 1; call <= ScriptedProgram::kLoadingCalls; ++call) {
    const auto& frames = program.StateAt(call).frames;
    EXPECT_TRUE(frames[static_cast<std::size_t>(call)]) << "entry " << call << " at call " << call;
    // At the last loading call, 35, the next entry would be 36, one past the end of the 36 frames.
    if (call + 1 < 36) {
      EXPECT_FALSE(frames[static_cast<std::size_t>(call + 1)])
          << "entry " << call + 1 << " already stored at call " << call;
    }
  }
  // Entry 0 is shown before any event runs, and stays shown throughout the loading.
  const auto& steps = program.backend.steps();
  // One show, 35 polls and at least the first step of pass 1; without this check the indexing
  // below could run past the end.
  ASSERT_GE(steps.size(), 37u);
  EXPECT_EQ(steps[0].kind, rt::ScriptedBackend::Step::Kind::kShow);
  for (std::size_t i = 1; i <= 35; ++i) {
    EXPECT_EQ(steps[i].kind, rt::ScriptedBackend::Step::Kind::kPoll) << "step " << i;
  }
  EXPECT_EQ(program.ShownEntries().front(), 0);
}

// The state is the one recorded at the event call that ends pass 1, so l has already gone on to 1,
// while m, mm, nm and yyy are still empty because no input came.
TEST(Activation, StartsTheLoopWithItsStartValues) {
  ScriptedProgram program;
  program.EndAt(ScriptedProgram::AfterPass(1));
  ASSERT_EQ(program.Run(), 0);
  const auto& state = program.StateAt(ScriptedProgram::AfterPass(1));
  EXPECT_TRUE(state.n.SameAs(Value::Integer(1))) << state.n.Describe();
  EXPECT_TRUE(state.k.SameAs(Value::Long(1000000))) << state.k.Describe();
  EXPECT_TRUE(state.hl.SameAs(Value::Integer(0))) << state.hl.Describe();
  EXPECT_TRUE(state.l.SameAs(Value::Integer(1))) << state.l.Describe();
  EXPECT_TRUE(state.m.empty() && state.mm.empty() && state.nm.empty() && state.yyy.empty());
  EXPECT_EQ(program.ShownEntries(), (std::vector<int>{0, 1}));
}

// The stored description with its image controls in reverse order.
std::string ReversedDescription() {
  const std::string text = testing_support::StoredDescription();
  const std::string begin = "        Begin Image";
  const auto first = text.find(begin);
  const auto last_end = text.rfind("        End\n") + std::string("        End\n").size();
  std::vector<std::string> blocks;
  // Each block runs to the next "End" line indented by eight spaces and the following one starts
  // right there, so the image controls must stand together with no such line inside them.
  for (auto at = first; at < last_end;) {
    const auto end = text.find("        End\n", at) + std::string("        End\n").size();
    // Inserting at the front does the reversing: blocks 1, 2, 3 end up as 3, 2, 1.
    blocks.insert(blocks.begin(), text.substr(at, end - at));
    at = end;
  }
  std::string reversed = text.substr(0, first);
  for (const auto& block : blocks) reversed += block;
  return reversed + text.substr(last_end);
}

TEST(Activation, EachEntryHoldsItsNamedControlsPictureWhateverTheOrder) {
  const std::string description = ReversedDescription();
  // Proves that the reversal took effect. The line break keeps "Image1" from matching Image10 to
  // Image19.
  ASSERT_LT(description.find("Image36"), description.find("Image1\n"));
  const testing_support::ResourcesWithDescription reordered(description);
  ScriptedProgram program(reordered.files());
  program.EndAt(ScriptedProgram::AfterPass(1));
  ASSERT_EQ(program.Run(), 0);
  const auto& frames = program.StateAt(ScriptedProgram::AfterPass(1)).frames;
  // Filling the entries in stored order would put Image36 into entry 0, where Image1 belongs.
  for (int entry = 0; entry < 36; ++entry) {
    // The very picture object the control carries: a counted reference, no pixel copied.
    EXPECT_EQ(frames[static_cast<std::size_t>(entry)], program.ImagePicture(entry + 1))
        << "entry " << entry << " does not hold Image" << entry + 1;
  }
  // If all controls shared one picture, the loop above would pass whatever the order.
  EXPECT_NE(frames[10], frames[11]);
}

// The first show comes before any event processing, so its failure has to leave the poll count at
// 0.
TEST(Activation, AFailedFirstShowIsARunTimeError) {
  ScriptedProgram program;
  program.backend.fail_show = true;
  EXPECT_EQ(program.Run(), 1);
  EXPECT_EQ(program.backend.polls(), 0) << "loading went on after the failure";
  ASSERT_EQ(program.backend.errors().size(), 1u);
  EXPECT_NE(program.backend.errors()[0].find("'481'"), std::string::npos);
}

}  // namespace

// Faults that no screen can cause, forced through the layer: each ends the program with the
// run-time error report and exit status 1, and nothing of the program runs after it. (The
// handler's own answer to reals beyond range is tested with the mouse, in tests/window.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scripted_program.h"
#include "stored_resources.h"

namespace {

using rt::ScriptedBackend;
using testing_support::ScriptedProgram;

constexpr int kFaultCall = ScriptedProgram::AfterPass(4);

// The stored window with the picture box's user scale set to the given extents.
std::string ScaledDescription(const std::string& width, const std::string& height) {
  using testing_support::Replaced;
  return Replaced(Replaced(testing_support::StoredDescription(), "ScaleWidth  = 14.8827696",
                           "ScaleWidth  = " + width),
                  "ScaleHeight = 29.84375", "ScaleHeight = " + height);
}

// The report, the status, and that nothing ran after the faulting event processing.
void ExpectEndedByError(int status, const ScriptedBackend& backend, const std::string& report) {
  EXPECT_EQ(status, 1);
  ASSERT_EQ(backend.errors().size(), 1u);
  EXPECT_EQ(backend.errors()[0].rfind(report, 0), 0u) << backend.errors()[0];
  EXPECT_EQ(backend.polls(), kFaultCall) << "events were processed after the error";
  ASSERT_FALSE(backend.steps().empty());
  EXPECT_EQ(backend.steps().back().kind, ScriptedBackend::Step::Kind::kPoll)
      << "a picture or a pause came after the error";
  EXPECT_TRUE(backend.closed());
}

// A pointer move through the whole layer, in client pixels as a backend delivers it.
struct VastMove {
  const char* name;
  int column, row, buttons;
};

class SpeedFormulaFault : public testing::TestWithParam<VastMove> {};

TEST_P(SpeedFormulaFault, APointerMoveInAVastUserScaleIsAnOverflowError) {
  // With the user scale 1e30 wide and high, interior pixel (100, 100) is about 2.7e29 units
  // each way, and the pace X × 70 × Y overflows single precision.
  const testing_support::ResourcesWithDescription resources(ScaledDescription("1e30", "1e30"));
  ScriptedProgram program(resources.files());
  program.Move(kFaultCall, GetParam().column, GetParam().row, GetParam().buttons);
  program.EndAt(kFaultCall + 3);
  ExpectEndedByError(program.Run(), program.backend, "Run-time error '6': Overflow");
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SpeedFormulaFault,
    testing::Values(VastMove{"Inside", 100, 100, 0},
                    // Left of the box with the button held: a negative product beyond single.
                    VastMove{"OutsideHeld", -1000, 100, 1}),
    [](const testing::TestParamInfo<VastMove>& case_info) {
      return std::string(case_info.param.name);
    });

TEST(FrameIndexFault, ANegativeIndexIsASubscriptErrorWithNoPictureAfter) {
  ScriptedProgram program;
  program.on_call = [](int call, Form1& form) {
    if (call == kFaultCall - 1) Form1Access::hl(form) = rt::Value::Integer(-1);  // no input can
  };
  program.EndAt(kFaultCall + 3);
  const int status = program.Run();
  // The activation's picture and passes 1 to 3; pass 4 fails its bounds check before it shows.
  EXPECT_EQ(program.ShownEntries().size(), 4u);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(program.backend.polls(), kFaultCall - 1);
  ASSERT_EQ(program.backend.errors().size(), 1u);
  EXPECT_EQ(program.backend.errors()[0].rfind("Run-time error '9': Subscript out of range", 0), 0u)
      << program.backend.errors()[0];
}

}  // namespace

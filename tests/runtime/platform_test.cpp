// The layer's event processing, through the whole program on a scripted backend.
#include "runtime/platform.h"

#include <gtest/gtest.h>

#include "embedded_resources.h"
#include "runtime/form_loader.h"
#include "runtime/scripted/scripted_backend.h"

namespace {

using rt::InputEvent;

// A program of the test's own that records what its picture box hears.
struct Recorder {
  struct Move {
    int button, shift;
    float x, y;
  };
  // `events` keeps the order across the four handlers; `moves` and `keys` keep the arguments of
  // their own kind.
  std::vector<std::string> events;
  std::vector<Move> moves;
  std::vector<std::int16_t> keys;

  // The program's loop has no exit of its own, so the close scripted for poll `calls` is what ends
  // the run. The tests script their input for earlier polls. The handlers refer to this recorder,
  // which must outlive the run.
  int Run(rt::ScriptedBackend& backend, int calls) {
    backend.CloseAt(calls);
    return rt::RunProgram(backend, resources::Files(), [&](rt::Platform& platform) {
      rt::PictureBox& box = platform.form().GetPictureBox("Picture1");
      box.Click = [&] { events.push_back("Click"); };
      box.DblClick = [&] { events.push_back("DblClick"); };
      box.KeyPress = [&](std::int16_t& code) {
        events.push_back("KeyPress");
        keys.push_back(code);
      };
      box.MouseMove = [&](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
        events.push_back("MouseMove");
        moves.push_back(Move{button, shift, x, y});
      };
      for (;;) platform.DoEvents();
    });
  }
};

InputEvent Pointer(int x, int y, int buttons = 0) {
  InputEvent event{InputEvent::Kind::kPointerMove};
  event.x = x;
  event.y = y;
  event.buttons = buttons;
  return event;
}

struct PointerCase {
  int client_x, client_y;
  float x, y;
};

class PointerScale : public testing::TestWithParam<PointerCase> {};

// A client pixel loses the 2-pixel edge and is then multiplied by scale over interior size: x =
// (361 - 2) * 14.8827696 / 360 = 14.841429 and y = (401 - 2) * 29.84375 / 764 = 15.5859375.
TEST_P(PointerScale, MapsClientPixelsToTheBoxsUserScale) {
  const PointerCase& c = GetParam();
  rt::ScriptedBackend backend;
  // A button is held so that the points outside the interior arrive as moves too.
  backend.At(1, Pointer(c.client_x, c.client_y, 1));
  Recorder recorder;
  ASSERT_EQ(recorder.Run(backend, 2), 0);
  ASSERT_EQ(recorder.moves.size(), 1u);
  EXPECT_EQ(recorder.moves[0].x, c.x) << "client x " << c.client_x;
  EXPECT_EQ(recorder.moves[0].y, c.y) << "client y " << c.client_y;
}

// The computed x values are worked out in double and narrowed once, because the test compares
// floats exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerScale,
    testing::Values(PointerCase{2, 2, 0.0f, 0.0f},                   // interior top-left
                    PointerCase{361, 401, 14.841429f, 15.5859375f},  // last visible pixel
                    PointerCase{182, 202, static_cast<float>(180 * double{14.8827696f} / 360),
                                200 * 0.0390625f},
                    PointerCase{0, 0, static_cast<float>(-2 * double{14.8827696f} / 360),
                                -0.078125f},  // dragged out, above left
                    PointerCase{500, 900, static_cast<float>(498 * double{14.8827696f} / 360),
                                898 * 0.0390625f}));  // dragged out, below right

TEST(PlatformEvents, NoMoveOverTheEdgeUnlessAButtonIsHeld) {
  rt::ScriptedBackend backend;
  // The interior spans x from 2 to 361 and starts at y = 2, so these points lie on the two-pixel
  // edge, with no button down.
  for (auto [x, y] : {std::pair{0, 100}, {1, 100}, {362, 100}, {363, 100}, {100, 0}, {100, 1}}) {
    backend.At(1, Pointer(x, y));
  }
  backend.At(1, Pointer(2, 2));
  backend.At(1, Pointer(1, 1, 1));
  Recorder recorder;
  ASSERT_EQ(recorder.Run(backend, 2), 0);
  // Of the eight moves, two get through: the hover at (2, 2), the first interior pixel, and the
  // held move at (1, 1).
  ASSERT_EQ(recorder.moves.size(), 2u) << "moves over the edge arrived";
  EXPECT_EQ(recorder.moves[0].x, 0.0f);
  EXPECT_EQ(recorder.moves[1].button, 1);
}

// Events scripted for one poll keep their script order, ahead of those of the next poll. Code 255
// must reach the handler's 16-bit parameter as 255, not as the -1 that a signed byte would give.
TEST(PlatformEvents, DispatchesInOrderOfArrivalWithTheCodeAsDelivered) {
  rt::ScriptedBackend backend;
  InputEvent key{InputEvent::Kind::kCharacter};
  key.code = 255;
  backend.At(1, key);
  backend.At(1, InputEvent{InputEvent::Kind::kClick});
  backend.At(1, InputEvent{InputEvent::Kind::kDoubleClick});
  key.code = 27;
  backend.At(2, key);
  Recorder recorder;
  ASSERT_EQ(recorder.Run(backend, 3), 0);
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"KeyPress", "Click", "DblClick", "KeyPress"}));
  EXPECT_EQ(recorder.keys, (std::vector<std::int16_t>{255, 27}));
}

TEST(PlatformEvents, ACloseByTheSystemEndsTheProgramAndClosesTheWindow) {
  rt::ScriptedBackend backend;
  Recorder recorder;
  EXPECT_EQ(recorder.Run(backend, 5), 0);
  EXPECT_EQ(backend.polls(), 5);
  EXPECT_TRUE(backend.closed());
}

TEST(PlatformErrors, ARunTimeErrorIsReportedAndEndsWithAFailureStatus) {
  rt::ScriptedBackend backend;
  const int status = rt::RunProgram(backend, resources::Files(), [](rt::Platform& platform) {
    platform.form().GetImage("Image40");
  });
  EXPECT_EQ(status, 1);
  ASSERT_EQ(backend.errors().size(), 1u);
  // With start position 0, rfind can match only at the beginning, so this checks the prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(backend.errors()[0].rfind("Run-time error '424': Object required", 0), 0u)
      << backend.errors()[0];
  EXPECT_TRUE(backend.closed());
}

// A bare `Begin` fails in parsing. Status 2 tells a failed load from status 1, an error raised
// inside the running program.
TEST(PlatformErrors, AMalformedWindowIsReportedBeforeAnyWindowIsMade) {
  const std::uint8_t broken[] = {'B', 'e', 'g', 'i', 'n'};
  const rt::EmbeddedFile files[] = {{rt::kWindowDescriptionFile, broken}};
  rt::ScriptedBackend backend;
  bool ran = false;
  EXPECT_EQ(rt::RunProgram(backend, files, [&](rt::Platform&) { ran = true; }), 2);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(backend.created());
  ASSERT_EQ(backend.errors().size(), 1u);
  EXPECT_NE(backend.errors()[0].find("line 1"), std::string::npos) << backend.errors()[0];
}

}  // namespace

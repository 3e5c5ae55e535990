// The native Windows window: built for Windows only, and run under Wine in CI, where it looks
// at the window through the Win32 API and sends it messages as the system would.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/native_backend.h"
#include "runtime/win32/windows_api.h"

namespace {

using Kind = rt::InputEvent::Kind;

constexpr char kCaption[] = "Qelmar SwivlaneTarnevo  SpaceBar+-/*mouse,. ESC";

class Win32Window : public testing::Test {
 protected:
  void SetUp() override {
    auto created = rt::CreateNativeBackend();
    ASSERT_TRUE(created) << created.error().message;
    backend = std::move(created.value());
    backend->CreateWindow(rt::WindowSpec{kCaption, 364, 402, 364, 768, 2});
    window = FindWindowA("swivlane", kCaption);
    ASSERT_NE(window, nullptr);
  }

  // The events that the messages posted so far give, without the pointer's own hover moves.
  std::vector<rt::InputEvent> Poll() {
    std::vector<rt::InputEvent> events, kept;
    backend->PollEvents(events);
    for (const auto& event : events) {
      if (event.kind != Kind::kPointerMove || event.buttons != 0) kept.push_back(event);
    }
    return kept;
  }
  void Post(UINT message, WPARAM wparam, int x = 0, int y = 0) {
    PostMessageA(window, message, wparam, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  }

  // The picture at the interior's top-left corner, inside the face and the sunken edge.
  void ExpectPicture(const rt::Picture& picture) {
    HDC dc = GetDC(window);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 10; ++column) {
        const COLORREF want = picture.pixel(column, row) ? RGB(255, 255, 255) : RGB(0, 0, 0);
        EXPECT_EQ(GetPixel(dc, 2 + column, 2 + row), want) << "pixel " << column << ", " << row;
      }
    }
    // Beside the picture the box's face; on its outer ring the edge's shadow.
    EXPECT_EQ(GetPixel(dc, 2 + 10, 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetPixel(dc, 0, 100), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(GetPixel(dc, 363, 100), GetSysColor(COLOR_BTNHIGHLIGHT));
    ReleaseDC(window, dc);
  }

  std::unique_ptr<rt::Backend> backend;
  HWND window = nullptr;
};

TEST_F(Win32Window, HasTheClientSizeABorderAndCaptionAndNoButtons) {
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right - client.left, 364);
  EXPECT_EQ(client.bottom - client.top, 402);
  const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
  EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_NE(GetClassLongA(window, GCL_STYLE) & CS_DBLCLKS, 0u);
  EXPECT_EQ(GetFocus(), window);
}

TEST_F(Win32Window, ShowsThePictureInsideTheSunkenEdge) {
  // 10 × 3 pixels, not a whole number of bytes wide; the palette's two colours are distinct.
  const std::vector<std::uint8_t> rows = {0b10110000, 0b01000000,  //
                                          0b01001111, 0b11000000,  //
                                          0b11111111, 0b10000000};
  auto picture = std::make_shared<rt::Picture>(
      10, 3, rows, std::array<rt::Rgb, 2>{rt::Rgb{0, 0, 0}, rt::Rgb{255, 255, 255}});
  ASSERT_TRUE(backend->ShowPicture(picture));
  // Drawn when set, and again when the system has the window repainted after something else
  // drew over it.
  for (const bool repainted : {false, true}) {
    if (repainted) {
      HDC dc = GetDC(window);
      RECT spoiled{0, 0, 364, 402};
      FillRect(dc, &spoiled, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
      ReleaseDC(window, dc);
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    ExpectPicture(*picture);
  }
}

TEST_F(Win32Window, TurnsMessagesIntoEventsInOrder) {
  Post(WM_CHAR, 27);
  Post(WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, -3, 500);
  Post(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
  Post(WM_LBUTTONUP, 0, 100, 100);
  Post(WM_LBUTTONDBLCLK, MK_LBUTTON, 100, 100);
  Post(WM_LBUTTONUP, 0, 100, 100);
  Post(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
  Post(WM_LBUTTONUP, 0, 400, 100);  // released outside the client: no click
  Post(WM_CLOSE, 0);
  const auto events = Poll();
  std::vector<Kind> kinds;
  for (const auto& event : events) kinds.push_back(event.kind);
  ASSERT_EQ(kinds, (std::vector<Kind>{Kind::kCharacter, Kind::kPointerMove, Kind::kClick,
                                      Kind::kDoubleClick, Kind::kCloseRequest}));
  EXPECT_EQ(events[0].code, 27);
  EXPECT_EQ(events[1].x, -3);
  EXPECT_EQ(events[1].y, 500);
  EXPECT_EQ(events[1].buttons, 1);
  EXPECT_EQ(events[1].shift, 1);
  EXPECT_TRUE(IsWindow(window)) << "a close request must leave the window to the program";
}

TEST_F(Win32Window, CapturesThePointerWhileAButtonIsHeld) {
  Post(WM_RBUTTONDOWN, MK_RBUTTON, 10, 10);
  Poll();
  EXPECT_EQ(GetCapture(), window);
  Post(WM_LBUTTONDOWN, MK_RBUTTON | MK_LBUTTON, 10, 10);
  Post(WM_RBUTTONUP, MK_LBUTTON, 10, 10);
  Poll();
  EXPECT_EQ(GetCapture(), window) << "the left button is still held";
  Post(WM_LBUTTONUP, 0, 10, 10);
  Poll();
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Win32Window, HidesAndCloses) {
  EXPECT_TRUE(backend->HideWindow());
  EXPECT_FALSE(IsWindowVisible(window));
  backend->CloseWindow();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(backend->HideWindow());
  EXPECT_FALSE(backend->ShowPicture(nullptr));
}

}  // namespace

// The real window on Windows, through the Win32 API.
//
// One top-level window stands for the form and its picture box, which covers the whole client
// area: the window paints the box's face and sunken edge and the shown picture, and its window
// procedure turns messages into the layer's events. Frames are drawn at once when they are set,
// because the program's loop processes messages only between frames, and again on WM_PAINT.
#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "runtime/error.h"
#include "runtime/native_backend.h"
#include "runtime/spin.h"
#include "runtime/win32/win32_input.h"
#include "runtime/win32/windows_api.h"

namespace rt {
namespace {

constexpr char kClassName[] = "swivlane";
// The icon group the program file carries; the system shows it for the window in the task bar.
constexpr WORD kIconId = 1;
// A fixed single border with a caption, and no system menu, so no close, minimise or maximise
// button.
constexpr DWORD kStyle = WS_CAPTION | WS_BORDER;
constexpr DWORD kExStyle = 0;
// A message number of the program's private range that nothing ever posts.
constexpr UINT kNeverPosted = WM_APP + 0x3FFF;

// A picture as a device-independent bitmap: top-down rows padded to whole 32-bit words.
struct DeviceBitmap {
  struct Header {
    BITMAPINFOHEADER header;
    RGBQUAD palette[2];
  } info{};
  std::vector<std::uint8_t> bits;
};

DeviceBitmap ToDeviceBitmap(const Picture& picture) {
  DeviceBitmap bitmap;
  BITMAPINFOHEADER& header = bitmap.info.header;
  header.biSize = sizeof header;
  header.biWidth = picture.width();
  header.biHeight = -picture.height();  // negative: the first row is the top one
  header.biPlanes = 1;
  header.biBitCount = 1;
  header.biCompression = BI_RGB;
  for (int i = 0; i < 2; ++i) {
    const Rgb& colour = picture.palette()[static_cast<std::size_t>(i)];
    bitmap.info.palette[i] = RGBQUAD{colour.blue, colour.green, colour.red, 0};
  }
  const auto stride = static_cast<std::size_t>((picture.width() + 31) / 32 * 4);
  bitmap.bits.assign(stride * static_cast<std::size_t>(picture.height()), 0);
  for (int row = 0; row < picture.height(); ++row) {
    const auto source = picture.row(row);
    std::copy(
        source.begin(), source.end(),
        bitmap.bits.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(row)));
  }
  return bitmap;
}

class Win32Backend final : public Backend {
 public:
  explicit Win32Backend(HINSTANCE instance) : instance_(instance) {}
  ~Win32Backend() override { CloseWindow(); }

  void CreateWindow(const WindowSpec& spec) override;
  bool ShowPicture(const PictureRef& picture) override;
  void PollEvents(std::vector<InputEvent>& events) override;
  bool HideWindow() override;
  void CloseWindow() override;
  void ReportError(std::string_view message) override;
  void SpendIterations(std::uint64_t count) override { SpinIterations(count); }

  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void HandleMouseButton(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  void DrawPicture(HDC dc);
  void FitClientArea();
  void FlushToScreen();
  RECT Interior() const;

  HINSTANCE instance_;
  HWND window_ = nullptr;
  WindowSpec spec_;
  // Messages arrive in the window procedure, also outside PollEvents; they wait here.
  std::vector<InputEvent> queued_;
  win32::ClickTracker clicks_;
  // Each picture is converted once; the reference keeps it alive as long as its bitmap. A deque,
  // so that adding one leaves `shown_` pointing where it did.
  std::deque<std::pair<PictureRef, DeviceBitmap>> converted_;
  const DeviceBitmap* shown_ = nullptr;
};

LRESULT CALLBACK Win32Backend::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                               LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<Win32Backend*>(create->lpCreateParams)->window_ = window;
  }
  auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!backend || backend->window_ != window) {
    return DefWindowProcA(window, message, wparam, lparam);
  }
  return backend->Handle(message, wparam, lparam);
}

LRESULT Win32Backend::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CHAR:
      queued_.push_back(win32::CharacterOf(wparam));
      return 0;
    case WM_MOUSEMOVE:
      queued_.push_back(win32::PointerMoveOf(wparam, lparam, GetKeyState(VK_MENU) < 0));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
      HandleMouseButton(message, wparam, lparam);
      return 0;
    case WM_CLOSE:
      // The layer decides; closing here would leave the program running without its window.
      queued_.push_back(InputEvent{InputEvent::Kind::kCloseRequest});
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel, so erasing first would only flicker
    case WM_PAINT:
      Paint();
      return 0;
    default:
      // Among others WM_ACTIVATE: the default gives the window the keyboard focus whenever it
      // becomes active, so typed characters reach the picture box again after another window.
      return DefWindowProcA(window_, message, wparam, lparam);
  }
}

void Win32Backend::HandleMouseButton(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      clicks_.Press();
      break;
    case WM_LBUTTONDBLCLK:
      // Windows has already delivered the first press and release, the click.
      queued_.push_back(clicks_.DoublePress());
      break;
    case WM_LBUTTONUP:
      if (auto click = clicks_.Release(win32::PointerX(lparam), win32::PointerY(lparam),
                                       spec_.client_width, spec_.client_height)) {
        queued_.push_back(*click);
      }
      break;
    default:
      break;
  }
  // While a button pressed over the window is held, moves anywhere on the screen reach it.
  if (win32::AnyButtonHeld(wparam)) {
    SetCapture(window_);
  } else if (GetCapture() == window_) {
    ReleaseCapture();
  }
}

RECT Win32Backend::Interior() const {
  return RECT{spec_.edge, spec_.edge, spec_.box_width - spec_.edge, spec_.box_height - spec_.edge};
}

void Win32Backend::DrawPicture(HDC dc) {
  if (!shown_) return;
  const RECT interior = Interior();
  IntersectClipRect(dc, interior.left, interior.top, interior.right, interior.bottom);
  const BITMAPINFOHEADER& header = shown_->info.header;
  const int height = -header.biHeight;
  StretchDIBits(dc, interior.left, interior.top, header.biWidth, height, 0, 0, header.biWidth,
                height, shown_->bits.data(), reinterpret_cast<const BITMAPINFO*>(&shown_->info),
                DIB_RGB_COLORS, SRCCOPY);
}

void Win32Backend::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  RECT box{0, 0, spec_.box_width, spec_.box_height};
  RECT client;
  GetClientRect(window_, &client);
  // The face everywhere the picture does not cover, then the box's sunken edge over it.
  const int saved = SaveDC(dc);
  if (shown_) {
    const RECT interior = Interior();
    ExcludeClipRect(dc, interior.left, interior.top, interior.left + shown_->info.header.biWidth,
                    interior.top - shown_->info.header.biHeight);
  }
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
  RestoreDC(dc, saved);
  DrawPicture(dc);
  EndPaint(window_, &paint);
}

void Win32Backend::FitClientArea() {
  // AdjustWindowRectEx gives the outer size for the style; should the system still frame the
  // window otherwise, the measured difference corrects it.
  RECT client;
  GetClientRect(window_, &client);
  const int missing_width = spec_.client_width - (client.right - client.left);
  const int missing_height = spec_.client_height - (client.bottom - client.top);
  if (missing_width == 0 && missing_height == 0) return;
  RECT outer;
  GetWindowRect(window_, &outer);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left + missing_width,
               outer.bottom - outer.top + missing_height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Backend::CreateWindow(const WindowSpec& spec) {
  spec_ = spec;
  RECT outer{0, 0, spec.client_width, spec.client_height};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  HWND window = CreateWindowExA(kExStyle, kClassName, spec.caption.c_str(), kStyle, CW_USEDEFAULT,
                                CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                                nullptr, nullptr, instance_, this);
  if (!window) {
    window_ = nullptr;  // set while the window was being created, and gone again
    RaiseRunTimeError(ErrorNumber::kWindowFailed,
                      "cannot create the window (error " + std::to_string(GetLastError()) + ")");
  }
  FitClientArea();
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  // The picture box holds the focus from the start, so the first key typed reaches it.
  SetForegroundWindow(window_);
  SetFocus(window_);
}

void Win32Backend::FlushToScreen() {
  // Wine draws into a copy of the window and hands it to the X server when the program looks
  // at its messages and finds none; the loop looks only after the pause, so the frame would
  // show one pause late, and drawing the next one into the copy while the server still reads
  // it would tear it. A look for a message that never comes hands it over now. On Windows it
  // only returns false: the window is drawn already.
  MSG none;
  PeekMessageA(&none, window_, kNeverPosted, kNeverPosted, PM_NOREMOVE);
}

bool Win32Backend::ShowPicture(const PictureRef& picture) {
  if (!picture || !window_) return false;
  const DeviceBitmap* bitmap = nullptr;
  for (const auto& [known, its_bitmap] : converted_) {
    if (known == picture) bitmap = &its_bitmap;
  }
  if (!bitmap) bitmap = &converted_.emplace_back(picture, ToDeviceBitmap(*picture)).second;
  shown_ = bitmap;
  HDC dc = GetDC(window_);
  if (!dc) return false;
  DrawPicture(dc);
  ReleaseDC(window_, dc);
  FlushToScreen();
  return true;
}

void Win32Backend::PollEvents(std::vector<InputEvent>& events) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  events.insert(events.end(), queued_.begin(), queued_.end());
  queued_.clear();
}

bool Win32Backend::HideWindow() {
  if (!window_) return false;
  ShowWindow(window_, SW_HIDE);
  return true;
}

void Win32Backend::CloseWindow() {
  if (!window_) return;
  HWND window = std::exchange(window_, nullptr);
  DestroyWindow(window);
  shown_ = nullptr;
  converted_.clear();
}

void Win32Backend::ReportError(std::string_view message) {
  const std::string text(message);
  MessageBoxA(window_, text.c_str(), kClassName, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

Result<std::unique_ptr<Backend>> CreateNativeBackend() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = &Win32Backend::WindowProcedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kIconId));
  window_class.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  window_class.lpszClassName = kClassName;
  // Registered already when an earlier backend of this process made it.
  if (!RegisterClassExA(&window_class) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return Error{"cannot register the window class (error " + std::to_string(GetLastError()) + ")"};
  }
  return std::unique_ptr<Backend>(std::make_unique<Win32Backend>(instance));
}

}  // namespace rt

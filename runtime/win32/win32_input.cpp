/*
 * Free functions decode one message's parameters without state, while ClickTracker carries a flag
 * from a double press to the next release, so its calls must follow message order.
 */
#include "runtime/win32/win32_input.h"

#include "runtime/win32/windows_api.h"

namespace rt::win32 {

InputEvent CharacterOf(std::uintptr_t wparam) {
  InputEvent event{InputEvent::Kind::kCharacter};
  // An ANSI window receives one byte of the code page per message, double-byte characters as
  // two messages.
  event.code = static_cast<int>(wparam & 0xFF);
  return event;
}

int PointerX(std::intptr_t lparam) {
  // Sign-extends the low word: 0xFFFF gives -1, where LOWORD would give 65535.
  return GET_X_LPARAM(lparam);
}
int PointerY(std::intptr_t lparam) {
  return GET_Y_LPARAM(lparam);
}

bool AnyButtonHeld(std::uintptr_t wparam) {
  return (wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
}

InputEvent PointerMoveOf(std::uintptr_t wparam, std::intptr_t lparam, bool alt_held) {
  InputEvent move{InputEvent::Kind::kPointerMove};
  move.x = PointerX(lparam);
  move.y = PointerY(lparam);
  move.buttons =
      (wparam & MK_LBUTTON ? 1 : 0) | (wparam & MK_RBUTTON ? 2 : 0) | (wparam & MK_MBUTTON ? 4 : 0);
  // A mouse message's WPARAM has no Alt flag, so the caller supplies it; Ctrl with Alt gives 6.
  move.shift = (wparam & MK_SHIFT ? 1 : 0) | (wparam & MK_CONTROL ? 2 : 0) | (alt_held ? 4 : 0);
  return move;
}

InputEvent ClickTracker::DoublePress() {
  release_is_click_ = false;
  return InputEvent{InputEvent::Kind::kDoubleClick};
}

std::optional<InputEvent> ClickTracker::Release(int x, int y, int client_width, int client_height) {
  const bool was_click = release_is_click_;
  // Reset before the early return, so a double-click suppresses one release and no later one.
  release_is_click_ = true;
  const bool inside = x >= 0 && x < client_width && y >= 0 && y < client_height;
  if (!was_click || !inside) return std::nullopt;
  return InputEvent{InputEvent::Kind::kClick};
}

}  // namespace rt::win32

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/backend.h"

namespace rt::x11 {

// The character codes a key press gives, as XLookupString spells them in Latin-1: one code per
// byte, so Esc is 27, Enter 13 and Backspace 8, and a key that gives no character gives none.
void AppendCharacters(std::string_view looked_up, std::vector<InputEvent>& events);

// Tells a double-click from two clicks: the second press of a pair within the usual time and a
// few pixels of the first. The third press of a quick triple starts a new pair.
class DoubleClickDetector {
 public:
  static constexpr std::uint32_t kTimeMs = 500;
  static constexpr int kDistance = 4;

  // True when this press completes a double-click.
  bool Press(std::uint32_t time_ms, int x, int y);

 private:
  std::optional<std::uint32_t> first_time_;
  int first_x_ = 0, first_y_ = 0;
};

}  // namespace rt::x11

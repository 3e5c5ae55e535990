#include "runtime/x11/x11_input.h"

#include <cstdlib>

namespace rt::x11 {

void AppendCharacters(std::string_view looked_up, std::vector<InputEvent>& events) {
  for (char byte : looked_up) {
    InputEvent event{InputEvent::Kind::kCharacter};
    event.code = static_cast<unsigned char>(byte);
    events.push_back(event);
  }
}

bool DoubleClickDetector::Press(std::uint32_t time_ms, int x, int y) {
  // Server time wraps after 49 days; unsigned subtraction keeps the interval right across it.
  const bool pairs = first_time_ && time_ms - *first_time_ <= kTimeMs &&
                     std::abs(x - first_x_) <= kDistance && std::abs(y - first_y_) <= kDistance;
  if (pairs) {
    first_time_.reset();
    return true;
  }
  first_time_ = time_ms;
  first_x_ = x;
  first_y_ = y;
  return false;
}

}  // namespace rt::x11

#include "event_storm.h"

#include <array>
#include <limits>

namespace testing_support {
namespace {

using Kind = rt::InputEvent::Kind;

constexpr int kEsc = 27;
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
// Coordinates no screen gives, where pixel arithmetic overflows if it is careless.
constexpr std::array<int, 9> kExtremes{kLeast, kLeast + 1, -(1 << 30), -100000, -1,
                                       100000, 1 << 30,    kMost - 1,  kMost};

}  // namespace

EventStorm::EventStorm(std::uint64_t seed, const rt::WindowSpec& window)
    : random_(seed), window_(window) {}

int EventStorm::Uniform(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

void EventStorm::AppendBurst(std::vector<rt::InputEvent>& events) {
  const int roll = Uniform(0, 99);
  const int count = roll < 10 ? 0 : roll < 99 ? Uniform(1, 12) : Uniform(100, 400);
  for (int i = 0; i < count; ++i) events.push_back(Next());
  delivered_ += static_cast<std::uint64_t>(count);
}

rt::InputEvent EventStorm::Next() {
  const int roll = Uniform(0, 99);
  if (roll < 40) return Character();
  if (roll < 45) return rt::InputEvent{Kind::kClick};
  if (roll < 75) return MoveInside();
  if (roll < 83) return MoveOnEdge();
  if (roll < 93) return MoveOutsideHeld();
  return MoveExtreme();
}

rt::InputEvent EventStorm::Character() {
  rt::InputEvent event{Kind::kCharacter};
  if (Uniform(0, 9) > 0) {
    // All 256 codes of the character set; Esc ends the program and comes only at the end.
    event.code = Uniform(0, 254);
    if (event.code >= kEsc) ++event.code;
    return event;
  }
  // Codes outside the character set. The layer hands the handler a 16-bit code, so any code
  // whose low 16 bits spell Esc would end the program too; those are left out.
  do {
    event.code = Uniform(kLeast, kMost);
  } while (static_cast<std::int16_t>(event.code) == kEsc || (event.code >= 0 && event.code < 256));
  return event;
}

rt::InputEvent EventStorm::Move(int x, int y, int buttons) {
  rt::InputEvent event{Kind::kPointerMove};
  event.x = x;
  event.y = y;
  event.buttons = buttons;
  event.shift = Uniform(0, 7);
  return event;
}

rt::InputEvent EventStorm::MoveInside() {
  const int edge = window_.edge;
  const int x = Uniform(edge, window_.box_width - edge - 1);
  const int y = Uniform(edge, window_.box_height - edge - 1);
  return Move(x, y, Uniform(0, 3) == 0 ? HeldButtons() : 0);
}

rt::InputEvent EventStorm::MoveOnEdge() {
  // Along one of the box's four sides: on its two-pixel border (0, 1), just outside it (-1) or
  // on the interior's first pixel (2).
  const int across = Uniform(-1, 2);
  int x = Uniform(-1, window_.box_width), y = Uniform(-1, window_.box_height);
  switch (Uniform(0, 3)) {
    case 0:
      x = across;
      break;
    case 1:
      x = window_.box_width - 1 - across;
      break;
    case 2:
      y = across;
      break;
    default:
      y = window_.box_height - 1 - across;
  }
  return Move(x, y, Uniform(0, 1) ? HeldButtons() : 0);
}

rt::InputEvent EventStorm::MoveOutsideHeld() {
  // Beyond the box, even beyond the client area, while a button pressed over it is held.
  const int x = Uniform(-2 * window_.client_width, 3 * window_.client_width);
  const int y = Uniform(-2 * window_.client_height, 3 * window_.client_height);
  return Move(x, y, Uniform(0, 9) == 0 ? 0 : HeldButtons());
}

rt::InputEvent EventStorm::MoveExtreme() {
  const auto pick = [this] {
    return kExtremes[static_cast<std::size_t>(Uniform(0, kExtremes.size() - 1))];
  };
  const int x = Uniform(0, 2) ? pick() : Uniform(kLeast, kMost);
  const int y = Uniform(0, 2) ? pick() : Uniform(kLeast, kMost);
  const int buttons = Uniform(0, 4) ? HeldButtons() : Uniform(kLeast, kMost);
  return Move(x, y, buttons);
}

}  // namespace testing_support

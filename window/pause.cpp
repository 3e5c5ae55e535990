#include <cmath>
#include <cstdint>

#include "window/form1.h"

void Form1::Pause() {
  // The count is read once: a k set by a handler below governs the next pause.
  const double limit = k.ToDouble();
  // The counter takes 0, 1, 2, … while it is not greater than k, fraction included: floor(k) + 1
  // iterations, none for a negative k. Far beyond any real count, the number saturates.
  constexpr double kMostIterations = 1e18;
  std::uint64_t iterations = 0;
  if (limit >= 0)
    iterations = static_cast<std::uint64_t>(std::floor(std::fmin(limit, kMostIterations))) + 1;
  platform_.Spin(iterations);
  platform_.DoEvents();
}

#include "fixed_trig.h"

namespace framegen {
namespace {

constexpr int kFractionBits = 30;
constexpr std::int64_t kOne = std::int64_t{1} << kFractionBits;
// Pi times 2^30, rounded.
constexpr std::int64_t kPi = 3373259426;

// Sine of an angle between 0 and 90 degrees in 2^30 fixed point, from its Taylor series; the
// terms shrink below one unit long before the twelfth.
std::int64_t quadrant_sine(int degrees) {
  const std::int64_t x = degrees * kPi / 180;
  std::int64_t term = x;
  std::int64_t sum = x;
  for (int n = 1; n <= 12; ++n) {
    term = -(term * x / kOne) * x / kOne / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

}  // namespace

std::int64_t scaled_sine(int degrees, std::int64_t scale) {
  int angle = ((degrees % 360) + 360) % 360;
  std::int64_t sign = 1;
  if (angle >= 180) {
    angle -= 180;
    sign = -1;
  }
  if (angle > 90) angle = 180 - angle;
  return sign * divide_rounded(quadrant_sine(angle) * scale, kOne);
}

std::int64_t scaled_cosine(int degrees, std::int64_t scale) {
  return scaled_sine(degrees + 90, scale);
}

Rotation rotation_by_degrees(int degrees) {
  constexpr std::int64_t kScale = 1 << 16;
  return {scaled_cosine(degrees, kScale), scaled_sine(degrees, kScale), kScale};
}

Point point_at(Point centre, int distance, int degrees) {
  return {centre.x + static_cast<int>(scaled_cosine(degrees, distance)),
          centre.y + static_cast<int>(scaled_sine(degrees, distance))};
}

}  // namespace framegen

#pragma once

#include <cstdint>

namespace framegen {

// A pixel position: column x from the left, row y from the top.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

constexpr Point operator+(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}

// Rounds numerator / denominator to the nearest integer, halves away from zero, so that a
// mirrored computation rounds to the mirrored result. The denominator must be positive.
constexpr std::int64_t divide_rounded(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t half = denominator / 2;
  return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

// A rotation by the angle whose cosine is cosine / scale and sine is sine / scale, turning
// clockwise on the screen (rows grow downward) for a positive sine.
struct Rotation {
  std::int64_t cosine = 1;
  std::int64_t sine = 0;
  std::int64_t scale = 1;

  constexpr Point apply(Point p, Point pivot) const {
    const std::int64_t dx = p.x - pivot.x;
    const std::int64_t dy = p.y - pivot.y;
    return {pivot.x + static_cast<int>(divide_rounded(dx * cosine - dy * sine, scale)),
            pivot.y + static_cast<int>(divide_rounded(dx * sine + dy * cosine, scale))};
  }
  constexpr Rotation reversed() const { return {cosine, -sine, scale}; }
};

}  // namespace framegen

#pragma once

#include <cstdint>

#include "geometry.h"

namespace framegen {

// Sine and cosine of whole degrees, computed in integer fixed point so that every machine
// draws the same pixels. Both return the value times scale, rounded to the nearest integer.
std::int64_t scaled_sine(int degrees, std::int64_t scale);
std::int64_t scaled_cosine(int degrees, std::int64_t scale);

// The clockwise screen rotation by a whole number of degrees.
Rotation rotation_by_degrees(int degrees);

// The point at the given distance from centre in the given direction, measured clockwise
// from pointing right.
Point point_at(Point centre, int distance, int degrees);

}  // namespace framegen

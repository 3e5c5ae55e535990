#pragma once

#include "bitmap.h"
#include "cycle.h"

namespace framegen {

constexpr int kFrameWidth = 360;
constexpr int kFrameHeight = 400;

// Draws the whole assembly as it stands at the given pose: a line drawing, ink on paper.
Bitmap draw_frame(const Pose& pose);

}  // namespace framegen

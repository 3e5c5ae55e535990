#pragma once

#include <span>

#include "bitmap.h"
#include "png_writer.h"

namespace framegen {

// Lays the frames out in rows of frames_per_row at half size, on a grey ground. A reduced
// pixel is ink when any of the four pixels it stands for is ink, so no line is lost.
PngImage contact_sheet(std::span<const Bitmap> frames, int frames_per_row);

}  // namespace framegen

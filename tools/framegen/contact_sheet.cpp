/*
 * Computes the sheet's size from the first frame and the row count, fills it with the ground grey,
 * then copies each frame into its cell, reducing every 2 by 2 block to one sample. Gaps and unused
 * cells keep the ground.
 */
#include "contact_sheet.h"

#include <cassert>
#include <cstddef>

namespace framegen {
namespace {

constexpr int kGap = 6;
constexpr std::uint8_t kGround = 176;
constexpr std::uint8_t kPaper = 255;
constexpr std::uint8_t kInk = 0;

bool any_ink(const Bitmap& frame, int x, int y) {
  return frame.ink(x, y) || frame.ink(x + 1, y) || frame.ink(x, y + 1) || frame.ink(x + 1, y + 1);
}

}  // namespace

PngImage contact_sheet(std::span<const Bitmap> frames, int frames_per_row) {
  assert(!frames.empty() && frames_per_row > 0 && "a contact sheet needs frames");
  // Rounds up so an odd last column survives: width 5 gives 3 cells, and the missing neighbour
  // reads as paper. Frames larger than the first are cropped.
  const int cell_width = (frames[0].width() + 1) / 2;
  const int cell_height = (frames[0].height() + 1) / 2;
  // Rounds up for a part-filled last row: 36 frames at 10 per row need 4.
  const int rows = (static_cast<int>(frames.size()) + frames_per_row - 1) / frames_per_row;
  PngImage sheet;
  sheet.width = kGap + frames_per_row * (cell_width + kGap);
  sheet.height = kGap + rows * (cell_height + kGap);
  sheet.samples.assign(static_cast<std::size_t>(sheet.width * sheet.height), kGround);

  for (std::size_t i = 0; i < frames.size(); ++i) {
    const int left = kGap + static_cast<int>(i) % frames_per_row * (cell_width + kGap);
    const int top = kGap + static_cast<int>(i) / frames_per_row * (cell_height + kGap);
    for (int y = 0; y < cell_height; ++y) {
      for (int x = 0; x < cell_width; ++x) {
        const std::size_t at = static_cast<std::size_t>((top + y) * sheet.width + left + x);
        sheet.samples[at] = any_ink(frames[i], 2 * x, 2 * y) ? kInk : kPaper;
      }
    }
  }
  return sheet;
}

}  // namespace framegen

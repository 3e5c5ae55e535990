#pragma once

#include <vector>

#include "runtime/picture.h"

namespace rt {

// A rectangle of picture pixels.
struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// Where `to` differs from `from`, two pictures of one size and palette: for each band of
// `band_height` rows (the last may be shorter), the columns from the first to the last byte that
// differs, widened to whole bytes and cut at the picture's width; bands without a difference
// give nothing; pictures of different palettes differ everywhere. A screen that shows `from` shows
// `to` once these areas of `to` are drawn.
std::vector<PixelArea> ChangedBands(const Picture& from, const Picture& to, int band_height);

}  // namespace rt

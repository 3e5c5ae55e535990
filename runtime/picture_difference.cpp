#include "runtime/picture_difference.h"

#include <algorithm>
#include <cassert>

namespace rt {

std::vector<PixelArea> ChangedBands(const Picture& from, const Picture& to, int band_height) {
  assert(from.width() == to.width() && from.height() == to.height() && band_height > 0);
  if (from.palette() != to.palette()) return {PixelArea{0, 0, to.width(), to.height()}};
  std::vector<PixelArea> bands;
  const int stride = to.stride();
  for (int top = 0; top < to.height(); top += band_height) {
    const int bottom = std::min(top + band_height, to.height());
    int first = stride, last = -1;
    for (int row = top; row < bottom; ++row) {
      const auto old_row = from.row(row), new_row = to.row(row);
      // The first differing byte from the left, then from the right: most rows are equal or
      // differ near their ends, so few bytes are looked at twice.
      const auto left = std::mismatch(old_row.begin(), old_row.end(), new_row.begin());
      if (left.first == old_row.end()) continue;
      const auto right = std::mismatch(old_row.rbegin(), old_row.rend(), new_row.rbegin());
      first = std::min(first, static_cast<int>(left.first - old_row.begin()));
      last = std::max(last, static_cast<int>(old_row.rend() - right.first) - 1);
    }
    if (last < 0) continue;
    const int x = first * 8;
    bands.push_back(PixelArea{x, top, std::min((last + 1) * 8, to.width()) - x, bottom - top});
  }
  return bands;
}

}  // namespace rt

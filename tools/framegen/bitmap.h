#pragma once

#include <cstdint>
#include <vector>

namespace framegen {

// A picture of one bit per pixel: ink (the lines, black) or paper (white).
class Bitmap {
 public:
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Reads paper outside the picture.
  bool ink(int x, int y) const;
  // Drawing outside the picture does nothing, so that shapes may reach past its edge.
  void set(int x, int y, bool ink);

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace framegen

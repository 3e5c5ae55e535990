#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "icon_drawing.h"
#include "png_writer.h"

namespace framegen {

// One image of an icon file: a picture, and whether it is stored in 1 or 4 bits per pixel.
struct IconImage {
  IconPicture picture;
  int bits_per_pixel;  // 1: black and white only; 4: the standard 16 colours
};

// Encodes the images as one icon file: a directory, then each image as a device-independent
// bitmap whose header gives twice the icon's height, its colour rows, then its 1-bit mask.
std::vector<std::uint8_t> encode_ico(std::span<const IconImage> images);

// The bytes one image takes in the file.
std::uint32_t icon_image_size(int size, int bits_per_pixel);

// The picture in full colour with its transparency, for desktops that want a PNG.
PngImage icon_as_png(const IconPicture& picture);

}  // namespace framegen

// The floor of the start figure: about the least an Xlib client does to show the first frame.
// It opens the display, maps a window, and on its first exposure puts the frame's pixels in it,
// then waits to be ended.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <vector>

#include "embedded_resources.h"
#include "runtime/picture.h"

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const auto files = resources::Files();
  rt::PictureRef frame;
  for (const rt::EmbeddedFile& file : files) {
    if (file.name.ends_with("Image01.bmp")) frame = rt::DecodeBmp(file.data).value();
  }
  if (!frame) return 1;
  const auto width = static_cast<unsigned>(frame->width());
  const auto height = static_cast<unsigned>(frame->height());
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width,
                                            height, 0, 0, WhitePixel(display, screen));
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);

  std::vector<unsigned char> rows(frame->rows().begin(), frame->rows().end());
  XImage* image =
      XCreateImage(display, DefaultVisual(display, screen), 1, XYBitmap, 0,
                   reinterpret_cast<char*>(rows.data()), width, height, 8, frame->stride());
  // Bytes as the picture stores them: leftmost pixel in the most significant bit.
  image->bitmap_unit = 8;
  image->bitmap_bit_order = MSBFirst;
  image->byte_order = MSBFirst;
  GC gc = XCreateGC(display, window, 0, nullptr);
  XSetForeground(display, gc, WhitePixel(display, screen));
  XSetBackground(display, gc, BlackPixel(display, screen));
  XEvent event;
  do XNextEvent(display, &event);
  while (event.type != Expose);
  XPutImage(display, window, gc, image, 0, 0, 0, 0, width, height);
  XFlush(display);
  for (;;) pause();
}

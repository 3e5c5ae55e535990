/*
 * Looks at the screen through a separate X connection and compares it with the stored bitmaps.
 * CaptureOf reduces a decoded picture, and Grab an area of a window, to the same three pixel codes
 * in the same row order, so captures from both sources can be compared directly. FrameNumber
 * relies on this to name the frame on screen. The two waiting methods poll with short sleeps until
 * a deadline, and the window id that WaitForWindow returns is what the other methods take.
 */
#include "x_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace testing_support {

Capture CaptureOf(const rt::Picture& picture) {
  Capture capture{picture.width(), picture.height(), {}};
  for (int r = 0; r < picture.height(); ++r) {
    for (int c = 0; c < picture.width(); ++c) {
      const rt::Rgb colour = picture.palette()[static_cast<std::size_t>(picture.pixel(c, r))];
      const bool black = colour == rt::Rgb{0, 0, 0};
      const bool white = colour == rt::Rgb{255, 255, 255};
      // Every colour but pure black and white becomes 2, so two pictures that differ only in such
      // colours compare equal.
      capture.pixels.push_back(black ? 0 : white ? 1 : 2);
    }
  }
  return capture;
}

rt::PictureRef LoadFrame(int number) {
  char name[64];
  // The number is padded to two digits: 3 reads Image03.bmp.
  std::snprintf(name, sizeof name, "%s/frames/Image%02d.bmp", SWIVLANE_RESOURCES, number);
  std::ifstream in(name, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  auto picture = rt::DecodeBmp(bytes);
  if (!picture) throw std::runtime_error(std::string(name) + ": " + picture.error().message);
  return picture.value();
}

const std::vector<Capture>& StoredFrames() {
  // Built on the first call and kept for the life of the process. If a frame fails to load, the
  // exception leaves the list unset and the next call tries again.
  static const std::vector<Capture> frames = [] {
    std::vector<Capture> captures;
    for (int number = 1; number <= 36; ++number) captures.push_back(CaptureOf(*LoadFrame(number)));
    return captures;
  }();
  return frames;
}

int FrameNumber(const Capture& capture) {
  const auto& frames = StoredFrames();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // If two stored frames look the same, the lower number is returned.
    if (frames[i] == capture) return static_cast<int>(i) + 1;
  }
  return 0;
}

XClient::XClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  // A throw here means the destructor never runs, so XCloseDisplay is not given a null display.
  if (!display_) throw std::runtime_error("cannot open display " + display);
}

XClient::~XClient() {
  XCloseDisplay(display_);
}

unsigned long XClient::WaitForWindow(const std::string& caption,
                                     std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The tree is searched before the clock is read, so even a timeout of 0 looks once.
  do {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // Lists only the root's direct children: a window that a window manager has placed inside a
    // frame of its own would not be found.
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      XWindowAttributes attributes;
      if (TextProperty(children[i], "WM_NAME") == caption &&
          XGetWindowAttributes(display_, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
    }
    // Xlib allocates the list anew on each round, so it is freed before the return as well as
    // before the next try.
    if (children) XFree(children);
    if (found) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < deadline);
  return 0;
}

bool XClient::Exists(unsigned long window) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
  bool found = false;
  // Only membership in the tree counts here, so a window that is hidden but not destroyed still
  // exists, though WaitForWindow would pass over it.
  for (unsigned i = 0; i < count; ++i) found = found || children[i] == window;
  if (children) XFree(children);
  return found;
}

void XClient::Size(unsigned long window, int& width, int& height) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display_, window, &attributes);
  width = attributes.width;
  height = attributes.height;
}

std::string XClient::TextProperty(unsigned long window, const std::string& name) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string text;
  // The length is in 32-bit units, so 1024 reads at most 4096 bytes; anything longer is cut off. A
  // property that is absent or not in format 8 gives the empty text.
  if (XGetWindowProperty(display_, window, XInternAtom(display_, name.c_str(), False), 0, 1024,
                         False, AnyPropertyType, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 8) {
    text.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
  return text;
}

std::vector<long> XClient::CardinalProperty(unsigned long window, const std::string& name) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<long> values;
  if (XGetWindowProperty(display_, window, XInternAtom(display_, name.c_str(), False), 0, 1024,
                         False, AnyPropertyType, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 32) {
    // Xlib hands format 32 data over as an array of C longs, even where a long has 64 bits, so
    // reading it as 32-bit integers would give wrong values there.
    const long* longs = reinterpret_cast<const long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

Capture XClient::Grab(unsigned long window, int x, int y, int width, int height) {
  Capture capture{width, height, {}};
  XImage* image = XGetImage(display_, window, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  // The capture keeps its size but has no pixels, so it matches no stored frame.
  if (!image) return capture;
  capture.pixels.reserve(static_cast<std::size_t>(width * height));
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      // Only the low 24 bits carry colour, so a pixel of 0xFF000000 still counts as black.
      const unsigned long pixel = XGetPixel(image, c, r) & 0xFFFFFF;
      capture.pixels.push_back(pixel == 0 ? 0 : pixel == 0xFFFFFF ? 1 : 2);
    }
  }
  XDestroyImage(image);
  return capture;
}

Capture XClient::WaitForChange(unsigned long window, const Capture& previous,
                               std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    // Starts at (2, 2) to skip the picture box's 2-pixel edge, and takes the size from previous,
    // since captures of different sizes would always differ.
    Capture now = Grab(window, 2, 2, previous.width, previous.height);
    if (!(now == previous)) return now;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return previous;
}

}  // namespace testing_support

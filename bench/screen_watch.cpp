/*
 * Turns the X events of one display connection into timed repaints and window areas, reads pixels
 * back from the root window, and sends synthetic input. Map and damage reports share one queue,
 * and each reader throws away the events it does not want, so a caller must wait for the map
 * before it waits for repaints. Pixel checks show the screen at the moment of the call, which may
 * already be past the repaint that prompted them.
 */
#include "screen_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace bench {
namespace {

// Packs a colour as 0xRRGGBB, so red 255, green 128, blue 0 gives 0xFF8000; the comparison in
// RowMatches needs a screen with that pixel layout.
unsigned long PixelOf(const rt::Rgb& colour) {
  return static_cast<unsigned long>(colour.red) << 16 |
         static_cast<unsigned long>(colour.green) << 8 | colour.blue;
}

}  // namespace

ScreenWatch::ScreenWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  if (!display_) throw std::runtime_error("cannot open display " + display);
  int error_base = 0, major = 0, minor = 0, event_base = 0;
  // The server assigns extension event numbers at run time, so NextRepaint needs this base to
  // recognise a damage report.
  if (!XDamageQueryExtension(display_, &damage_event_base_, &error_base) ||
      !XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
    throw std::runtime_error("the X server lacks the DAMAGE or XTEST extension");
  }
  root_ = DefaultRootWindow(display_);
  XSelectInput(display_, root_, SubstructureNotifyMask);
  // Raw rectangles: one report per drawing request, with no request of ours to acknowledge it,
  // so that a fast stream of repaints costs us no round trips.
  damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
  // The round trip ensures that both subscriptions are in force before the caller can start a
  // viewer.
  XSync(display_, False);
}

ScreenWatch::~ScreenWatch() {
  XDamageDestroy(display_, damage_);
  XCloseDisplay(display_);
}

// True means that an event is queued and XNextEvent will not block. A queued event counts even
// past the deadline, which lets LatestRepaint pass the current time.
bool ScreenWatch::Wait(Clock::time_point deadline) {
  while (XPending(display_) == 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() < 0) return false;
    pollfd ready{ConnectionNumber(display_), POLLIN, 0};
    // The cast cuts 0.4 ms down to 0; the added millisecond makes poll sleep instead of spinning
    // through that remainder.
    poll(&ready, 1, static_cast<int>(left.count()) + 1);
  }
  return true;
}

std::optional<Area> ScreenWatch::WaitForMap(int min_width, int min_height,
                                            Clock::time_point deadline) {
  while (Wait(deadline)) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type != MapNotify || event.xmap.event != root_) continue;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, event.xmap.window, &attributes)) continue;
    if (attributes.width < min_width || attributes.height < min_height) continue;
    // X gives the outer corner of the border, so a window at 0 with a border of 2 has its interior
    // at 2.
    return Area{attributes.x + attributes.border_width, attributes.y + attributes.border_width,
                attributes.width, attributes.height};
  }
  return std::nullopt;
}

std::optional<Repaint> ScreenWatch::NextRepaint(const Area& area, Clock::time_point deadline) {
  while (Wait(deadline)) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type != damage_event_base_ + XDamageNotify) continue;
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    const Area part{damage.area.x, damage.area.y, damage.area.width, damage.area.height};
    // A request that damaged several rectangles reports each; together they are one repaint.
    if (!in_batch_) batch_ = part;
    // The flag is a member because a deadline can fall between two rectangles of one request; the
    // next call then carries on with the batch.
    in_batch_ = damage.more;
    if (in_batch_) continue;
    if (batch_.Meets(area) || part.Meets(area)) return Repaint{Clock::now(), batch_};
  }
  return std::nullopt;
}

std::optional<Repaint> ScreenWatch::LatestRepaint(const Area& area, Clock::time_point deadline) {
  auto latest = NextRepaint(area, deadline);
  if (!latest) return latest;
  // Takes in what has already reached the connection; if none of it touches the area, the earlier
  // repaint stands.
  while (XEventsQueued(display_, QueuedAfterReading) > 0) {
    if (auto later = NextRepaint(area, Clock::now())) latest = later;
  }
  return latest;
}

std::vector<Repaint> ScreenWatch::Repaints(const Area& area, Clock::time_point deadline) {
  std::vector<Repaint> repaints;
  while (auto repaint = NextRepaint(area, deadline)) repaints.push_back(*repaint);
  return repaints;
}

void ScreenWatch::Drain() {
  // Brings in the reports of all requests the server has already handled, so that they are dropped
  // too.
  XSync(display_, False);
  XEvent event;
  while (XPending(display_) > 0) XNextEvent(display_, &event);
  in_batch_ = false;
}

bool ScreenWatch::RowMatches(const void* image, int y_in_image, const rt::Picture& picture,
                             int row) {
  auto* ximage = const_cast<XImage*>(static_cast<const XImage*>(image));
  const unsigned long colours[] = {PixelOf(picture.palette()[0]), PixelOf(picture.palette()[1])};
  for (int column = 0; column < picture.width(); ++column) {
    // The mask drops any bits above the 24 colour bits, which PixelOf leaves at zero.
    const unsigned long pixel = XGetPixel(ximage, column, y_in_image) & 0xFFFFFF;
    if (pixel != colours[picture.pixel(column, row)]) return false;
  }
  return true;
}

bool ScreenWatch::ShowsRow(int x, int y, const rt::Picture& picture, int row) {
  // The rectangle must lie wholly on the screen, or the server answers with an error.
  XImage* image = XGetImage(display_, root_, x, y + row, static_cast<unsigned>(picture.width()), 1,
                            AllPlanes, ZPixmap);
  if (!image) return false;
  const bool matches = RowMatches(image, 0, picture, row);
  XDestroyImage(image);
  return matches;
}

bool ScreenWatch::Shows(int x, int y, const rt::Picture& picture) {
  XImage* image = XGetImage(display_, root_, x, y, static_cast<unsigned>(picture.width()),
                            static_cast<unsigned>(picture.height()), AllPlanes, ZPixmap);
  if (!image) return false;
  bool matches = true;
  for (int row = 0; row < picture.height() && matches; ++row) {
    matches = RowMatches(image, row, picture, row);
  }
  XDestroyImage(image);
  return matches;
}

Clock::time_point ScreenWatch::MovePointer(int x, int y) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  // Taken before the flush, so a measured latency includes the sending.
  const auto sent = Clock::now();
  XFlush(display_);
  return sent;
}

Clock::time_point ScreenWatch::TypeKey(const std::string& keysym_name) {
  // Only the key itself is pressed, so a keysym that needs Shift would not come out as named.
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym_name.c_str()));
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  const auto sent = Clock::now();
  XFlush(display_);
  return sent;
}

Clock::time_point ScreenWatch::Click() {
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  const auto sent = Clock::now();
  XFlush(display_);
  return sent;
}

}  // namespace bench

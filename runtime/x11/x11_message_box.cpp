/*
 * Opens a plain Xlib window holding one line of text and a closing prompt, then runs its own event
 * loop on the caller's connection, blocking the caller until the window is dismissed. Drawing
 * happens only in answer to Expose, so the font and graphics context must outlive the loop. Both
 * are freed afterwards with the window, while the connection stays open.
 */
#include "runtime/x11/x11_message_box.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <string>

namespace rt::x11 {
namespace {

constexpr int kMargin = 16;
constexpr const char* kPrompt = "Press any key or click to close.";

void Draw(Display* display, Window window, GC gc, XFontStruct* font, std::string_view text) {
  // XDrawString places text by its baseline, hence the added ascent. With ascent 11 and descent 2
  // a line is 17 pixels, the baselines fall at 27 and 61 with an empty line between, and the
  // window is 83 high.
  const int line_height = font->ascent + font->descent + 4;
  XClearWindow(display, window);
  XDrawString(display, window, gc, kMargin, kMargin + font->ascent, text.data(),
              static_cast<int>(text.size()));
  XDrawString(display, window, gc, kMargin, kMargin + font->ascent + 2 * line_height, kPrompt,
              static_cast<int>(std::char_traits<char>::length(kPrompt)));
}

}  // namespace

void ShowMessageBox(Display* display, std::string_view title, std::string_view text) {
  const int screen = DefaultScreen(display);
  XFontStruct* font = XLoadQueryFont(display, "fixed");
  if (!font) return;  // no font to write with: the report on standard error has to do
  const int width =
      std::max(
          XTextWidth(font, text.data(), static_cast<int>(text.size())),
          XTextWidth(font, kPrompt, static_cast<int>(std::char_traits<char>::length(kPrompt)))) +
      2 * kMargin;
  const int height = 3 * (font->ascent + font->descent + 4) + 2 * kMargin;
  Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0,
                                      static_cast<unsigned>(width), static_cast<unsigned>(height),
                                      1, BlackPixel(display, screen), WhitePixel(display, screen));
  // XStoreName needs a terminated string, which a string_view does not promise.
  const std::string caption(title);
  XStoreName(display, window, caption.c_str());
  Atom wm_delete = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &wm_delete, 1);
  XSelectInput(display, window,
               ExposureMask | KeyPressMask | ButtonPressMask | StructureNotifyMask);
  GC gc = XCreateGC(display, window, 0, nullptr);
  XSetFont(display, gc, font->fid);
  XSetForeground(display, gc, BlackPixel(display, screen));
  XMapRaised(display, window);

  for (bool open = true; open;) {
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
      case Expose:
        // The count tells how many Expose events still follow, so a run of them is drawn once, at
        // the last.
        if (event.xexpose.count == 0) Draw(display, window, gc, font, text);
        break;
      case MapNotify:
        // X refuses the focus to a window that is not viewable, so this waits for MapNotify.
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        break;
      case KeyPress:
      case ButtonPress:
        open = false;
        break;
      case ClientMessage:
        open = static_cast<Atom>(event.xclient.data.l[0]) != wm_delete;
        break;
      default:
        break;
    }
  }
  XFreeGC(display, gc);
  XFreeFont(display, font);
  XDestroyWindow(display, window);
  XFlush(display);
}

}  // namespace rt::x11

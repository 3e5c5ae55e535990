// The real window on Linux, through Xlib.
//
// Frames reach the screen without a round trip: each picture is uploaded to the server once, as
// a pixmap. Showing it copies that pixmap into a child window, a server-side copy, and makes it
// the window's background, from which the server repaints the window whenever it is uncovered.
// Showing the picture that is on screen already sends nothing.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/native_backend.h"
#include "runtime/picture_difference.h"
#include "runtime/spin.h"
#include "runtime/x11/x11_input.h"
#include "runtime/x11/x11_message_box.h"

namespace rt {
namespace {

// The platform's picture box colours: its face and the two shades of each side of the sunken
// edge, outer then inner.
constexpr unsigned long kFace = 0xC0C0C0;
constexpr unsigned long kShadow = 0x808080, kDarkShadow = 0x404040;
constexpr unsigned long kHighlight = 0xFFFFFF, kLight = 0xDFDFDF;

// The rows of a frame compared and copied together: small enough that a change in one place of
// a drawing copies little, large enough that a frame takes few requests.
constexpr int kBandHeight = 16;

// Window manager hints of the Motif kind, honoured by most window managers: a title and a thin
// border, and no close, minimise or maximise button.
struct MotifHints {
  unsigned long flags, functions, decorations;
  long input_mode;
  unsigned long status;
};
constexpr unsigned long kMotifFunctions = 1, kMotifDecorations = 2;
constexpr unsigned long kMotifFuncMove = 4;
constexpr unsigned long kMotifDecorBorder = 2, kMotifDecorTitle = 8;

int HandleLostConnection(Display*) {
  std::fputs("swivlane: lost the connection to the X server\n", stderr);
  std::exit(3);
}

int ButtonsOf(unsigned int state) {
  return (state & Button1Mask ? 1 : 0) | (state & Button3Mask ? 2 : 0) |
         (state & Button2Mask ? 4 : 0);
}
int ShiftOf(unsigned int state) {
  return (state & ShiftMask ? 1 : 0) | (state & ControlMask ? 2 : 0) | (state & Mod1Mask ? 4 : 0);
}

class X11Backend final : public Backend {
 public:
  explicit X11Backend(Display* display) : display_(display), screen_(DefaultScreen(display)) {}
  ~X11Backend() override { CloseWindow(); }

  void CreateWindow(const WindowSpec& spec) override;
  bool ShowPicture(const PictureRef& picture) override;
  void PollEvents(std::vector<InputEvent>& events) override;
  bool HideWindow() override;
  void CloseWindow() override;
  void ReportError(std::string_view message) override;
  void SpendIterations(std::uint64_t count) override { SpinIterations(count); }

 private:
  unsigned long Pixel(unsigned long rgb);
  Pixmap PixmapOf(const PictureRef& picture);
  const std::vector<XRectangle>& BandsBetween(const Picture& from, const Picture& to);
  void CopyChanges(const Picture& from, const Picture& to, Pixmap pixmap);
  Pixmap UploadPicture(const Picture& picture);
  Pixmap DrawFrame(const WindowSpec& spec);
  void SetWindowManagerHints(const WindowSpec& spec);
  void Translate(XEvent& event, std::vector<InputEvent>& events);

  Display* display_;
  int screen_;
  Window window_ = 0;
  Window interior_ = 0;  // the picture box's interior, clipping the picture
  Window picture_ = 0;   // the shown picture, as its background
  Pixmap frame_ = 0;     // the picture box's face and edge, as the window's background
  Pixmap shown_ = 0;     // the pixmap of the picture on screen
  const Picture* shown_picture_ = nullptr;  // and the picture, kept alive by uploaded_
  std::map<std::pair<const Picture*, const Picture*>, std::vector<XRectangle>> bands_;
  GC copy_gc_ = nullptr;
  GC upload_gc_ = nullptr;
  Atom wm_protocols_ = 0, wm_delete_ = 0;
  int client_width_ = 0, client_height_ = 0;
  int picture_width_ = 0, picture_height_ = 0;
  // Each picture is uploaded once; the reference keeps it alive as long as its pixmap.
  std::vector<std::pair<PictureRef, Pixmap>> uploaded_;
  x11::DoubleClickDetector double_clicks_;
  bool release_is_click_ = true;
};

// A colour's pixel in a true-colour visual is its channels placed under the visual's masks,
// which is what the server would answer to XAllocColor, without asking it.
unsigned long TrueColourPixel(const Visual& visual, unsigned long rgb) {
  auto place = [](unsigned long channel, unsigned long mask) {
    const int shift = __builtin_ctzl(mask);
    const unsigned long most = mask >> shift;
    return (channel * most + 127) / 255 << shift;
  };
  return place(rgb >> 16 & 0xFF, visual.red_mask) | place(rgb >> 8 & 0xFF, visual.green_mask) |
         place(rgb & 0xFF, visual.blue_mask);
}

unsigned long X11Backend::Pixel(unsigned long rgb) {
  const Visual* visual = DefaultVisual(display_, screen_);
  if (visual->c_class == TrueColor && visual->red_mask && visual->green_mask && visual->blue_mask)
    return TrueColourPixel(*visual, rgb);
  XColor colour{};
  colour.red = static_cast<unsigned short>((rgb >> 16 & 0xFF) * 257);
  colour.green = static_cast<unsigned short>((rgb >> 8 & 0xFF) * 257);
  colour.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
  if (!XAllocColor(display_, DefaultColormap(display_, screen_), &colour)) {
    return (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF) > 384
               ? WhitePixel(display_, screen_)
               : BlackPixel(display_, screen_);
  }
  return colour.pixel;
}

Pixmap X11Backend::DrawFrame(const WindowSpec& spec) {
  const auto depth = static_cast<unsigned>(DefaultDepth(display_, screen_));
  Pixmap pixmap = XCreatePixmap(display_, window_, static_cast<unsigned>(spec.client_width),
                                static_cast<unsigned>(spec.client_height), depth);
  GC gc = XCreateGC(display_, pixmap, 0, nullptr);
  XSetForeground(display_, gc, Pixel(kFace));
  XFillRectangle(display_, pixmap, gc, 0, 0, static_cast<unsigned>(spec.client_width),
                 static_cast<unsigned>(spec.client_height));
  // The box's edge, ring by ring from the outside: darker above and left, lighter below and right.
  const unsigned long top_left[] = {kShadow, kDarkShadow};
  const unsigned long bottom_right[] = {kHighlight, kLight};
  for (int ring = 0; ring < spec.edge && ring < 2; ++ring) {
    const int right = spec.box_width - 1 - ring, bottom = spec.box_height - 1 - ring;
    XSetForeground(display_, gc, Pixel(top_left[ring]));
    XDrawLine(display_, pixmap, gc, ring, ring, right - 1, ring);
    XDrawLine(display_, pixmap, gc, ring, ring, ring, bottom - 1);
    XSetForeground(display_, gc, Pixel(bottom_right[ring]));
    XDrawLine(display_, pixmap, gc, right, ring, right, bottom);
    XDrawLine(display_, pixmap, gc, ring, bottom, right, bottom);
  }
  XFreeGC(display_, gc);
  return pixmap;
}

void X11Backend::SetWindowManagerHints(const WindowSpec& spec) {
  XSizeHints* size = XAllocSizeHints();
  size->flags = PMinSize | PMaxSize;
  size->min_width = size->max_width = spec.client_width;
  size->min_height = size->max_height = spec.client_height;
  XSetWMNormalHints(display_, window_, size);
  XFree(size);

  XWMHints* wm = XAllocWMHints();
  wm->flags = InputHint | StateHint;
  wm->input = True;
  wm->initial_state = NormalState;
  XSetWMHints(display_, window_, wm);
  XFree(wm);

  XClassHint* class_hint = XAllocClassHint();
  std::string name = "swivlane";
  class_hint->res_name = name.data();
  class_hint->res_class = name.data();
  XSetClassHint(display_, window_, class_hint);
  XFree(class_hint);

  XStoreName(display_, window_, spec.caption.c_str());
  // One round trip for all the atoms rather than one each.
  char* names[] = {const_cast<char*>("UTF8_STRING"), const_cast<char*>("_NET_WM_NAME"),
                   const_cast<char*>("_MOTIF_WM_HINTS"), const_cast<char*>("WM_PROTOCOLS"),
                   const_cast<char*>("WM_DELETE_WINDOW")};
  Atom atoms[5] = {};
  XInternAtoms(display_, names, 5, False, atoms);
  const Atom utf8 = atoms[0];
  XChangeProperty(display_, window_, atoms[1], utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(spec.caption.data()),
                  static_cast<int>(spec.caption.size()));

  MotifHints motif{kMotifFunctions | kMotifDecorations, kMotifFuncMove,
                   kMotifDecorBorder | kMotifDecorTitle, 0, 0};
  const Atom motif_atom = atoms[2];
  XChangeProperty(display_, window_, motif_atom, motif_atom, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&motif), 5);

  wm_protocols_ = atoms[3];
  wm_delete_ = atoms[4];
  XSetWMProtocols(display_, window_, &wm_delete_, 1);
}

void X11Backend::CreateWindow(const WindowSpec& spec) {
  client_width_ = spec.client_width;
  client_height_ = spec.client_height;
  const Window root = RootWindow(display_, screen_);
  XSetWindowAttributes attributes{};
  attributes.event_mask =
      KeyPressMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | StructureNotifyMask;
  window_ = XCreateWindow(display_, root, 0, 0, static_cast<unsigned>(spec.client_width),
                          static_cast<unsigned>(spec.client_height), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWEventMask, &attributes);
  frame_ = DrawFrame(spec);
  XSetWindowBackgroundPixmap(display_, window_, frame_);

  // The interior clips the picture to the box; neither child takes input, so every event
  // reaches the window itself, in its coordinates.
  XSetWindowAttributes child{};
  child.background_pixel = Pixel(kFace);
  const int interior_width = spec.box_width - 2 * spec.edge;
  const int interior_height = spec.box_height - 2 * spec.edge;
  interior_ =
      XCreateWindow(display_, window_, spec.edge, spec.edge, static_cast<unsigned>(interior_width),
                    static_cast<unsigned>(interior_height), 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWBackPixel, &child);
  SetWindowManagerHints(spec);
  XMapWindow(display_, interior_);
  XMapWindow(display_, window_);

  // The picture box holds the focus from the start; X lets it be given once the window shows.
  XEvent event;
  XIfEvent(
      display_, &event,
      [](Display*, XEvent* e, XPointer w) {
        return e->type == MapNotify && e->xmap.window == *reinterpret_cast<Window*>(w) ? True
                                                                                       : False;
      },
      reinterpret_cast<XPointer>(&window_));
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  XFlush(display_);
}

// Each byte with its bits in the opposite order.
constexpr std::array<unsigned char, 256> kReversedBits = [] {
  std::array<unsigned char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      if (byte >> bit & 1)
        table[static_cast<std::size_t>(byte)] |= static_cast<unsigned char>(0x80 >> bit);
    }
  }
  return table;
}();

Pixmap X11Backend::UploadPicture(const Picture& picture) {
  // X bitmaps store the leftmost pixel of a byte in its least significant bit.
  std::vector<unsigned char> bits(picture.rows().size());
  std::transform(picture.rows().begin(), picture.rows().end(), bits.begin(),
                 [](std::uint8_t byte) { return kReversedBits[byte]; });
  const auto width = static_cast<unsigned>(picture.width());
  const auto height = static_cast<unsigned>(picture.height());
  const auto depth = static_cast<unsigned>(DefaultDepth(display_, screen_));
  XImage* image =
      XCreateImage(display_, DefaultVisual(display_, screen_), 1, XYBitmap, 0,
                   reinterpret_cast<char*>(bits.data()), width, height, 8, picture.stride());
  if (!image) return 0;
  image->bitmap_bit_order = LSBFirst;
  image->byte_order = LSBFirst;
  const Pixmap pixmap = XCreatePixmap(display_, window_, width, height, depth);
  if (!upload_gc_) upload_gc_ = XCreateGC(display_, pixmap, 0, nullptr);
  auto rgb = [](const Rgb& c) {
    return static_cast<unsigned long>(c.red) << 16 | static_cast<unsigned long>(c.green) << 8 |
           c.blue;
  };
  XSetForeground(display_, upload_gc_, Pixel(rgb(picture.palette()[1])));
  XSetBackground(display_, upload_gc_, Pixel(rgb(picture.palette()[0])));
  // In two halves: Xlib offers a whole-bitmap upload to the cursor library, whose loading and
  // questions to the server would hold the first frame back by milliseconds.
  const unsigned top = height / 2;
  XPutImage(display_, pixmap, upload_gc_, image, 0, 0, 0, 0, width, top);
  XPutImage(display_, pixmap, upload_gc_, image, 0, static_cast<int>(top), 0, static_cast<int>(top),
            width, height - top);
  image->data = nullptr;  // the rows belong to `bits`
  XDestroyImage(image);
  return pixmap;
}

Pixmap X11Backend::PixmapOf(const PictureRef& picture) {
  for (const auto& [uploaded, pixmap] : uploaded_) {
    if (uploaded == picture) return pixmap;
  }
  const Pixmap pixmap = UploadPicture(*picture);
  if (pixmap) uploaded_.emplace_back(picture, pixmap);
  return pixmap;
}

const std::vector<XRectangle>& X11Backend::BandsBetween(const Picture& from, const Picture& to) {
  // Pictures never change, and a running cycle meets the same few pairs over and over.
  auto [place, added] = bands_.try_emplace({&from, &to});
  if (!added) return place->second;
  for (const PixelArea& band : ChangedBands(from, to, kBandHeight)) {
    place->second.push_back(XRectangle{static_cast<short>(band.x), static_cast<short>(band.y),
                                       static_cast<unsigned short>(band.width),
                                       static_cast<unsigned short>(band.height)});
  }
  return place->second;
}

void X11Backend::CopyChanges(const Picture& from, const Picture& to, Pixmap pixmap) {
  // Only where the frames differ: consecutive frames of a drawing share most of their pixels,
  // and the copy is what the server spends its time on. One request copies every band, clipped.
  const std::vector<XRectangle>& bands = BandsBetween(from, to);
  if (bands.empty()) return;
  XSetClipRectangles(display_, copy_gc_, 0, 0, const_cast<XRectangle*>(bands.data()),
                     static_cast<int>(bands.size()), YXBanded);
  XCopyArea(display_, pixmap, picture_, copy_gc_, 0, 0, static_cast<unsigned>(to.width()),
            static_cast<unsigned>(to.height()), 0, 0);
}

bool X11Backend::ShowPicture(const PictureRef& picture) {
  if (!picture || !window_) return false;
  const Pixmap pixmap = PixmapOf(picture);
  if (!pixmap) return false;
  const auto width = static_cast<unsigned>(picture->width());
  const auto height = static_cast<unsigned>(picture->height());
  bool resized = false;
  if (!picture_) {
    // Mapped with the picture as its background, the window is painted by the server.
    picture_ = XCreateSimpleWindow(display_, interior_, 0, 0, width, height, 0, 0, 0);
    XSetWindowBackgroundPixmap(display_, picture_, pixmap);
    XMapWindow(display_, picture_);
    copy_gc_ = XCreateGC(display_, picture_, 0, nullptr);
    XSetGraphicsExposures(display_, copy_gc_, False);
  } else if (picture->width() != picture_width_ || picture->height() != picture_height_) {
    XResizeWindow(display_, picture_, width, height);
    resized = true;
  }
  picture_width_ = picture->width();
  picture_height_ = picture->height();
  // The same picture again leaves the screen as it is: nothing to send, so that a held frame
  // costs the server nothing and input meets no queue of repaints.
  if (pixmap != shown_ || resized) {
    XSetWindowBackgroundPixmap(display_, picture_, pixmap);
    if (resized) {
      XClearWindow(display_, picture_);
    } else if (shown_) {
      CopyChanges(*shown_picture_, *picture, pixmap);
    }
    shown_ = pixmap;
    shown_picture_ = picture.get();
  }
  XFlush(display_);
  return true;
}

void X11Backend::PollEvents(std::vector<InputEvent>& events) {
  if (!window_) return;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Translate(event, events);
  }
}

void X11Backend::Translate(XEvent& event, std::vector<InputEvent>& events) {
  switch (event.type) {
    case KeyPress: {
      char text[32];
      KeySym keysym = 0;
      const int length = XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
      x11::AppendCharacters(std::string_view(text, static_cast<std::size_t>(length)), events);
      return;
    }
    case MotionNotify: {
      InputEvent move{InputEvent::Kind::kPointerMove};
      move.x = event.xmotion.x;
      move.y = event.xmotion.y;
      move.buttons = ButtonsOf(event.xmotion.state);
      move.shift = ShiftOf(event.xmotion.state);
      events.push_back(move);
      return;
    }
    case ButtonPress:
      if (event.xbutton.button != Button1) return;
      release_is_click_ = true;
      if (double_clicks_.Press(static_cast<std::uint32_t>(event.xbutton.time), event.xbutton.x,
                               event.xbutton.y)) {
        // The first press and release were a click already; this press is the double-click.
        release_is_click_ = false;
        events.push_back(InputEvent{InputEvent::Kind::kDoubleClick});
      }
      return;
    case ButtonRelease: {
      if (event.xbutton.button != Button1) return;
      const bool inside = event.xbutton.x >= 0 && event.xbutton.x < client_width_ &&
                          event.xbutton.y >= 0 && event.xbutton.y < client_height_;
      if (release_is_click_ && inside) events.push_back(InputEvent{InputEvent::Kind::kClick});
      release_is_click_ = true;
      return;
    }
    case ClientMessage:
      if (event.xclient.message_type == wm_protocols_ &&
          static_cast<Atom>(event.xclient.data.l[0]) == wm_delete_) {
        events.push_back(InputEvent{InputEvent::Kind::kCloseRequest});
      }
      return;
    case MapNotify:
      // Shown again after another window had it: the picture box takes the focus back.
      if (event.xmap.window == window_)
        XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
      return;
    default:
      return;
  }
}

bool X11Backend::HideWindow() {
  if (!window_) return false;
  XUnmapWindow(display_, window_);
  XFlush(display_);
  return true;
}

void X11Backend::CloseWindow() {
  if (!display_) return;
  for (const auto& [picture, pixmap] : uploaded_) XFreePixmap(display_, pixmap);
  uploaded_.clear();
  if (frame_) XFreePixmap(display_, frame_);
  if (copy_gc_) XFreeGC(display_, copy_gc_);
  if (upload_gc_) XFreeGC(display_, upload_gc_);
  if (window_) XDestroyWindow(display_, window_);
  XCloseDisplay(display_);
  display_ = nullptr;
  window_ = 0;
}

void X11Backend::ReportError(std::string_view message) {
  if (!display_) return;
  if (window_) XUnmapWindow(display_, window_);
  x11::ShowMessageBox(display_, "swivlane", message);
}

}  // namespace

Result<std::unique_ptr<Backend>> CreateNativeBackend() {
  XSetIOErrorHandler(HandleLostConnection);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
      return Error{"no display: DISPLAY is not set. Run it in a desktop session, or under Xvfb."};
    }
    return Error{std::string("cannot open the X display \"") + name + "\""};
  }
  return std::unique_ptr<Backend>(std::make_unique<X11Backend>(display));
}

}  // namespace rt

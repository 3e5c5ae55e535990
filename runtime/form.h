#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/picture.h"

namespace rt {

// A rectangle in pixels of the window's client area.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool Contains(int x, int y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
};

// The coordinate system a picture box reports the pointer in.
struct UserScale {
  float left = 0, top = 0, width = 0, height = 0;
};

// An invisible holder of one picture.
class ImageControl {
 public:
  ImageControl(std::string name, Rect bounds, bool visible, PictureRef picture);
  const std::string& name() const { return name_; }
  const Rect& bounds() const { return bounds_; }
  bool visible() const { return visible_; }
  // A counted reference to the picture the control carries; no pixel is copied.
  PictureRef Picture() const { return picture_; }

 private:
  std::string name_;
  Rect bounds_;
  bool visible_;
  PictureRef picture_;
};

// The picture box: shows one picture at the top-left of its interior, holds the focus and raises
// the input events. Handlers are bound by the program; unbound events are ignored.
class PictureBox {
 public:
  static constexpr int kEdge = 2;  // the sunken three-dimensional border, in pixels

  PictureBox(std::string name, Rect bounds, UserScale scale, int tab_index);
  const std::string& name() const { return name_; }
  const Rect& bounds() const { return bounds_; }
  Rect interior() const;
  const UserScale& scale() const { return scale_; }
  int tab_index() const { return tab_index_; }

  // Shows the picture in place of the previous one; false when the window could not show it.
  bool SetPicture(PictureRef picture);
  const PictureRef& picture() const { return picture_; }
  // Where set pictures reach the screen; the platform connects it when it builds the window.
  void ConnectDisplay(std::function<bool(const PictureRef&)> display);

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(std::int16_t& key_ascii)> KeyPress;
  std::function<void(std::int16_t& button, std::int16_t& shift, float& x, float& y)> MouseMove;

 private:
  std::string name_;
  Rect bounds_;
  UserScale scale_;
  int tab_index_;
  PictureRef picture_;
  std::function<bool(const PictureRef&)> display_;
};

struct WindowSettings {
  std::string caption;
  bool control_box = true;
  bool min_button = true;
  bool max_button = true;
  int client_width = 0;  // pixels
  int client_height = 0;
  int client_left_twips = 0;  // as recorded; the running window takes its frame from the system
  int client_top_twips = 0;
};

// The window with its controls, as the program sees it. Controls are found by name.
class Form {
 public:
  Form(std::string name, WindowSettings settings);
  const std::string& name() const { return name_; }
  const WindowSettings& settings() const { return settings_; }

  PictureBox& AddPictureBox(std::unique_ptr<PictureBox> box);
  ImageControl& AddImage(std::unique_ptr<ImageControl> image);

  // Lookups by name; a missing control is a run-time error that names it.
  PictureBox& GetPictureBox(std::string_view name);
  ImageControl& GetImage(std::string_view name);

  PictureBox& picture_box() { return *picture_boxes_.front(); }
  const std::vector<std::unique_ptr<ImageControl>>& images() const { return images_; }

  // Hides the window; false when the window could not be hidden.
  bool Hide() { return !hide_ || hide_(); }
  void ConnectHide(std::function<bool()> hide) { hide_ = std::move(hide); }

  std::function<void()> Activate;

 private:
  std::function<bool()> hide_;
  std::string name_;
  WindowSettings settings_;
  std::vector<std::unique_ptr<PictureBox>> picture_boxes_;
  std::vector<std::unique_ptr<ImageControl>> images_;
};

}  // namespace rt

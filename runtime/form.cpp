/*
 * Holds the window's controls as plain objects and links them to the screen through connected
 * functions. The form owns its picture boxes and images and finds them by name; a picture set on a
 * box is stored and then handed to the display function, if one is connected.
 */
#include "runtime/form.h"

#include "runtime/error.h"

namespace rt {

ImageControl::ImageControl(std::string name, Rect bounds, bool visible, PictureRef picture)
    : name_(std::move(name)), bounds_(bounds), visible_(visible), picture_(std::move(picture)) {}

PictureBox::PictureBox(std::string name, Rect bounds, UserScale scale, int tab_index)
    : name_(std::move(name)), bounds_(bounds), scale_(scale), tab_index_(tab_index) {}

Rect PictureBox::interior() const {
  // The border takes kEdge pixels on each side: with an edge of 2, a box 100 wide at left 10 has
  // an interior 96 wide at left 12.
  return Rect{bounds_.left + kEdge, bounds_.top + kEdge, bounds_.width - 2 * kEdge,
              bounds_.height - 2 * kEdge};
}

bool PictureBox::SetPicture(PictureRef picture) {
  // Stored before it is shown, so picture() returns the new picture even when the display reports
  // failure. Without a connected display the call succeeds.
  picture_ = std::move(picture);
  return !display_ || display_(picture_);
}

void PictureBox::ConnectDisplay(std::function<bool(const PictureRef&)> display) {
  display_ = std::move(display);
}

Form::Form(std::string name, WindowSettings settings)
    : name_(std::move(name)), settings_(std::move(settings)) {}

PictureBox& Form::AddPictureBox(std::unique_ptr<PictureBox> box) {
  // The reference outlasts later additions, because a growing vector moves the pointers and not
  // the boxes themselves.
  return *picture_boxes_.emplace_back(std::move(box));
}

ImageControl& Form::AddImage(std::unique_ptr<ImageControl> image) {
  return *images_.emplace_back(std::move(image));
}

PictureBox& Form::GetPictureBox(std::string_view name) {
  for (auto& box : picture_boxes_) {
    if (box->name() == name) return *box;
  }
  // This call never returns, so the function needs no return value for a missing name.
  RaiseRunTimeError(ErrorNumber::kObjectRequired,
                    name_ + " has no picture box named " + std::string(name));
}

ImageControl& Form::GetImage(std::string_view name) {
  for (auto& image : images_) {
    if (image->name() == name) return *image;
  }
  RaiseRunTimeError(ErrorNumber::kObjectRequired,
                    name_ + " has no image control named " + std::string(name));
}

}  // namespace rt

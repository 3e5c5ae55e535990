#include "runtime/platform.h"

#include <cstdio>
#include <string>

#include "runtime/error.h"
#include "runtime/form_loader.h"

namespace rt {
namespace {

// How long an idle program waits between looks at its events, in pause iterations.
constexpr std::uint64_t kIdleIterations = 20000;

WindowSpec SpecOf(Form& form) {
  const WindowSettings& settings = form.settings();
  const Rect& box = form.picture_box().bounds();
  return WindowSpec{settings.caption, settings.client_width, settings.client_height, box.width,
                    box.height,       PictureBox::kEdge};
}

// Pointer pixels to the box's user scale: computed in double, delivered as the nearest single.
// The offset is taken in double too, so that no coordinate, however far off, overflows an int.
float ToScale(int pixel, int origin, int extent, float scale_origin, float scale_extent) {
  const double offset = static_cast<double>(pixel) - origin;
  const double scaled = double{scale_origin} + offset * double{scale_extent} / extent;
  return static_cast<float>(scaled);
}

void ReportToPerson(Backend& backend, const std::string& message) {
  std::fprintf(stderr, "swivlane: %s\n", message.c_str());
  backend.ReportError(message);
}

}  // namespace

Platform::Platform(Backend& backend, Form& form) : backend_(backend), form_(form) {}

void Platform::Activate() {
  if (form_.Activate) form_.Activate();
}

void Platform::DoEvents() {
  // Handlers never process events themselves, so this is never entered twice at once.
  pending_.clear();
  backend_.PollEvents(pending_);
  for (const InputEvent& event : pending_) Dispatch(event);
}

void Platform::End() {
  throw ProgramEnd{0};
}

void Platform::Dispatch(const InputEvent& event) {
  PictureBox& box = form_.picture_box();
  switch (event.kind) {
    case InputEvent::Kind::kCharacter: {
      if (!box.KeyPress) return;
      auto code = static_cast<std::int16_t>(event.code);
      box.KeyPress(code);
      return;
    }
    case InputEvent::Kind::kPointerMove:
      DispatchPointerMove(event);
      return;
    case InputEvent::Kind::kClick:
      if (box.Click) box.Click();
      return;
    case InputEvent::Kind::kDoubleClick:
      if (box.DblClick) box.DblClick();
      return;
    case InputEvent::Kind::kCloseRequest:
      // The program has no answer of its own to a close by the system; one that ran on without
      // its window would be lost to the person, so the close ends it.
      End();
  }
}

void Platform::DispatchPointerMove(const InputEvent& event) {
  PictureBox& box = form_.picture_box();
  const Rect interior = box.interior();
  // Over the border no move arrives; while a button is held the box has the pointer captured
  // and moves anywhere arrive.
  if (event.buttons == 0 && !interior.Contains(event.x, event.y)) return;
  if (!box.MouseMove) return;
  const UserScale& scale = box.scale();
  auto button = static_cast<std::int16_t>(event.buttons);
  auto shift = static_cast<std::int16_t>(event.shift);
  float x = ToScale(event.x, interior.left, interior.width, scale.left, scale.width);
  float y = ToScale(event.y, interior.top, interior.height, scale.top, scale.height);
  box.MouseMove(button, shift, x, y);
}

int RunProgram(Backend& backend, std::span<const EmbeddedFile> files,
               const std::function<void(Platform&)>& body) {
  const EmbeddedFile* description = FindFile(files, kWindowDescriptionFile);
  if (!description) {
    ReportToPerson(backend, "the program carries no window description");
    return 2;
  }
  auto form = LoadForm(TextOf(*description), files);
  if (!form) {
    ReportToPerson(backend, form.error().message);
    return 2;
  }

  Platform platform(backend, *form.value());
  PictureBox& box = form.value()->picture_box();
  box.ConnectDisplay(
      [&backend](const PictureRef& picture) { return backend.ShowPicture(picture); });
  form.value()->ConnectHide([&backend] { return backend.HideWindow(); });
  try {
    backend.CreateWindow(SpecOf(*form.value()));
    body(platform);
    // A form whose activation returns waits on in the event loop until something ends it.
    for (;;) {
      platform.DoEvents();
      platform.Spin(kIdleIterations);
    }
  } catch (const ProgramEnd& end) {
    backend.CloseWindow();
    return end.status;
  } catch (const RunTimeError& error) {
    ReportToPerson(backend, error.what());
    backend.CloseWindow();
    return 1;
  }
}

}  // namespace rt

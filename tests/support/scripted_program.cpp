/*
 * Runs the whole program against scripted input and records Form1's state at each event-processing
 * call. Run's poll callback stores the snapshot before it calls on_call, so changes a test makes
 * there do not show in that call's state.
 */
#include "scripted_program.h"

#include "runtime/platform.h"

namespace testing_support {

void StartForm1(rt::Platform& platform, std::array<rt::PictureRef, Form1::kFrameCount>& images,
                Form1*& live) {
  for (int i = 0; i < Form1::kFrameCount; ++i) {
    // Control names count from 1 and the array from 0: Image1 goes to entry 0, Image36 to entry
    // 35.
    images[static_cast<std::size_t>(i)] =
        platform.form().GetImage("Image" + std::to_string(i + 1)).Picture();
  }
  Form1 form1(platform);
  // Set before Activate, because the poll callbacks dereference it. It points to a local and
  // dangles once this function returns.
  live = &form1;
  platform.Activate();
}

int ScriptedProgram::Run() {
  Form1* live = nullptr;
  backend.on_poll = [&](int call, std::vector<rt::InputEvent>&) {
    states_[call] = Form1Access::Take(*live);
    if (on_call) on_call(call, *live);
  };
  const int status = rt::RunProgram(
      backend, files_, [&](rt::Platform& platform) { StartForm1(platform, images_, live); });
  backend.on_poll = nullptr;
  return status;
}

std::vector<int> ScriptedProgram::ShownEntries() const {
  std::vector<int> entries;
  for (const rt::PictureRef& picture : backend.Shown()) {
    int entry = -1;
    for (int i = 0; i < Form1::kFrameCount; ++i) {
      // The search does not stop at a match, so if several entries equal the picture, the highest
      // index is reported.
      if (images_[static_cast<std::size_t>(i)] == picture) entry = i;
    }
    entries.push_back(entry);
  }
  return entries;
}

rt::PictureRef ScriptedProgram::ImagePicture(int number) const {
  // Number 0 wraps to a huge index, so at() throws for it as it does for 37.
  return images_.at(static_cast<std::size_t>(number - 1));
}

void ScriptedProgram::Key(int call, int code) {
  rt::InputEvent event{rt::InputEvent::Kind::kCharacter};
  event.code = code;
  backend.At(call, event);
}

void ScriptedProgram::Click(int call) {
  backend.At(call, rt::InputEvent{rt::InputEvent::Kind::kClick});
}

void ScriptedProgram::DoubleClick(int call) {
  Click(call);
  backend.At(call, rt::InputEvent{rt::InputEvent::Kind::kDoubleClick});
}

void ScriptedProgram::Move(int call, int column, int row, int buttons) {
  rt::InputEvent event{rt::InputEvent::Kind::kPointerMove};
  event.x = column + 2;  // the picture box's interior starts inside its 2-pixel edge
  event.y = row + 2;
  event.buttons = buttons;
  backend.At(call, event);
}

}  // namespace testing_support

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "embedded_resources.h"
#include "form1_access.h"
#include "runtime/embedded_file.h"
#include "runtime/scripted/scripted_backend.h"
#include "window/form1.h"

namespace testing_support {

// What the program's body does, for tests: builds Form1 on `platform`, first taking the pictures
// the image controls carry into `images` and pointing `live` at the window, then activates it.
void StartForm1(rt::Platform& platform, std::array<rt::PictureRef, Form1::kFrameCount>& images,
                Form1*& live);

// The whole program, Form1 on the real layer, driven by a scripted backend. Event-processing
// calls are numbered from 1: calls 1 … 35 run while the frames load, call 35 + p ends pass p.
class ScriptedProgram {
 public:
  static constexpr int kLoadingCalls = 35;
  static constexpr int AfterPass(int pass) { return kLoadingCalls + pass; }

  explicit ScriptedProgram(std::span<const rt::EmbeddedFile> files = resources::Files())
      : files_(files) {}

  rt::ScriptedBackend backend;
  // Runs at each event-processing call, before its events are handled, with the live window.
  std::function<void(int call, Form1& form1)> on_call;

  // Runs the program until something ends it (the script must) and returns its exit status.
  int Run();

  // The state at the start of each event-processing call, before its events ran.
  const std::map<int, Form1Access::State>& states() const { return states_; }
  const Form1Access::State& StateAt(int call) const { return states_.at(call); }
  // The frames entry of every picture shown, in order (-1 for a picture not in frames).
  std::vector<int> ShownEntries() const;
  // The pictures the image controls carry, by control number 1 … 36.
  rt::PictureRef ImagePicture(int number) const;

  void Key(int call, int code);
  void Click(int call);
  void DoubleClick(int call);
  // A move to interior pixel (column, row); `buttons` held.
  void Move(int call, int column, int row, int buttons = 0);
  void EndAt(int call) { backend.CloseAt(call); }

 private:
  std::span<const rt::EmbeddedFile> files_;
  std::map<int, Form1Access::State> states_;
  std::array<rt::PictureRef, Form1::kFrameCount> images_;
};

}  // namespace testing_support

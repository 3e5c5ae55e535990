// swivlane: an animated line drawing of a mechanism, steered by the keyboard and mouse.
//
// The native backend opens the real window; RunProgram builds Form1's window from the stored
// description and raises its Activate event, whose handler loads the frames and runs the
// animation loop until Esc, a double-click or a run-time error ends the program.
#include <cstdio>

#include "embedded_resources.h"
#include "runtime/native_backend.h"
#include "runtime/platform.h"
#include "window/form1.h"

int main() {
  auto backend = rt::CreateNativeBackend();
  if (!backend) {
    std::fprintf(stderr, "swivlane: %s\n", backend.error().message.c_str());
    return 2;
  }
  return rt::RunProgram(*backend.value(), resources::Files(), [](rt::Platform& platform) {
    Form1 form1(platform);
    platform.Activate();
  });
}

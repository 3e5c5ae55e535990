#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "runtime/backend.h"
#include "runtime/embedded_file.h"
#include "runtime/form.h"

namespace rt {

// The services the program's window class calls on: its form and controls, event processing,
// the pause's busy time and program end. Handlers run only inside DoEvents.
class Platform {
 public:
  Platform(Backend& backend, Form& form);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Form& form() { return form_; }

  // Raises the form's Activate event.
  void Activate();
  // Dispatches every pending event, in order of arrival, to the bound handlers, then returns.
  void DoEvents();
  // Ends the program at once: closes the window and ends the process.
  [[noreturn]] void End();
  // Keeps the processor busy for `count` empty iterations.
  void Spin(std::uint64_t count) { backend_.SpendIterations(count); }

 private:
  void Dispatch(const InputEvent& event);
  void DispatchPointerMove(const InputEvent& event);

  Backend& backend_;
  Form& form_;
  std::vector<InputEvent> pending_;
};

// The program: builds the window from the embedded description, runs `body` (which binds the
// handlers and activates the form) and turns program end and run-time errors into the process's
// exit status: 0 at program end, 1 after a run-time error, 2 when the stored window is malformed.
int RunProgram(Backend& backend, std::span<const EmbeddedFile> files,
               const std::function<void(Platform&)>& body);

}  // namespace rt

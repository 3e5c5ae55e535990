#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/backend.h"

namespace rt {

// A backend that takes its events from a script and records everything it is asked to do, so
// that tests run the real window class on the real layer, deterministically and without waiting.
class ScriptedBackend final : public Backend {
 public:
  // One thing the program asked of the backend, in order.
  struct Step {
    enum class Kind { kShow, kPause, kPoll };
    Kind kind;
    PictureRef picture;       // kShow
    std::uint64_t count = 0;  // kPause: iterations; kPoll: the call's number, from 1
  };

  // Delivers `event` during event-processing call number `call`, counted from 1.
  void At(int call, InputEvent event) { script_[call].push_back(event); }
  // The system closes the window during that call.
  void CloseAt(int call) { At(call, InputEvent{InputEvent::Kind::kCloseRequest}); }
  // Runs at every event-processing call after the scripted events are queued; it may look at
  // the program's state and queue more.
  std::function<void(int call, std::vector<InputEvent>& events)> on_poll;

  // Lets a show or hide fail, to exercise the program's failure paths.
  bool fail_show = false;
  bool fail_hide = false;

  const std::vector<Step>& steps() const { return steps_; }
  // Forgets the steps recorded so far, so that a long run that checks them as it goes keeps
  // only the recent ones in memory.
  void ClearSteps() { steps_.clear(); }
  std::vector<PictureRef> Shown() const;
  std::vector<std::uint64_t> Pauses() const;
  int polls() const { return polls_; }
  const WindowSpec& window() const { return window_; }
  bool created() const { return created_; }
  bool hidden() const { return hidden_; }
  bool closed() const { return closed_; }
  const std::vector<std::string>& errors() const { return errors_; }

  void CreateWindow(const WindowSpec& spec) override;
  bool ShowPicture(const PictureRef& picture) override;
  void PollEvents(std::vector<InputEvent>& events) override;
  bool HideWindow() override;
  void CloseWindow() override { closed_ = true; }
  void ReportError(std::string_view message) override { errors_.emplace_back(message); }
  void SpendIterations(std::uint64_t count) override;

 private:
  std::map<int, std::vector<InputEvent>> script_;
  std::vector<Step> steps_;
  int polls_ = 0;
  WindowSpec window_;
  bool created_ = false;
  bool hidden_ = false;
  bool closed_ = false;
  std::vector<std::string> errors_;
};

}  // namespace rt

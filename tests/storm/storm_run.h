#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "form1_access.h"
#include "runtime/scripted/scripted_backend.h"

namespace testing_support {

// The whole program on the scripted backend under a storm of random input, its state checked
// at every event-processing call; after the storm, `ending` is delivered, which must end it.
class StormRun {
 public:
  StormRun(std::uint64_t seed, std::uint64_t events, std::vector<rt::InputEvent> ending);

  // Runs the program to its end and returns its exit status.
  int Run();

  rt::ScriptedBackend backend;
  // The first broken rule, with the call it was seen at; empty while all hold.
  const std::string& violation() const { return violation_; }
  std::uint64_t events_delivered() const { return events_delivered_; }
  std::uint64_t passes_checked() const { return passes_checked_; }
  // The event-processing call that delivered the ending.
  int ending_call() const { return ending_call_; }

 private:
  void OnPoll(int call, const Form1& form, std::vector<rt::InputEvent>& events);
  std::string Check(int call, const Form1Access::State& state) const;

  std::uint64_t seed_;
  std::uint64_t events_;
  std::vector<rt::InputEvent> ending_;
  std::array<rt::PictureRef, Form1::kFrameCount> images_;
  std::string violation_;
  std::uint64_t events_delivered_ = 0;
  std::uint64_t passes_checked_ = 0;
  int ending_call_ = 0;
};

}  // namespace testing_support

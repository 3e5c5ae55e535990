/*
 * Answers backend calls from a script and failure flags set beforehand, and logs shows, pauses and
 * polls in one list, so their relative order is kept. Shown and Pauses filter that list, so
 * ClearSteps empties their results too, while the poll count runs on.
 */
#include "runtime/scripted/scripted_backend.h"

namespace rt {

std::vector<PictureRef> ScriptedBackend::Shown() const {
  std::vector<PictureRef> shown;
  for (const Step& step : steps_) {
    if (step.kind == Step::Kind::kShow) shown.push_back(step.picture);
  }
  return shown;
}

std::vector<std::uint64_t> ScriptedBackend::Pauses() const {
  std::vector<std::uint64_t> pauses;
  for (const Step& step : steps_) {
    if (step.kind == Step::Kind::kPause) pauses.push_back(step.count);
  }
  return pauses;
}

void ScriptedBackend::CreateWindow(const WindowSpec& spec) {
  window_ = spec;
  created_ = true;
}

bool ScriptedBackend::ShowPicture(const PictureRef& picture) {
  // Recorded before the outcome is decided, so a failed show also appears in Shown.
  steps_.push_back(Step{Step::Kind::kShow, picture});
  return !fail_show;
}

void ScriptedBackend::PollEvents(std::vector<InputEvent>& events) {
  // Counted first, so the first call matches events scripted for call 1.
  ++polls_;
  steps_.push_back(Step{Step::Kind::kPoll, nullptr, static_cast<std::uint64_t>(polls_)});
  if (auto scripted = script_.find(polls_); scripted != script_.end()) {
    events.insert(events.end(), scripted->second.begin(), scripted->second.end());
  }
  if (on_poll) on_poll(polls_, events);
}

bool ScriptedBackend::HideWindow() {
  hidden_ = !fail_hide;
  return !fail_hide;
}

void ScriptedBackend::SpendIterations(std::uint64_t count) {
  steps_.push_back(Step{Step::Kind::kPause, nullptr, count});
}

}  // namespace rt

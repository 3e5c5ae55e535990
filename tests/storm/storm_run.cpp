/*
 * Runs the whole program on the scripted backend under seeded random input and checks the window's
 * state at the start of the event-processing calls until a rule breaks. The poll callback that Run
 * installs first lets OnPoll check, then appends another burst or, once enough events have gone
 * out, the ending. A broken rule is kept in violation_ and answered with a close request, so the
 * program still ends through its own loop. The backend's step record is cleared after a check that
 * passes, which leaves exactly one pass's steps for the next one.
 */
#include "storm_run.h"

#include <memory>
#include <utility>

#include "embedded_resources.h"
#include "event_storm.h"
#include "runtime/platform.h"
#include "scripted_program.h"

namespace testing_support {
namespace {

using rt::Value;
using Type = Value::Type;

bool IsIntegerOrEmpty(const Value& v) {
  return v.type() == Type::kInteger || v.empty();
}

// The rules every state of the program keeps, whatever the input: the empty text when they hold.
std::string StateRuleBroken(const Form1Access::State& s) {
  const std::pair<const char*, const Value*> small_integers[] = {
      {"n", &s.n},   {"m", &s.m},   {"mm", &s.mm}, {"l", &s.l},    {"hl", &s.hl},
      {"nm", &s.nm}, {"n1", &s.n1}, {"m1", &s.m1}, {"mm1", &s.mm1}};
  for (const auto& [name, value] : small_integers) {
    if (!IsIntegerOrEmpty(*value)) return std::string(name) + " is " + value->Describe();
  }
  if (!s.k.empty() && s.k.type() != Type::kLong && s.k.type() != Type::kSingle)
    return "k is " + s.k.Describe();
  if (!s.yyy.empty() && s.yyy.type() != Type::kSingle) return "yyy is " + s.yyy.Describe();
  if (s.m == Value::Integer(1) && s.mm == Value::Integer(1)) return "m and mm are both 1";
  if (s.nm.ToDouble() != 0 && s.nm.ToDouble() != 1) return "nm is " + s.nm.Describe();
  return {};
}

}  // namespace

StormRun::StormRun(std::uint64_t seed, std::uint64_t events, std::vector<rt::InputEvent> ending)
    : seed_(seed), events_(events), ending_(std::move(ending)) {}

std::string StormRun::Check(int call, const Form1Access::State& s) const {
  if (std::string broken = StateRuleBroken(s); !broken.empty()) return broken;
  // Calls 1 to 35 come before the first pass, so l must still be empty there; the checks below
  // start at call 36.
  if (call <= ScriptedProgram::kLoadingCalls) return s.l.empty() ? "" : "l is set while loading";
  // A pass has run: l is set, the index is in range, and the pass showed that frames entry.
  const double l = s.l.ToDouble(), index = l + 18 * s.hl.ToDouble();
  if (s.l.empty() || l < 0 || l > 17) return "l is " + s.l.Describe();
  // hl picks the half of the 36 entries: l 5 with hl 1 gives 5 + 18 = 23, and l 17 with hl 1 gives
  // 35, the last entry. An hl of 2 gives at least 36 and is caught here, before the index is used.
  if (index < 0 || index > 35) return "the frame index is " + std::to_string(index);
  const auto entry = static_cast<std::size_t>(index);
  // Since the previous call: the pass's one picture, its pause, this call.
  using Step = rt::ScriptedBackend::Step;
  const auto& steps = backend.steps();
  // The size is tested first, so that steps[0] and steps[1] exist when they are read.
  if (steps.size() != 3 || steps[0].kind != Step::Kind::kShow ||
      steps[1].kind != Step::Kind::kPause)
    return "the pass did not show one picture and pause";
  const rt::PictureRef& shown = steps[0].picture;
  // frames is the window's own array, while images_ was filled from the image controls before the
  // window was built. Comparing with both also catches a frames entry that was loaded wrongly or
  // changed later.
  if (shown != s.frames[entry] || shown != images_[entry])
    return "the pass did not show frames entry " + std::to_string(entry);
  return {};
}

void StormRun::OnPoll(int call, const Form1& form, std::vector<rt::InputEvent>& events) {
  // Keeps the first violation: later calls neither overwrite it nor ask for another close.
  if (!violation_.empty()) return;
  const Form1Access::State state = Form1Access::Take(form);
  if (std::string broken = Check(call, state); !broken.empty()) {
    violation_ = "at event-processing call " + std::to_string(call) + ": " + broken;
    events.push_back(rt::InputEvent{rt::InputEvent::Kind::kCloseRequest});
    return;
  }
  if (call > ScriptedProgram::kLoadingCalls) ++passes_checked_;
  // Only the steps since this call are kept, so memory stays flat however long the storm.
  backend.ClearSteps();
}

int StormRun::Run() {
  Form1* live = nullptr;
  std::unique_ptr<EventStorm> storm;
  backend.on_poll = [&](int call, std::vector<rt::InputEvent>& events) {
    OnPoll(call, *live, events);
    // Calls are numbered from 1, so an ending_call_ of 0 means the ending has not been delivered
    // yet. After it, no more input is added.
    if (!violation_.empty() || ending_call_) return;
    if (!storm) storm = std::make_unique<EventStorm>(seed_, backend.window());
    // The count is tested before a burst, not within it, so the total can pass events_: with 20000
    // asked for and 19990 delivered, one more whole burst still goes out.
    if (storm->delivered() < events_) {
      storm->AppendBurst(events);
      events_delivered_ = storm->delivered();
      return;
    }
    events.insert(events.end(), ending_.begin(), ending_.end());
    ending_call_ = call;
  };
  const int status = rt::RunProgram(backend, resources::Files(), [&](rt::Platform& platform) {
    StartForm1(platform, images_, live);
  });
  // The callback holds references to the locals live and storm, so it must not outlive this call.
  backend.on_poll = nullptr;
  return status;
}

}  // namespace testing_support

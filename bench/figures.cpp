#include "figures.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "viewer.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Microseconds = std::chrono::duration<double, std::micro>;

// The row of `picture` with the most pixels of its rarer colour: it tells the picture from an
// empty window of either colour.
int TellingRow(const rt::Picture& picture) {
  int best = 0, best_count = -1;
  for (int row = 0; row < picture.height(); ++row) {
    int white = 0;
    for (int column = 0; column < picture.width(); ++column) white += picture.pixel(column, row);
    const int rarer = std::min(white, picture.width() - white);
    if (rarer > best_count) best = row, best_count = rarer;
  }
  return best;
}

// The row in which two frames differ most.
int DifferingRow(const rt::Picture& from, const rt::Picture& to) {
  int best = 0, best_count = -1;
  for (int row = 0; row < to.height(); ++row) {
    int differing = 0;
    for (int column = 0; column < to.width(); ++column)
      differing += from.pixel(column, row) != to.pixel(column, row);
    if (differing > best_count) best = row, best_count = differing;
  }
  return best;
}

// Where the viewer's frame shows, once its window is mapped.
std::optional<Area> ImageOf(ScreenWatch& watch, const Subject& subject, const rt::Picture& frame) {
  const auto window = watch.WaitForMap(frame.width(), frame.height(), Clock::now() + 10s);
  if (!window) return std::nullopt;
  return Area{window->x + subject.image_x, window->y + subject.image_y, frame.width(),
              frame.height()};
}

// The repaint after which the screen shows the first or the second frame.
std::optional<Repaint> FirstFrame(ScreenWatch& watch, const Stage& stage, const Area& image) {
  const rt::Picture& first = *stage.frames[0];
  const rt::Picture& second = *stage.frames[1];
  const int row = TellingRow(first);
  const auto deadline = Clock::now() + 10s;
  while (auto repaint = watch.NextRepaint(image, deadline)) {
    if (watch.ShowsRow(image.x, image.y, first, row) ||
        watch.ShowsRow(image.x, image.y, second, row))
      return repaint;
  }
  return std::nullopt;
}

// A fresh viewer, with the pointer parked outside every window so that no move reaches it.
std::unique_ptr<Viewer> Launch(ScreenWatch& watch, const Stage& stage, const Command& command) {
  watch.MovePointer(1000, 760);
  watch.Drain();
  return std::make_unique<Viewer>(command.line, stage.display);
}

std::vector<double> Intervals(const std::vector<Repaint>& repaints, Clock::duration merge) {
  std::vector<double> intervals;
  Clock::time_point last{};
  for (const Repaint& repaint : repaints) {
    if (last != Clock::time_point{} && repaint.at - last < merge) continue;
    if (last != Clock::time_point{}) intervals.push_back(Microseconds(repaint.at - last).count());
    last = repaint.at;
  }
  return intervals;
}

std::vector<double> StartTimes(const Stage& stage, ScreenWatch& watch, const Subject& subject,
                               int runs) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const auto viewer = Launch(watch, stage, subject.start);
    const auto image = ImageOf(watch, subject, *stage.frames[0]);
    const auto shown = image ? FirstFrame(watch, stage, *image) : std::nullopt;
    if (shown) times.push_back(Milliseconds(shown->at - viewer->started()).count());
    // A viewer that never shows the frame would otherwise cost 10 s a start.
    if (times.empty() && run == 2) break;
  }
  return times;
}

std::vector<double> FreeRun(const Stage& stage, ScreenWatch& watch, const Subject& subject) {
  const auto viewer = Launch(watch, stage, subject.free_run);
  const auto image = ImageOf(watch, subject, *stage.frames[0]);
  if (!image || !FirstFrame(watch, stage, *image)) return {};
  if (subject.to_free_run) subject.to_free_run(watch, *image);
  // The program takes up the new pause count at the end of the current pause.
  std::this_thread::sleep_for(700ms);
  watch.Drain();
  return Intervals(watch.Repaints(*image, Clock::now() + 1s), Clock::duration::zero());
}

// The index of the stored frame the screen shows, or -1.
int ShownFrame(ScreenWatch& watch, const Stage& stage, const Area& image) {
  for (std::size_t i = 0; i < stage.frames.size(); ++i) {
    if (watch.Shows(image.x, image.y, *stage.frames[i])) return static_cast<int>(i);
  }
  return -1;
}

// One step key, and the time until the screen shows frame `next`; none within 2 s.
std::optional<double> StepLatency(ScreenWatch& watch, const Stage& stage, const Subject& subject,
                                  const Area& image, int shown, int next) {
  const rt::Picture& target = *stage.frames[static_cast<std::size_t>(next)];
  const int row = DifferingRow(*stage.frames[static_cast<std::size_t>(shown)], target);
  watch.Drain();
  const auto sent = watch.TypeKey(subject.step_key);
  while (auto repaint = watch.LatestRepaint(image, sent + 2s)) {
    if (watch.ShowsRow(image.x, image.y, target, row))
      return Milliseconds(repaint->at - sent).count();
  }
  return std::nullopt;
}

void Steps(const Stage& stage, ScreenWatch& watch, const Subject& subject, int steps,
           Figures& figures) {
  const auto viewer = Launch(watch, stage, subject.step);
  const auto image = ImageOf(watch, subject, *stage.frames[0]);
  if (!image || !FirstFrame(watch, stage, *image)) return;
  if (subject.to_hold) subject.to_hold(watch, *image);
  std::this_thread::sleep_for(200ms);
  int shown = ShownFrame(watch, stage, *image);
  for (int step = 0; step < steps && shown >= 0; ++step) {
    const int next = (shown + 1) % subject.cycle;
    if (auto latency = StepLatency(watch, stage, subject, *image, shown, next)) {
      figures.step_ms.push_back(*latency);
      shown = next;
    } else if (++figures.steps_missed == 3 && figures.step_ms.empty()) {
      break;  // a viewer that ignores the key would otherwise cost 2 s a key
    } else {
      shown = ShownFrame(watch, stage, *image);
    }
    std::this_thread::sleep_for(3ms);
  }
}

// The times per frame over `frames` frames, each repaint within a quarter of the nominal time of
// the one before counted with it; the processor shares over the same time go to `figures`.
Pace PaceOf(ScreenWatch& watch, const Stage& stage, const Viewer& viewer, const Area& image,
            std::chrono::nanoseconds nominal, int frames, Figures* figures) {
  watch.Drain();
  // The first repaint seen may come at any point of a frame's time; the intervals start there.
  const auto first = watch.NextRepaint(image, Clock::now() + 4 * nominal + 2s);
  if (!first) return {};
  const double server_before = ProcessorSeconds(stage.server);
  const double own_before = ProcessorSeconds(viewer.pid());
  std::vector<Repaint> repaints{*first};
  while (static_cast<int>(Intervals(repaints, nominal / 4).size()) < frames) {
    const auto repaint = watch.NextRepaint(image, repaints.back().at + 4 * nominal + 1s);
    if (!repaint) break;
    repaints.push_back(*repaint);
  }
  const double seconds = std::chrono::duration<double>(repaints.back().at - first->at).count();
  if (figures && seconds > 0) {
    figures->server_cpu = (ProcessorSeconds(stage.server) - server_before) / seconds;
    figures->own_cpu = (ProcessorSeconds(viewer.pid()) - own_before) / seconds;
  }
  Pace pace{Milliseconds(nominal).count(), {}};
  for (double interval : Intervals(repaints, nominal / 4))
    pace.intervals_ms.push_back(interval / 1000);
  return pace;
}

void Paces(const Stage& stage, ScreenWatch& watch, const Subject& subject, Figures& figures) {
  auto viewer = Launch(watch, stage, subject.slow_pace);
  auto image = ImageOf(watch, subject, *stage.frames[0]);
  if (!image || !FirstFrame(watch, stage, *image)) return;
  figures.slow = PaceOf(watch, stage, *viewer, *image, subject.slow_pace.nominal, 8, &figures);
  if (subject.to_fast_pace) {
    subject.to_fast_pace(watch, *image);
    std::this_thread::sleep_for(subject.slow_pace.nominal + 100ms);
  } else {
    figures.peak_resident_kb = PeakResidentKb(viewer->pid());
    viewer.reset();
    viewer = Launch(watch, stage, subject.fast_pace);
    image = ImageOf(watch, subject, *stage.frames[0]);
    if (!image || !FirstFrame(watch, stage, *image)) return;
  }
  figures.fast = PaceOf(watch, stage, *viewer, *image, subject.fast_pace.nominal, 40, nullptr);
  figures.peak_resident_kb = std::max(figures.peak_resident_kb, PeakResidentKb(viewer->pid()));
}

}  // namespace

Figures Measure(const Stage& stage, ScreenWatch& watch, const Subject& subject, int start_runs,
                int steps) {
  Figures figures;
  figures.start_ms = StartTimes(stage, watch, subject, start_runs);
  if (!subject.free_run.line.empty()) figures.free_run_us = FreeRun(stage, watch, subject);
  if (!subject.step.line.empty()) Steps(stage, watch, subject, steps, figures);
  if (!subject.slow_pace.line.empty()) Paces(stage, watch, subject, figures);
  return figures;
}

}  // namespace bench

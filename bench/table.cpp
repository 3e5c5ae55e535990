/*
 * Turns the measured figures of several viewers into a table of bars and dashes on standard
 * output. Rows gives each figure a label, a goal and a function that draws its value from a
 * Figures; PrintTable runs that function for each subject, divides the later subjects' values by
 * the first's, and formats the results through Cell. A value that is absent travels as NaN or a
 * negative number and comes out as "-". Subjects and figures are matched by position, so both
 * lists must have the same length and order.
 */
#include "table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "statistics.h"

namespace bench {
namespace {

// The goal is only printed text; nothing here compares a value with it. The row of answered and
// missed keys ignores its decimals, since Cell formats it differently.
struct Row {
  std::string figure;
  std::string goal;  // this program's goal, where it has one
  int decimals;
  std::function<double(const Figures&)> value;
};

// The intervals are in microseconds, so a mean of 50 gives 1e6 / 50 = 20000 frames/s. No intervals
// gives NaN, which Cell shows as "-".
double FramesPerSecond(const std::vector<double>& intervals_us) {
  return intervals_us.empty() ? NAN : 1e6 / Mean(intervals_us);
}

// A result of 1 means the pace was kept exactly; a median of 100.2 ms against a nominal 100 ms
// gives 1.002.
double Ratio(const Pace& pace) {
  return Median(pace.intervals_ms) / pace.nominal_ms;
}

std::vector<Row> Rows() {
  return {
      {"exec to first frame, median (ms)", "<= 5", 2, [](auto& f) { return Median(f.start_ms); }},
      {"free run: frames/s", ">= 20000", 0, [](auto& f) { return FramesPerSecond(f.free_run_us); }},
      {"free run: interval median (us)", "", 1, [](auto& f) { return Median(f.free_run_us); }},
      {"free run: interval sd (us)", "", 1,
       [](auto& f) { return StandardDeviation(f.free_run_us); }},
      {"free run: interval p99 (us)", "", 1,
       [](auto& f) { return Percentile(f.free_run_us, 0.99); }},
      {"step key to repaint: median (ms)", "<= 0.4", 3, [](auto& f) { return Median(f.step_ms); }},
      {"step key to repaint: p95 (ms)", "", 3, [](auto& f) { return Percentile(f.step_ms, 0.95); }},
      {"step keys answered / missed", "", 0,
       [](auto& f) {
         // Two counts share one double: 48 answered and 2 missed become 48002, which Cell splits
         // again. This holds only while fewer than 1000 are missed. When both counts are zero the
         // result is NaN, so the row shows "-" and not "0 / 0".
         return f.step_ms.empty() && !f.steps_missed ? NAN
                                                     : f.step_ms.size() * 1000.0 + f.steps_missed;
       }},
      {"start pace: nominal (ms)", "", 1,
       [](auto& f) { return f.slow.nominal_ms > 0 ? f.slow.nominal_ms : NAN; }},
      {"start pace: measured / nominal", "1 +- 0.005", 4, [](auto& f) { return Ratio(f.slow); }},
      {"start pace: interval sd (ms)", "<= 0.05", 3,
       [](auto& f) { return StandardDeviation(f.slow.intervals_ms); }},
      {"start pace: robust sd, 1.48 MAD (ms)", "<= 0.05", 3,
       [](auto& f) { return RobustDeviation(f.slow.intervals_ms); }},
      {"fast pace: nominal (ms)", "", 1,
       [](auto& f) { return f.fast.nominal_ms > 0 ? f.fast.nominal_ms : NAN; }},
      {"fast pace: measured / nominal", "1 +- 0.005", 4, [](auto& f) { return Ratio(f.fast); }},
      {"fast pace: interval sd (ms)", "<= 0.05", 3,
       [](auto& f) { return StandardDeviation(f.fast.intervals_ms); }},
      {"fast pace: robust sd, 1.48 MAD (ms)", "<= 0.05", 3,
       [](auto& f) { return RobustDeviation(f.fast.intervals_ms); }},
      {"peak resident memory, VmHWM (MB)", "<= 5", 2,
       [](auto& f) { return f.peak_resident_kb < 0 ? NAN : f.peak_resident_kb / 1024.0; }},
      {"X server CPU at start pace (%)", "", 1, [](auto& f) { return 100 * f.server_cpu; }},
      {"viewer's own CPU at start pace (%)", "", 1, [](auto& f) { return 100 * f.own_cpu; }},
  };
}

std::string Cell(double value, int decimals, bool answered_missed) {
  if (std::isnan(value) || value < 0) return "-";
  char text[32];
  if (answered_missed) {
    // Undoes the packing done in Rows: for 48002, the floor of 48.002 gives 48 and the remainder
    // by 1000 gives 2.
    std::snprintf(text, sizeof text, "%.0f / %.0f", std::floor(value / 1000),
                  std::fmod(value, 1000));
  } else {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  }
  return text;
}

// Header, rule and cells all take their width from here, which keeps the bars aligned; a name
// longer than ten characters widens its own column.
int Width(const std::string& column) {
  return std::max(10, static_cast<int>(column.size()));
}

}  // namespace

void PrintTable(const std::vector<Subject>& subjects, const std::vector<Figures>& figures) {
  std::vector<std::string> columns;
  for (const Subject& subject : subjects) columns.push_back(subject.name);
  // The ratio columns follow all the plain ones, the same order in which the cells of each row are
  // pushed below.
  for (std::size_t i = 1; i < subjects.size(); ++i)
    columns.push_back(subjects[i].name + " / " + subjects[0].name);
  std::printf("| %-36s | %-10s |", "figure", "goal");
  for (const std::string& column : columns) std::printf(" %*s |", Width(column), column.c_str());
  // The dashes cover the 36 and 10 characters of text plus a space on each side, hence 38 and 12.
  std::printf("\n|%s|%s|", std::string(38, '-').c_str(), std::string(12, '-').c_str());
  // One dash more than the width, plus the colon, fills the width and its two spaces. In Markdown
  // the colon at the end aligns the column right.
  for (const std::string& column : columns)
    std::printf("%s:|", std::string(static_cast<std::size_t>(Width(column)) + 1, '-').c_str());
  std::printf("\n");
  for (const Row& row : Rows()) {
    // The packed row is recognised by the word "missed" in its label, so a change of that label
    // must keep the word or the raw packed number is printed.
    const bool counts = row.figure.find("missed") != std::string::npos;
    std::vector<std::string> cells;
    for (const Figures& f : figures) cells.push_back(Cell(row.value(f), row.decimals, counts));
    for (std::size_t i = 1; i < figures.size(); ++i) {
      // Dividing two packed counts would mean nothing, so that row gets NaN and shows "-" in its
      // ratio columns.
      const double ratio = counts ? NAN : row.value(figures[i]) / row.value(figures[0]);
      cells.push_back(Cell(ratio, 2, false));
    }
    std::printf("| %-36s | %-10s |", row.figure.c_str(), row.goal.c_str());
    for (std::size_t i = 0; i < cells.size(); ++i)
      std::printf(" %*s |", Width(columns[i]), cells[i].c_str());
    std::printf("\n");
  }
}

}  // namespace bench

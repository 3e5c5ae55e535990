#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace bench {

// Order statistics of a sample; the empty sample gives NaN, which the table prints as "—".
inline double Percentile(std::vector<double> sample, double fraction) {
  if (sample.empty()) return NAN;
  std::sort(sample.begin(), sample.end());
  const double place = fraction * static_cast<double>(sample.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(place));
  const std::size_t above = std::min(below + 1, sample.size() - 1);
  return sample[below] + (place - static_cast<double>(below)) * (sample[above] - sample[below]);
}

inline double Median(const std::vector<double>& sample) {
  return Percentile(sample, 0.5);
}

inline double Mean(const std::vector<double>& sample) {
  if (sample.empty()) return NAN;
  return std::accumulate(sample.begin(), sample.end(), 0.0) / static_cast<double>(sample.size());
}

inline double StandardDeviation(const std::vector<double>& sample) {
  if (sample.size() < 2) return NAN;
  const double mean = Mean(sample);
  double squares = 0;
  for (double value : sample) squares += (value - mean) * (value - mean);
  return std::sqrt(squares / static_cast<double>(sample.size() - 1));
}

// The standard deviation a normal sample with this median absolute deviation would have: a
// spread that a rare late wake-up of a process on a busy machine does not swamp.
inline double RobustDeviation(const std::vector<double>& sample) {
  const double median = Median(sample);
  std::vector<double> deviations;
  for (double value : sample) deviations.push_back(std::fabs(value - median));
  return 1.4826 * Median(deviations);
}

}  // namespace bench

#include "runtime/spin.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace rt {
namespace {

// Tells the core that this is a busy wait, so it spends less power and yields to its sibling.
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#endif
}

}  // namespace

void SpinIterations(std::uint64_t count) {
  using Clock = std::chrono::steady_clock;
  // A count beyond a century of spinning would overflow the clock; it never ends in practice.
  constexpr std::uint64_t kLongest =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::hours(24 * 365 * 100))
          .count() /
      kIterationLength.count();
  const auto deadline = Clock::now() + std::min(count, kLongest) * kIterationLength;
  // Reading the clock costs tens of nanoseconds; a few pause hints between reads keep the
  // deadline precise to well under a microsecond without hammering it.
  while (Clock::now() < deadline) {
    for (int i = 0; i < 8; ++i) CpuRelax();
  }
}

}  // namespace rt

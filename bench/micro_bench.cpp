// In-process figures of the layer's own costs, with Google Benchmark: loading the stored window
// (the start-up work before the first frame), finding where two frames differ (a pass's work
// on the client), and how closely the pause's spin keeps to its nominal length.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "embedded_resources.h"
#include "runtime/form_loader.h"
#include "runtime/picture_difference.h"
#include "runtime/spin.h"

namespace {

std::string_view Description() {
  return rt::TextOf(*rt::FindFile(resources::Files(), rt::kWindowDescriptionFile));
}

void LoadStoredWindow(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rt::LoadForm(Description(), resources::Files()));
}
BENCHMARK(LoadStoredWindow)->Unit(benchmark::kMicrosecond);

void ChangedBandsOfConsecutiveFrames(benchmark::State& state) {
  auto form = rt::LoadForm(Description(), resources::Files());
  const rt::PictureRef first = form.value()->GetImage("Image1").Picture();
  const rt::PictureRef second = form.value()->GetImage("Image2").Picture();
  for (auto _ : state) benchmark::DoNotOptimize(rt::ChangedBands(*first, *second, 16));
}
BENCHMARK(ChangedBandsOfConsecutiveFrames)->Unit(benchmark::kMicrosecond);

// The spin against its nominal length: the counter "over_ns" is how much longer it took.
void SpinAgainstNominal(benchmark::State& state) {
  const auto count = static_cast<std::uint64_t>(state.range(0));
  double over_ns = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    rt::SpinIterations(count);
    const auto spent = std::chrono::steady_clock::now() - start;
    over_ns +=
        std::chrono::duration<double, std::nano>(spent - count * rt::kIterationLength).count();
  }
  state.counters["over_ns"] = benchmark::Counter(over_ns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SpinAgainstNominal)->Arg(1)->Arg(1000)->Arg(80000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

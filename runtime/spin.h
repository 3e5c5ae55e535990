#pragma once

#include <chrono>
#include <cstdint>

namespace rt {

// How long one empty iteration of the pause lasts. Chosen so that the start count of a million
// shows a frame about every 0.45 s, whatever the processor's speed.
inline constexpr std::chrono::nanoseconds kIterationLength{450};

// Keeps the processor busy for `count` iterations: a spin to an absolute deadline on the steady
// clock, so that the time grows exactly in proportion to the count and is never optimised away.
void SpinIterations(std::uint64_t count);

}  // namespace rt

#pragma once
// The measured loop of a whole-frame benchmark: warm the world up, then one World::Step per
// iteration, with the heap allocations per measured frame reported as "allocs_per_frame".
#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "engine/core/World.h"

namespace bench {

// Returns the number of measured frames.
inline int64_t RunFrames(benchmark::State& state, engine::World& world, int warmFrames) {
  world.StepFrames(warmFrames);
  const uint64_t before = AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    world.Step();
    ++frames;
  }
  const uint64_t allocations = AllocationCount() - before;
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  return frames;
}

}  // namespace bench

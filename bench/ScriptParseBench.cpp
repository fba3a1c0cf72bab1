// Reading a long input script: 200,000 lines in rising and in falling time order take about the
// same time, as the actions are sorted once rather than each put in its place.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/ScriptedInput.h"

namespace {

std::string Script(int lines, bool falling) {
  std::string text;
  text.reserve(static_cast<std::size_t>(lines) * 24);
  for (int i = 0; i < lines; ++i) {
    const int n = falling ? lines - i : i;
    const int hundredths = n % 100;
    text += std::to_string(n / 100) + (hundredths < 10 ? ".0" : ".") + std::to_string(hundredths) + " tap 10 20\n";
  }
  return text;
}

void BM_ParseScript(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string text = Script(lines, state.range(1) != 0);
  for (auto _ : state) {
    engine::ScriptedInput script;
    script.Parse(text, "bench.script");
    benchmark::DoNotOptimize(script.PendingCount());
  }
  state.SetItemsProcessed(state.iterations() * lines);
  state.SetLabel(state.range(1) != 0 ? "falling" : "rising");
}
BENCHMARK(BM_ParseScript)->Args({200000, 0})->Args({200000, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

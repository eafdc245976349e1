// Whole rounds with the greedy policy under the virtual clock.
#include <benchmark/benchmark.h>

#include "simulate.h"

namespace morvane {
namespace {

// Plays batches of ten simulated rounds and reports the rounds and events handled per second,
// counted from each run's summary. The seed starts at 1 and rises by one per iteration, so each
// batch gets a new seed.
void BM_GreedyRounds(benchmark::State& st) {
  std::int64_t rounds = 0, events = 0, seed = 1;
  for (auto _ : st) {
    sim::SimulateOptions o;
    o.rounds = 10;
    o.seed = seed++;
    auto summary = sim::simulate(o);
    rounds += summary["rounds"].get<std::int64_t>();
    events += summary["events"].get<std::int64_t>();
  }
  st.counters["rounds/s"] =
      benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
  st.counters["handledEvents/s"] =
      benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GreedyRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane

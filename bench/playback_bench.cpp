// The round's playback clock against the platform's scheduler it wraps: a
// chain of 50 ms waits, as the event pipeline makes one per handled event.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "async/spawn.h"
#include "ports/playback_scheduler.h"
#include "ports/virtual_scheduler.h"

namespace morvane {
namespace {

constexpr int kWaits = 1000;

Task<void> waitChain(Scheduler& s) {
  for (int i = 0; i < kWaits; ++i) co_await SleepAwaiter{s, 50};
}

// Argument: -1 waits on the virtual clock itself, 0 to 3 on a round's clock
// at that PlaybackSpeed (0 is 1×, 3 is skip).
void BM_Waits(benchmark::State& st) {
  VirtualScheduler platform;
  ScopedScheduler scope(platform);
  const auto round = PlaybackScheduler::create(
      platform, static_cast<PlaybackSpeed>(std::max<long>(st.range(0), 0)));
  Scheduler& clock = st.range(0) < 0 ? static_cast<Scheduler&>(platform) : *round;
  std::int64_t waits = 0;
  for (auto _ : st) {
    spawn(waitChain(clock));
    platform.run();
    waits += kWaits;
  }
  st.counters["waits/s"] =
      benchmark::Counter(static_cast<double>(waits), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Waits)->Arg(-1)->Arg(0)->Arg(3);

}  // namespace
}  // namespace morvane

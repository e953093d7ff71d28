// Measurements of the whole program on the headless host. Its clock is virtual (a pause
// jumps straight to its deadline), so every figure here is CPU work only: loading, decoding,
// painting and the runtime's bookkeeping, never waiting.
//
// Each measurement that needs a running program starts it once per call of the benchmark
// function and keeps the benchmark loop inside a probe, so the loop runs inside the program's
// own wait. When the probe returns, nothing is left in the script and the host's idle close
// ends the program the ordinary way.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <functional>
#include <string>

#include "../tests/harness.h"
#include "app/controls.h"
#include "app/count.h"
#include "app/palaces.h"
#include "app/pause.h"
#include "runtime/control.h"

namespace {

using harness::ms;

// Runs the program with one probe a little after start-up; reports a failure to the state.
void run_with_probe(benchmark::State& state, host::HeadlessHost& h, std::function<void()> probe) {
  h.idle_close_after = 0;
  h.at(ms(10), std::move(probe));
  const int code = harness::run_program(h);
  if (code != 0) state.SkipWithError(("program ended with " + std::to_string(code)).c_str());
  if (!h.error_boxes().empty()) state.SkipWithError(("error box: " + h.error_boxes().front().text).c_str());
  if (h.window_open()) state.SkipWithError("window still open after the program ended");
}

// 1. Start-up to the first frame, and the end: the window is built from its template, the
// artwork decoded, the first full frame painted, then a close request at once ends it.
void BM_StartupFirstFrameAndClose(benchmark::State& state) {
  int presents = 0;
  for (auto _ : state) {
    host::HeadlessHost h;
    host::Input close;
    close.kind = host::Input::Kind::CloseRequest;
    h.at(0, close);
    const int code = harness::run_program(h);
    if (code != 0 || h.first_present_time() < 0) {
      state.SkipWithError("program did not draw, or did not end with 0");
      break;
    }
    presents = h.presents();
  }
  state.counters["presents_per_run"] = presents;
}
BENCHMARK(BM_StartupFirstFrameAndClose)->Unit(benchmark::kMillisecond)->UseRealTime();

// 2. A full repaint of the window. An expose (the whole window must be drawn again) is
// scripted at the current virtual time; the short pause takes it, and paints every control
// over the whole 650x891 window once.
void BM_FullRepaint(benchmark::State& state) {
  host::HeadlessHost h;
  int presents = 0;
  std::int64_t iterations = 0;
  run_with_probe(state, h, [&] {
    host::Input expose;
    expose.kind = host::Input::Kind::Expose;
    const int before = h.presents();
    for (auto _ : state) {
      h.at(h.now(), expose);
      app::pause_pumping_messages(1);
      ++iterations;
    }
    presents = h.presents() - before;
  });
  state.counters["area_px"] = static_cast<double>(h.window_spec().width) * h.window_spec().height;
  state.counters["presents_per_iter"] = iterations > 0 ? static_cast<double>(presents) / iterations : 0;
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 3. One step of the walk with drawing: the palace's flash (highlight, 150 ms, empty) and the
// 50 ms pause after it, round the six palaces in turn.
void BM_WalkStep(benchmark::State& state) {
  host::HeadlessHost h;
  host::Micros virtual_start = 0, virtual_end = 0;
  std::int64_t iterations = 0;
  run_with_probe(state, h, [&] {
    std::int32_t n = 0;
    virtual_start = h.now();
    for (auto _ : state) {
      app::flash_palace(n % 6 + 1);
      app::pause_pumping_messages(50);
      ++n;
      ++iterations;
    }
    virtual_end = h.now();
  });
  state.counters["virtual_ms_per_step"] =
      iterations > 0 ? static_cast<double>(virtual_end - virtual_start) / 1000.0 / iterations : 0;
}
BENCHMARK(BM_WalkStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 4. The longest count, 12/31/12: 55 steps, with drawing, then the outcome.
void BM_LongestCount(benchmark::State& state) {
  host::HeadlessHost h;
  host::Micros virtual_start = 0, virtual_end = 0;
  std::int64_t iterations = 0;
  run_with_probe(state, h, [&] {
    virtual_start = h.now();
    for (auto _ : state) {
      app::cast_lot(12, 31, 12);
      ++iterations;
    }
    virtual_end = h.now();
  });
  state.counters["virtual_s_per_count"] =
      iterations > 0 ? static_cast<double>(virtual_end - virtual_start) / 1e6 / iterations : 0;
}
BENCHMARK(BM_LongestCount)->Unit(benchmark::kMillisecond)->UseRealTime();

// Peak resident set size after one run of the program with one full cast (12/31/12). It is
// taken in main before any other benchmark runs, so nothing else has raised the peak yet.
long g_rss_before_kb = 0;
long g_rss_after_kb = 0;

long max_rss_kb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;  // kilobytes on Linux
}

void measure_peak_rss() {
  g_rss_before_kb = max_rss_kb();
  host::HeadlessHost h;
  h.idle_close_after = 0;
  h.at(ms(10), [] { app::cast_lot(12, 31, 12); });
  harness::run_program(h);
  g_rss_after_kb = max_rss_kb();
}

void BM_PeakRssOneFullCast(benchmark::State& state) {
  for (auto _ : state) {
  }
  state.counters["peak_rss_MB"] = static_cast<double>(g_rss_after_kb) / 1024.0;
  state.counters["peak_rss_before_run_MB"] = static_cast<double>(g_rss_before_kb) / 1024.0;
}
BENCHMARK(BM_PeakRssOneFullCast)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  measure_peak_rss();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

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

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../tests/harness.h"
#include "app/controls.h"
#include "app/count.h"
#include "app/outcome.h"
#include "app/palaces.h"
#include "app/pause.h"
#include "assets/assets.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_painter.h"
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
  const auto& painter = dynamic_cast<const host::SdlPainter&>(h.painter());
  host::Micros virtual_start = 0, virtual_end = 0;
  std::int64_t iterations = 0;
  int decodes = 0, scales = 0;
  run_with_probe(state, h, [&] {
    // The first flash decodes and scales the highlight; every later one finds it ready.
    app::flash_palace(1);
    app::pause_pumping_messages(50);
    decodes = painter.decodes();
    scales = painter.scales();
    std::int32_t n = 0;
    virtual_start = h.now();
    for (auto _ : state) {
      app::flash_palace(n % 6 + 1);
      app::pause_pumping_messages(50);
      ++n;
      ++iterations;
    }
    virtual_end = h.now();
    decodes = painter.decodes() - decodes;
    scales = painter.scales() - scales;
  });
  state.counters["virtual_ms_per_step"] =
      iterations > 0 ? static_cast<double>(virtual_end - virtual_start) / 1000.0 / iterations : 0;
  state.counters["decodes_per_step"] = iterations > 0 ? static_cast<double>(decodes) / iterations : 0;
  state.counters["scales_per_step"] = iterations > 0 ? static_cast<double>(scales) / iterations : 0;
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

// 5. Making the ring ready: its 350 by 350 picture decoded and scaled to 300 by 300, as the
// picture box does once the first frame is up, rather than in the first frame of the fade.
void BM_RingReady(benchmark::State& state) {
  const auto png = assets::get("ring.png");
  for (auto _ : state) {
    state.PauseTiming();
    host::HeadlessHost h;  // a painter that has decoded nothing yet
    state.ResumeTiming();
    const auto ring = h.painter().decode_png(png);
    if (ring == nullptr) {
      state.SkipWithError("the ring does not decode");
      break;
    }
    h.painter().prepare_image(*ring, 300, 300);
  }
}
BENCHMARK(BM_RingReady)->Unit(benchmark::kMillisecond)->UseRealTime();

// 6. A walk and the fade after it on the real clock, in a real window when there is a display
// (argument 1) or with the headless host's drawing (argument 0). The host below passes
// everything on and notes when each frame is presented; over the headless host it keeps a
// real clock of its own and sleeps until each deadline, so the figures are the program's own
// CPU work and timing, without a display server's.
class TimedHost : public host::Host {
 public:
  TimedHost(host::Host& inner, bool own_clock) : inner_(inner), own_clock_(own_clock) {}

  // Runs once, inside the program's first wait; the window is then asked to close.
  std::function<void()> scenario;
  std::vector<host::Micros> presents;
  host::Micros first_wait = -1;

  host::Micros now() override {
    if (!own_clock_) return inner_.now();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
  }
  std::optional<host::Input> wait_input(host::Micros deadline) override {
    host::Input close;
    close.kind = host::Input::Kind::CloseRequest;
    if (scenario) {
      first_wait = now();
      std::exchange(scenario, nullptr)();
      return close;
    }
    if (!own_clock_) return inner_.wait_input(deadline);
    if (deadline == host::kForever) return close;
    std::this_thread::sleep_until(start_ + std::chrono::microseconds(deadline));
    return std::nullopt;
  }
  bool open_window(const host::WindowSpec& wanted, std::string& why_not) override {
    return inner_.open_window(wanted, why_not);
  }
  void close_window() override { inner_.close_window(); }
  host::Painter& painter() override { return inner_.painter(); }
  void present(const host::Rect& area) override {
    inner_.present(area);
    presents.push_back(now());
  }
  std::optional<host::Point> pointer_position() override { return inner_.pointer_position(); }
  void error_box(std::string_view title, std::string_view text) override { inner_.error_box(title, text); }

 private:
  host::Host& inner_;
  bool own_clock_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

double cpu_ms() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void BM_WalkAndFadeRealClock(benchmark::State& state) {
  const bool window = state.range(0) == 1;
  if (window && std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display: run under Xvfb (or any X display) for the real window");
    return;
  }
  constexpr int kMonth = 12, kDay = 31, kPeriod = 12;  // the longest walk: 55 steps, 11 s
  double cpu_per_step = 0, fade = 0, first_frame = 0, worst_frame = 0, worst_late = 0, after_first = 0;
  int runs = 0;
  for (auto _ : state) {
    std::unique_ptr<host::Host> inner;
    if (window) {
      inner = std::make_unique<host::SdlHost>();
    } else {
      inner = std::make_unique<host::HeadlessHost>();
    }
    TimedHost h(*inner, !window);
    std::vector<std::pair<host::Micros, std::int64_t>> opacity;  // (time, value) of the ring
    rt::set_write_observer([&](rt::WindowId, rt::ControlId c, int property, const rt::Value& v) {
      if (c == app::kRing && property == kit::kPictureOpacity) opacity.emplace_back(h.now(), v.integer());
    });
    double walk_cpu = 0;
    h.scenario = [&] {
      const double before = cpu_ms();
      app::cast_lot(kMonth, kDay, kPeriod);
      walk_cpu = cpu_ms() - before;
      app::pause_pumping_messages(1300);
    };
    const int code = rt::run_application(app::application(h));
    rt::set_write_observer(nullptr);
    if (code != 0 || opacity.size() != 12) {
      state.SkipWithError("the program did not walk and fade as expected");
      return;
    }
    // Tick k writes 25 k, due k times 100 ms after the outcome (the write of 0); its frame is
    // the first presented after the write.
    const host::Micros outcome = opacity.front().first;
    auto frame_after = [&](host::Micros t) {
      const auto it = std::lower_bound(h.presents.begin(), h.presents.end(), t);
      return it == h.presents.end() ? t : *it;
    };
    for (std::size_t k = 1; k < opacity.size(); ++k) {
      const host::Micros shown = frame_after(opacity[k].first);
      const double paint = (shown - opacity[k].first) / 1e3;
      if (k == 1) first_frame += paint;
      worst_frame = std::max(worst_frame, paint);
      worst_late = std::max(worst_late, (shown - outcome - static_cast<host::Micros>(k) * 100'000) / 1e3);
      if (k + 1 == opacity.size()) fade += (shown - outcome) / 1e3;
    }
    cpu_per_step += walk_cpu / (kMonth + kDay + kPeriod);
    // From the first frame to the first wait for input: the ring being made ready.
    if (!h.presents.empty()) after_first += (h.first_wait - h.presents.front()) / 1e3;
    ++runs;
  }
  state.counters["cpu_ms_per_step"] = cpu_per_step / runs;
  state.counters["outcome_to_opaque_ms"] = fade / runs;
  state.counters["first_ring_frame_ms"] = first_frame / runs;
  state.counters["slowest_fade_frame_ms"] = worst_frame;
  state.counters["latest_fade_frame_ms"] = worst_late;
  state.counters["first_frame_to_first_wait_ms"] = after_first / runs;
}
BENCHMARK(BM_WalkAndFadeRealClock)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The pause in a real window, side by side with a pure spin on the same clock, in one run.
//
// A window of the program's size is opened on the SDL host (on the display in DISPLAY; see
// bench/walk.sh, which starts Xvfb for it). Then the pauses of a 55-step walk, 150 ms and
// 50 ms in turn, are taken ROUNDS times, each pause twice in a row: once through the runtime's
// pause on the SDL host (what the program does) and once as a spin on the host's clock (the
// best that waiting can do). For each kind it prints how late the pauses return after their
// deadlines (mean, 99th percentile, max) and the CPU the process used while pausing, as a
// share of the wall time.
//
// Usage: pause_bench [ROUNDS]   (default 3 rounds, 110 pauses of each kind per round)

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/sdl/sdl_host.h"
#include "runtime/runtime.h"

namespace {

constexpr rt::WindowId kWindow{1};
int g_rounds = 3;
host::SdlHost* g_host = nullptr;

host::Micros cpu_now() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return host::Micros(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

struct Tally {
  const char* name;
  std::vector<host::Micros> late;
  host::Micros wall = 0, cpu = 0;

  template <typename Pause>
  void take(int ms, Pause pause) {
    const host::Micros cpu0 = cpu_now();
    const host::Micros start = g_host->now();
    pause(start + host::Micros(ms) * 1000);
    const host::Micros end = g_host->now();
    cpu += cpu_now() - cpu0;
    wall += end - start;
    late.push_back(end - (start + host::Micros(ms) * 1000));
  }

  void print() {
    std::sort(late.begin(), late.end());
    double sum = 0;
    for (host::Micros l : late) sum += double(l);
    const std::size_t n = late.size();
    const host::Micros p99 = late[std::min(n - 1, (n * 99 + 99) / 100 - 1)];
    const auto within = std::count_if(late.begin(), late.end(), [](host::Micros l) { return l <= 50; });
    std::printf("%-24s %4zu pauses: late by mean %6.1f us, median %4lld, p99 %5lld, max %5lld; "
                "%5.1f %% within 50 us; CPU %5.2f %% of a core\n",
                name, n, sum / double(n), static_cast<long long>(late[n / 2]), static_cast<long long>(p99),
                static_cast<long long>(late.back()), 100.0 * double(within) / double(n),
                100.0 * double(cpu) / double(wall));
  }
};

int measure() {
  rt::start_runtime();
  rt::load_window(kWindow);
  Tally host_pause{"SDL host's pause", {}};
  Tally spin{"spin on the same clock", {}};
  for (int round = 0; round < g_rounds; ++round) {
    for (int step = 0; step < 55; ++step) {
      for (int ms : {150, 50}) {
        host_pause.take(ms, [ms](host::Micros) { rt::pause_pumping_messages(ms); });
        spin.take(ms, [](host::Micros deadline) {
          while (g_host->now() < deadline) {
          }
        });
      }
    }
  }
  host_pause.print();
  spin.print();
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) g_rounds = std::max(1, std::atoi(argv[1]));
  static rt::TemplateSet templates;
  rt::WindowTemplate w;
  w.id = kWindow;
  w.name = "pause";
  w.width = 650;
  w.height = 891;
  templates.windows.push_back(w);

  host::SdlHost host;
  g_host = &host;
  rt::Application app;
  app.host = &host;
  app.read_templates = [] { return &templates; };
  app.entry = measure;
  return rt::run_application(app);
}

// The program itself in a real window, timing every count that a user makes in it: run by
// bench/walk.sh, which starts it under Xvfb and picks 腊月, 卅一 and 亥时 with xdotool and
// clicks the hand, for the longest walk, 12 + 31 + 12 = 55 steps of 200 ms.
//
// A count starts with reset_display, whose last write empties the outcome box, and ends with
// show_outcome, whose first write fills it; for each count the program prints one line:
//   walk WALL_US CPU_US
// the wall time between the two and the CPU the process used meanwhile.
//
// Usage: walk_bench [--spin]
//   --spin: the host's wait spins on its clock (polling input) instead of sleeping, the most
//           exact a pause can be, for comparison.

#include <time.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include "app/controls.h"
#include "app/program.h"
#include "host/sdl/sdl_host.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace {

host::Micros cpu_now() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return host::Micros(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

// The SDL host whose wait never sleeps: it looks at the input and the clock until the deadline.
class SpinningHost : public host::SdlHost {
 public:
  std::optional<host::Input> wait_input(host::Micros deadline) override {
    for (;;) {
      if (auto in = SdlHost::wait_input(0)) return in;  // takes pending input, never waits
      if (now() >= deadline) return std::nullopt;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool spin = argc > 1 && std::string_view(argv[1]) == "--spin";
  std::unique_ptr<host::SdlHost> host = spin ? std::make_unique<SpinningHost>() : std::make_unique<host::SdlHost>();
  host::Micros wall0 = -1, cpu0 = 0;
  rt::set_write_observer([&](rt::WindowId, rt::ControlId control, int property, const rt::Value& v) {
    if (control != app::kOutcomeBox || property != kit::kPicture) return;
    if (v.picture_bytes().empty()) {
      wall0 = host->now();
      cpu0 = cpu_now();
    } else if (wall0 >= 0) {
      std::printf("walk %lld %lld\n", static_cast<long long>(host->now() - wall0),
                  static_cast<long long>(cpu_now() - cpu0));
      std::fflush(stdout);
      wall0 = -1;
    }
  });
  return rt::run_application(app::application(*host));
}

#pragma once
// Running the program, or a window of a test's own, on the headless host.

#include <functional>
#include <vector>

#include "app/program.h"
#include "host/headless/headless_host.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace harness {

// Milliseconds on the virtual clock, in the host's microseconds.
constexpr host::Micros ms(std::int64_t v) { return v * 1000; }

// Runs the whole program until it ends; returns the exit code.
inline int run_program(host::HeadlessHost& h) { return rt::run_application(app::application(h)); }

// A set of one window of the test's own (Escape closes it), controls in stacking order.
inline rt::TemplateSet one_window(rt::WindowId id, int width, int height, std::vector<rt::ControlTemplate> controls,
                                  std::vector<rt::EventBinding> events = {}) {
  rt::WindowTemplate t;
  t.id = id;
  t.name = "test";
  t.width = width;
  t.height = height;
  t.escape_closes = true;
  t.controls = std::move(controls);
  t.events = std::move(events);
  return {{t}};
}

// Runs a window of the test's own: start, load the first window, run the loop.
inline int run_window(host::HeadlessHost& h, const rt::TemplateSet& set) {
  rt::Application app;
  app.host = &h;
  app.read_templates = [&set] { return &set; };
  app.libraries = {&kit::library()};
  app.entry = [&set] {
    rt::start_runtime();
    rt::load_window(set.windows.front().id);
    rt::run_message_loop();
    return 0;
  };
  return rt::run_application(app);
}

}  // namespace harness

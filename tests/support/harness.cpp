/*
 * Starts either the real program or a test's own window on the headless host. The probe is queued
 * on the host's script before the run, so it fires inside the message loop. one_window and control
 * build templates, and run_window wraps a set in an Application with the kit library; its entry
 * starts the runtime, loads the first window and runs the loop until it ends.
 */
#include "support/harness.h"

#include <string>
#include <utility>

namespace harness {

int run_program(host::HeadlessHost& h) { return rt::run_application(app::application(h)); }

int run_program_with(host::HeadlessHost& h, std::function<void()> probe) {
  h.at(ms(10), std::move(probe));
  return run_program(h);
}

rt::TemplateSet one_window(rt::WindowId id, int width, int height, std::vector<rt::ControlTemplate> controls,
                           std::vector<rt::EventBinding> events) {
  rt::WindowTemplate t;
  t.id = id;
  t.name = "test";
  t.width = width;
  t.height = height;
  t.escape_closes = true;
  t.controls = std::move(controls);
  t.events = std::move(events);
  // A set holding just this one window.
  return {{t}};
}

rt::ControlTemplate control(int id, std::string_view type, host::Rect r, std::vector<rt::InitialProperty> props,
                            std::vector<rt::EventBinding> events) {
  rt::ControlTemplate t;
  t.id = rt::ControlId{id};
  t.name = std::string(type) + std::to_string(id);
  t.type = std::string(type);
  t.left = r.x;
  t.top = r.y;
  t.width = r.w;
  t.height = r.h;
  t.properties = std::move(props);
  t.events = std::move(events);
  return t;
}

int run_window(host::HeadlessHost& h, const rt::TemplateSet& set) {
  rt::Application app;
  app.host = &h;
  // Both lambdas capture set by reference, so it must outlive run_application.
  app.read_templates = [&set] { return &set; };
  app.libraries = {&kit::library()};
  app.entry = [&set] {
    rt::start_runtime();
    // front() needs at least one window in the set; only the first is loaded.
    rt::load_window(set.windows.front().id);
    rt::run_message_loop();
    return 0;
  };
  return rt::run_application(app);
}

}  // namespace harness

#pragma once
// Running the program, or a window of a test's own, on the headless host.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "host/headless/headless_host.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace harness {

// Milliseconds on the virtual clock, in the host's microseconds.
constexpr host::Micros ms(std::int64_t v) { return v * 1000; }

// Runs the whole program until it ends; returns the exit code.
int run_program(host::HeadlessHost& h);

// Runs the whole program with one probe shortly after its window has opened (at 10 ms).
int run_program_with(host::HeadlessHost& h, std::function<void()> probe);

// A set of one window of the test's own (Escape closes it), controls in stacking order.
rt::TemplateSet one_window(rt::WindowId id, int width, int height, std::vector<rt::ControlTemplate> controls,
                           std::vector<rt::EventBinding> events = {});

// A control of the type at r, named after its type and id ("PictureEx3").
rt::ControlTemplate control(int id, std::string_view type, host::Rect r, std::vector<rt::InitialProperty> props = {},
                            std::vector<rt::EventBinding> events = {});

// Runs a window of the test's own with the kit started: start, load the first window, run
// the loop.
int run_window(host::HeadlessHost& h, const rt::TemplateSet& set);

}  // namespace harness

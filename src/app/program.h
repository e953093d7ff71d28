#pragma once
// The program: its entry routine and its built-in window template.

#include "host/host.h"
#include "runtime/runtime.h"
#include "runtime/window_template.h"

namespace app {

// The entry routine: starts the runtime, opens the window, runs the message loop; returns 0.
int program_entry();
// The program's window templates (built once, kept for the whole run).
const rt::TemplateSet* program_templates();
// The program as the runtime's application start runs it, on the given host.
rt::Application application(host::Host& host);

}  // namespace app

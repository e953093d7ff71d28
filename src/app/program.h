#pragma once
// The program: its entry routine and its built-in window template.

#include "runtime/window_template.h"

namespace app {

// The entry routine: starts the runtime, opens the window, runs the message loop; returns 0.
int program_entry();
// The program's window templates (built once, kept for the whole run).
const rt::TemplateSet* program_templates();

}  // namespace app

/*
 * Builds the rt::Application that ties the host to the program's templates, the kit library and
 * program_entry. That entry starts the runtime, opens the window and runs the message loop until
 * the window's destroy handler ends the program with 0.
 */
#include "app/lifecycle.h"

#include "app/controls.h"
#include "app/program.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace app {

rt::Application application(host::Host& host) {
  rt::Application app;
  app.host = &host;
  app.read_templates = [] { return program_templates(); };
  app.libraries = {&kit::library()};
  app.entry = program_entry;
  return app;
}

int program_entry() {
  rt::start_runtime();
  start_routine();
  rt::register_exit_routine(exit_routine);
  rt::load_window(kDivinationWindow);  // fills the lists, in the window's created event
  rt::run_message_loop();
  return 0;
}

void start_routine() {}

void exit_routine() {}

void on_divination_window_destroy() { rt::end_program(0); }

}  // namespace app

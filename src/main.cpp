// Process start: hands the program to the runtime on the real window.

#include "app/program.h"
#include "host/sdl/sdl_host.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

int main() {
  host::SdlHost host;
  rt::Application app;
  app.host = &host;
  app.read_templates = [] { return app::program_templates(); };
  app.libraries = {&kit::library()};
  app.entry = app::program_entry;
  return rt::run_application(app);
}

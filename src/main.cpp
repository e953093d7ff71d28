// Process start: hands the program to the runtime on the real window.

#include "app/program.h"
#include "host/sdl/sdl_host.h"
#include "runtime/runtime.h"

int main() {
  host::SdlHost host;
  return rt::run_application(app::application(host));
}

// Process start: hands the program to the runtime on the real window.

#include <malloc.h>

#include "app/program.h"
#include "host/sdl/sdl_host.h"
#include "runtime/runtime.h"

int main() {
  // Decoded pictures, scaled copies and rendered frames are buffers of hundreds of kilobytes
  // to megabytes that come and go. glibc raises its threshold for giving such buffers their
  // own mappings each time one is freed, after which they come from the heap and stay in
  // the process when freed: a fixed threshold gives their memory back to the system (about
  // 4 MB less resident after a walk and a fade).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  host::SdlHost host;
  return rt::run_application(app::application(host));
}

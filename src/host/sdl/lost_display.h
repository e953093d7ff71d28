#pragma once
// The connection to the X display, watched: when it breaks (the X server ended or closed it),
// Xlib would print a line of its own and end the process with code 1, past the runtime.

#include "host/host.h"

namespace host {

// From now on a broken connection takes the road given. With no road (outside the runtime's
// run) the loss is reported on stderr and the process ends with -1 all the same.
void watch_display_connection(Host::LostRoad road);

}  // namespace host

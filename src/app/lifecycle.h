#pragma once
// The frame the program runs in: the hooks around the window's life, and its end.

namespace app {

// Run once, before the window is opened. Nothing to do.
void start_routine();
// Called once by the runtime when the program ends. Nothing to do.
void exit_routine();
// The window, will be destroyed: the program ends with exit code 0.
[[noreturn]] void on_divination_window_destroy();

}  // namespace app

#pragma once
// A host without a screen, for tests and measurements: a virtual clock that jumps to the
// next deadline, input scripted at virtual times, and drawing through the same painter as
// the real window into an off-screen surface that can be read back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace host {

class HeadlessHost : public Host {
 public:
  HeadlessHost();
  ~HeadlessHost() override;

  // --- The script: things that happen at virtual times (microseconds from the start). ---
  // Input arrives at that time (or as soon as the program waits, if it is busy then).
  void at(Micros time, const Input& input);
  // A probe runs inside the program's wait at that time: it may read and write properties.
  void at(Micros time, std::function<void()> probe);
  // Convenience: a move to the point, a press and a release of the left button.
  void click_at(Micros time, int x, int y);
  // When the program waits for ever and nothing is left in the script, the window is asked
  // to close (as a user would). The time that then passes is given here.
  Micros idle_close_after = 1'000'000;
  // When not empty, the host reports that it could not start, for this reason.
  std::string start_failure;
  // The display goes away at that time, as when the X server dies: the host takes the
  // runtime's lost road, which ends the process.
  void lose_machine_at(Micros time, std::string why);

  // --- What happened. ---
  Micros now() override { return now_; }
  bool window_open() const { return window_open_; }
  int windows_opened() const { return windows_opened_; }
  // Time at which the window was first presented (-1 if never).
  Micros first_present_time() const { return first_present_; }
  int presents() const { return presents_; }
  struct ErrorBox {
    std::string title, text;
  };
  const std::vector<ErrorBox>& error_boxes() const { return error_boxes_; }
  const WindowSpec& window_spec() const { return spec_; }

  // The frame as shown: 0xRRGGBB at a window pixel.
  std::uint32_t pixel(int x, int y) const;
  // The whole frame as shown, row by row, as 0x..RRGGBB (the top byte means nothing), into
  // a buffer the caller keeps: tests take thousands of frames.
  void frame(std::vector<std::uint32_t>& out) const;
  // Saves the frame as PNG (for looking at a test by eye).
  bool save_png(const std::string& path) const;

  // --- Host ---
  std::optional<Input> wait_input(Micros deadline) override;
  bool open_window(const WindowSpec& wanted, std::string& why_not) override;
  void close_window() override;
  Painter& painter() override;
  void present(const Rect& area) override;
  // Where the last scripted pointer input put the pointer; nothing after a leave, or when
  // that place lies outside the window.
  std::optional<Point> pointer_position() override;
  void error_box(std::string_view title, std::string_view text) override;
  std::string start_error() const override { return start_failure; }
  void set_lost_road(LostRoad road) override { lost_road_ = road; }

 private:
  struct Event {
    Micros time;
    std::uint64_t order;
    std::optional<Input> input;
    std::function<void()> probe;
  };
  struct Surface;

  void schedule(Event e);
  // Follows the pointer through the input being delivered.
  void track_pointer(const Input& in);

  std::vector<Event> script_;  // kept sorted by (time, order)
  std::uint64_t next_order_ = 0;
  Micros now_ = 0;
  bool window_open_ = false;
  int windows_opened_ = 0;
  Micros first_present_ = -1;
  int presents_ = 0;
  std::vector<ErrorBox> error_boxes_;
  WindowSpec spec_;
  std::optional<Point> pointer_;  // nothing: outside the window
  std::unique_ptr<Surface> surface_;
  LostRoad lost_road_ = nullptr;
};

}  // namespace host

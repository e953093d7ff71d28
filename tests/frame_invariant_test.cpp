// What the window shows is what a full repaint would draw: after every input the presented
// frame is compared with a fresh repaint of the whole window. A control that changes how it
// looks without asking to be drawn again shows up here as a difference.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app_user.h"
#include "frame_check.h"
#include "harness.h"
#include "kit/combobox_ex.h"
#include "kit/window_ex.h"

namespace {

using apptest::Box;
using harness::ms;
using host::Input;
using K = host::Input::Kind;

std::string describe(const Input& in) {
  switch (in.kind) {
    case K::PointerMove: return "move to " + std::to_string(in.x) + "," + std::to_string(in.y);
    case K::PointerPress: return "press " + std::to_string(in.button) + " at " + std::to_string(in.x) + "," + std::to_string(in.y);
    case K::PointerRelease:
      return "release " + std::to_string(in.button) + " at " + std::to_string(in.x) + "," + std::to_string(in.y);
    case K::PointerLeave: return "leave";
    case K::Wheel: return "wheel " + std::to_string(in.wheel) + " at " + std::to_string(in.x) + "," + std::to_string(in.y);
    case K::Key: return "key " + std::to_string(static_cast<int>(in.key)) + " mods " + std::to_string(in.modifiers);
    default: return "other";
  }
}

Input pointer(K kind, int x, int y, int button = 1) {
  Input in;
  in.kind = kind;
  in.x = x;
  in.y = y;
  in.button = button;
  return in;
}

// The reproduction that a random run found: the month list's scroll thumb pressed, dragged
// 90 px down and released.
TEST(FrameInvariant, TheScrollThumbShowsItsPressAndItsRelease) {
  host::HeadlessHost h;
  const Box list = apptest::kMonthList;
  const int track_x = list.x + list.w - 1 - kit::ComboboxEx::kScrollBarWidth / 2;
  const int thumb_y = list.y + list.h + 40;
  const std::vector<Input> inputs = {
      pointer(K::PointerMove, list.cx(), list.cy()), pointer(K::PointerPress, list.cx(), list.cy()),
      pointer(K::PointerRelease, list.cx(), list.cy()), pointer(K::PointerMove, track_x, thumb_y),
      pointer(K::PointerPress, track_x, thumb_y),       pointer(K::PointerMove, track_x, thumb_y + 90),
      pointer(K::PointerRelease, track_x, thumb_y + 90),
  };
  host::Micros t = ms(100);
  for (const Input& in : inputs) {
    h.at(t, in);
    h.at(t, [&h, what = describe(in)] {
      const auto d = harness::against_full_repaint(h, app::kDivinationWindow);
      EXPECT_EQ(d.pixels, 0) << "after " << what << ": " << d.text();
    });
    t += ms(20);
  }
  EXPECT_EQ(harness::run_program(h), 0);
}

// Seeded random input, chosen from what the window shows at the time: the lists' boxes, rows,
// scroll bars, the wheel and the keys while a list is open; the cast button, the close button,
// the artwork and leaving the window otherwise. Closing the window ends a run; the next run
// starts afresh with the next seed.
class RandomUser {
 public:
  RandomUser(host::HeadlessHost& h, std::uint32_t seed, int* inputs_left)
      : h_(h), rng_(seed), inputs_left_(inputs_left) {}

  // Schedules the first gesture; each gesture's last check schedules the next.
  void start() { next_gesture(ms(50)); }

  int checked = 0;

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(int percent) { return pick(100) < percent; }

  static kit::ComboboxEx* list(rt::ControlId id) {
    return dynamic_cast<kit::ComboboxEx*>(rt::find_control(app::kDivinationWindow, id));
  }
  static const Box& box_of(int i) {
    static const Box boxes[] = {apptest::kMonthList, apptest::kDayList, apptest::kPeriodList};
    return boxes[i];
  }
  // The open list, 0 to 2, or -1.
  static int open_list() {
    const rt::ControlId ids[] = {app::kMonthList, app::kDayList, app::kPeriodList};
    for (int i = 0; i < 3; ++i) {
      const kit::ComboboxEx* l = list(ids[i]);
      if (l != nullptr && l->is_open()) return i;
    }
    return -1;
  }

  void point_in(const Box& b, int& x, int& y) {
    x = between(b.x, b.x + b.w - 1);
    y = between(b.y, b.y + b.h - 1);
  }

  Input key(host::Key k, unsigned mods = 0) {
    Input in;
    in.kind = K::Key;
    in.key = k;
    in.modifiers = mods;
    return in;
  }

  void click(std::vector<Input>& g, int x, int y, int button = 1) {
    g.push_back(pointer(K::PointerMove, x, y));
    g.push_back(pointer(K::PointerPress, x, y, button));
    g.push_back(pointer(K::PointerRelease, x, y, button));
  }

  std::vector<Input> gesture_on_open_list(int open) {
    const Box box = box_of(open);
    const int items = open == 1 ? 31 : 12;
    const int rows = std::min(items, kit::ComboboxEx::kMaxRows);
    const Box frame{box.x, box.y + box.h + 1, box.w, rows * kit::ComboboxEx::kRowHeight + 2};
    const Box track{frame.x + frame.w - 1 - kit::ComboboxEx::kScrollBarWidth, frame.y + 1,
                    kit::ComboboxEx::kScrollBarWidth, frame.h - 2};
    const Box rows_area{frame.x + 1, frame.y + 1, track.x - frame.x - 1, frame.h - 2};
    std::vector<Input> g;
    int x = 0, y = 0;
    switch (pick(8)) {
      case 0:
      case 1: {  // a drag in the scroll bar: on the thumb it scrolls, beside it it pages
        point_in(track, x, y);
        g.push_back(pointer(K::PointerMove, x, y));
        g.push_back(pointer(K::PointerPress, x, y));
        for (int i = between(1, 3); i > 0; --i) {
          y += between(-120, 120);
          x += between(-15, 15);
          g.push_back(pointer(K::PointerMove, x, y));
        }
        g.push_back(pointer(K::PointerRelease, x, y));
        break;
      }
      case 2:  // over the rows, the highlight follows
        for (int i = between(1, 3); i > 0; --i) {
          point_in(rows_area, x, y);
          g.push_back(pointer(K::PointerMove, x, y));
        }
        break;
      case 3:  // a click on a row picks it
        point_in(rows_area, x, y);
        click(g, x, y, chance(85) ? 1 : 3);
        break;
      case 4: {
        point_in(frame, x, y);
        Input w = pointer(K::Wheel, x, y);
        w.wheel = between(-3, 3);
        g.push_back(w);
        break;
      }
      case 5:
      case 6: {
        const host::Key keys[] = {host::Key::Up,   host::Key::Down, host::Key::PageUp, host::Key::PageDown,
                                  host::Key::Home, host::Key::End,  host::Key::Enter,  host::Key::Escape,
                                  host::Key::Other};
        for (int i = between(1, 3); i > 0; --i) g.push_back(key(keys[pick(9)]));
        break;
      }
      default:  // a click on the box folds the list away, elsewhere closes it
        if (chance(50)) {
          point_in(box, x, y);
        } else {
          point_in({0, 0, 650, 891}, x, y);
        }
        click(g, x, y);
        break;
    }
    return g;
  }

  std::vector<Input> gesture_on_window() {
    std::vector<Input> g;
    int x = 0, y = 0;
    const int r = pick(100);
    if (r < 40) {  // open a list
      point_in(box_of(pick(3)), x, y);
      click(g, x, y);
    } else if (r < 55) {  // the cast button: a prompt, or a count (inside another, maybe)
      point_in(apptest::kCastButton, x, y);
      click(g, x, y, chance(90) ? 1 : 3);
    } else if (r < 70) {  // the pointer wanders: over the button, the close button, the artwork
      for (int i = between(1, 3); i > 0; --i) {
        const Box where = chance(30) ? apptest::kCastButton : chance(30) ? Box{580, 0, 70, 70} : Box{0, 0, 650, 891};
        point_in(where, x, y);
        g.push_back(pointer(K::PointerMove, x, y));
      }
    } else if (r < 77) {  // pressed on the button or the close button, released elsewhere
      const Box from = chance(50) ? apptest::kCastButton : Box{604, 16, 30, 30};
      point_in(from, x, y);
      g.push_back(pointer(K::PointerMove, x, y));
      g.push_back(pointer(K::PointerPress, x, y));
      point_in({0, 0, 650, 891}, x, y);
      g.push_back(pointer(K::PointerMove, x, y));
      g.push_back(pointer(K::PointerRelease, x, y));
    } else if (r < 83) {
      point_in({0, 0, 650, 891}, x, y);
      Input w = pointer(K::Wheel, x, y);
      w.wheel = between(-3, 3);
      g.push_back(w);
    } else if (r < 90) {
      g.push_back(pointer(K::PointerLeave, 0, 0));
    } else if (r < 96) {  // keys that do not close the window
      g.push_back(key(chance(50) ? host::Key::Escape : host::Key::Down, host::kShift));
    } else if (r < 98) {
      g.push_back(key(host::Key::Escape));
    } else {  // the close button
      point_in({604, 16, 30, 30}, x, y);
      click(g, x, y);
    }
    return g;
  }

  // Schedules the next gesture, each input followed by the check.
  void next_gesture(host::Micros after) {
    if (*inputs_left_ <= 0) return;
    const int open = open_list();
    const std::vector<Input> g = open >= 0 ? gesture_on_open_list(open) : gesture_on_window();
    host::Micros t = h_.now() + after;
    for (std::size_t i = 0; i < g.size(); ++i) {
      const bool last = i + 1 == g.size();
      h_.at(t, g[i]);
      h_.at(t, [this, last, what = describe(g[i])] { check(what, last); });
      t += ms(between(1, 40));
    }
    *inputs_left_ -= static_cast<int>(g.size());
  }

  void check(const std::string& what, bool last) {
    ++checked;
    const auto d = harness::against_full_repaint(h_, app::kDivinationWindow);
    EXPECT_EQ(d.pixels, 0) << "input " << checked << ", " << what << ": " << d.text();
    if (last) next_gesture(ms(between(1, 300)));
  }

  host::HeadlessHost& h_;
  std::mt19937 rng_;
  int* inputs_left_;
};

TEST(FrameInvariant, AfterAnyInputTheFrameIsAFullRepaint) {
  int inputs_left = 400;
  int runs = 0, checked = 0;
  for (std::uint32_t seed = 1; inputs_left > 0 && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    host::HeadlessHost h;
    h.idle_close_after = ms(10);
    RandomUser user(h, seed, &inputs_left);
    h.at(ms(1), [&user] { user.start(); });
    EXPECT_EQ(harness::run_program(h), 0);
    EXPECT_TRUE(h.error_boxes().empty());
    checked += user.checked;
    ++runs;
  }
  if (!HasFailure()) {
    EXPECT_GT(checked, 300);
  }
  std::printf("%d inputs checked over %d runs\n", checked, runs);
}

}  // namespace

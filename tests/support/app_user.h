#pragma once
// The user's side of the window: where its lists and button are, and picks made with the
// pointer or the keyboard through the headless host's script.

#include "host/headless/headless_host.h"

namespace apptest {

struct Box {
  int x, y, w, h;
  int cx() const { return x + w / 2; }
  int cy() const { return y + h / 2; }
};

inline constexpr Box kMonthList{488, 571, 80, 25};
inline constexpr Box kDayList{488, 598, 80, 25};
inline constexpr Box kPeriodList{488, 625, 160, 25};
inline constexpr Box kCastButton{496, 659, 130, 130};
inline constexpr Box kLabel{32, 796, 592, 80};
inline constexpr Box kOutcomeBox{185, 445, 300, 300};
inline constexpr Box kPalaceBoxes[6] = {{235, 392, 45, 70}, {212, 249, 45, 70}, {307, 222, 45, 70},
                                        {390, 259, 45, 70}, {381, 406, 45, 70}, {312, 376, 45, 70}};

// An open list hangs below its box, one row of this height per item, ten at a time.
inline constexpr int kListRowHeight = 22;

// Opens the list and clicks its row (1 to 10, on a list that has had no pick yet).
// Takes 100 ms.
void pick_by_click(host::HeadlessHost& h, host::Micros t, const Box& list, int row);

// Opens the list and picks any row with Home, Down and Enter. Takes 100 ms.
void pick_by_keys(host::HeadlessHost& h, host::Micros t, const Box& list, int row);

void key_at(host::HeadlessHost& h, host::Micros t, host::Key key, unsigned modifiers = 0);

void move_to(host::HeadlessHost& h, host::Micros t, int x, int y);

void click_cast(host::HeadlessHost& h, host::Micros t);

}  // namespace apptest

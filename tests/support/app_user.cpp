/*
 * Plays the user through the headless host's script. Each helper queues inputs at given virtual
 * times, and each pick first clicks the list's centre to open it.
 */
#include "support/app_user.h"

#include "support/harness.h"
#include "support/input.h"

namespace apptest {

using harness::ms;

void pick_by_click(host::HeadlessHost& h, host::Micros t, const Box& list, int row) {
  h.click_at(t, list.cx(), list.cy());
  // Rows start 2 pixels below the box and are clicked at their middle; row 3 of kMonthList gives
  // 571 + 25 + 2 + 44 + 11 = 653.
  const int y = list.y + list.h + 2 + (row - 1) * kListRowHeight + kListRowHeight / 2;
  h.click_at(t + ms(100), list.x + 20, y);
}

void pick_by_keys(host::HeadlessHost& h, host::Micros t, const Box& list, int row) {
  h.click_at(t, list.cx(), list.cy());
  key_at(h, t + ms(50), host::Key::Home);
  // Home and every Down share one time, 50 ms on, and Enter follows at 100 ms.
  for (int i = 1; i < row; ++i) key_at(h, t + ms(50), host::Key::Down);
  key_at(h, t + ms(100), host::Key::Enter);
}

void key_at(host::HeadlessHost& h, host::Micros t, host::Key key, unsigned modifiers) {
  h.at(t, harness::key(key, modifiers));
}

void move_to(host::HeadlessHost& h, host::Micros t, int x, int y) {
  h.at(t, harness::pointer(host::Input::Kind::PointerMove, x, y));
}

void click_cast(host::HeadlessHost& h, host::Micros t) { h.click_at(t, kCastButton.cx(), kCastButton.cy()); }

}  // namespace apptest

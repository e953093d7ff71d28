/*
 * Hooks the runtime's write observer so that every property write becomes a Write stamped with the
 * host's virtual time, kept in order in writes. Picture values are labelled by comparing their
 * bytes with known assets, and palace boxes map to 1 to 6, so tests can ask which palaces got
 * which mark. The observer captures this, so the Recorder must outlive the run; its destructor
 * unhooks it.
 */
#include "support/app_recorder.h"

#include <algorithm>
#include <utility>

namespace apptest {

int palace_of(rt::ControlId c) {
  const rt::ControlId boxes[] = {app::kDaAnBox, app::kLiuLianBox, app::kSuXiBox,
                                 app::kChiKouBox, app::kXiaoJiBox, app::kKongWangBox};
  for (int n = 0; n < 6; ++n) {
    // The index plus one, so kDaAnBox gives 1 and kKongWangBox gives 6.
    if (boxes[n] == c) return n + 1;
  }
  return 0;
}

bool same_bytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) { return std::ranges::equal(a, b); }

Recorder::Recorder(host::HeadlessHost& h) {
  // Both this and h are captured by reference and must stay alive while the program writes.
  rt::set_write_observer([this, &h](rt::WindowId, rt::ControlId c, int property, const rt::Value& v) {
    Write w;
    w.time = h.now();
    w.control = c;
    w.property = property;
    w.integer = v.integer();
    if (v.is_text()) w.text = std::string(v.text_bytes());
    if (v.is_picture()) classify(v.picture_bytes(), w);
    writes.push_back(std::move(w));
  });
}

Recorder::~Recorder() { rt::set_write_observer(nullptr); }

std::vector<Write> Recorder::of(rt::ControlId c, int property) const {
  std::vector<Write> out;
  for (const Write& w : writes) {
    if (w.control == c && w.property == property) out.push_back(w);
  }
  return out;
}

void Recorder::classify(std::span<const std::uint8_t> bytes, Write& w) {
  // Empty bytes are told apart first, then the three marks; only bytes that match none of these
  // are tried against the outcome pictures.
  if (bytes.empty()) {
    w.shown = Shown::Empty;
  } else if (same_bytes(bytes, assets::get("highlight.png"))) {
    w.shown = Shown::Highlight;
  } else if (same_bytes(bytes, assets::get("selected.png"))) {
    w.shown = Shown::Selected;
  } else if (same_bytes(bytes, assets::get("ring.png"))) {
    w.shown = Shown::Ring;
  } else {
    w.shown = Shown::Other;
    // All six are checked without stopping, so if two outcome assets were identical the later
    // number would win.
    for (int n = 1; n <= 6; ++n) {
      if (same_bytes(bytes, assets::get("outcome_" + std::to_string(n) + ".png"))) {
        w.shown = Shown::Outcome;
        w.outcome = n;
      }
    }
  }
}

std::vector<int> Recorder::palaces_given(Shown s) const {
  std::vector<int> out;
  for (const Write& w : writes) {
    // Only picture writes to a palace box count, in the order written; other controls and
    // properties are left out even when their Shown matches.
    if (w.property == kit::kPicture && w.shown == s && palace_of(w.control) != 0) out.push_back(palace_of(w.control));
  }
  return out;
}

}  // namespace apptest

#pragma once
// Records the property writes of a running program, naming the pictures it is given.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/controls.h"
#include "assets/assets.h"
#include "host/headless/headless_host.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace apptest {

using host::Micros;

enum class Shown { None, Empty, Highlight, Selected, Outcome, Ring, Other };

struct Write {
  Micros time = 0;
  rt::ControlId control{};
  int property = 0;
  std::int64_t integer = 0;
  std::string text;       // a Text value's bytes
  Shown shown = Shown::None;  // for a Picture value
  int outcome = 0;        // 1..6 for an outcome picture
};

// Palace 1..6 for the six palace boxes, 0 for any other control. Written out here rather
// than read from the program's table, so that the tests check that table too.
inline int palace_of(rt::ControlId c) {
  const rt::ControlId boxes[] = {app::kDaAnBox, app::kLiuLianBox, app::kSuXiBox,
                                 app::kChiKouBox, app::kXiaoJiBox, app::kKongWangBox};
  for (int n = 0; n < 6; ++n) {
    if (boxes[n] == c) return n + 1;
  }
  return 0;
}

inline bool same_bytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return std::ranges::equal(a, b);
}

class Recorder {
 public:
  explicit Recorder(host::HeadlessHost& h) {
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
  ~Recorder() { rt::set_write_observer(nullptr); }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  std::vector<Write> writes;

  // The palaces given the highlight, in order.
  std::vector<int> flashes() const { return palaces_given(Shown::Highlight); }
  // The palaces given the selected mark, in order.
  std::vector<int> marks() const { return palaces_given(Shown::Selected); }

  std::vector<Write> of(rt::ControlId c, int property) const {
    std::vector<Write> out;
    for (const Write& w : writes) {
      if (w.control == c && w.property == property) out.push_back(w);
    }
    return out;
  }

 private:
  static void classify(std::span<const std::uint8_t> bytes, Write& w) {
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
      for (int n = 1; n <= 6; ++n) {
        if (same_bytes(bytes, assets::get("outcome_" + std::to_string(n) + ".png"))) {
          w.shown = Shown::Outcome;
          w.outcome = n;
        }
      }
    }
  }

  std::vector<int> palaces_given(Shown s) const {
    std::vector<int> out;
    for (const Write& w : writes) {
      if (w.property == kit::kPicture && w.shown == s && palace_of(w.control) != 0) out.push_back(palace_of(w.control));
    }
    return out;
  }
};

}  // namespace apptest

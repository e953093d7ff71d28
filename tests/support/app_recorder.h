#pragma once
// Records the property writes of a running program, naming the pictures it is given.

#include <cstdint>
#include <span>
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
int palace_of(rt::ControlId c);

bool same_bytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

class Recorder {
 public:
  explicit Recorder(host::HeadlessHost& h);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  std::vector<Write> writes;

  // The palaces given the highlight, in order.
  std::vector<int> flashes() const { return palaces_given(Shown::Highlight); }
  // The palaces given the selected mark, in order.
  std::vector<int> marks() const { return palaces_given(Shown::Selected); }

  std::vector<Write> of(rt::ControlId c, int property) const;

 private:
  static void classify(std::span<const std::uint8_t> bytes, Write& w);
  std::vector<int> palaces_given(Shown s) const;
};

}  // namespace apptest

// The steps every property write shares, for every property of every kit control and the
// shared ones: a value of the wrong kind is a fatal error in one wording; a write of what the
// control holds draws nothing; a write that changes what shows draws it again.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/assets.h"
#include "harness.h"
#include "kit/kit.h"
#include "runtime/timer.h"

namespace {

using harness::ms;

// Every test writes to this window and to its single control.
constexpr rt::WindowId kWin{1};
constexpr rt::ControlId kControl{1};

// A named asset's bytes as a picture value.
rt::Value asset(std::string_view name) { return rt::Value::picture(assets::get(name)); }
rt::Value text(std::string_view s) { return rt::Value::text(s); }

// A window of 300 by 200 with one control, named after its type ("PictureEx1"), at 20, 20.
rt::TemplateSet window_with(std::string_view type, std::vector<rt::InitialProperty> properties) {
  // Names like "LabelEx1" and "时钟1" are the ones the error messages below expect.
  const std::string name = std::string(type) + "1";
  // The control's place and size, 20, 20, 160 and 120, are the values the Left, Top, Width and
  // Height cases hold.
  return harness::one_window(
      kWin, 300, 200, {rt::ControlTemplate{kControl, name, std::string(type), 20, 20, 160, 120, properties, {}}});
}

// What a picture box, a label and a picture button need to show anything.
std::vector<rt::InitialProperty> showing(std::string_view type) {
  // Mode 1 together with a picture is what the box needs to draw anything.
  if (type == kit::kPictureEx) return {{kit::kPictureMode, 1}, {kit::kPicture, asset("selected.png")}};
  if (type == kit::kLabelEx) return {{kit::kLabelCaption, text("a label")}};
  if (type == kit::kSuperbuttonEx) {
    return {{kit::kButtonCaption, text("cast")}, {kit::kButtonPicture, asset("button.png")}};
  }
  if (type == kit::kWindowEx) return {{kit::kSkinBackground, asset("background.png")}};
  // A drop-down list and a timer need nothing more to be shown.
  return {};
}

// One property write: its number, its index (-1 for a property without slots) and two values.
struct Write {
  const char* name;
  std::string_view type;
  int number;
  int index;
  rt::Value held;   // what the control holds once shown: written again, it draws nothing
  rt::Value other;  // then written, it reads back
  // Whether writing other makes exactly one more frame presented.
  bool draws;       // and draws again
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const Write& w, std::ostream* os) { *os << w.name; }

class Writes : public ::testing::TestWithParam<Write> {};

TEST_P(Writes, DrawOnlyWhatChanges) {
  const Write& c = GetParam();
  std::vector<rt::InitialProperty> properties = showing(c.type);
  // Adding held to the starting properties means the control already holds it when the first write
  // comes.
  properties.push_back({c.number, c.held, c.index});
  const auto set = window_with(c.type, properties);
  host::HeadlessHost h;
  int presents = -1;
  rt::Value read_back;
  h.at(ms(10), [&] {
    presents = h.presents();
    // A failed ASSERT only returns from this lambda, which skips the write; the run itself goes
    // on.
    ASSERT_GT(presents, 0);  // the window is up
    // Writing back the value the control already holds must present nothing.
    rt::set_control_property(kWin, kControl, c.number, c.index, c.held);
  });
  h.at(ms(20), [&] {
    EXPECT_EQ(h.presents(), presents) << "the same value drew again";
    rt::set_control_property(kWin, kControl, c.number, c.index, c.other);
    read_back = rt::get_control_property(kWin, kControl, c.number, c.index);
  });
  // By 30 ms the second write has presented exactly one frame if it changes what shows, and none
  // otherwise.
  h.at(ms(30), [&] { EXPECT_EQ(h.presents(), presents + (c.draws ? 1 : 0)); });
  EXPECT_EQ(harness::run_window(h, set), 0);
  EXPECT_TRUE(h.error_boxes().empty());
  // Values above the range, such as 300 and 1000 for the opacities, read back unclamped.
  EXPECT_EQ(read_back, c.other);
}

// The held values match what window_with and showing set up. Tag and MousePointer change nothing
// that shows, and opacities above 255 draw the same as 255, so all four present nothing.
INSTANTIATE_TEST_SUITE_P(
    Properties, Writes,
    ::testing::Values(
        Write{"Left", kit::kPictureEx, rt::kPropLeft, -1, 20, 30, true},
        Write{"Top", kit::kLabelEx, rt::kPropTop, -1, 20, 10, true},
        Write{"Width", kit::kSuperbuttonEx, rt::kPropWidth, -1, 160, 100, true},
        Write{"Height", kit::kComboboxEx, rt::kPropHeight, -1, 120, 25, true},
        Write{"Tag", kit::kLabelEx, rt::kPropTag, -1, text("a"), text("b"), false},
        Write{"Visible", kit::kPictureEx, rt::kPropVisible, -1, true, false, true},
        Write{"Disabled", kit::kSuperbuttonEx, rt::kPropDisabled, -1, false, true, true},
        Write{"MousePointer", kit::kSuperbuttonEx, rt::kPropMousePointer, -1, 0, 2, false},
        Write{"ListSelection", kit::kComboboxEx, kit::kComboSelection, -1, 0, 1, true},
        Write{"ListText", kit::kComboboxEx, kit::kComboText, -1, text("Day"), text("Month"), true},
        Write{"PictureMode", kit::kPictureEx, kit::kPictureMode, -1, 1, 2, true},
        Write{"Picture", kit::kPictureEx, kit::kPicture, -1, asset("selected.png"), asset("highlight.png"), true},
        Write{"PictureVisible", kit::kPictureEx, kit::kPictureVisible, -1, true, false, true},
        Write{"PictureOpacity", kit::kPictureEx, kit::kPictureOpacity, -1, 255, 128, true},
        // Drawn at 255 either way.
        Write{"PictureOpacityAboveFull", kit::kPictureEx, kit::kPictureOpacity, -1, 255, 300, false},
        Write{"LabelCaption", kit::kLabelEx, kit::kLabelCaption, -1, text("a label"), text("another"), true},
        Write{"ButtonCaption", kit::kSuperbuttonEx, kit::kButtonCaption, -1, text("cast"), text("again"), true},
        Write{"ButtonPicture", kit::kSuperbuttonEx, kit::kButtonPicture, -1, asset("button.png"),
              asset("selected.png"), true},
        Write{"ButtonPictureWidth", kit::kSuperbuttonEx, kit::kButtonPictureWidth, -1, 90, 60, true},
        Write{"ButtonPictureHeight", kit::kSuperbuttonEx, kit::kButtonPictureHeight, -1, 90, 60, true},
        Write{"SkinBackground", kit::kWindowEx, kit::kSkinBackground, -1, asset("background.png"),
              asset("ring.png"), true},
        Write{"SkinOpacity", kit::kWindowEx, kit::kSkinOpacity, -1, 255, 128, true},
        Write{"SkinOpacityAboveFull", kit::kWindowEx, kit::kSkinOpacity, -1, 255, 1000, false},
        Write{"SkinTitleButton", kit::kWindowEx, kit::kSkinTitleButtons, 9, asset("title_close_normal.png"),
              asset("title_close_hover.png"), true},
        Write{"SkinMinMaxShown", kit::kWindowEx, kit::kSkinMinMaxShown, -1, false, true, true}),
    [](const ::testing::TestParamInfo<Write>& info) { return std::string(info.param.name); });

// A write of the wrong kind, with the part of the error text that follows the fixed prefix.
struct WrongKind {
  const char* name;
  std::string_view type;
  int number;
  int index;
  rt::Value written;
  const char* message;
};

void PrintTo(const WrongKind& w, std::ostream* os) { *os << w.name; }

class WrongKinds : public ::testing::TestWithParam<WrongKind> {};

TEST_P(WrongKinds, EndTheProgramSayingWhatThePropertyTakes) {
  const WrongKind& c = GetParam();
  // No showing properties are needed, since the write fails before anything is drawn.
  const auto set = window_with(c.type, {});
  host::HeadlessHost h;
  h.at(ms(10), [&] { rt::set_control_property(kWin, kControl, c.number, c.index, c.written); });
  // A fatal error ends the run with -1.
  EXPECT_EQ(harness::run_window(h, set), -1);
  // Exactly one error box appears, with the fixed prefix and then the message.
  ASSERT_EQ(h.error_boxes().size(), 1u);
  EXPECT_EQ(h.error_boxes()[0].text, std::string("运行时出错!\n错误信息：") + c.message);
}

const rt::Value kText = rt::Value::text("x");
// Only the kind of this value matters here, not its bytes.
const rt::Value kPicture = rt::Value::picture({});

// Each message names the property number, the control's name, its type in brackets, the kind the
// property takes and the kind written, for example "property 0 of LabelEx1 (LabelEx) takes
// integer, not text".
INSTANTIATE_TEST_SUITE_P(
    Properties, WrongKinds,
    ::testing::Values(
        WrongKind{"Left", kit::kLabelEx, rt::kPropLeft, -1, kText,
                  "property 0 of LabelEx1 (LabelEx) takes integer, not text"},
        WrongKind{"Tag", kit::kLabelEx, rt::kPropTag, -1, 4, "property 4 of LabelEx1 (LabelEx) takes text, not integer"},
        WrongKind{"Visible", kit::kPictureEx, rt::kPropVisible, -1, kPicture,
                  "property 5 of PictureEx1 (PictureEx) takes integer, not picture"},
        WrongKind{"TimerPeriod", rt::kTimerType, rt::kTimerPeriod, -1, kText,
                  "property 8 of 时钟1 (时钟) takes integer, not text"},
        WrongKind{"ListSelection", kit::kComboboxEx, kit::kComboSelection, -1, kText,
                  "property 8 of ComboboxEx1 (ComboboxEx) takes integer, not text"},
        WrongKind{"ListText", kit::kComboboxEx, kit::kComboText, -1, 1,
                  "property 9 of ComboboxEx1 (ComboboxEx) takes text, not integer"},
        WrongKind{"PictureMode", kit::kPictureEx, kit::kPictureMode, -1, kText,
                  "property 8 of PictureEx1 (PictureEx) takes integer, not text"},
        WrongKind{"Picture", kit::kPictureEx, kit::kPicture, -1, kText,
                  "property 12 of PictureEx1 (PictureEx) takes picture, not text"},
        WrongKind{"PictureVisible", kit::kPictureEx, kit::kPictureVisible, -1, kText,
                  "property 14 of PictureEx1 (PictureEx) takes integer, not text"},
        WrongKind{"PictureOpacity", kit::kPictureEx, kit::kPictureOpacity, -1, kPicture,
                  "property 15 of PictureEx1 (PictureEx) takes integer, not picture"},
        WrongKind{"LabelCaption", kit::kLabelEx, kit::kLabelCaption, -1, kPicture,
                  "property 8 of LabelEx1 (LabelEx) takes text, not picture"},
        WrongKind{"ButtonCaption", kit::kSuperbuttonEx, kit::kButtonCaption, -1, 0,
                  "property 8 of SuperbuttonEx1 (SuperbuttonEx) takes text, not integer"},
        WrongKind{"ButtonPicture", kit::kSuperbuttonEx, kit::kButtonPicture, -1, kText,
                  "property 9 of SuperbuttonEx1 (SuperbuttonEx) takes picture, not text"},
        WrongKind{"ButtonPictureWidth", kit::kSuperbuttonEx, kit::kButtonPictureWidth, -1, kText,
                  "property 10 of SuperbuttonEx1 (SuperbuttonEx) takes integer, not text"},
        WrongKind{"ButtonPictureHeight", kit::kSuperbuttonEx, kit::kButtonPictureHeight, -1, kPicture,
                  "property 11 of SuperbuttonEx1 (SuperbuttonEx) takes integer, not picture"},
        WrongKind{"SkinBackground", kit::kWindowEx, kit::kSkinBackground, -1, 1,
                  "property 8 of WindowEx1 (WindowEx) takes picture, not integer"},
        WrongKind{"SkinOpacity", kit::kWindowEx, kit::kSkinOpacity, -1, kText,
                  "property 9 of WindowEx1 (WindowEx) takes integer, not text"},
        WrongKind{"SkinTitleButton", kit::kWindowEx, kit::kSkinTitleButtons, 3, kText,
                  "property 10 of WindowEx1 (WindowEx) takes picture, not text"},
        WrongKind{"SkinMinMaxShown", kit::kWindowEx, kit::kSkinMinMaxShown, -1, kPicture,
                  "property 11 of WindowEx1 (WindowEx) takes integer, not picture"}),
    [](const ::testing::TestParamInfo<WrongKind>& info) { return std::string(info.param.name); });

}  // namespace

// The runtime's error box, word for word: the heading line, the code line when a code is
// given, the message line when there is a message, through the headless host's error box.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "harness.h"

namespace {

using harness::ms;

struct BoxCase {
  const char* name;
  std::optional<std::int64_t> code;
  std::string_view message;
  const char* text;
};

// Named by its case, not dumped as bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class ErrorBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ErrorBox, ShowsTheCodeAndTheMessageEachOnItsOwnLine) {
  const BoxCase& c = GetParam();
  host::HeadlessHost h;
  h.at(ms(10), [&c] { rt::fatal_error(c.code, c.message); });
  EXPECT_EQ(harness::run_window(h, harness::one_window(rt::WindowId{1}, 100, 100, {})), -1);
  ASSERT_EQ(h.error_boxes().size(), 1u);
  EXPECT_EQ(h.error_boxes()[0].title, "错误");
  EXPECT_EQ(h.error_boxes()[0].text, c.text);
  EXPECT_FALSE(h.window_open());
}

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();

const BoxCase kCases[] = {
    {"CodeAndMessage", 7, "the list is gone", "运行时出错!\n错误代码：7\n错误信息：the list is gone"},
    {"CodeZeroIsStillACode", 0, "m", "运行时出错!\n错误代码：0\n错误信息：m"},
    {"LowestCode", kLowest, "m", "运行时出错!\n错误代码：-9223372036854775808\n错误信息：m"},
    {"CodeAlone", 42, "", "运行时出错!\n错误代码：42"},
    {"MessageAlone", std::nullopt, "m", "运行时出错!\n错误信息：m"},
    {"Neither", std::nullopt, "", "运行时出错!"},
};

INSTANTIATE_TEST_SUITE_P(Runtime, ErrorBox, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

}  // namespace

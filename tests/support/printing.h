#pragma once
// Table cases of parameterised suites, shown by their names: googletest and ctest then say
// "Left" rather than dumping the case's bytes. In the test's namespace:
//   using harness::PrintTo;  // googletest finds it beside the case type
//   INSTANTIATE_TEST_SUITE_P(Suite, Test, ::testing::Values(...), harness::ByName());

#include <ostream>
#include <string>
#include <string_view>

namespace harness {

template <class Case>
concept NamedCase = requires(const Case& c) { std::string_view(c.name); };

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Names each instance of a parameterised test by its case's name.
struct ByName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace harness

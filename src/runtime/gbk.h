#pragma once
// GBK text, as the program keeps it, turned into UTF-8 for drawing.

#include <string>
#include <string_view>

namespace rt {

// Bytes that are no GBK become U+FFFD; conversion stops at the first NUL.
std::string gbk_to_utf8(std::string_view gbk);

}  // namespace rt

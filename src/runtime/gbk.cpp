#include "runtime/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace rt {
namespace {

// One converter for the whole run; the program has one thread.
iconv_t converter() {
  static iconv_t cd = iconv_open("UTF-8", "GBK");
  return cd;
}

}  // namespace

std::string gbk_to_utf8(std::string_view gbk) {
  if (const auto nul = gbk.find('\0'); nul != std::string_view::npos) gbk = gbk.substr(0, nul);
  std::string out;
  iconv_t cd = converter();
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // No GBK converter on this machine: keep the ASCII, mark the rest.
    for (unsigned char c : gbk) out += c < 0x80 ? std::string(1, static_cast<char>(c)) : std::string("\xEF\xBF\xBD");
    return out;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::vector<char> in(gbk.begin(), gbk.end());
  char* src = in.data();
  std::size_t left = in.size();
  char buffer[256];
  while (left > 0) {
    char* dst = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // An invalid or cut-off sequence: replace one byte and go on.
      out += "\xEF\xBF\xBD";
      ++src;
      --left;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace rt

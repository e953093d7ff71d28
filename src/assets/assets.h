#pragma once
// The pictures and fonts built into the program.

#include <cstdint>
#include <span>
#include <string_view>

namespace assets {

// The bytes of the file assets/<name>, or an empty span when there is none.
std::span<const std::uint8_t> get(std::string_view name);

}  // namespace assets

#pragma once
// The values that travel through properties and library commands.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace rt {

enum class WindowId : std::int32_t {};
enum class ControlId : std::int32_t {};

// An integer or logical, a Text value (GBK bytes, without the terminating NUL) or a
// Picture value (the bytes of a PNG; empty clears a picture box).
class Value {
 public:
  enum class Kind : std::uint8_t { Integer, Text, Picture };

  Value() = default;
  Value(std::int64_t v) : integer_(v) {}  // NOLINT(google-explicit-constructor)
  Value(int v) : integer_(v) {}           // NOLINT(google-explicit-constructor)
  Value(bool v) : integer_(v ? 1 : 0) {}  // NOLINT(google-explicit-constructor)

  static Value text(std::string_view gbk) { return Value(Kind::Text, gbk); }
  static Value picture(std::span<const std::uint8_t> png) {
    return Value(Kind::Picture, {reinterpret_cast<const char*>(png.data()), png.size()});
  }

  Kind kind() const { return kind_; }
  bool is_integer() const { return kind_ == Kind::Integer; }
  bool is_text() const { return kind_ == Kind::Text; }
  bool is_picture() const { return kind_ == Kind::Picture; }

  // The integer; 0 for a text or picture.
  std::int64_t integer() const { return integer_; }
  // The low 32 bits of the integer, as a signed 32-bit integer.
  std::int32_t low32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(integer_)); }
  std::string_view text_bytes() const { return bytes_; }
  std::span<const std::uint8_t> picture_bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()};
  }

  bool operator==(const Value&) const = default;

 private:
  Value(Kind k, std::string_view bytes) : kind_(k), bytes_(bytes) {}

  Kind kind_ = Kind::Integer;
  std::int64_t integer_ = 0;
  std::string bytes_;
};

const char* kind_name(Value::Kind kind);

// An argument of a library command.
struct Omitted {
  bool operator==(const Omitted&) const = default;
};
struct ControlRef {
  WindowId window;
  ControlId control;
  bool operator==(const ControlRef&) const = default;
};
struct TextArg {
  std::string_view gbk;
};
using Arg = std::variant<Omitted, std::int64_t, TextArg, ControlRef>;

}  // namespace rt

/*
 * Makes the kit a runtime library. The library creates its controls by type name and answers one
 * command, the add-item call for ComboboxEx. It checks that call's arguments and ends the program
 * with a fatal error on any misuse. Any other type gives nullptr and any other command gives
 * nullopt. library() hands out one instance that lives for the whole program.
 */
#include "kit/kit.h"

#include <string>

#include "kit/combobox_ex.h"
#include "kit/label_ex.h"
#include "kit/picture_ex.h"
#include "kit/superbutton_ex.h"
#include "kit/window_ex.h"
#include "runtime/runtime.h"

namespace kit {

namespace {

// Puts the command's name in front of the message. Because this is declared noreturn, each check
// below can use the pointer it has just tested.
[[noreturn]] void misuse(std::string_view command, const std::string& what) {
  rt::fatal_error(std::nullopt, std::string(command) + ": " + what);
}

// Names an argument's kind for error messages; any argument that is not left out, an integer or a
// text is reported as a control.
const char* arg_kind(const rt::Arg& arg) {
  if (std::holds_alternative<rt::Omitted>(arg)) return "left out";
  if (std::holds_alternative<std::int64_t>(arg)) return "an integer";
  if (std::holds_alternative<rt::TextArg>(arg)) return "a text";
  return "a control";
}

// kit_jiaruxiangmu_ComboboxEx(list, item text, [data], [picture], [position]).
rt::Value add_item(std::string_view command, std::span<const rt::Arg> args) {
  // Two to five arguments are allowed; with six, for example, the message ends "it was given 6".
  if (args.size() < 2 || args.size() > 5) {
    misuse(command, "takes the list, the item's text and up to three optional arguments; it was given " +
                        std::to_string(args.size()));
  }
  const auto* ref = std::get_if<rt::ControlRef>(&args[0]);
  if (ref == nullptr) misuse(command, std::string("argument 1 must be a ComboboxEx, not ") + arg_kind(args[0]));
  // A control that exists but is of another type also fails the cast and is reported the same way.
  auto* list = dynamic_cast<ComboboxEx*>(rt::find_control(ref->window, ref->control));
  if (list == nullptr) {
    misuse(command, "argument 1 names no ComboboxEx (window " + std::to_string(static_cast<int>(ref->window)) +
                        ", control " + std::to_string(static_cast<int>(ref->control)) + ")");
  }
  const auto* text = std::get_if<rt::TextArg>(&args[1]);
  if (text == nullptr) misuse(command, std::string("argument 2, the item, must be a text, not ") + arg_kind(args[1]));
  std::optional<std::int64_t> position;
  // Only the fifth argument is read. The position stays empty when that argument is left out or
  // when fewer than five are given, and add_item then appends the item at the end.
  if (args.size() == 5 && !std::holds_alternative<rt::Omitted>(args[4])) {
    const auto* p = std::get_if<std::int64_t>(&args[4]);
    if (p == nullptr) {
      misuse(command, std::string("argument 5, the position, must be an integer, not ") + arg_kind(args[4]));
    }
    position = *p;
  }
  return rt::Value(static_cast<std::int64_t>(list->add_item(text->gbk, position)));
}

class Kit final : public rt::Library {
 public:
  std::string_view name() const override { return kLibraryName; }

  std::unique_ptr<rt::Control> create_control(std::string_view type, rt::Window& window,
                                              const rt::ControlTemplate& t) override {
    if (type == kComboboxEx) return std::make_unique<ComboboxEx>(window, t);
    if (type == kPictureEx) return std::make_unique<PictureEx>(window, t);
    if (type == kLabelEx) return std::make_unique<LabelEx>(window, t);
    if (type == kSuperbuttonEx) return std::make_unique<SuperbuttonEx>(window, t);
    if (type == kWindowEx) return std::make_unique<WindowEx>(window, t);
    return nullptr;
  }

  std::optional<rt::Value> call(std::string_view command, std::span<const rt::Arg> args) override {
    if (command == kAddItemCommand) return add_item(command, args);
    return std::nullopt;
  }
};

}  // namespace

// Built on the first call and shared by every later call.
rt::Library& library() {
  static Kit kit;
  return kit;
}

}  // namespace kit

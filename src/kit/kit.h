#pragma once
// The skinned-control kit: drop-down list, picture box, text label, picture button and
// window skin, drawn through the host's painter.

#include <string_view>

#include "runtime/library.h"

namespace kit {

rt::Library& library();

inline constexpr std::string_view kLibraryName = "扩展界面库";

// Control types.
inline constexpr std::string_view kComboboxEx = "ComboboxEx";
inline constexpr std::string_view kPictureEx = "PictureEx";
inline constexpr std::string_view kLabelEx = "LabelEx";
inline constexpr std::string_view kSuperbuttonEx = "SuperbuttonEx";
inline constexpr std::string_view kWindowEx = "WindowEx";

// ComboboxEx: add an item (the list, the item's text, three optional arguments; the last a
// 1-based insert position). The result is the new item's position.
inline constexpr std::string_view kAddItemCommand = "kit_jiaruxiangmu_ComboboxEx";
enum ComboboxProp : int {
  kComboSelection = 8,  // 1-based, 0 for none
  kComboText = 9,       // the text shown before the first pick (template)
};
enum ComboboxEvent : int { kComboPicked = 1 };

// PictureEx.
enum PictureProp : int {
  kPictureMode = 8,  // 0 natural size from the top-left, clipped; 1 stretched; 2 shrunk to fit, centred
  kPicture = 12,     // a Picture value
  kPictureVisible = 14,
  // 0..255; larger values draw as 255 and read back as written, up to 2^30 (a signed 32-bit
  // value: the low 32 bits of what is written, held at 2^30)
  kPictureOpacity = 15,
};

// LabelEx.
enum LabelProp : int { kLabelCaption = 8 };

// SuperbuttonEx.
enum SuperbuttonProp : int {
  kButtonCaption = 8,        // a Text value
  kButtonPicture = 9,        // a Picture value (template)
  kButtonPictureWidth = 10,  // pixels
  kButtonPictureHeight = 11,
};
enum SuperbuttonEvent : int { kButtonClick = 0, kButtonEnter = 2, kButtonLeave = 3 };

// WindowEx: the skin's artwork and its title-button pictures (templates only).
enum WindowExProp : int {
  kSkinBackground = 8,  // a Picture value: the window's artwork
  kSkinOpacity = 9,     // 0..255
  // Title-button pictures, index 0..11: minimise, maximise, restore, close, each normal,
  // hover, pressed (index = button * 3 + state).
  kSkinTitleButtons = 10,
  kSkinMinMaxShown = 11,  // logical: minimise and maximise buttons shown
};

}  // namespace kit

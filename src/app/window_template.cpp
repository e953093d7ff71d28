// The program's one window and its fifteen controls, as load_window builds them. Each keeps
// the name it was designed with; controls.h maps those names to the roles the code uses.

#include <string>
#include <string_view>

#include "app/cast_button.h"
#include "app/controls.h"
#include "app/lifecycle.h"
#include "app/lists.h"
#include "app/outcome.h"
#include "app/program.h"
#include "app/texts.h"
#include "assets/assets.h"
#include "kit/kit.h"
#include "runtime/window_template.h"

namespace app {
namespace {

rt::Value picture(std::string_view asset) { return rt::Value::picture(assets::get(asset)); }

rt::ControlTemplate control(rt::ControlId id, std::string name, std::string_view type, int left, int top,
                            int width, int height) {
  rt::ControlTemplate c;
  c.id = id;
  c.name = std::move(name);
  c.type = std::string(type);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  return c;
}

rt::ControlTemplate window_skin() {
  rt::ControlTemplate c = control(kSkin, "窗口EX1", kit::kWindowEx, 0, 0, 48, 48);
  c.properties.push_back({kit::kSkinBackground, picture("background.png")});
  c.properties.push_back({kit::kSkinOpacity, 255});
  // The twelve title-button pictures, index = button * 3 + state. Only the close button's
  // three ever show: minimise and maximise are switched off below, and the window is never
  // maximised, so restore never shows either. The skin carries all twelve all the same,
  // since the window was designed with its skin holding a picture for every button, and
  // each can be read back from it.
  int index = 0;
  for (std::string_view button : {"minimize", "maximize", "restore", "close"}) {
    for (std::string_view state : {"normal", "hover", "pressed"}) {
      const std::string asset = "title_" + std::string(button) + "_" + std::string(state) + ".png";
      c.properties.push_back({kit::kSkinTitleButtons, picture(asset), index++});
    }
  }
  c.properties.push_back({kit::kSkinMinMaxShown, false});
  return c;
}

rt::ControlTemplate palace_box(rt::ControlId id, std::string name, int left, int top) {
  rt::ControlTemplate c = control(id, std::move(name), kit::kPictureEx, left, top, 45, 70);
  c.properties = {{kit::kPictureMode, 1}, {kit::kPictureVisible, 1}, {kit::kPictureOpacity, 255}};
  return c;
}

rt::ControlTemplate list(rt::ControlId id, std::string name, int top, int width, std::string_view text,
                         void (*on_pick)()) {
  rt::ControlTemplate c = control(id, std::move(name), kit::kComboboxEx, 488, top, width, 25);
  c.properties = {{kit::kComboText, rt::Value::text(text)}};
  c.events = {{kit::kComboPicked, rt::handler(on_pick)}};
  return c;
}

rt::WindowTemplate divination_window() {
  rt::WindowTemplate w;
  w.id = kDivinationWindow;
  w.name = "启动窗口";
  w.width = 650;
  w.height = 891;
  w.escape_closes = true;
  w.cursor_png = assets::get("cursor.png");
  w.cursor_hot_x = 2;
  w.cursor_hot_y = 4;
  w.events = {
      {rt::kWindowCreated, rt::handler(&on_divination_window_open)},
      {rt::kWindowDestroyed, rt::handler(&on_divination_window_destroy)},
  };

  // In stacking order: each control lies over those before it.
  auto& cs = w.controls;
  cs.push_back(window_skin());

  cs.push_back(palace_box(kDaAnBox, "图片框EX1", 235, 392));
  cs.push_back(palace_box(kLiuLianBox, "图片框EX2", 212, 249));
  cs.push_back(palace_box(kSuXiBox, "图片框EX3", 307, 222));
  cs.push_back(palace_box(kChiKouBox, "图片框EX4", 390, 259));
  cs.push_back(palace_box(kXiaoJiBox, "图片框EX5", 381, 406));
  cs.push_back(palace_box(kKongWangBox, "图片框EX6", 312, 376));

  rt::ControlTemplate ring = control(kRing, "图片框EX7", kit::kPictureEx, 180, 445, 300, 300);
  ring.properties = {{kit::kPictureMode, 1},
                     {kit::kPicture, picture("ring.png")},
                     {kit::kPictureOpacity, 250},
                     {kit::kPictureVisible, 0}};
  cs.push_back(std::move(ring));

  rt::ControlTemplate outcome = control(kOutcomeBox, "图片框EX8", kit::kPictureEx, 185, 445, 300, 300);
  outcome.properties = {{kit::kPictureMode, 1}, {kit::kPictureVisible, 1}, {kit::kPictureOpacity, 250}};
  cs.push_back(std::move(outcome));

  rt::ControlTemplate timer = control(kFadeTimer, "时钟1", rt::kTimerType, 64, 216, 32, 32);
  timer.properties = {{kTimerPeriod, 0}};
  timer.events = {{kTimerTick, rt::handler(&on_fade_timer_tick)}};
  cs.push_back(std::move(timer));

  rt::ControlTemplate button = control(kCastButton, "超级按钮EX1", kit::kSuperbuttonEx, 496, 659, 130, 130);
  button.properties = {{kit::kButtonCaption, rt::Value::text(kCastButtonCaption)},
                       {kit::kButtonPicture, picture("button.png")},
                       {kit::kButtonPictureWidth, 90},
                       {kit::kButtonPictureHeight, 90}};
  button.events = {{kit::kButtonClick, rt::handler(&on_cast_button_click)},
                   {kit::kButtonEnter, rt::handler(&on_cast_button_enter)},
                   {kit::kButtonLeave, rt::handler(&on_cast_button_leave)}};
  cs.push_back(std::move(button));

  rt::ControlTemplate label = control(kVerseLabel, "标签EX1", kit::kLabelEx, 32, 796, 592, 80);
  label.properties = {{kit::kLabelCaption, rt::Value::text(kIntroductionText)}};
  cs.push_back(std::move(label));

  cs.push_back(list(kMonthList, "组合框EX1", 571, 80, kMonthListText, &on_month_list_pick));
  cs.push_back(list(kDayList, "组合框EX2", 598, 80, kDayListText, &on_day_list_pick));
  cs.push_back(list(kPeriodList, "组合框EX3", 625, 160, kPeriodListText, &on_period_list_pick));
  return w;
}

rt::TemplateSet build_templates() {
  rt::TemplateSet set;
  set.windows.push_back(divination_window());
  return set;
}

}  // namespace

const rt::TemplateSet* program_templates() {
  static const rt::TemplateSet templates = build_templates();
  return &templates;
}

}  // namespace app

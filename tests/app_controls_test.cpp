// The program's window template against the table in controls.h: every role the code names
// is the control that carries its designer's name, of the designed type, in stacking order.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/controls.h"
#include "app/program.h"
#include "kit/kit.h"

namespace {

struct Role {
  rt::ControlId id;
  const char* designer_name;
  std::string_view type;
};

TEST(AppControls, EachRoleIsTheControlWithItsDesignerName) {
  // Written out again here, bottom of the stack first, so that the test checks the table.
  const Role roles[] = {
      {app::kSkin, "窗口EX1", kit::kWindowEx},
      {app::kDaAnBox, "图片框EX1", kit::kPictureEx},
      {app::kLiuLianBox, "图片框EX2", kit::kPictureEx},
      {app::kSuXiBox, "图片框EX3", kit::kPictureEx},
      {app::kChiKouBox, "图片框EX4", kit::kPictureEx},
      {app::kXiaoJiBox, "图片框EX5", kit::kPictureEx},
      {app::kKongWangBox, "图片框EX6", kit::kPictureEx},
      {app::kRing, "图片框EX7", kit::kPictureEx},
      {app::kOutcomeBox, "图片框EX8", kit::kPictureEx},
      {app::kFadeTimer, "时钟1", rt::kTimerType},
      {app::kCastButton, "超级按钮EX1", kit::kSuperbuttonEx},
      {app::kVerseLabel, "标签EX1", kit::kLabelEx},
      {app::kMonthList, "组合框EX1", kit::kComboboxEx},
      {app::kDayList, "组合框EX2", kit::kComboboxEx},
      {app::kPeriodList, "组合框EX3", kit::kComboboxEx},
  };
  const rt::TemplateSet* set = app::program_templates();
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->windows.size(), 1u);
  const rt::WindowTemplate& window = set->windows[0];
  EXPECT_EQ(window.id, app::kDivinationWindow);
  EXPECT_EQ(window.name, "启动窗口");
  ASSERT_EQ(window.controls.size(), std::size(roles));
  for (std::size_t i = 0; i < std::size(roles); ++i) {
    SCOPED_TRACE(roles[i].designer_name);
    EXPECT_EQ(window.controls[i].id, roles[i].id);
    EXPECT_EQ(window.controls[i].name, roles[i].designer_name);
    EXPECT_EQ(window.controls[i].type, roles[i].type);
  }
}

}  // namespace

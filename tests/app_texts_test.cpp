// The program's texts: the exact words (read back through the GBK decoder), their GBK
// byte lengths, and the shape of the verses and period names.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/texts.h"
#include "runtime/gbk.h"

namespace {

// Splits s at every occurrence of sep and keeps empty pieces, so a string without sep gives one
// piece; for example, "ab\r\ncd" split at "\r\n" gives "ab", then the search restarts at 4 and
// gives "cd".
std::vector<std::string_view> split(std::string_view s, std::string_view sep) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t next = s.find(sep, at);
    // When no further separator is found, the last piece runs to the end of s.
    parts.push_back(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) return parts;
    // The next search starts after the whole separator, so a separator of two bytes is never
    // split.
    at = next + sep.size();
  }
}

// One text as the program holds it (GBK bytes), the UTF-8 words it must decode to, and its
// expected length in GBK bytes.
struct TextCase {
  const char* name;
  std::string_view gbk;
  const char* utf8;
  std::size_t bytes;
};

// Checks the byte length and the decoded words of each text; the prompt's 22 bytes are 3+3+4
// two-byte characters (20 bytes) plus two one-byte spaces.
TEST(AppTexts, WordsAndGbkLengths) {
  const TextCase cases[] = {
      {"prompt", app::kPromptText, "清选择 正确的 占卜时间", 22},
      {"introduction", app::kIntroductionText,
       "掐指一算 是易经最高层次的预测学：奇门遁甲的算法！\r\n本程序采用小六壬算法", 71},
      {"button caption", app::kCastButtonCaption, "掐指一算", 8},
      {"month list", app::kMonthListText, "月份", 4},
      {"day list", app::kDayListText, "日", 2},
      {"period list", app::kPeriodListText, "时辰", 4},
      {"verse 1", app::kVerses[0],
       "大安大安事事昌，求财在坤方，失物去不远，宅舍保安康\r\n行人身未动，病者主无妨，将军回田野，仔细更推详", 98},
      {"verse 2", app::kVerses[1],
       "留连事难成，求谋日未明，官事凡宜缓，去者未回程\r\n失物南方见，急讨方心称，更须防口舌，人口且平平", 94},
      {"verse 3", app::kVerses[2],
       "速喜喜来临，求财向南行，失物申未午，逢人路上寻\r\n官事有福德，病者无祸侵，田宅六畜吉，行人有信音", 94},
      {"verse 4", app::kVerses[3],
       "赤口主口舌，官非切宜防，失物速速讨，行人有惊慌\r\n六畜多作怪，病者出西方，更须防咀咒，诚恐染瘟皇", 94},
      {"verse 5", app::kVerses[4],
       "小吉最吉昌，路上好商量，阴人来报喜，失物在坤方\r\n行人即便至，交关甚是强，凡事皆和合，病者叩穷苍", 94},
      {"verse 6", app::kVerses[5],
       "空亡事不祥，阴人多乖张，求财无利益，行人有灾殃\r\n失物寻不见，官事有刑伤，病人逢暗鬼，解禳保安康", 94},
  };
  // SCOPED_TRACE tags any failure inside the loop with the case's name.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.gbk.size(), c.bytes);
    EXPECT_EQ(rt::gbk_to_utf8(c.gbk), c.utf8);
  }
  // The prompt's two spaces are ASCII, after the third and the sixth character.
  EXPECT_EQ(app::kPromptText[6], ' ');
  // Index 13 is the three characters before the first space (6 bytes), that space (1 byte) and
  // three more characters (6 bytes).
  EXPECT_EQ(app::kPromptText[13], ' ');
}

TEST(AppTexts, VersesAreTwoLinesOfFourPhrases) {
  // The phrase separator is two bytes, so split() must move past both.
  const std::string_view comma = "\xA3\xAC";  // "，" in GBK
  const char* palace_names[] = {"大安", "留连", "速喜", "赤口", "小吉", "空亡"};
  for (std::size_t v = 0; v < app::kVerses.size(); ++v) {
    SCOPED_TRACE("verse " + std::to_string(v + 1));
    const auto lines = split(app::kVerses[v], "\r\n");
    ASSERT_EQ(lines.size(), 2u);
    // The first four bytes are the verse's first two characters, which must be that palace's name
    // in the same order as kVerses.
    EXPECT_EQ(rt::gbk_to_utf8(app::kVerses[v].substr(0, 4)), palace_names[v]);
    for (std::size_t l = 0; l < 2; ++l) {
      const auto phrases = split(lines[l], comma);
      ASSERT_EQ(phrases.size(), 4u);
      for (std::size_t p = 0; p < 4; ++p) {
        // Five characters of two bytes each; verse 1 opens with seven.
        const std::size_t chars = (v == 0 && l == 0 && p == 0) ? 7 : 5;
        EXPECT_EQ(phrases[p].size(), 2 * chars) << "line " << l + 1 << " phrase " << p + 1;
        // No byte may be below 0x80, so no ASCII (space, CR, LF) is left inside a phrase.
        for (unsigned char b : phrases[p]) EXPECT_GE(b, 0x80) << "only double-byte characters";
      }
    }
  }
}

TEST(AppTexts, ListItems) {
  const char* months[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                          "七月", "八月", "九月", "十月", "冬月", "腊月"};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(rt::gbk_to_utf8(app::kMonthNames[i]), months[i]);

  const char* days[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十", "十一",
                        "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "廿",   "廿一", "廿二",
                        "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "卅",   "卅一"};
  for (std::size_t i = 0; i < 31; ++i) EXPECT_EQ(rt::gbk_to_utf8(app::kDayNames[i]), days[i]);

  // Each period: its name, a space and its span; the first spans midnight and each
  // begins where the one before it ends.
  const char* names[] = {"子时", "丑时", "寅时", "卯时", "辰时", "巳时",
                         "午时", "未时", "申时", "酉时", "戌时", "亥时"};
  for (std::size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(names[i]);
    const std::string_view p = app::kPeriodNames[i];
    // 16 bytes: a two-character name (4 bytes) and the 12 ASCII characters of " HH:00-HH:00".
    ASSERT_EQ(p.size(), 16u);
    EXPECT_EQ(rt::gbk_to_utf8(p.substr(0, 4)), names[i]);
    // The periods start at 23:00 and go forward 2 hours each: i=0 gives 23 and an end of
    // (25)%24=1, i=1 gives 01:00-03:00.
    const int start = (23 + 2 * static_cast<int>(i)) % 24;
    char span[16];
    // The 12 characters and the terminating NUL fit in span[16].
    std::snprintf(span, sizeof span, " %02d:00-%02d:00", start, (start + 2) % 24);
    EXPECT_EQ(p.substr(4), span);
  }
}

}  // namespace

// The program's texts. Written here in UTF-8; this file is compiled with
// -fexec-charset=GBK, so every literal below is kept as GBK bytes.

#include "app/texts.h"

namespace app {

// Entry i is the verse of palace i + 1; under GBK each of these characters takes two bytes, so a
// view's size counts bytes, not characters.
extern const std::array<std::string_view, 6> kVerses = {
    "大安大安事事昌，求财在坤方，失物去不远，宅舍保安康\r\n行人身未动，病者主无妨，将军回田野，仔细更推详",
    "留连事难成，求谋日未明，官事凡宜缓，去者未回程\r\n失物南方见，急讨方心称，更须防口舌，人口且平平",
    "速喜喜来临，求财向南行，失物申未午，逢人路上寻\r\n官事有福德，病者无祸侵，田宅六畜吉，行人有信音",
    "赤口主口舌，官非切宜防，失物速速讨，行人有惊慌\r\n六畜多作怪，病者出西方，更须防咀咒，诚恐染瘟皇",
    "小吉最吉昌，路上好商量，阴人来报喜，失物在坤方\r\n行人即便至，交关甚是强，凡事皆和合，病者叩穷苍",
    "空亡事不祥，阴人多乖张，求财无利益，行人有灾殃\r\n失物寻不见，官事有刑伤，病人逢暗鬼，解禳保安康",
};

// Entry i names month i + 1, and the array's size fixes how many items the month list gets.
extern const std::array<std::string_view, 12> kMonthNames = {
    "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月",
};

// Thirty-one entries, entry i for day i + 1, so even a thirty-first day finds a name.
extern const std::array<std::string_view, 31> kDayNames = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "廿",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "卅",
    "卅一",
};

// Each entry joins a period's name to its two-hour span; the first starts at 23:00 the evening
// before.
extern const std::array<std::string_view, 12> kPeriodNames = {
    "子时 23:00-01:00", "丑时 01:00-03:00", "寅时 03:00-05:00", "卯时 05:00-07:00",
    "辰时 07:00-09:00", "巳时 09:00-11:00", "午时 11:00-13:00", "未时 13:00-15:00",
    "申时 15:00-17:00", "酉时 17:00-19:00", "戌时 19:00-21:00", "亥时 21:00-23:00",
};

extern const std::string_view kPromptText = "清选择 正确的 占卜时间";

// Two lines joined by CR LF, as the verses are.
extern const std::string_view kIntroductionText =
    "掐指一算 是易经最高层次的预测学：奇门遁甲的算法！\r\n本程序采用小六壬算法";
extern const std::string_view kCastButtonCaption = "掐指一算";
// The window template sets these three as the lists' texts, so each list names what it holds until
// a pick.
extern const std::string_view kMonthListText = "月份";
extern const std::string_view kDayListText = "日";
extern const std::string_view kPeriodListText = "时辰";

}  // namespace app

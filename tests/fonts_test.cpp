// The two embedded fonts load with SDL2_ttf and have a glyph for every character the
// program shows and for printable ASCII.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "assets/assets.h"

namespace {

// Every text the program shows, plus the marks it draws.
constexpr std::string_view kTexts[] = {
    "掐指一算 是易经最高层次的预测学：奇门遁甲的算法！ 本程序采用小六壬算法 月份 日 时辰 清选择 正确的 占卜时间",
    "正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 腊月",
    "初一 初二 初三 初四 初五 初六 初七 初八 初九 初十 十一 十二 十三 十四 十五 十六 十七 十八 十九 "
    "廿 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 卅 卅一",
    "子时 丑时 寅时 卯时 辰时 巳时 午时 未时 申时 酉时 戌时 亥时",
    "大安大安事事昌，求财在坤方，失物去不远，宅舍保安康 行人身未动，病者主无妨，将军回田野，仔细更推详",
    "留连事难成，求谋日未明，官事凡宜缓，去者未回程 失物南方见，急讨方心称，更须防口舌，人口且平平",
    "速喜喜来临，求财向南行，失物申未午，逢人路上寻 官事有福德，病者无祸侵，田宅六畜吉，行人有信音",
    "赤口主口舌，官非切宜防，失物速速讨，行人有惊慌 六畜多作怪，病者出西方，更须防咀咒，诚恐染瘟皇",
    "小吉最吉昌，路上好商量，阴人来报喜，失物在坤方 行人即便至，交关甚是强，凡事皆和合，病者叩穷苍",
    "空亡事不祥，阴人多乖张，求财无利益，行人有灾殃 失物寻不见，官事有刑伤，病人逢暗鬼，解禳保安康",
    "▾▴▼▲×…，。：！\xEF\xBF\xBD",
};

// Takes the sequence length from the lead byte (<0x80: 1, <0xE0: 2, <0xF0: 3, otherwise 4). The
// lead keeps 0x7F>>len of its bits (0x0F for three bytes), and each continuation byte adds six
// bits.
std::vector<char32_t> decode_utf8(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(c);
    i += len;
  }
  return out;
}

// Printable ASCII 0x20 to 0x7E (95 code points) followed by every character of kTexts, with
// duplicates kept.
std::vector<char32_t> shown_characters() {
  std::vector<char32_t> all;
  for (char32_t c = 0x20; c < 0x7F; ++c) all.push_back(c);
  for (std::string_view text : kTexts) {
    for (char32_t c : decode_utf8(text)) all.push_back(c);
  }
  return all;
}

TEST(Fonts, EmbeddedFontsLoadAndCoverTheTexts) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const std::vector<char32_t> chars = shown_characters();
  // More than 295 means the texts added over 200 characters on top of the ASCII range.
  ASSERT_GT(chars.size(), 95u + 200u);
  for (const char* name : {"fonts/hei.otf", "fonts/song.otf"}) {
    SCOPED_TRACE(name);
    const auto bytes = assets::get(name);
    ASSERT_FALSE(bytes.empty());
    // Opens the font at size 20 from memory; the 1 lets SDL_ttf close the stream.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, 20);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    std::string missing;
    for (char32_t c : chars) {
      if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) {
        char code[16];
        // Each missing glyph adds its code point to the message, for example " U+0041".
        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
        missing += code;
      }
    }
    // An empty list means the font has a glyph for every character.
    EXPECT_EQ(missing, "") << "characters without a glyph";
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace

// The kit's picture box, picture button and window skin on the headless host: what they draw,
// and the events that the pointer at window coordinates raises.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "kit/kit.h"
#include "kit/window_ex.h"

namespace {

using harness::ms;
using host::Input;

// The one window every test here builds, reads pixels from and addresses controls in.
constexpr rt::WindowId kWin{1};
// The window's ground colour as h.pixel reports it, red, green and blue without alpha, so a point
// that nothing covers compares equal to it.
constexpr std::uint32_t kGround = 0x0b0b0f;

// PNG bytes of a w by h picture of one colour (0xAARRGGBB).
std::vector<std::uint8_t> solid_png(int w, int h, std::uint32_t argb) {
  // ARGB8888 lets SDL_FillRect take the 0xAARRGGBB argument as the pixel value itself, so the PNG
  // holds exactly that colour.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  // The PNG is written into a fixed 64 KiB buffer, so the picture has to encode within it; the
  // resize below trims the buffer to the bytes actually written.
  std::vector<std::uint8_t> buf(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  // A failed save marks the calling test as failed, but the function still goes on and returns
  // what the buffer holds.
  EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
  // After the save the stream's position is the number of bytes written, which becomes the
  // buffer's length.
  buf.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return buf;
}

// Wraps encoded bytes as a picture value, both for a property written into a control and for
// comparison with what reads back.
rt::Value picture(const std::vector<std::uint8_t>& bytes) { return rt::Value::picture(bytes); }

// The control's name is its type followed by its id, and its place and size are taken from the
// rectangle.
rt::ControlTemplate control(int id, std::string_view type, host::Rect r, std::vector<rt::InitialProperty> props = {},
                            std::vector<rt::EventBinding> events = {}) {
  rt::ControlTemplate t;
  t.id = rt::ControlId{id};
  t.name = std::string(type) + std::to_string(id);
  t.type = std::string(type);
  t.left = r.x;
  t.top = r.y;
  t.width = r.w;
  t.height = r.h;
  t.properties = std::move(props);
  t.events = std::move(events);
  return t;
}

// A single window of w by h under kWin holding the given controls.
rt::TemplateSet window(int w, int h, std::vector<rt::ControlTemplate> controls) {
  return harness::one_window(kWin, w, h, std::move(controls));
}

// The pointer event of the given kind at window coordinates; press and release use the same helper
// with their own kind.
Input move_to(int x, int y, Input::Kind kind = Input::Kind::PointerMove) {
  Input in;
  in.kind = kind;
  in.x = x;
  in.y = y;
  return in;
}

// --- Picture box ---

TEST(PictureEx, OpacityAboveFullDrawsOpaqueAndReadsBackAsWritten) {
  // An opaque colour, so a box drawn at full opacity shows exactly 0xC03020 over the ground.
  const auto red = solid_png(20, 20, 0xFFC03020);
  // Box 1 is at full opacity, box 2 above it and box 3 at about half.
  const std::int64_t opacities[] = {255, 275, 128};
  std::vector<rt::ControlTemplate> boxes;
  for (int i = 0; i < 3; ++i) {
    // Boxes start at x 10, 50 and 90, each 30 by 30, and mode 1 stretches the 20 by 20 picture
    // over the whole box.
    boxes.push_back(control(i + 1, kit::kPictureEx, {10 + 40 * i, 10, 30, 30},
                            {{kit::kPictureMode, 1}, {kit::kPicture, picture(red)},
                             {kit::kPictureOpacity, opacities[i]}}));
  }
  const auto set = window(130, 50, boxes);
  host::HeadlessHost h;
  std::uint32_t px[3] = {};
  std::int64_t read_back = 0;
  h.at(ms(10), [&] {
    // 25 + 40 * i is the centre of box i, for example 65 for box 2 at 50 to 79.
    for (int i = 0; i < 3; ++i) px[i] = h.pixel(25 + 40 * i, 25);
    // Reads box 2, whose value of 275 lies above full opacity.
    read_back = rt::get_control_property(kWin, rt::ControlId{2}, kit::kPictureOpacity).integer();
  });
  EXPECT_EQ(harness::run_window(h, set), 0);
  EXPECT_EQ(px[0], 0xC03020u);
  EXPECT_EQ(px[1], px[0]);
  // At 128 the red blends with the dark ground, so the pixel differs from the opaque colour.
  EXPECT_NE(px[2], px[0]);
  // The written value reads back as written, even though it draws as 255.
  EXPECT_EQ(read_back, 275);
}

TEST(PictureEx, EmptyOrNonPictureBytesLeaveTheBoxEmpty) {
  const auto green = solid_png(16, 16, 0xFF20C040);
  // Bytes that are not any picture format, as the second case.
  const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> written;
  };
  const Case cases[] = {{"empty", {}}, {"not a picture", garbage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto set = window(60, 60, {control(1, kit::kPictureEx, {10, 10, 40, 40},
                                             {{kit::kPictureMode, 1}, {kit::kPicture, picture(green)}})});
    host::HeadlessHost h;
    std::uint32_t before = 0, after = 0;
    rt::Value read_back;
    h.at(ms(10), [&] {
      before = h.pixel(30, 30);
      // The green picture is already showing; this write replaces it with the case's bytes.
      rt::set_control_property(kWin, rt::ControlId{1}, kit::kPicture, -1, picture(c.written));
      read_back = rt::get_control_property(kWin, rt::ControlId{1}, kit::kPicture);
    });
    h.at(ms(20), move_to(1, 1));  // a turn of the loop, so that the box is drawn again
    h.at(ms(30), [&] { after = h.pixel(30, 30); });
    EXPECT_EQ(harness::run_window(h, set), 0);
    // Neither kind of bad bytes raises an error box.
    EXPECT_TRUE(h.error_boxes().empty());
    EXPECT_EQ(before, 0x20C040u);
    // The box draws nothing after the write, so the ground shows through where the green was.
    EXPECT_EQ(after, kGround);
    // The property keeps the bytes as written rather than falling back to the earlier picture.
    EXPECT_EQ(read_back, picture(c.written));
  }
}

TEST(PictureEx, DisplayModesPlaceThePicture) {
  struct Case {
    int mode, pic_w, pic_h;
    // The box covers x and y from 10 to 29. As a worked case, mode 2 shrinks a 40 by 20 picture by
    // half to 20 by 10 and centres it at y 15 to 24, so 11,16 and 29,24 are covered while 15,12
    // and 15,27 stay bare.
    std::vector<std::pair<int, int>> covered, bare;  // points inside the 20 by 20 box at 10, 10
  };
  const Case cases[] = {
      {0, 10, 10, {{11, 11}, {19, 19}}, {{21, 21}, {28, 12}}},          // natural size from the top-left
      {0, 40, 20, {{11, 11}, {29, 29}}, {{31, 15}}},                    // ... clipped to the box
      {1, 10, 10, {{11, 11}, {29, 29}}, {}},                            // stretched
      {2, 10, 10, {{16, 16}, {24, 24}}, {{12, 12}, {27, 27}}},          // a picture that fits stays, centred
      {2, 40, 20, {{11, 16}, {29, 24}}, {{15, 12}, {15, 27}}},          // a larger one shrinks, centred
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.pic_w << " by " << c.pic_h);
    const auto png = solid_png(c.pic_w, c.pic_h, 0xFFF0A000);
    const auto set = window(50, 50, {control(1, kit::kPictureEx, {10, 10, 20, 20},
                                             {{kit::kPictureMode, c.mode}, {kit::kPicture, picture(png)}})});
    host::HeadlessHost h;
    h.at(ms(10), [&] {
      // At 10 ms the window has been drawn once, with no input yet.
      for (auto [x, y] : c.covered) EXPECT_EQ(h.pixel(x, y), 0xF0A000u) << x << "," << y;
      for (auto [x, y] : c.bare) EXPECT_EQ(h.pixel(x, y), kGround) << x << "," << y;
    });
    EXPECT_EQ(harness::run_window(h, set), 0);
  }
}

// --- Picture button ---

// A button whose events are noted in events, the pointer's place with them.
rt::TemplateSet button_window(std::vector<std::string>& events) {
  const auto on_click = [&events] { events.push_back("click"); };
  // Formats the coordinates an enter or leave event carries as "x,y".
  const auto place = [](std::int32_t x, std::int32_t y) { return std::to_string(x) + "," + std::to_string(y); };
  const auto on_enter = [&events, place](std::int32_t x, std::int32_t y) { events.push_back("enter " + place(x, y)); };
  const auto on_leave = [&events, place](std::int32_t x, std::int32_t y) { events.push_back("leave " + place(x, y)); };
  // The button spans 50 to 149 on both axes, so each handler's coordinates are the window's minus
  // 50.
  return window(200, 200, {control(1, kit::kSuperbuttonEx, {50, 50, 100, 100},
                                   {{kit::kButtonCaption, rt::Value::text("cast")},
                                    {kit::kButtonPictureWidth, 90},
                                    {kit::kButtonPictureHeight, 90}},
                                   {{kit::kButtonClick, rt::handler(on_click)},
                                    {kit::kButtonEnter, rt::handler(on_enter)},
                                    {kit::kButtonLeave, rt::handler(on_leave)}})});
}

TEST(SuperbuttonEx, ClicksOnlyWhenPressedAndReleasedOnIt) {
  struct Case {
    // A Rect reused as two points: x and y are the press, w and h the release.
    host::Rect press_release;  // x, y of the press and w, h as x, y of the release
    std::vector<std::string> events;
  };
  // When the pointer goes straight from inside to outside, the leave carries the last place seen
  // inside, 10,20 here, rather than the release point.
  const Case cases[] = {
      {{60, 70, 140, 130}, {"enter 10,20", "click"}},
      {{60, 70, 170, 130}, {"enter 10,20", "leave 10,20"}},  // released off the button
      {{10, 10, 100, 100}, {"enter 50,50"}},                 // pressed off it, released on it
  };
  for (const Case& c : cases) {
    std::vector<std::string> events;
    const auto set = button_window(events);
    host::HeadlessHost h;
    // Each press or release comes after a move to the same point, so the button has seen the
    // pointer arrive there first.
    h.at(ms(10), move_to(c.press_release.x, c.press_release.y));
    h.at(ms(10), move_to(c.press_release.x, c.press_release.y, Input::Kind::PointerPress));
    h.at(ms(20), move_to(c.press_release.w, c.press_release.h));
    h.at(ms(20), move_to(c.press_release.w, c.press_release.h, Input::Kind::PointerRelease));
    // Marks the end of the run, so an event raised after the release at 20 ms would show up out of
    // place in the comparison.
    h.at(ms(30), [&events] { events.push_back("end"); });
    EXPECT_EQ(harness::run_window(h, set), 0);
    auto expected = c.events;
    expected.push_back("end");
    EXPECT_EQ(events, expected);
  }
}

TEST(SuperbuttonEx, EnterAndLeaveCarryThePointersPlaceInTheButton) {
  std::vector<std::string> events;
  const auto set = button_window(events);
  host::HeadlessHost h;
  h.at(ms(10), move_to(20, 20));
  // 55,140 lies inside the button at 5,90 after leaving 20,20, which lies outside it.
  h.at(ms(20), move_to(55, 140));
  // Still inside at 99,2, so no event is raised; this place becomes the one the next leave
  // reports.
  h.at(ms(30), move_to(149, 52));
  h.at(ms(40), move_to(160, 52));
  h.at(ms(50), move_to(100, 100));
  EXPECT_EQ(harness::run_window(h, set), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"enter 5,90", "leave 99,2", "enter 50,50"}));
}

// --- Window skin ---

TEST(WindowEx, ItsCloseButtonClosesTheWindowAndTheRestDragsIt) {
  const int w = 300, hgt = 200;
  const auto art = solid_png(w, hgt, 0xFF402010);
  const auto normal = solid_png(30, 30, 0xFF2040E0), hover = solid_png(30, 30, 0xFFE02020);
  // The title buttons' pictures are indexed as button times three plus state, which gives room for
  // three states per button.
  const int close_normal = kit::WindowEx::kClose * 3 + kit::WindowEx::kNormal;
  const int close_hover = kit::WindowEx::kClose * 3 + kit::WindowEx::kHover;
  // The control itself is only 48 by 48, yet the background art covers the whole window, as the
  // pixel at 100,100 shows.
  const auto set = window(w, hgt, {control(1, kit::kWindowEx, {0, 0, 48, 48},
                                           {{kit::kSkinBackground, picture(art)},
                                            {kit::kSkinOpacity, 255},
                                            {kit::kSkinTitleButtons, picture(normal), close_normal},
                                            {kit::kSkinTitleButtons, picture(hover), close_hover}})});
  // The centre of the close button, which is placed from the window's right edge and its top.
  const int cx = w - kit::WindowEx::kCloseRight - kit::WindowEx::kButtonSize / 2;
  const int cy = kit::WindowEx::kCloseTop + kit::WindowEx::kButtonSize / 2;
  host::HeadlessHost h;
  // The idle close is moved out of reach, so the window can only close through the click.
  h.idle_close_after = ms(100'000);
  // drags_close starts true so that only the call can make it false.
  bool drags_art = false, drags_close = true, open_after_slip = false;
  std::uint32_t art_px = 0, close_px = 0, close_hover_px = 0;
  h.at(ms(10), [&] {
    drags_art = h.window_spec().drags_window(100, 100);
    drags_close = h.window_spec().drags_window(cx, cy);
    art_px = h.pixel(100, 100);
    close_px = h.pixel(cx, cy);
  });
  // The pointer resting on the close button switches it to its hover picture.
  h.at(ms(15), move_to(cx, cy));
  h.at(ms(16), [&] { close_hover_px = h.pixel(cx, cy); });
  // Pressed on the close button and released off it: nothing.
  h.at(ms(20), move_to(cx, cy));
  h.at(ms(20), move_to(cx, cy, Input::Kind::PointerPress));
  // Released 40 pixels left of and below the centre, off the button, so the press does not count
  // as a click.
  h.at(ms(30), move_to(cx - 40, cy + 40, Input::Kind::PointerRelease));
  h.at(ms(40), [&] { open_after_slip = h.window_open(); });
  h.click_at(ms(50), cx, cy);
  EXPECT_EQ(harness::run_window(h, set), 0);
  EXPECT_TRUE(drags_art);
  EXPECT_FALSE(drags_close);
  EXPECT_EQ(art_px, 0x402010u);
  EXPECT_EQ(close_px, 0x2040E0u);
  EXPECT_EQ(close_hover_px, 0xE02020u);
  EXPECT_TRUE(open_after_slip);
  EXPECT_EQ(h.now(), ms(50));  // closed by the click, not by the idle close
  // The window's shape PNG is exactly as long as the background art, so the shape comes from that
  // art.
  EXPECT_EQ(h.window_spec().shape_png.size(), art.size());
}

}  // namespace

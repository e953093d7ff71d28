// The core runtime on the headless host: timers, event delivery, the pause and every road
// out of the program, with a small control type of the test's own.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "runtime/runtime.h"
#include "runtime/timer.h"
#include "support/harness.h"
#include "support/printing.h"

namespace {

using harness::ms;
using harness::PrintTo;  // table cases print by name
using host::Micros;

constexpr rt::WindowId kWin{1};
constexpr rt::ControlId kTimer{10};
constexpr rt::ControlId kBox{11};
constexpr rt::ControlId kNoisy{12};

// A box that raises event 5 on every press and event 7 whenever property 8 is written.
class Box : public rt::Control {
 public:
  using Control::Control;
  void set_property(int number, int index, const rt::Value& v) override {
    if (number != 8) return Control::set_property(number, index, v);
    value_ = v.integer();
    raise_event(7);
  }
  rt::Value get_property(int number, int index) override {
    return number == 8 ? rt::Value(value_) : Control::get_property(number, index);
  }
  void pointer_press(int x, int y, int) override { raise_event(5, {x, y}); }

 private:
  std::int64_t value_ = 0;
};

class TestLibrary : public rt::Library {
 public:
  std::string_view name() const override { return "test"; }
  void stop() override {
    ++stops;
    if (on_stop) on_stop();
  }
  std::unique_ptr<rt::Control> create_control(std::string_view type, rt::Window& w,
                                              const rt::ControlTemplate& t) override {
    if (type == "Box") return std::make_unique<Box>(w, t);
    return nullptr;
  }
  int stops = 0;
  std::function<void()> on_stop;
};

// What the handlers saw.
struct Log {
  std::vector<std::string> lines;
  std::vector<Micros> ticks;
  int exit_routine_calls = 0;
  bool window_open_at_exit = true;

  void note(std::string s) { lines.push_back(std::move(s)); }
};

// The window, with handlers that write to the log and read the host's clock.
rt::TemplateSet make_templates(Log& log, host::HeadlessHost& host) {
  const auto on_tick = [&] { log.ticks.push_back(host.now()); };
  const auto on_created = [&] {
    log.note("created open=" + std::to_string(host.window_open()) + " presents=" + std::to_string(host.presents()));
  };
  const auto on_destroyed = [&] {
    log.note("destroyed");
    rt::end_program(0);
  };
  const auto on_box_event7 = [&] { log.note("box 7"); };
  const auto on_box_press = [&] {
    log.note("press begins at " + std::to_string(host.now() / 1000));
    rt::pause_pumping_messages(150);
    log.note("press ends at " + std::to_string(host.now() / 1000));
  };

  rt::WindowTemplate w;
  w.id = kWin;
  w.name = "测试窗口";
  w.width = 200;
  w.height = 100;
  w.escape_closes = true;
  w.events = {{rt::kWindowCreated, rt::handler(on_created)}, {rt::kWindowDestroyed, rt::handler(on_destroyed)}};
  rt::ControlTemplate timer{kTimer, "时钟1", std::string(rt::kTimerType), 0, 0, 32, 32, {}, {}};
  timer.events = {{rt::kTimerTick, rt::handler(on_tick)}};
  // The initial write of property 8 raises event 7 while the window is being built.
  rt::ControlTemplate box{kBox, "盒子1", "Box", 10, 10, 50, 50, {{8, rt::Value(3)}}, {}};
  box.events = {{7, rt::handler(on_box_event7)}, {5, rt::handler(on_box_press)}};
  rt::ControlTemplate unbound{kNoisy, "盒子2", "Box", 100, 10, 50, 50, {}, {}};
  w.controls = {timer, box, unbound};
  rt::TemplateSet set;
  set.windows.push_back(w);
  return set;
}

using ExitRoutine = std::function<void()>;
// An entry routine of the test's own, given the exit routine it registers.
using Entry = std::function<int(const ExitRoutine&)>;

int standard_entry(const ExitRoutine& on_exit_routine) {
  rt::start_runtime();
  rt::register_exit_routine(on_exit_routine);
  rt::load_window(kWin);
  rt::run_message_loop();
  return 0;
}

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { set = make_templates(log, host); }
  int run(const Entry& entry = standard_entry) {
    rt::Application app;
    app.host = &host;
    app.read_templates = [this]() -> const rt::TemplateSet* { return readable ? &set : nullptr; };
    app.libraries = {&library};
    app.entry = [this, &entry] {
      return entry([this] {
        ++log.exit_routine_calls;
        log.window_open_at_exit = host.window_open();
      });
    };
    return rt::run_application(app);
  }
  static void set_period(std::int64_t v) { rt::set_control_property(kWin, kTimer, rt::kTimerPeriod, -1, v); }
  static std::int64_t period() { return rt::get_control_property(kWin, kTimer, rt::kTimerPeriod).integer(); }

  Log log;
  host::HeadlessHost host;
  rt::TemplateSet set;
  TestLibrary library;
  bool readable = true;
};

TEST_F(RuntimeTest, TimerPeriodRules) {
  // Started at 1000 ms with period 100: ticks on the beat 1100, 1200, ...
  host.at(ms(1000), [] { set_period(100); });
  // Writing the period it has changes nothing: the beat is kept.
  host.at(ms(1250), [] { set_period(100); });
  // A negative period counts as 0 and stops it.
  host.at(ms(1330), [] {
    set_period(-5);
    EXPECT_EQ(period(), 0);
  });
  // A new period starts it anew, its first tick one period later.
  host.at(ms(2005), [] { set_period(40); });
  host.at(ms(2100), [] { set_period(0); });
  host.at(ms(3000), host::Input{.kind = host::Input::Kind::CloseRequest});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(log.ticks, (std::vector<Micros>{ms(1100), ms(1200), ms(1300), ms(2045), ms(2085)}));
}

TEST_F(RuntimeTest, EventDelivery) {
  // Created runs once, inside load_window, before the window is opened or shown; the
  // event raised while the box was being built was not delivered.
  host.at(ms(10), [] { rt::set_control_property(kWin, kBox, 8, -1, 4); });
  // An unbound event does nothing.
  host.at(ms(20), [] { rt::set_control_property(kWin, kNoisy, 8, -1, 4); });
  host.click_at(ms(30), 120, 20);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"created open=0 presents=0", "box 7", "destroyed"}));
  EXPECT_EQ(host.windows_opened(), 1);
}

TEST_F(RuntimeTest, PauseReturnsAtOnceForZeroOrLessAndOtherwiseProcessesInput) {
  host.at(ms(10), [this] {
    const Micros t = host.now();
    rt::call_library_command(rt::kSpecialFunctions, rt::kPauseCommand, {rt::Arg{std::int64_t{0}}});
    rt::pause_pumping_messages(-7);
    EXPECT_EQ(host.now(), t);
    rt::call_library_command(rt::kSpecialFunctions, rt::kPauseCommand, {rt::Arg{std::int64_t{100}}});
    log.note("outer pause over at " + std::to_string(host.now() / 1000));
  });
  // A press inside the outer pause runs a handler that pauses 150 ms itself: the outer
  // pause cannot return before that handler has returned.
  host.click_at(ms(50), 20, 20);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"created open=0 presents=0", "press begins at 50",
                                                 "press ends at 200", "outer pause over at 200", "destroyed"}));
}

TEST_F(RuntimeTest, EscapeClosesButNotWithModifiers) {
  host.at(ms(10), host::Input{.kind = host::Input::Kind::Key, .key = host::Key::Escape, .modifiers = host::kShift});
  host.at(ms(20), host::Input{.kind = host::Input::Kind::Key, .key = host::Key::Escape, .modifiers = host::kCtrl});
  host.at(ms(30), [this] { log.note("still open"); });
  host.at(ms(40), host::Input{.kind = host::Input::Kind::Key, .key = host::Key::Escape});
  host.idle_close_after = ms(100000);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(log.lines.back(), "destroyed");
  EXPECT_EQ(log.lines[1], "still open");
  EXPECT_EQ(host.now(), ms(40));
}

// Every road out: exit code, whether the exit routine ran, error boxes.
TEST_F(RuntimeTest, CloseEndsWithZeroAfterReleasingTheWindow) {
  host.at(ms(5), host::Input{.kind = host::Input::Kind::CloseRequest});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(log.exit_routine_calls, 1);
  EXPECT_FALSE(log.window_open_at_exit);
  EXPECT_EQ(library.stops, 1);
  EXPECT_TRUE(host.error_boxes().empty());
}

TEST_F(RuntimeTest, CloseDuringAPauseEndsAtOnce) {
  host.click_at(ms(10), 20, 20);
  host.at(ms(60), host::Input{.kind = host::Input::Kind::CloseRequest});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(log.exit_routine_calls, 1);
  // The handler that was pausing never resumed.
  EXPECT_EQ(log.lines.back(), "destroyed");
  EXPECT_EQ(log.lines[log.lines.size() - 2], "press begins at 10");
}

TEST_F(RuntimeTest, QuitMessageMakesTheEntryReturn) {
  host.at(ms(5), host::Input{.kind = host::Input::Kind::Quit, .code = 0});
  bool returned = false;
  EXPECT_EQ(run([&](const ExitRoutine& on_exit_routine) {
              standard_entry(on_exit_routine);
              returned = true;
              return 0;
            }),
            0);
  EXPECT_TRUE(returned);
  EXPECT_EQ(log.exit_routine_calls, 1);
  // The window goes in the runtime's end, where no handler runs any more.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "destroyed"), 0);
  EXPECT_FALSE(host.window_open());
}

struct FatalCase {
  const char* name;  // cppcheck-suppress unusedStructMember ; printed by harness::PrintTo
  int (*entry)(const ExitRoutine&);
  bool readable;
  const char* message_part;
  // What else the road needs; without it, a probe at 5 ms writes to a control that is not there.
  void (*arrange)(host::HeadlessHost&, TestLibrary&) = nullptr;
  int exit_routine_calls = 0;
};

class FatalRoads : public RuntimeTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalRoads, EndWithMinusOneWithoutTheExitRoutine) {
  const FatalCase& c = GetParam();
  readable = c.readable;
  if (c.arrange != nullptr) {
    c.arrange(host, library);
  } else {
    host.at(ms(5), [] { rt::set_control_property(kWin, rt::ControlId{99}, 8, -1, 1); });
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(run(c.entry), -1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("错误\n运行时出错!\n错误信息：", 0), 0u) << err;
  EXPECT_NE(err.find(c.message_part), std::string::npos) << err;
  EXPECT_EQ(log.exit_routine_calls, c.exit_routine_calls);
  ASSERT_EQ(host.error_boxes().size(), 1u);
  EXPECT_EQ(host.error_boxes()[0].title, "错误");
  EXPECT_EQ(host.error_boxes()[0].text.rfind("运行时出错!\n错误信息：", 0), 0u) << host.error_boxes()[0].text;
  EXPECT_NE(host.error_boxes()[0].text.find(c.message_part), std::string::npos) << host.error_boxes()[0].text;
  EXPECT_FALSE(host.window_open());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FatalRoads,
    ::testing::Values(
        FatalCase{"TemplatesUnreadable", standard_entry, false, "templates"},
        FatalCase{"NoSuchWindow", [](const ExitRoutine& on_exit_routine) {
                    rt::start_runtime();
                    rt::register_exit_routine(on_exit_routine);
                    rt::load_window(rt::WindowId{42});
                    return 0;
                  },
                  true, "window 42"},
        FatalCase{"UnknownControl", standard_entry, true, "no control 99"},
        FatalCase{"WrongKind", [](const ExitRoutine& on_exit_routine) {
                    rt::start_runtime();
                    rt::register_exit_routine(on_exit_routine);
                    rt::load_window(kWin);
                    rt::set_control_property(kWin, kTimer, rt::kTimerPeriod, -1, rt::Value::text("x"));
                    return 0;
                  },
                  true, "takes integer"},
        FatalCase{"UnknownCommand", [](const ExitRoutine& on_exit_routine) {
                    rt::start_runtime();
                    rt::register_exit_routine(on_exit_routine);
                    rt::call_library_command("test", "nothing", {});
                    return 0;
                  },
                  true, "no command nothing"},
        FatalCase{"UnknownProperty", [](const ExitRoutine& on_exit_routine) {
                    rt::start_runtime();
                    rt::register_exit_routine(on_exit_routine);
                    rt::load_window(kWin);
                    rt::get_control_property(kWin, kTimer, 77);
                    return 0;
                  },
                  true, "no property 77"},
        // While the program ends: reported as ever, from the exit routine or a library's stop.
        FatalCase{"ExitRoutineFails", [](const ExitRoutine& on_exit_routine) {
                    rt::start_runtime();
                    rt::register_exit_routine([on_exit_routine] {
                      on_exit_routine();
                      rt::set_control_property(kWin, kBox, 8, -1, 1);  // the window is gone
                    });
                    rt::load_window(kWin);
                    rt::run_message_loop();
                    return 0;
                  },
                  true, "window 1 is not loaded",
                  [](host::HeadlessHost& h, TestLibrary&) {
                    h.at(ms(5), host::Input{.kind = host::Input::Kind::CloseRequest});
                  },
                  1},
        FatalCase{"LibraryStopFails", standard_entry, true, "the test library cannot stop",
                  [](host::HeadlessHost& h, TestLibrary& lib) {
                    h.at(ms(5), host::Input{.kind = host::Input::Kind::CloseRequest});
                    lib.on_stop = [] { rt::fatal_error(std::nullopt, "the test library cannot stop"); };
                  },
                  1},
        FatalCase{"HostCannotStart", standard_entry, true, "the host cannot start: no event queue",
                  [](host::HeadlessHost& h, TestLibrary&) { h.start_failure = "no event queue"; }}),
    harness::ByName());

// Losing the display: the host hears of it inside code that cannot be unwound, so the
// runtime ends the process right there, with -1 and its message on stderr, no box (there is
// no display for one), and no exit routine (it would end the process with 3). The libraries
// still hear of the end; the test library says so, and how many boxes there were.
struct LostCase {
  const char* name;  // cppcheck-suppress unusedStructMember ; printed by harness::PrintTo
  void (*arrange)(host::HeadlessHost&);
};

class LostRoads : public RuntimeTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LostRoads, EndTheProcessWithMinusOneAndTheMessage) {
  GetParam().arrange(host);
  library.on_stop = [this] { std::fprintf(stderr, "test library stopped, %zu boxes\n", host.error_boxes().size()); };
  EXPECT_EXIT(run([](const ExitRoutine&) {
                rt::start_runtime();
                rt::register_exit_routine([] { std::_Exit(3); });
                rt::load_window(kWin);
                rt::run_message_loop();
                return 0;
              }),
              ::testing::ExitedWithCode(255),
              "错误\n运行时出错!\n错误信息：the display went away\n.*test library stopped, 0 boxes");
}

INSTANTIATE_TEST_SUITE_P(
    Roads, LostRoads,
    ::testing::Values(LostCase{"WhileWaiting", [](host::HeadlessHost& h) { h.lose_machine_at(ms(5), "the display went away"); }},
                      // Inside the 150 ms pause of the press handler, the way a count pauses.
                      LostCase{"InsideAPause",
                               [](host::HeadlessHost& h) {
                                 h.click_at(ms(10), 20, 20);
                                 h.lose_machine_at(ms(60), "the display went away");
                               }}),
    harness::ByName());

}  // namespace

/*
 * Runs the program against a screenless host whose script is a vector of events sorted by virtual
 * time and insertion order. wait_input takes events off the front and moves the virtual clock
 * forward to each one's time. It returns an input after tracking the pointer, and returns nothing
 * after running a probe. An empty script under a wait for ever yields a close request. The painter
 * draws into one off-screen surface, present copies the painted area into a second, and pixel,
 * frame and save_png read only that second one.
 */
#include "host/headless/headless_host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>

#include "host/sdl/sdl_painter.h"

namespace host {

// The frame being drawn and the frame as last presented, both XRGB8888 like the real window.
struct HeadlessHost::Surface {
  // The painter's target; tests read shown, which changes only at present, so a half-painted frame
  // is never seen.
  SDL_Surface* drawn = nullptr;
  SDL_Surface* shown = nullptr;
  SdlPainter painter;

  ~Surface() {
    // Detaching the painter first keeps it from holding a freed surface.
    painter.set_target(nullptr);
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(shown);
  }
  void resize(int w, int h) {
    painter.set_target(nullptr);
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(shown);
    drawn = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    shown = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    // Both new surfaces are filled with the painter's ground, so a read before the first present
    // sees that colour.
    const Uint32 ground = SDL_MapRGB(drawn->format, SdlPainter::kGround.r, SdlPainter::kGround.g, SdlPainter::kGround.b);
    SDL_FillRect(drawn, nullptr, ground);
    SDL_FillRect(shown, nullptr, ground);
    painter.set_target(drawn);
  }
};

HeadlessHost::HeadlessHost() : surface_(std::make_unique<Surface>()) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::schedule(Event e) {
  // Kept in time order; things at the same time keep the order in which they were added.
  script_.insert(std::upper_bound(script_.begin(), script_.end(), e,
                                  [](const Event& a, const Event& b) {
                                    return std::tie(a.time, a.order) < std::tie(b.time, b.order);
                                  }),
                 std::move(e));
}

// next_order_ grows with each call, so events at one time keep the order of the calls.
void HeadlessHost::at(Micros time, const Input& input) { schedule({time, next_order_++, input, {}}); }

void HeadlessHost::at(Micros time, std::function<void()> probe) {
  schedule({time, next_order_++, std::nullopt, std::move(probe)});
}

void HeadlessHost::click_at(Micros time, int x, int y) {
  Input move;
  move.kind = Input::Kind::PointerMove;
  move.x = x;
  move.y = y;
  Input press = move, release = move;
  press.kind = Input::Kind::PointerPress;
  release.kind = Input::Kind::PointerRelease;
  // The three share one time, and their orders keep move, press, release in sequence; each
  // wait_input returns one of them.
  at(time, move);
  at(time, press);
  at(time, release);
}

void HeadlessHost::lose_machine_at(Micros time, std::string why) {
  // Being a probe, the loss happens inside a wait at that time; with no road set it does nothing.
  at(time, [this, why = std::move(why)] {
    if (lost_road_ != nullptr) lost_road_(why);
  });
}

std::optional<Input> HeadlessHost::wait_input(Micros deadline) {
  while (!script_.empty() && script_.front().time <= deadline) {
    Event e = std::move(script_.front());
    script_.erase(script_.begin());
    // The clock only moves forward: with now at 10, an event scheduled for 5 is delivered at 10.
    now_ = std::max(now_, e.time);
    if (e.input) {
      track_pointer(*e.input);
      return e.input;
    }
    if (e.probe) {
      // A probe may have started or stopped a timer: let the program look again.
      e.probe();
      return std::nullopt;
    }
  }
  // With kForever the loop only stops once the script is empty, so the run ends as if a user
  // closed the window.
  if (deadline == kForever) {
    now_ += idle_close_after;
    Input close;
    close.kind = Input::Kind::CloseRequest;
    return close;
  }
  // Otherwise the wait ends at the deadline, unless the clock already lies past it.
  now_ = std::max(now_, deadline);
  return std::nullopt;
}

void HeadlessHost::track_pointer(const Input& in) {
  using K = Input::Kind;
  switch (in.kind) {
    case K::PointerMove:
    case K::PointerPress:
    case K::PointerRelease:
    case K::Wheel:
      pointer_ = Point{in.x, in.y};
      break;
    case K::PointerLeave:
      pointer_.reset();
      break;
    default:
      break;
  }
}

std::optional<Point> HeadlessHost::pointer_position() {
  // Checked against the spec's size, not the surface's, which is at least 1 by 1.
  if (!window_open_ || !pointer_ || !Rect{0, 0, spec_.width, spec_.height}.contains(pointer_->x, pointer_->y)) {
    return std::nullopt;
  }
  return pointer_;
}

bool HeadlessHost::open_window(const WindowSpec& wanted, std::string& /*why_not*/) {
  spec_ = wanted;
  // A zero-sized spec still gets a 1 by 1 surface; opening never fails, so why_not is left as it
  // is.
  surface_->resize(std::max(wanted.width, 1), std::max(wanted.height, 1));
  window_open_ = true;
  ++windows_opened_;
  return true;
}

// Only the flag drops; the last frame shown stays readable.
void HeadlessHost::close_window() { window_open_ = false; }

Painter& HeadlessHost::painter() { return surface_->painter; }

void HeadlessHost::present(const Rect& area) {
  // The flush lands pending drawing in drawn before the copy.
  surface_->painter.flush();
  if (surface_->drawn != nullptr) {
    const Rect r = intersected(area, {0, 0, surface_->drawn->w, surface_->drawn->h});
    if (!r.empty()) {
      SDL_Rect sr{r.x, r.y, r.w, r.h};
      // Blending off copies drawn's pixels unchanged instead of blending them over shown.
      SDL_SetSurfaceBlendMode(surface_->drawn, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(surface_->drawn, &sr, surface_->shown, &sr);
    }
  }
  if (first_present_ < 0) first_present_ = now_;
  ++presents_;
}

void HeadlessHost::error_box(std::string_view title, std::string_view text) {
  error_boxes_.push_back({std::string(title), std::string(text)});
}

std::uint32_t HeadlessHost::pixel(int x, int y) const {
  const SDL_Surface* s = surface_->shown;
  if (s == nullptr || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const auto* p = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                         std::ptrdiff_t(y) * s->pitch);
  // The format is XRGB, so the top byte is masked off.
  return p[x] & 0xFFFFFF;
}

void HeadlessHost::frame(std::vector<std::uint32_t>& out) const {
  const SDL_Surface* s = surface_->shown;
  if (s == nullptr) return out.clear();
  out.resize(std::size_t(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    // Rows are copied one by one because the surface's pitch may be wider than w pixels.
    std::memcpy(out.data() + std::size_t(y) * s->w, static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch,
                std::size_t(s->w) * sizeof(std::uint32_t));
  }
}

bool HeadlessHost::save_png(const std::string& path) const {
  return surface_->shown != nullptr && IMG_SavePNG(surface_->shown, path.c_str()) == 0;
}

}  // namespace host

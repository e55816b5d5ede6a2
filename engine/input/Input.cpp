/*
 * Turns raw input events into state that stays fixed for a frame. The inject calls only append to
 * a queue, and beginFrame drains it, updating held and edge flags and the finger list, then
 * rebuilding the touch list that callers read. Touch events that would hide a phase are carried
 * over to a later frame, while mouse, key and gamepad events apply at once. All state is static,
 * so the getters show whatever the last beginFrame left, and events injected after it stay
 * invisible until the next one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kPads = static_cast<int>(GamepadButton::Count);
// Taps closer than this in time and space count as a multi-tap.
constexpr double kTapInterval = 0.5;
constexpr float kTapDistance = 40.0f;
// Zero means no hook was installed yet; World hands out ids from 1.
World::HookId g_hook = 0;
}  // namespace

std::vector<Input::Event> Input::queue_, Input::deferred_;
std::vector<Input::Event> Input::frameEvents_;
std::vector<int64_t> Input::held_;
std::vector<Input::Finger> Input::fingers_;
std::vector<Touch> Input::touches_;
bool Input::touchSupported_ = true, Input::multiTouch_ = true, Input::mousePresent_ = true, Input::gamepad_ = false,
     Input::driverOwned_ = false;
Vector2 Input::mouse_, Input::scroll_;
// Bit b stands for button b, so eight bits are why validButton accepts 0 to 7 only.
uint8_t Input::mouseHeld_ = 0, Input::mouseDown_ = 0, Input::mouseUp_ = 0;
bool Input::keyHeld_[kKeys], Input::keyDown_[kKeys], Input::keyUp_[kKeys];
bool Input::padHeld_[kPads], Input::padDown_[kPads];
bool Input::anyDown_ = false;
Input::Tap Input::taps_[Input::kMaxTouches];
// Sum of the frame deltas. Events applied in the same frame share one time, so tap gaps are
// measured in whole frames.
double Input::clock_ = 0.0;

static bool validButton(int b) { return b >= 0 && b < 8; }
bool Input::getMouseButton(int b) { return validButton(b) && (mouseHeld_ >> b) & 1; }
bool Input::getMouseButtonDown(int b) { return validButton(b) && (mouseDown_ >> b) & 1; }
bool Input::getMouseButtonUp(int b) { return validButton(b) && (mouseUp_ >> b) & 1; }
// The key value is the array index without a range check, so it must be below KeyCode::Count.
bool Input::getKey(KeyCode k) { return keyHeld_[static_cast<int>(k)]; }
bool Input::getKeyDown(KeyCode k) { return keyDown_[static_cast<int>(k)]; }
bool Input::getKeyUp(KeyCode k) { return keyUp_[static_cast<int>(k)]; }
bool Input::getGamepadButton(GamepadButton b) { return padHeld_[static_cast<int>(b)]; }
bool Input::getGamepadButtonDown(GamepadButton b) { return padDown_[static_cast<int>(b)]; }

bool Input::anyKey() {
  if (mouseHeld_) return true;
  for (int i = 1; i < kKeys; ++i)
    if (keyHeld_[i]) return true;
  for (bool p : padHeld_)
    if (p) return true;
  return false;
}
// Set only when a button or key goes from up to down, so repeated down events for a held key do
// not raise it again. Touches do not set it.
bool Input::anyKeyDown() { return anyDown_; }

void Input::injectTouchDown(int64_t s, Vector2 p, float pr) {
  ensureHook();
  queue_.push_back({Event::Down, s, p, pr, 0, true});
}
void Input::injectTouchMove(int64_t s, Vector2 p, float pr) {
  ensureHook();
  queue_.push_back({Event::Move, s, p, pr, 0, true});
}
void Input::injectTouchUp(int64_t s, Vector2 p) {
  ensureHook();
  queue_.push_back({Event::Up, s, p, 0, 0, false});
}
void Input::injectTouchCancel(int64_t s) {
  ensureHook();
  queue_.push_back({Event::Cancel, s, {}, 0, 0, false});
}
void Input::injectMouseMove(Vector2 p) {
  ensureHook();
  queue_.push_back({Event::MouseMove, 0, p, 0, 0, false});
}
void Input::injectMouseButton(int b, bool down, Vector2 p) {
  ensureHook();
  queue_.push_back({Event::MouseButton, 0, p, 0, b, down});
}
// The delta travels in the event's position field.
void Input::injectScroll(Vector2 d) {
  ensureHook();
  queue_.push_back({Event::Scroll, 0, d, 0, 0, false});
}
void Input::injectKey(KeyCode k, bool down) {
  ensureHook();
  queue_.push_back({Event::Key, 0, {}, 0, static_cast<int>(k), down});
}
void Input::injectGamepadButton(GamepadButton b, bool down) {
  ensureHook();
  queue_.push_back({Event::Pad, 0, {}, 0, static_cast<int>(b), down});
}

// Injecting appends to the queue and leaves fingers_ alone, so the loop can go over it directly.
// Lifted fingers are skipped because they have already ended.
void Input::cancelAllTouches() {
  for (const Finger& f : fingers_)
    if (!f.lifted) injectTouchCancel(f.source);
}

// A lifted finger keeps its id while it is still listed, so a new finger cannot share an id with
// one showing Ended. With ids 0 and 2 in use the result is 1; with all twelve in use it is -1 and
// the new touch is dropped.
int Input::freeFingerId() {
  for (int id = 0; id < kMaxTouches; ++id) {
    bool used = std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.touch.fingerId == id; });
    if (!used) return id;
  }
  return -1;
}

void Input::applyTouchEvent(const Event& e) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [&](const Finger& f) { return f.source == e.source && !f.lifted; });
  switch (e.kind) {
    case Event::Down: {
      if (it != fingers_.end()) {  // a repeated down: take it as a move
        it->touch.position = e.pos;
        it->movedThisFrame = true;
        return;
      }
      // With multi-touch off, a second finger gets no entry, so its later moves and lift find no
      // match and are ignored.
      if (!multiTouch_ && std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.lifted; }))
        return;
      int id = freeFingerId();
      if (id < 0) return;
      Finger f{};
      f.source = e.source;
      f.touch.fingerId = id;
      f.touch.position = e.pos;
      f.touch.pressure = e.pressure;
      f.lastFramePos = e.pos;
      f.began = true;
      Tap& t = taps_[id];
      // The history belongs to the finger id, and taking the lowest free id lets repeated single
      // taps find it again. After a first tap lifted at clock 2.0 and x 100, a down at 2.3 and x
      // 120 is 0.3 s and 20 px away and counts 2; at 2.6 it would count 1.
      f.touch.tapCount =
          (clock_ - t.time <= kTapInterval && Vector2::distance(t.pos, e.pos) <= kTapDistance) ? t.count + 1 : 1;
      fingers_.push_back(f);
      return;
    }
    case Event::Move:
      if (it == fingers_.end()) return;
      // Compared before the position is overwritten. The flag stays set, so a finger that moves
      // away and back within a frame is Moved with a zero delta.
      if (!(it->touch.position == e.pos)) it->movedThisFrame = true;
      it->touch.position = e.pos;
      it->touch.pressure = e.pressure;
      return;
    case Event::Up:
    case Event::Cancel:
      if (it == fingers_.end()) return;
      // A cancel carries no real position, so the finger keeps its last known one.
      if (e.kind == Event::Up && !(it->touch.position == e.pos)) {
        it->touch.position = e.pos;
        it->movedThisFrame = true;
      }
      // The entry stays listed so that this frame can report the end; the next beginFrame erases
      // it.
      it->lifted = true;
      it->canceled = e.kind == Event::Cancel;
      return;
    default: return;
  }
}

void Input::beginFrame(float dt) {
  clock_ += dt;
  // Must come before the events: it frees the ids and lets a held-back down of the same source
  // through.
  std::erase_if(fingers_, [](const Finger& f) { return f.lifted; });
  mouseDown_ = mouseUp_ = 0;
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  std::fill(std::begin(keyUp_), std::end(keyUp_), false);
  std::fill(std::begin(padDown_), std::end(padDown_), false);
  anyDown_ = false;
  scroll_ = {};
  // Taken before any event applies, so the delta covers the whole frame: from x 100, moves to 110
  // and then 125 give 25.
  for (Finger& f : fingers_) {
    f.began = false;
    f.movedThisFrame = false;
    f.lastFramePos = f.touch.position;
  }

  // Events left over from the last frame go first.
  std::vector<Event>& events = frameEvents_;
  events.clear();
  events.swap(deferred_);  // deferred_ takes the kept, empty buffer
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();
  std::vector<int64_t>& held = held_;  // sources whose later events wait for the next frame
  held.clear();
  for (const Event& e : events) {
    const bool touch = e.kind == Event::Down || e.kind == Event::Move || e.kind == Event::Up || e.kind == Event::Cancel;
    if (touch) {
      // Once one event of a source waits, its later ones wait too, which keeps their order. Down,
      // up, down queued together show Began, Ended and Began over three frames; other sources are
      // not delayed.
      bool wait = std::find(held.begin(), held.end(), e.source) != held.end();
      if (!wait && (e.kind == Event::Up || e.kind == Event::Cancel)) {
        auto it = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.source == e.source && !f.lifted; });
        wait = it != fingers_.end() && it->began;  // show Began for a frame before Ended
      }
      // A source that lifted in this frame must show its end before it can begin again.
      if (!wait && e.kind == Event::Down)
        wait = std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.source == e.source && f.lifted; });
      if (wait) {
        if (std::find(held.begin(), held.end(), e.source) == held.end()) held.push_back(e.source);
        deferred_.push_back(e);
        continue;
      }
      applyTouchEvent(e);
      continue;
    }
    // Nothing here is deferred: a press and release within one frame set both edge flags and leave
    // the button not held.
    switch (e.kind) {
      case Event::MouseMove: mouse_ = e.pos; break;
      case Event::MouseButton:
        if (!validButton(e.code)) break;
        mouse_ = e.pos;
        if (e.down) {
          if (!((mouseHeld_ >> e.code) & 1)) mouseDown_ |= static_cast<uint8_t>(1u << e.code), anyDown_ = true;
          mouseHeld_ |= static_cast<uint8_t>(1u << e.code);
        } else {
          if ((mouseHeld_ >> e.code) & 1) mouseUp_ |= static_cast<uint8_t>(1u << e.code);
          mouseHeld_ &= static_cast<uint8_t>(~(1u << e.code));
        }
        break;
      // Several scroll events in one frame add up.
      case Event::Scroll: scroll_ += e.pos; break;
      case Event::Key:
        if (e.code <= 0 || e.code >= kKeys) break;
        if (e.down) {
          if (!keyHeld_[e.code]) keyDown_[e.code] = true, anyDown_ = true;
          keyHeld_[e.code] = true;
        } else {
          if (keyHeld_[e.code]) keyUp_[e.code] = true;
          keyHeld_[e.code] = false;
        }
        break;
      case Event::Pad:
        if (e.code < 0 || e.code >= kPads) break;
        if (e.down && !padHeld_[e.code]) padDown_[e.code] = true, anyDown_ = true;
        padHeld_[e.code] = e.down;
        break;
      default: break;
    }
  }

  // Rebuilding invalidates references and spans obtained from getTouch and touches in the previous
  // frame.
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch& t = f.touch;
    t.deltaTime = dt;
    // A move applied in the same frame as the down changes the starting position but never appears
    // in a delta.
    t.deltaPosition = f.began ? Vector2{} : t.position - f.lastFramePos;
    if (f.lifted)
      t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    else if (f.began)
      t.phase = TouchPhase::Began;
    else
      t.phase = f.movedThisFrame ? TouchPhase::Moved : TouchPhase::Stationary;
    // Recorded at the lift, so the tap gap runs from lift to next down. A canceled touch leaves
    // the history untouched.
    if (f.lifted && !f.canceled) taps_[t.fingerId] = {clock_, t.position, t.tapCount};
    touches_.push_back(t);
  }
}

// Cheap to repeat, so each inject call does it. The id is checked against the world because a
// world reset drops the hook while g_hook keeps its old value.
void Input::ensureHook() {
  if (g_hook != 0 && World::get().hasHook(g_hook)) return;
  g_hook = World::get().addHook(FramePhase::Input, [] {
    // Tested on each run, so a driver can take over after the hook was added. A second beginFrame
    // in the same frame would clear the edge flags before anyone read them.
    if (!driverOwned_) beginFrame(Time::unscaledDeltaTime());
  });
}

// Keeps the hook id and the driver ownership flag.
void Input::reset() {
  queue_.clear();
  deferred_.clear();
  fingers_.clear();
  touches_.clear();
  mouse_ = scroll_ = {};
  mouseHeld_ = mouseDown_ = mouseUp_ = 0;
  std::fill(std::begin(keyHeld_), std::end(keyHeld_), false);
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  std::fill(std::begin(keyUp_), std::end(keyUp_), false);
  std::fill(std::begin(padHeld_), std::end(padHeld_), false);
  std::fill(std::begin(padDown_), std::end(padDown_), false);
  anyDown_ = false;
  // Must go together with the clock: an old tap time of 30 against a clock of 0 gives a negative
  // gap, which would pass as a recent tap.
  for (Tap& t : taps_) t = Tap{};
  clock_ = 0.0;
  touchSupported_ = multiTouch_ = mousePresent_ = true;
  gamepad_ = false;
}

KeyCode Input::keyFromName(std::string_view name) {
  static const std::array<std::pair<const char*, KeyCode>, 17> names = {{
      {"escape", KeyCode::Escape}, {"space", KeyCode::Space},        {"return", KeyCode::Return},
      {"backspace", KeyCode::Backspace}, {"a", KeyCode::A},          {"d", KeyCode::D},
      {"f", KeyCode::F},           {"s", KeyCode::S},                {"w", KeyCode::W},
      {"x", KeyCode::X},           {"left", KeyCode::LeftArrow},     {"right", KeyCode::RightArrow},
      {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow},     {"lctrl", KeyCode::LeftControl},
      {"alt", KeyCode::LeftAlt},   {"meta", KeyCode::LeftMeta},
  }};
  std::string lower(name);
  // The unsigned char parameter matters because tolower is undefined for negative values other
  // than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [n, k] : names)
    if (lower == n) return k;
  return KeyCode::None;
}

}  // namespace engine

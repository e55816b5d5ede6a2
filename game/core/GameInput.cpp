/*
 * Maps numeric key codes, names and button labels onto the engine's input queries, and copies the
 * engine's touches into the game's own records. Key queries pass through `keyOf` and mouse queries
 * through `validButton`, so an unmapped code or an absent device answers false instead of reaching
 * the engine. Named buttons build on those key and mouse queries. Touch reads share one static
 * list, stamped with the frame number it was filled in.
 */
#include "game/core/GameInput.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

namespace {
using engine::Input;
using engine::KeyCode;

// The codes accepted here are the constants of the class. Anything else becomes `None`, which
// `GetKey` and `GetKeyDown` treat as not pressed.
KeyCode keyOf(int code) {
  switch (code) {
    case GameInput::Escape: return KeyCode::Escape;
    case GameInput::Space: return KeyCode::Space;
    case GameInput::A: return KeyCode::A;
    case GameInput::D: return KeyCode::D;
    case GameInput::F: return KeyCode::F;
    case GameInput::X: return KeyCode::X;
    case GameInput::UpArrow: return KeyCode::UpArrow;
    case GameInput::DownArrow: return KeyCode::DownArrow;
    case GameInput::RightArrow: return KeyCode::RightArrow;
    case GameInput::LeftArrow: return KeyCode::LeftArrow;
    case GameInput::LeftControl: return KeyCode::LeftControl;
    case GameInput::LeftAlt: return KeyCode::LeftAlt;
    case GameInput::LeftMeta: return KeyCode::LeftMeta;
    default: return KeyCode::None;
  }
}

GameInput::InputTouchPhase systemPhaseOf(engine::TouchPhase p) {
  using P = GameInput::InputTouchPhase;
  switch (p) {
    case engine::TouchPhase::Began: return P::Began;
    case engine::TouchPhase::Moved: return P::Moved;
    case engine::TouchPhase::Stationary: return P::Stationary;
    case engine::TouchPhase::Ended: return P::Ended;
    case engine::TouchPhase::Canceled: return P::Canceled;
  }
  return P::None;
}

// The mouse test comes first, so without a mouse no button index reaches the engine.
bool validButton(int b) { return Input::mousePresent() && b >= 0 && b <= 2; }
}  // namespace

void GameInput::Init() { Input::setTouchSupported(true); }

const std::vector<GameInput::Touch>& GameInput::touches() {
  const int64_t frame = engine::Time::frameCount();
  // The first reader in a frame pays for the copy; later calls, such as `touchCount` followed by
  // several `GetTouch`, see the same list. The stamp starts at -1, so frame 0 still fills it.
  if (s_touchesFrame == frame) return s_touches;
  s_touchesFrame = frame;
  if (!Input::touchSupported()) Input::setTouchSupported(true);
  const auto active = Input::touches();
  // Resizing only on a changed count keeps the storage in place otherwise. No stale data survives,
  // because the loop writes every field of each record.
  if (active.size() != s_touches.size()) s_touches.assign(active.size(), Touch{});
  // Unscaled time keeps the touch's delta time independent of the game's time scale.
  const float dt = engine::Time::unscaledDeltaTime();
  for (size_t i = 0; i < active.size(); ++i) {
    const engine::Touch& t = active[i];
    Touch& r = s_touches[i];
    r.fingerId = t.fingerId;
    r.position = t.position;
    r.rawPosition = t.position;
    r.deltaPosition = t.deltaPosition;
    r.deltaTime = dt;
    r.tapCount = t.tapCount;
    r.phase = ConvertPhase(systemPhaseOf(t.phase));
    r.type = 0;
    r.pressure = t.pressure;
    r.maximumPossiblePressure = 1.0f;
    r.radius = r.radiusVariance = r.altitudeAngle = r.azimuthAngle = 0.0f;
  }
  return s_touches;
}

GameInput::Touch GameInput::GetTouch(int index) {
  const auto& list = touches();
  // The sign test must precede the cast: -1 as a `size_t` would be a huge number. With 2 touches,
  // indexes 0 and 1 pass and 2 is refused.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    engine::Log::error("GameInput.GetTouch: index " + std::to_string(index) + " outside the " +
                       std::to_string(list.size()) + " touches of this frame");
    Touch none;
    none.fingerId = -1;
    return none;
  }
  return list[static_cast<size_t>(index)];
}

// The two enums number their phases differently, so a plain cast would be wrong: `Stationary` is 5
// on the input side and 2 in the record, `Moved` is 2 and becomes 1. `None` has no counterpart and
// ends as `Canceled`.
GameInput::TouchPhase GameInput::ConvertPhase(InputTouchPhase phase) {
  switch (phase) {
    case InputTouchPhase::Began: return TouchPhase::Began;
    case InputTouchPhase::Moved: return TouchPhase::Moved;
    case InputTouchPhase::Ended: return TouchPhase::Ended;
    case InputTouchPhase::Canceled: return TouchPhase::Canceled;
    case InputTouchPhase::Stationary: return TouchPhase::Stationary;
    default: return TouchPhase::Canceled;
  }
}

engine::Vector3 GameInput::mousePosition() {
  if (!Input::mousePresent()) return engine::Vector3::zero();
  const engine::Vector2 p = Input::mousePosition();
  return {p.x, p.y, 0.0f};
}

bool GameInput::GetMouseButton(int button) { return validButton(button) && Input::getMouseButton(button); }
bool GameInput::GetMouseButtonDown(int button) { return validButton(button) && Input::getMouseButtonDown(button); }
bool GameInput::GetMouseButtonUp(int button) { return validButton(button) && Input::getMouseButtonUp(button); }

bool GameInput::anyKeyDown() {
  if (Input::keyboardPresent()) {
    // `None` and `Count` are bounds, not keys, so the scan runs strictly between them and stops at
    // the first hit.
    for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k)
      if (Input::getKeyDown(static_cast<KeyCode>(k))) return true;
  }
  for (int b = 0; b <= 2; ++b)
    if (GetMouseButtonDown(b)) return true;
  return Input::gamepadConnected() && Input::getGamepadButtonDown(engine::GamepadButton::South);
}

bool GameInput::GetKey(int key) {
  const KeyCode k = keyOf(key);
  return k != KeyCode::None && Input::keyboardPresent() && Input::getKey(k);
}

bool GameInput::GetKeyDown(int key) {
  const KeyCode k = keyOf(key);
  return k != KeyCode::None && Input::keyboardPresent() && Input::getKeyDown(k);
}

int GameInput::KeyCodeFromName(std::string_view name) {
  if (name == "left") return LeftArrow;
  if (name == "right") return RightArrow;
  if (name == "up") return UpArrow;
  if (name == "down") return DownArrow;
  if (name == "space") return Space;
  if (name == "escape") return Escape;
  // The character's own value is the code, so "a" gives 97, the constant `A`. A letter missing
  // from `keyOf`, such as "b" (98), still gets a code here, but the key queries answer false for
  // it.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0];
  return 0;
}

bool GameInput::GetButtonDown(std::string_view button) {
  const bool pad = Input::gamepadConnected();
  // "Jump" is the one name with a gamepad alternative, the north button; the others use a key, or
  // a key and a mouse button.
  if (button == "Jump") return GetKeyDown(Space) || (pad && Input::getGamepadButtonDown(engine::GamepadButton::North));
  if (button == "Slide") return GetKeyDown(X);
  if (button == "Shoot") return GetKeyDown(F);
  if (button == "Fire1") return GetKeyDown(LeftControl) || GetMouseButtonDown(0);
  if (button == "Fire2") return GetKeyDown(LeftAlt) || GetMouseButtonDown(1);
  if (button == "Fire3") return GetKeyDown(LeftMeta) || GetMouseButtonDown(2);
  return false;
}

}  // namespace game

/*
 * Translates SDL events into calls on Input, with positions converted to pixels of the game's
 * screen, origin at the bottom left. The conversions rest on the sizes last passed to setLayout,
 * so it must be called before positions are handled and again when the window changes. The left
 * mouse button also acts as a finger, so touch handling works with a mouse.
 */
#include "engine/app/SdlInput.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

// Unlisted keys are reported as Other instead of being dropped. The system back key of Android
// shares Escape.
KeyCode keyFor(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_a: return KeyCode::A;
    case SDLK_d: return KeyCode::D;
    case SDLK_f: return KeyCode::F;
    case SDLK_s: return KeyCode::S;
    case SDLK_w: return KeyCode::W;
    case SDLK_x: return KeyCode::X;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_LGUI: return KeyCode::LeftMeta;
    default: return KeyCode::Other;
  }
}

// Maps SDL's lettered buttons to positions on the pad. For a button not listed it returns false,
// leaves out unwritten, and the event has no effect.
bool padFor(uint8_t b, GamepadButton& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
    case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
    default: return false;
  }
}

// Combines device and finger so that the same small finger id on two devices gives different
// sources: device 1, finger 2 is (1 << 24) ^ 2 = 16777218. The mask clears the sign bit, so the
// result is never negative.
int64_t touchSource(const SDL_TouchFingerEvent& f) {
  return static_cast<int64_t>((static_cast<uint64_t>(f.touchId) << 24) ^ static_cast<uint64_t>(f.fingerId)) & INT64_MAX;
}

}  // namespace

// On high-density displays the drawable has more pixels than the window has units: 540 units over
// 1080 pixels give a scale of 2. A window of zero size gets scale 1, which avoids a division by
// zero.
void SdlInput::setLayout(int ww, int wh, int dw, int dh, const Rect& screen) {
  scaleX_ = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
  scaleY_ = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
  drawW_ = dw;
  drawH_ = dh;
  screen_ = screen;
}

// Scales to drawable pixels, flips y, then subtracts the screen's corner. With scale 2, a drawable
// 1920 high and the corner at (0, 0), window point (100, 200) becomes (200, 1520). Nothing is
// clamped, so points in the bars fall outside the screen.
Vector2 SdlInput::fromWindow(float x, float y) const {
  return {x * scaleX_ - screen_.x, (static_cast<float>(drawH_) - y * scaleY_) - screen_.y};
}

// SDL reports fingers as fractions from 0 to 1, so the drawable size takes the place of the scale.
Vector2 SdlInput::fromNormalised(float x, float y) const {
  return {x * static_cast<float>(drawW_) - screen_.x, (1.0f - y) * static_cast<float>(drawH_) - screen_.y};
}

// True means the event type belongs to input, even if the event itself was dropped; false leaves
// it to the caller. SDL can make mouse events from touches and touches from the mouse, and both
// copies are dropped so that one press does not arrive twice.
bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // made from the mouse: the mouse path has it
      Vector2 p = fromNormalised(e.tfinger.x, e.tfinger.y);
      int64_t s = touchSource(e.tfinger);
      if (e.type == SDL_FINGERDOWN) Input::injectTouchDown(s, p, e.tfinger.pressure);
      else if (e.type == SDL_FINGERMOTION) Input::injectTouchMove(s, p, e.tfinger.pressure);
      else Input::injectTouchUp(s, p);
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // made from a touch
      Vector2 p = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      Input::injectMouseMove(p);
      // The mouse finger exists only between a left press and its release, so plain hovering moves
      // no touch.
      if (e.motion.state & SDL_BUTTON_LMASK) Input::injectTouchMove(Input::kMouseFinger, p);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      Vector2 p = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
              : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (b < 0) return true;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Input::injectMouseButton(b, down, p);
      if (b == 0) {
        if (down) Input::injectTouchDown(Input::kMouseFinger, p);
        else Input::injectTouchUp(Input::kMouseFinger, p);
      }
      return true;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      Input::injectScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so a held key counts as one press.
      if (e.key.repeat) return true;
      Input::injectKey(keyFor(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      GamepadButton b;
      if (padFor(e.cbutton.button, b)) Input::injectGamepadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    default: return false;
  }
}

}  // namespace engine

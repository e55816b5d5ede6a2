#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger this frame. Positions are screen pixels with the origin at the bottom left.
struct Touch {
  int fingerId = 0;  // 0..11, the lowest free id when the finger went down
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  float deltaTime = 0.0f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
  float pressure = 1.0f;
};

enum class KeyCode {
  None,
  Escape,
  Space,
  Return,
  Backspace,
  A,
  D,
  F,
  S,
  W,
  X,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftControl,
  LeftAlt,
  LeftMeta,
  Other,  // any other key: counts for anyKey only
  Count
};

enum class GamepadButton { South, East, West, North, DpadUp, DpadDown, DpadLeft, DpadRight, Start, Back, Count };

// The frame's input, filled by the platform driver. Events (from SDL, a script or a test) are
// queued with the inject* calls and take effect at the next beginFrame(), which the driver
// runs before each frame (and a World Input hook runs when no driver does, e.g. in tests).
//
// Touch rules: a finger that went down shows Began for one frame, then Moved (when it moved)
// or Stationary; Ended or Canceled for one frame after it lifted, then it is gone. A finger
// that goes down and up within one frame shows Began, and Ended the frame after. The mouse's
// left button acts as a finger (source kMouseFinger).
class Input {
 public:
  static constexpr int kMaxTouches = 12;
  // Source id of the mouse-driven finger, for injectTouch*.
  static constexpr int64_t kMouseFinger = -1;

  // Touches.
  static int touchCount() { return static_cast<int>(touches_.size()); }
  static const Touch& getTouch(int i) { return touches_[static_cast<size_t>(i)]; }
  static std::span<const Touch> touches() { return touches_; }
  static bool touchSupported() { return touchSupported_; }
  static void setTouchSupported(bool on) { touchSupported_ = on; }
  static bool multiTouchEnabled() { return multiTouch_; }
  static void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

  // Mouse: buttons 0 left, 1 right, 2 middle.
  static bool mousePresent() { return mousePresent_; }
  static Vector2 mousePosition() { return mouse_; }
  static bool getMouseButton(int b);
  static bool getMouseButtonDown(int b);
  static bool getMouseButtonUp(int b);
  static Vector2 mouseScrollDelta() { return scroll_; }

  // Keys.
  static bool keyboardPresent() { return true; }
  static bool getKey(KeyCode k);
  static bool getKeyDown(KeyCode k);
  static bool getKeyUp(KeyCode k);
  // Any key, mouse button or gamepad button held / pressed this frame.
  static bool anyKey();
  static bool anyKeyDown();
  // The back key (Escape on desktop) pressed this frame.
  static bool backPressed() { return getKeyDown(KeyCode::Escape); }

  // Gamepad (the first connected controller).
  static bool gamepadConnected() { return gamepad_; }
  static bool getGamepadButton(GamepadButton b);
  static bool getGamepadButtonDown(GamepadButton b);

  // Event injection. Touch sources are any ids (SDL finger ids, kMouseFinger, script ids);
  // positions are screen pixels with the origin at the bottom left.
  static void injectTouchDown(int64_t source, Vector2 position, float pressure = 1.0f);
  static void injectTouchMove(int64_t source, Vector2 position, float pressure = 1.0f);
  static void injectTouchUp(int64_t source, Vector2 position);
  static void injectTouchCancel(int64_t source);
  static void injectMouseMove(Vector2 position);
  static void injectMouseButton(int button, bool down, Vector2 position);
  static void injectScroll(Vector2 delta);
  static void injectKey(KeyCode k, bool down);
  static void injectGamepadButton(GamepadButton b, bool down);
  static void setGamepadConnected(bool on) { gamepad_ = on; }
  static void setMousePresent(bool on) { mousePresent_ = on; }
  // Cancels every finger (focus loss); takes effect at the next frame.
  static void cancelAllTouches();

  // Applies the queued events: the frame's touches and the down/up flags.
  static void beginFrame(float deltaTime);
  // Runs beginFrame from a World Input hook (for runs without a driver calling it).
  static void ensureHook();
  // Driver has taken over beginFrame: the hook does nothing.
  static void setDriverOwned(bool on) { driverOwned_ = on; }
  static void reset();

  // Key names used by scripts: escape, space, return, backspace, a, d, f, s, w, x, left, right,
  // up, down, lctrl, alt, meta. KeyCode::None for others.
  static KeyCode keyFromName(std::string_view name);

 private:
  struct Event {
    enum Kind { Down, Move, Up, Cancel, MouseMove, MouseButton, Scroll, Key, Pad } kind;
    int64_t source;
    Vector2 pos;
    float pressure;
    int code;
    bool down;
  };
  struct Finger {
    int64_t source;
    Touch touch;
    Vector2 lastFramePos;
    bool lifted;
    bool canceled;
    bool began;
    bool movedThisFrame;
  };
  static void applyTouchEvent(const Event& e);
  static int freeFingerId();

  static std::vector<Event> queue_, deferred_;
  // The frame's events and the sources held back, kept so that a frame allocates nothing.
  static std::vector<Event> frameEvents_;
  static std::vector<int64_t> held_;
  static std::vector<Finger> fingers_;
  static std::vector<Touch> touches_;
  static bool touchSupported_, multiTouch_, mousePresent_, gamepad_, driverOwned_;
  static Vector2 mouse_, scroll_;
  static uint8_t mouseHeld_, mouseDown_, mouseUp_;
  static bool keyHeld_[static_cast<int>(KeyCode::Count)];
  static bool keyDown_[static_cast<int>(KeyCode::Count)];
  static bool keyUp_[static_cast<int>(KeyCode::Count)];
  static bool padHeld_[static_cast<int>(GamepadButton::Count)];
  static bool padDown_[static_cast<int>(GamepadButton::Count)];
  static bool anyDown_;
  // Last tap per finger id, for tap counts.
  struct Tap {
    double time = -10.0;
    Vector2 pos;
    int count = 0;
  };
  static Tap taps_[kMaxTouches];
  static double clock_;
};

}  // namespace engine

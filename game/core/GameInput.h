#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

// A poll-style view of input: the frame's touches as records, the mouse, keys by key code
// or name, and named buttons. The touch list is rebuilt at most once a frame, on first read,
// into the same array while the number of touches stays the same, so a list kept from an
// earlier frame shows the latest values: callers copy what they keep.
class GameInput {
 public:
  GameInput() = delete;

  // Record phases.
  enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
  // The input system's phases.
  enum class InputTouchPhase : int32_t { None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5 };

  struct Touch {
    int fingerId = 0;
    engine::Vector2 position;
    engine::Vector2 rawPosition;
    engine::Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Canceled;
    int type = 0;
    float pressure = 0.0f;
    float maximumPossiblePressure = 1.0f;
    float radius = 0.0f;
    float radiusVariance = 0.0f;
    float altitudeAngle = 0.0f;
    float azimuthAngle = 0.0f;
  };

  // Key codes the key queries accept.
  static constexpr int Escape = 27, Space = 32, A = 97, D = 100, F = 102, X = 120, UpArrow = 273, DownArrow = 274,
                       RightArrow = 275, LeftArrow = 276, LeftControl = 306, LeftAlt = 308, LeftMeta = 310;

  static void Init();
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  // A copy of touches()[index]; an index outside the list is logged and answers a Canceled
  // record with finger id -1.
  static Touch GetTouch(int index);
  static TouchPhase ConvertPhase(InputTouchPhase phase);

  // (x, y, 0) in pixels from the bottom left; zero without a mouse.
  static engine::Vector3 mousePosition();
  // Buttons 0 (left), 1 (right), 2 (middle); false for any other or without a mouse.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Any key, mouse button 0-2 or the gamepad's south button went down this frame.
  static bool anyKeyDown();
  // False for a code outside the key table.
  static bool GetKey(int key);
  static bool GetKeyDown(int key);
  static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyCodeFromName(name)); }
  // "left", "right", "up", "down", "space", "escape", or one lower-case letter; else 0.
  static int KeyCodeFromName(std::string_view name);
  // "Jump", "Slide", "Shoot", "Fire1", "Fire2", "Fire3"; false for any other name.
  static bool GetButtonDown(std::string_view button);

  static inline std::vector<Touch> s_touches;
  static inline int64_t s_touchesFrame = -1;
};

}  // namespace game

#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

// Device pixels to UI units: the virtual screen is 1080 units wide on screens up to 1080
// pixels wide and as wide as the screen on wider ones.
class UIScreen {
 public:
  static constexpr float ReferenceWidth = 1080.0f;
  static float Scale();
  static int width();
  static int height();
  static engine::Vector2 ToUI(engine::Vector2 screenPosition);
  // Pixels divided by the scale; origin bottom-left, y up.
  static engine::Rect safeArea();
};

// The safe area in UI units. Origin is its top-left corner in UI coordinates (y <= 0).
class SafeAreaLayout {
 public:
  static engine::Vector3 Origin();
  static float Width();
  static float Height();

 private:
  static engine::Rect area();
};

// Lowers the device resolution once at start-up on screens wider than 1080 pixels on
// their short side (portrait: the width becomes 1080).
class DisplayNormalizer {
 public:
  static constexpr int ReferenceWidth = 1080;
  static void Apply();
};

// Round half to even, as the screen conversions need.
int roundHalfEven(float v);

}  // namespace game

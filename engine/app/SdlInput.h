#pragma once
#include <SDL.h>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// Turns SDL events into Input injections. Positions become pixels of the game screen (the
// letterboxed area) with the origin at the bottom left. A held left mouse button is a touch
// (Input::kMouseFinger). Mouse events that SDL makes from touches, and touches it makes from
// the mouse, are dropped, so no touch is counted twice.
class SdlInput {
 public:
  // Window size in window units, the drawable in pixels, and the game screen in the drawable.
  void setLayout(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, const Rect& screen);
  // True when the event was an input event.
  bool handle(const SDL_Event& e);

  Vector2 fromWindow(float x, float y) const;      // window units, top-left origin
  Vector2 fromNormalised(float x, float y) const;  // 0..1 of the window, top-left origin

 private:
  float scaleX_ = 1, scaleY_ = 1;
  int drawW_ = 540, drawH_ = 960;
  Rect screen_{0, 0, 540, 960};
};

}  // namespace engine

/*
 * Gives the easing families one shared signature, so a tween can take a curve as a plain function
 * pointer.
 */
#pragma once

namespace game {

// Penner's easing equations normalised to t in [0, 1].
struct Easing {
  using Function = float (*)(float);
// Only declares the three curves; a family added below also needs their definitions.
#define RR_EASE_FAMILY(Name)         \
  struct Name {                      \
    static float easeIn(float t);    \
    static float easeOut(float t);   \
    static float easeInOut(float t); \
  };
  RR_EASE_FAMILY(Linear)
  RR_EASE_FAMILY(Quartic)
  RR_EASE_FAMILY(Quintic)
  RR_EASE_FAMILY(Sinusoidal)
  RR_EASE_FAMILY(Exponential)
  RR_EASE_FAMILY(Circular)
  RR_EASE_FAMILY(Back)
  RR_EASE_FAMILY(Bounce)
  RR_EASE_FAMILY(Elastic)
#undef RR_EASE_FAMILY
};

}  // namespace game

/*
 * Maps a tween's progress t to eased progress, without state and without clamping t. In most
 * families easeIn starts slowly, easeOut mirrors it, and easeInOut joins a half-size copy of each
 * at t = 0.5. Back and Elastic leave the range 0 to 1 on the way, so a value driven by them passes
 * its target.
 */
#include "game/ui/Easing.h"

#include <cmath>

namespace game {

namespace {
constexpr float kPi = 3.14159265358979f;
}

float Easing::Linear::easeIn(float t) { return t; }
float Easing::Linear::easeOut(float t) { return t; }
float Easing::Linear::easeInOut(float t) { return t; }

float Easing::Quartic::easeIn(float t) { return t * t * t * t; }
float Easing::Quartic::easeOut(float t) {
  t -= 1.0f;
  return -(t * t * t * t - 1.0f);
}
float Easing::Quartic::easeInOut(float t) {
  if (t <= 0.5f) {
    const float u = 2.0f * t;
    return 0.5f * u * u * u * u;
  }
  const float u = 2.0f * t - 2.0f;
  return 1.0f - 0.5f * u * u * u * u;
}

float Easing::Quintic::easeIn(float t) { return t * t * t * t * t; }
float Easing::Quintic::easeOut(float t) {
  t -= 1.0f;
  // An odd power keeps the sign of the shifted t, so adding 1 is enough where Quartic has to
  // negate.
  return t * t * t * t * t + 1.0f;
}
float Easing::Quintic::easeInOut(float t) {
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * u * u * u * u * u;
  u -= 2.0f;
  return 0.5f * (u * u * u * u * u + 2.0f);
}

float Easing::Sinusoidal::easeIn(float t) { return std::sin((t - 1.0f) * kPi / 2.0f) + 1.0f; }
float Easing::Sinusoidal::easeOut(float t) { return std::sin(t * kPi / 2.0f); }
float Easing::Sinusoidal::easeInOut(float t) {
  if (t <= 0.5f) return 0.5f * (std::sin((2.0f * t - 1.0f) * kPi / 2.0f) + 1.0f);
  return 0.5f * std::sin((2.0f * t - 1.0f) * kPi / 2.0f) + 0.5f;
}

// The exponential curves miss their ends slightly: easeIn(0) is about 0.001 and easeOut(1) about
// 0.999.
float Easing::Exponential::easeIn(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
float Easing::Exponential::easeOut(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }
float Easing::Exponential::easeInOut(float t) {
  if (t <= 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
  return 0.5f * (1.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f))) + 0.5f;
}

// Beyond t = 1 the root's argument turns negative and the result is NaN.
float Easing::Circular::easeIn(float t) { return -(std::sqrt(1.0f - t * t) - 1.0f); }
float Easing::Circular::easeOut(float t) {
  t -= 1.0f;
  return std::sqrt(1.0f - t * t);
}
float Easing::Circular::easeInOut(float t) {
  float u = 2.0f * t;
  if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
  u -= 2.0f;
  return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
}

float Easing::Back::easeIn(float t) {
  // This constant sets the pull-back: the curve dips to about -0.1 near t = 0.42 before rising.
  const float s = 1.70158f;
  return t * t * ((s + 1.0f) * t - s);
}
float Easing::Back::easeOut(float t) {
  const float s = 1.70158f;
  t -= 1.0f;
  return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float Easing::Back::easeInOut(float t) {
  // Each half is drawn at half height, so the constant is enlarged to keep the dip at about 0.1.
  const float s = 1.70158f * 1.525f;
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
  u -= 2.0f;
  return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1/2.75; the
// later ones are shifted to their own centres, with low points at 0.75, 0.9375 and 0.984375.
float Easing::Bounce::easeOut(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
float Easing::Bounce::easeIn(float t) { return 1.0f - easeOut(1.0f - t); }
float Easing::Bounce::easeInOut(float t) {
  if (t < 0.5f) return easeIn(t * 2.0f) * 0.5f;
  return easeOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

float Easing::Elastic::easeIn(float t) {
  // The formula is off by about 0.0005 at t = 0, so the ends are returned as they are.
  if (t == 0.0f || t == 1.0f) return t;
  const float p = 0.3f, s = p / 4.0f;
  t -= 1.0f;
  return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
}
float Easing::Elastic::easeOut(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  const float p = 0.3f, s = p / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}
float Easing::Elastic::easeInOut(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  // The quarter-period shift s puts the sine at -1 where u is 0, so both halves meet at 0.5.
  const float p = 0.3f * 1.5f, s = p / 4.0f;
  float u = 2.0f * t - 1.0f;
  if (u < 0.0f) return -0.5f * (std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
  return std::pow(2.0f, -10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
}

}  // namespace game

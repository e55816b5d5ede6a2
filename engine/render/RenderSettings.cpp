/*
 * Holds the global sky and fog state and evaluates it on the CPU, with the same curves as the GL
 * shaders.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

RenderSettings::State RenderSettings::s_;

float RenderSettings::fogFactor(float d) {
  if (!s_.fog) return 0.0f;
  float visible = 1.0f;
  switch (s_.fogMode) {
    case FogMode::Linear:
      // With an empty or reversed range, fog becomes a hard step at fogEnd instead of a division
      // by zero or a negative length.
      visible = s_.fogEnd > s_.fogStart ? (s_.fogEnd - d) / (s_.fogEnd - s_.fogStart) : (d < s_.fogEnd ? 1.0f : 0.0f);
      break;
    case FogMode::Exponential: visible = std::exp(-s_.fogDensity * d); break;
    case FogMode::ExponentialSquared: visible = std::exp(-(s_.fogDensity * d) * (s_.fogDensity * d)); break;
  }
  return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

Color RenderSettings::skyColor(const Vector3& direction) {
  const Vector3 d = direction.normalized();
  // The clamp to at least 1 degree keeps the divisor below above zero.
  const float top = std::sin(std::clamp(s_.skyTopElevation, 1.0f, 90.0f) * Mathf::Deg2Rad);
  float t = std::clamp(d.y / top, 0.0f, 1.0f);
  t = t * (2.0f - t);  // eases out towards the top
  return Color::lerp(s_.skyHorizon, s_.skyTop, t);
}

}  // namespace engine

#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderSettings::State RenderSettings::s_;

float RenderSettings::fogFactor(float d) {
  if (!s_.fog) return 0.0f;
  float visible = 1.0f;
  switch (s_.fogMode) {
    case FogMode::Linear:
      visible = s_.fogEnd > s_.fogStart ? (s_.fogEnd - d) / (s_.fogEnd - s_.fogStart) : (d < s_.fogEnd ? 1.0f : 0.0f);
      break;
    case FogMode::Exponential: visible = std::exp(-s_.fogDensity * d); break;
    case FogMode::ExponentialSquared: visible = std::exp(-(s_.fogDensity * d) * (s_.fogDensity * d)); break;
  }
  return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

}  // namespace engine

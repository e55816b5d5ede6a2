#pragma once
#include <cmath>

#include "engine/math/Rect.h"

namespace engine {

// The game's portrait screen (9:16) centred in a drawable of any shape, in whole pixels.
inline Rect letterbox(int drawableWidth, int drawableHeight) {
  constexpr double kAspect = 9.0 / 16.0;
  double w = drawableWidth, h = drawableHeight;
  if (w <= 0 || h <= 0) return {};
  if (w / h > kAspect) {
    double gw = std::round(h * kAspect);
    return {static_cast<float>(std::floor((w - gw) / 2)), 0, static_cast<float>(gw), static_cast<float>(h)};
  }
  double gh = std::round(w / kAspect);
  return {0, static_cast<float>(std::floor((h - gh) / 2)), static_cast<float>(w), static_cast<float>(gh)};
}

}  // namespace engine

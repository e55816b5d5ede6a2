#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"

namespace engine {

// The portrait shapes the game lays out for, as width / height: from a tall phone (9:21) to
// the widest phone screen (2:3). The screens read the real shape and lay out for it.
constexpr double kNarrowestAspect = 9.0 / 21.0;
constexpr double kWidestAspect = 2.0 / 3.0;

// The game's screen in a drawable of any shape, in whole pixels: the whole drawable when its
// shape is a portrait phone's, else the largest centred area of the nearest such shape (bars
// beside a wide window, above and below a very tall one).
inline Rect letterbox(int drawableWidth, int drawableHeight) {
  double w = drawableWidth, h = drawableHeight;
  if (w <= 0 || h <= 0) return {};
  const double aspect = std::clamp(w / h, kNarrowestAspect, kWidestAspect);
  if (w / h > aspect) {
    double gw = std::round(h * aspect);
    return {static_cast<float>(std::floor((w - gw) / 2)), 0, static_cast<float>(gw), static_cast<float>(h)};
  }
  double gh = std::min(h, std::round(w / aspect));
  return {0, static_cast<float>(std::floor((h - gh) / 2)), static_cast<float>(w), static_cast<float>(gh)};
}

}  // namespace engine

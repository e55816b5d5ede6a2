#pragma once
#include <functional>

namespace game {

class Integration {
 public:
  Integration() = delete;

  using MathFunctionDelegate = std::function<float(float)>;

  // Romberg integration of F over [a, b] with 5 rows (F is evaluated 17 times; the finest
  // trapezoid rule has 16 intervals).
  static float RombergIntegral(float a, float b, const MathFunctionDelegate& F);
};

}  // namespace game

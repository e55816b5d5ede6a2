/*
 * Estimates an integral by repeatedly halving the trapezoid step and combining successive
 * estimates to cancel error, keeping only two rows of the table.
 */
#include "game/core/Integration.h"

#include <array>

namespace game {

float Integration::RombergIntegral(float a, float b, const MathFunctionDelegate& F) {
  constexpr int kRows = 5;
  std::array<float, kRows> r0{};
  std::array<float, kRows> r1{};
  float h = b - a;
  r0[0] = h * (F(a) + F(b)) * 0.5f;
  for (int r = 1; r < kRows; ++r) {
    const int m = 1 << (r - 1);
    float sum = 0.0f;
    // Only the new midpoints are evaluated; earlier samples are already contained in r0[0].
    for (int j = 1; j <= m; ++j) sum += F(a + h * (static_cast<float>(j) - 0.5f));
    r1[0] = (r0[0] + h * sum) * 0.5f;
    float pow4 = 1.0f;
    for (int k = 1; k <= r; ++k) {
      pow4 *= 4.0f;
      // For F(x) = x * x over [0, 1], row 0 is 0.5 and row 1 starts at 0.375, so k = 1 gives (4 *
      // 0.375 - 0.5) / 3 = 0.3333.
      r1[static_cast<size_t>(k)] = (pow4 * r1[static_cast<size_t>(k - 1)] - r0[static_cast<size_t>(k - 1)]) / (pow4 - 1.0f);
    }
    for (int k = 0; k <= r; ++k) r0[static_cast<size_t>(k)] = r1[static_cast<size_t>(k)];
    h *= 0.5f;
  }
  return r0[kRows - 1];
}

}  // namespace game

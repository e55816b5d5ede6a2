/*
 * Holds the two functions that need Mathf, including Color's byte packing.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

float Vector3::angle(const Vector3& a, const Vector3& b) {
  float den = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (den < 1e-15f) return 0.0f;
  // Rounding can take the cosine slightly outside -1..1, where acos gives NaN.
  return std::acos(Mathf::clamp(dot(a, b) / den, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

uint32_t Color::toRGBA8() const {
  // Adding 0.5 rounds to nearest: 0.5 becomes 128.
  auto ch = [](float v) { return static_cast<uint32_t>(Mathf::clamp01(v) * 255.0f + 0.5f); };
  return ch(r) | (ch(g) << 8) | (ch(b) << 16) | (ch(a) << 24);
}

}  // namespace engine

/*
 * Carries colours as four floats and combines them channel by channel, alpha included. The
 * operators don't clamp, so sums and scaled colours may leave 0..1; toRGBA8 clamps when it packs
 * them into bytes.
 */
#pragma once
#include <cstdint>

namespace engine {

// Linear RGBA, each channel nominally 0..1.
struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  // Maps 0..255 onto 0..1, so 255 gives exactly 1 and 128 gives about 0.502. Leaving out the alpha
  // makes the colour opaque.
  static constexpr Color fromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static Color lerp(const Color& a, const Color& b, float t) {
    // Clamping t keeps the result between the two colours: t = 1.5 gives b, not a colour beyond
    // it.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // Packed as 0xAABBGGRR (byte order R, G, B, A in memory on little-endian machines).
  uint32_t toRGBA8() const;
};

}  // namespace engine

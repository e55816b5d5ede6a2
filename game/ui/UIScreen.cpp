/*
 * Converts screen sizes, points and the safe area from device pixels to UI units by dividing by
 * one factor. Scale reads the pixel width afresh on each call, so results follow a change of
 * resolution at once. DisplayNormalizer works in device pixels instead and changes the resolution
 * itself.
 */
#include "game/ui/UIScreen.h"

#include <algorithm>
#include <cmath>

#include "game/ui/UIPlatform.h"

namespace game {

int roundHalfEven(float v) {
  float r = std::round(v);
  // std::round takes halves away from zero, so ties are redone on half the value: 2.5 gives 2 *
  // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
  if (std::fabs(v - std::trunc(v)) == 0.5f) r = 2.0f * std::round(v / 2.0f);
  return static_cast<int>(r);
}

float UIScreen::Scale() {
  const int w = UIPlatform::pixelWidth();
  // At 720 pixels the factor is 0.667, so a height of 1280 becomes 1920 units. An unknown width of
  // 0 falls through to 1, which keeps the callers' divisions valid.
  if (w > 0 && static_cast<float>(w) < ReferenceWidth) return static_cast<float>(w) / ReferenceWidth;
  return 1.0f;
}

int UIScreen::width() { return roundHalfEven(static_cast<float>(UIPlatform::pixelWidth()) / Scale()); }
int UIScreen::height() { return roundHalfEven(static_cast<float>(UIPlatform::pixelHeight()) / Scale()); }

engine::Vector2 UIScreen::ToUI(engine::Vector2 p) {
  const float s = Scale();
  return {p.x / s, p.y / s};
}

engine::Rect UIScreen::safeArea() {
  const engine::Rect r = UIPlatform::safeArea();
  const float s = Scale();
  return {r.x / s, r.y / s, r.width / s, r.height / s};
}

engine::Rect SafeAreaLayout::area() {
  const engine::Rect sa = UIScreen::safeArea();
  const float W = static_cast<float>(UIScreen::width());
  const float H = static_cast<float>(UIScreen::height());
  if (sa.width <= 0.0f || sa.height <= 0.0f) return {0.0f, 0.0f, W, H};
  const float xMin = std::max(sa.x, 0.0f), yMin = std::max(sa.y, 0.0f);
  const float xMax = std::min(sa.x + sa.width, W), yMax = std::min(sa.y + sa.height, H);
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

engine::Vector3 SafeAreaLayout::Origin() {
  const engine::Rect a = area();
  // UI y is 0 at the top and negative below: a safe area from 0 to 1800 on a 1920 high screen
  // gives -120.
  return {a.x, a.y + a.height - static_cast<float>(UIScreen::height()), 0.0f};
}
float SafeAreaLayout::Width() { return area().width; }
float SafeAreaLayout::Height() { return area().height; }

void DisplayNormalizer::Apply() {
  const int w = UIPlatform::pixelWidth(), h = UIPlatform::pixelHeight();
  const int shortSide = std::min(w, h), longSide = std::max(w, h);
  // A 1440 x 3120 screen becomes 1080 x 2340.
  if (shortSide <= ReferenceWidth) return;
  // The first argument is always the reference width: the game runs in portrait.
  const int newHeight =
      roundHalfEven(static_cast<float>(longSide) * static_cast<float>(ReferenceWidth) / static_cast<float>(shortSide));
  UIPlatform::setResolution(ReferenceWidth, newHeight, true);
}

}  // namespace game

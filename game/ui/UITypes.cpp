/*
 * Builds the value types for edge sizes and texture rectangles. Edge sizes are multiplied by
 * UI::scaleFactor once, on construction, and pixel frames measured from the top of the texture
 * become UVs measured from the bottom. A UIUVRect also keeps its original pixel corner and width,
 * which clipping works from.
 */
#include "game/ui/UITypes.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "game/ui/UI.h"
#include "game/ui/UIScreen.h"

namespace game {

// Passes the raw value on, since the other constructor scales it: with a factor of 2, 5 becomes 10
// on each side.
UIEdgeOffsets::UIEdgeOffsets(int all) : UIEdgeOffsets(all, all, all, all) {}
UIEdgeOffsets::UIEdgeOffsets(int t, int l, int b, int r)
    : top(t * UI::scaleFactor), left(l * UI::scaleFactor), bottom(b * UI::scaleFactor), right(r * UI::scaleFactor) {}

engine::Rect UIEdgeOffsets::addToRect(const engine::Rect& f) const {
  const float W = static_cast<float>(UIScreen::width()), H = static_cast<float>(UIScreen::height());
  return {std::clamp(f.x - static_cast<float>(left), 0.0f, W), std::clamp(f.y - static_cast<float>(top), 0.0f, H),
          f.width + static_cast<float>(left + right), f.height + static_cast<float>(top + bottom)};
}

UIEdgeInsets::UIEdgeInsets(int all) : UIEdgeInsets(all, all, all, all) {}
UIEdgeInsets::UIEdgeInsets(int t, int l, int b, int r)
    : top(t * UI::scaleFactor), left(l * UI::scaleFactor), bottom(b * UI::scaleFactor), right(r * UI::scaleFactor) {}

UIUVRect::UIUVRect(int x, int y, int w, int h, engine::Vector2 ts) {
  frame = {x, y, w, h};
  _originalCoordinates = {static_cast<float>(x), static_cast<float>(y)};
  _originalWidth = w;
  if (ts.x <= 0.0f || ts.y <= 0.0f) return;  // no texture: nothing to sample, no NaN
  // The sum in 64 bits: a frame near the int range (a damaged table) must not overflow.
  const float bottom = static_cast<float>(static_cast<int64_t>(y) + h);
  const float invW = 1.0f / ts.x, invH = 1.0f / ts.y;
  // For x 64, y 32, w 32, h 16 in a 256 by 128 texture, bottom is 48, the corner 0.25, 0.625 and
  // both dimensions 0.125.
  lowerLeftUV = {static_cast<float>(x) * invW, 1.0f - bottom * invH};
  uvDimensions = {static_cast<float>(w) * invW, static_cast<float>(h) * invH};
}

UIUVRect UIUVRect::rectClippedToBounds(float width, float height, UIClippingPlane plane, engine::Vector2 ts) const {
  UIUVRect r = *this;
  r.clippingPlane = plane;
  if (plane == UIClippingPlane::None || ts.x <= 0.0f || ts.y <= 0.0f) return r;
  const float ox = _originalCoordinates.x, oy = _originalCoordinates.y, ow = static_cast<float>(_originalWidth);
  r.uvDimensions = {width / ts.x, height / ts.y};
  switch (plane) {
    case UIClippingPlane::Top:
      // Cutting rows off the top leaves the lower left corner in place; the smaller height is
      // enough.
      break;
    case UIClippingPlane::Bottom:
    case UIClippingPlane::Right:
      // The rows kept start at the original top: 16 rows from y 32 cut to 10 end at 42, not 48.
      r.lowerLeftUV = {ox / ts.x, 1.0f - (oy + height) / ts.y};
      break;
    case UIClippingPlane::Left:
      // The right-hand columns are kept: 32 columns from x 64 cut to 20 start at 76.
      r.lowerLeftUV = {(ox + ow - width) / ts.x, 1.0f - (oy + height) / ts.y};
      break;
    case UIClippingPlane::None:
      break;
  }
  return r;
}

size_t UIUVRect::hash() const {
  std::hash<float> h;
  // Covers the UVs only, so rectangles that differ just in clippingPlane share a hash.
  return h(lowerLeftUV.x) ^ (h(lowerLeftUV.y) << 2) ^ h(uvDimensions.x) ^ (h(uvDimensions.y) << 2);
}

std::string UIUVRect::toString() const {
  char buf[160];
  std::snprintf(buf, sizeof buf, "x: %g, y: %g, w: %g, h: %g", lowerLeftUV.x, lowerLeftUV.y, uvDimensions.x,
                uvDimensions.y);
  return buf;
}

}  // namespace game

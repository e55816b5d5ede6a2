#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class UIObject;

enum class UIxAnchor { Left = 0, Right = 1, Center = 2 };
enum class UIyAnchor { Top = 0, Bottom = 1, Center = 2 };
enum class UIPrecision { Percentage = 0, Pixel = 1 };
enum class UIClippingPlane { None = 0, Top = 1, Left = 2, Bottom = 3, Right = 4 };
enum class UISpriteWindowOrder { CCW = 0, CW = 1 };

// Where an element is placed against its parent (or the safe area when it has none).
struct UIAnchorInfo {
  UIObject* ParentUIObject = nullptr;
  game::UIxAnchor ParentUIxAnchor = game::UIxAnchor::Left;
  game::UIyAnchor ParentUIyAnchor = game::UIyAnchor::Top;
  game::UIxAnchor UIxAnchor = game::UIxAnchor::Left;
  game::UIyAnchor UIyAnchor = game::UIyAnchor::Top;
  game::UIxAnchor OriginUIxAnchor = game::UIxAnchor::Left;
  game::UIyAnchor OriginUIyAnchor = game::UIyAnchor::Top;
  game::UIPrecision UIPrecision = game::UIPrecision::Pixel;
  float OffsetX = 0.0f;
  float OffsetY = 0.0f;

  static UIAnchorInfo DefaultAnchorInfo() { return {}; }
};

// Touch-area growth in UI units; the constructors take points (doubled by the scale factor).
struct UIEdgeOffsets {
  int top = 0, left = 0, bottom = 0, right = 0;
  UIEdgeOffsets() = default;
  explicit UIEdgeOffsets(int all);
  UIEdgeOffsets(int top, int left, int bottom, int right);
  // x/y clamped to the UI screen, sizes grown by the offsets.
  engine::Rect addToRect(const engine::Rect& frame) const;
};

// Inner margins of containers in UI units; the constructors take points.
struct UIEdgeInsets {
  int top = 0, left = 0, bottom = 0, right = 0;
  UIEdgeInsets() = default;
  explicit UIEdgeInsets(int all);
  UIEdgeInsets(int top, int left, int bottom, int right);
};

struct UIBoundary {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  static UIBoundary boundaryFromPoint(engine::Vector2 point, float maxDistance) {
    return {point.x - maxDistance, point.x + maxDistance, point.y - maxDistance, point.y + maxDistance};
  }
};

struct UIIntRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const UIIntRect&) const = default;
};

// One image's place in an atlas: texture coordinates (v upward) and its pixel frame.
struct UIUVRect {
  engine::Vector2 lowerLeftUV;
  engine::Vector2 uvDimensions;
  UIClippingPlane clippingPlane = UIClippingPlane::None;
  UIIntRect frame;
  engine::Vector2 _originalCoordinates;
  int _originalWidth = 0;

  UIUVRect() = default;
  // A texture size with a zero side gives the zero rectangle (nothing to sample).
  UIUVRect(int x, int y, int width, int height, engine::Vector2 textureSize);
  static UIUVRect zero() { return {}; }

  UIUVRect rectClippedToBounds(float width, float height, UIClippingPlane plane, engine::Vector2 textureSize) const;
  float getWidth(engine::Vector2 textureSize) const { return textureSize.x * uvDimensions.x; }
  float getHeight(engine::Vector2 textureSize) const { return textureSize.y * uvDimensions.y; }
  void doubleForHD() {
    lowerLeftUV *= 2.0f;
    uvDimensions *= 2.0f;
  }
  bool operator==(const UIUVRect& o) const {
    constexpr float eps = 9.9999994e-11f;
    return (lowerLeftUV - o.lowerLeftUV).sqrMagnitude() < eps && (uvDimensions - o.uvDimensions).sqrMagnitude() < eps;
  }
  bool operator!=(const UIUVRect& o) const { return !(*this == o); }
  size_t hash() const;
  std::string toString() const;
};

struct UITextureInfo {
  UIUVRect uvRect;
  engine::Rect frame;
  engine::Rect spriteSourceSize;
  engine::Vector2 sourceSize;
  bool trimmed = false;
  bool rotated = false;
};

struct UIVertexIndex {
  int one = 0, two = 0, three = 0, four = 0;
};

struct UIVertexIndices {
  UIVertexIndex mv, uv, cv;
  void initializeVertsWithIndex(int i) {
    mv = uv = cv = UIVertexIndex{4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3};
  }
};

enum class UITouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger of one frame. Positions are device pixels, origin bottom-left, y up, until
// the toolkit converts them to UI units.
struct UITouch {
  int fingerId = 0;
  engine::Vector2 position;
  engine::Vector2 rawPosition;
  engine::Vector2 deltaPosition;
  float deltaTime = 0.0f;
  UITouchPhase phase = UITouchPhase::Began;
};

}  // namespace game

/*
 * Turns a sprite's position, scale and size into a cached touch rectangle with y downwards, and
 * tests points against it. Changes to transform, origin or offsets only set touchFrameIsDirty, and
 * the next touchFrame call on an enabled sprite rebuilds the normal and highlighted frames
 * together. A press therefore switches frames through the highlight flag without a rebuild.
 */
#include "game/ui/UITouchableSprite.h"

#include <algorithm>

#include "game/ui/UIScreen.h"
#include "game/ui/UIToolkit.h"

namespace game {

UITouchableSprite::UITouchableSprite(const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
                                     const std::string& name)
    : UISprite(frame, depth, uvFrame, false, name) {
  touchFrameIsDirty = true;
  // Kept so that setDisabled(false) can restore the enabled image.
  _tempUVframe = uvFrame;
}

UITouchableSprite::~UITouchableSprite() { UIToolkit::forgetTouchable(this); }

engine::Rect UITouchableSprite::addOffsetsAndClipToScreen(const engine::Rect& r, const UIEdgeOffsets& o) {
  const float W = static_cast<float>(UIScreen::width()), H = static_cast<float>(UIScreen::height());
  const float xMin = std::clamp(r.x - static_cast<float>(o.left), 0.0f, W);
  const float yMin = std::clamp(r.y - static_cast<float>(o.top), 0.0f, H);
  const float xMax = std::clamp(r.x + r.width + static_cast<float>(o.right), 0.0f, W);
  const float yMax = std::clamp(r.y + r.height + static_cast<float>(o.bottom), 0.0f, H);
  // The size comes from the clamped edges: x 10, width 100 and 30 on both sides span 0 to 140 on a
  // wider screen. A rectangle wholly off screen loses its width or height and cannot be hit.
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

engine::Rect UITouchableSprite::touchFrame() {
  // An empty frame makes hitTest fail for every point, so a disabled sprite gets no new touches.
  if (_disabled) return {};
  if (touchFrameIsDirty) {
    touchFrameIsDirty = false;
    const engine::Vector3 p = position();
    const engine::Vector3 s = scale();
    const float w = _width * s.x, h = _height * s.y;
    engine::Rect base{p.x, -p.y, w, h};
    if (objectOriginInCenter) {
      base.x -= w / 2;
      base.y -= h / 2;
    }
    _normalTouchFrame = addOffsetsAndClipToScreen(base, _normalTouchOffsets);
    _highlightedTouchFrame = addOffsetsAndClipToScreen(base, _highlightedTouchOffsets);
  }
  return _highlighted ? _highlightedTouchFrame : _normalTouchFrame;
}

bool UITouchableSprite::hitTest(engine::Vector2 p) {
  const engine::Rect r = touchFrame();
  // Right and bottom edges are excluded, so frames that only share an edge never both match.
  return r.x <= p.x && p.x < r.x + r.width && r.y <= p.y && p.y < r.y + r.height;
}

void UITouchableSprite::setDisabled(bool value) {
  if (value == _disabled) return;
  _disabled = value;
  // A zero disabledUVframe means there is no disabled image, and the normal one stays.
  setUvFrame(value && disabledUVframe != UIUVRect::zero() ? disabledUVframe : _tempUVframe);
}

void UITouchableSprite::setHidden(bool value) {
  UISprite::setHidden(value);
  if (value) touchFrameIsDirty = true;
}

void UITouchableSprite::setNormalTouchOffsets(const UIEdgeOffsets& o) {
  _normalTouchOffsets = o;
  touchFrameIsDirty = true;
}

void UITouchableSprite::setHighlightedTouchOffsets(const UIEdgeOffsets& o) {
  _highlightedTouchOffsets = o;
  touchFrameIsDirty = true;
}

void UITouchableSprite::updateTransform() {
  UISprite::updateTransform();
  touchFrameIsDirty = true;
}

void UITouchableSprite::centerize() {
  UISprite::centerize();
  touchFrameIsDirty = true;
}

engine::Vector2 UITouchableSprite::inverseTranformPoint(engine::Vector2 p) const {
  // Reads the cached normal frame, so touchFrame has to run first after a move. Points left of or
  // above that frame give negative values.
  return {p.x - _normalTouchFrame.x, p.y - _normalTouchFrame.y};
}

void UITouchableSprite::onTouchBegan(const UITouch&, engine::Vector2) { setHighlighted(true); }
void UITouchableSprite::onTouchMoved(const UITouch&, engine::Vector2) {}
void UITouchableSprite::onTouchEnded(const UITouch&, engine::Vector2, bool) { setHighlighted(false); }

}  // namespace game

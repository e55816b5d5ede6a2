#pragma once
#include "game/ui/ITouchable.h"
#include "game/ui/UISprite.h"

namespace game {

// A sprite that answers touches. Its touch frame grows by the highlighted offsets while it
// is pressed, so a finger that slides a little off still releases inside.
class UITouchableSprite : public UISprite, public ITouchable {
 public:
  int touchCount = 0;
  UIUVRect disabledUVframe;
  UIUVRect hoveredUVframe;
  UIEdgeOffsets _normalTouchOffsets;
  UIEdgeOffsets _highlightedTouchOffsets;
  engine::Rect _highlightedTouchFrame;
  engine::Rect _normalTouchFrame;
  UIUVRect _tempUVframe;
  bool touchFrameIsDirty = true;
  bool _highlighted = false;
  bool _disabled = false;
  bool _allowTouchBeganWhenMovedOver = false;

  UITouchableSprite(const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
                    const std::string& name = "UITouchableSprite");
  ~UITouchableSprite() override;

  bool allowTouchBeganWhenMovedOver() const override { return _allowTouchBeganWhenMovedOver; }
  void setAllowTouchBeganWhenMovedOver(bool on) override { _allowTouchBeganWhenMovedOver = on; }
  engine::Rect touchFrame() override;
  bool hitTest(engine::Vector2 point) override;
  bool highlighted() const override { return _highlighted; }
  void setHighlighted(bool on) override { _highlighted = on; }
  virtual bool disabled() const { return _disabled; }
  virtual void setDisabled(bool value);
  bool hidden() const override { return UISprite::hidden(); }
  void setHidden(bool value) override;
  UIEdgeOffsets normalTouchOffsets() const { return _normalTouchOffsets; }
  void setNormalTouchOffsets(const UIEdgeOffsets& o);
  UIEdgeOffsets highlightedTouchOffsets() const { return _highlightedTouchOffsets; }
  void setHighlightedTouchOffsets(const UIEdgeOffsets& o);
  void updateTransform() override;
  void centerize() override;
  engine::Vector2 inverseTranformPoint(engine::Vector2 point) const;
  void onTouchBegan(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchMoved(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool touchWasInsideTouchFrame) override;
  UIObject* asUIObject() override { return this; }

  // grow(r, o): the rectangle grown by the offsets, both edges clamped to the UI screen.
  static engine::Rect addOffsetsAndClipToScreen(const engine::Rect& r, const UIEdgeOffsets& o);
};

}  // namespace game

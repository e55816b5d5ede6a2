#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/ui/UITypes.h"

namespace game {

class UIObject;

// Anything a toolkit dispatches touches to. touchPos is in UI units from the top-left
// corner of the virtual screen, y downward.
class ITouchable {
 public:
  virtual ~ITouchable() = default;
  virtual bool highlighted() const = 0;
  virtual void setHighlighted(bool on) = 0;
  virtual bool hidden() const = 0;
  virtual void setHidden(bool on) = 0;
  virtual bool allowTouchBeganWhenMovedOver() const = 0;
  virtual void setAllowTouchBeganWhenMovedOver(bool on) = 0;
  virtual engine::Rect touchFrame() = 0;
  virtual bool hitTest(engine::Vector2 point) = 0;
  virtual void onTouchBegan(const UITouch& touch, engine::Vector2 touchPos) = 0;
  virtual void onTouchMoved(const UITouch& touch, engine::Vector2 touchPos) = 0;
  virtual void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool touchWasInsideTouchFrame) = 0;
  virtual UIObject* asUIObject() = 0;
  // Depth order: -1, 0 or 1 comparing this element's z with the other's.
  int CompareTo(ITouchable* other);
};

}  // namespace game

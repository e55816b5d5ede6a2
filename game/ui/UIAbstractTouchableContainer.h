#pragma once
#include <deque>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/ui/ITouchable.h"
#include "game/ui/UIAbstractContainer.h"

namespace game {

class UIToolkit;
class UISprite;

// A draggable list: elastic ends, momentum, spring back, paging, clipping of children that
// leave the visible rectangle, and touches passed on to the buttons inside after a delay.
class UIAbstractTouchableContainer : public UIAbstractContainer, public ITouchable {
 public:
  static constexpr int TOTAL_VELOCITY_SAMPLE_COUNT = 3;
  static constexpr float SCROLL_DECELERATION_MODIFIER = 0.93f;
  static constexpr float CONTENT_TOUCH_DELAY = 0.1f;

  UIToolkit* _manager = nullptr;
  engine::Vector2 _minEdgeInset;
  float TOUCH_MAX_DELTA_FOR_ACTIVATION = 5.0f;
  bool _isDragging = false;
  bool _isDraggingPastExtents = false;
  std::deque<float> _velocities;
  UITouch _firstTouch;
  float _deltaTouch = 0.0f;
  UITouch _lastTouch;
  ITouchable* _activeTouchable = nullptr;
  bool pagingEnabled = false;
  float pageWidth = 0.0f;
  engine::Rect _touchFrame;
  bool _highlighted = false;
  bool _allowTouchBeganWhenMovedOver = false;
  // Counts touches begun on the list, so that a delayed touch acts only for its own press.
  int touchGeneration = 0;

  UIAbstractTouchableContainer(UIToolkit* manager, UILayoutType layoutType, int spacing,
                               const std::string& name = "UIAbstractTouchableContainer");
  ~UIAbstractTouchableContainer() override;

  void setSize(float width, float height);
  void calculateMinMaxInsets();
  float width() const override { return _touchFrame.width; }
  float height() const override { return _touchFrame.height; }
  void transformChanged() override;
  void layoutChildren() override;
  void endUpdates() override;
  void addChild(std::initializer_list<UIObject*> children) override;
  using UIAbstractContainer::addChild;
  void Clear();
  void scrollTo(int inset, bool animated);
  void scrollToPage(int page);
  void scrollToNearestPage();
  virtual void clipToBounds();
  virtual void clipChild(UISprite* child) = 0;
  void recurseAndClipChildren(UIObject* child);
  ITouchable* getButtonForScreenPosition(engine::Vector2 point);
  ITouchable* testTouchable(UIObject* object, engine::Vector2 point);

  bool highlighted() const override { return _highlighted; }
  void setHighlighted(bool on) override { _highlighted = on; }
  bool hidden() const override { return UIAbstractContainer::hidden(); }
  void setHidden(bool value) override { UIAbstractContainer::setHidden(value); }
  bool allowTouchBeganWhenMovedOver() const override { return _allowTouchBeganWhenMovedOver; }
  void setAllowTouchBeganWhenMovedOver(bool on) override { _allowTouchBeganWhenMovedOver = on; }
  engine::Rect touchFrame() override { return _touchFrame; }
  bool hitTest(engine::Vector2 point) override;
  void onTouchBegan(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool inside) override;
  UIObject* asUIObject() override { return this; }

  // Drops a touchable that goes away from every list's delayed touch.
  static void forgetTouchable(ITouchable* t);

 protected:
  engine::Routine checkDelayedContentTouch();
  engine::Routine decelerate();
  engine::Routine springBackToBounds(float elasticity);
  engine::Routine scrollToInset(int target);
  bool isVertical() const { return _layoutType == UILayoutType::Vertical; }
  void startOnManager(engine::Routine r);
  // One move of the finger along the list's axis: d is the scaled movement (UI units, up or
  // right positive), with the elastic resistance past either end.
  void dragBy(const UITouch& touch, engine::Vector2 pos, float d);
  void dropActiveTouchable(const UITouch& touch, engine::Vector2 pos, bool endIt);
};

// The vertical list of the store pages and the high scores.
class UIScrollableVerticalLayout : public UIAbstractTouchableContainer {
 public:
  bool m_disableTouch = false;
  engine::Event<UIScrollableVerticalLayout*, float> onScrollChange;
  engine::Event<UIScrollableVerticalLayout*> onScrollStartedMoveEvent;
  std::function<void(UIScrollableVerticalLayout*)> onTouchEndedAction;

  explicit UIScrollableVerticalLayout(int spacing);
  UIScrollableVerticalLayout(UIToolkit* manager, int spacing);

  void refreshClip() { UIAbstractTouchableContainer::clipToBounds(); }
  void clipToBounds() override;
  void layoutChildren() override;
  void clipChild(UISprite* child) override;
  void onTouchMoved(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool inside) override;
};

// A horizontal list: the same mechanics along x.
class UIScrollableHorizontalLayout : public UIAbstractTouchableContainer {
 public:
  explicit UIScrollableHorizontalLayout(int spacing);
  UIScrollableHorizontalLayout(UIToolkit* manager, int spacing);
  void clipChild(UISprite* child) override;
  void onTouchMoved(const UITouch& touch, engine::Vector2 touchPos) override;
};

// A vertical list that crops children only on the sides it is told to, and hides those
// wholly outside only when cropping is on.
class UIScrollableVerticalLayoutNoClip : public UIAbstractTouchableContainer {
 public:
  bool m_clipTop = false;
  bool m_clipBot = false;
  UIScrollableVerticalLayoutNoClip(int spacing, bool clipTop, bool clipBottom);
  UIScrollableVerticalLayoutNoClip(UIToolkit* manager, int spacing, bool clipTop, bool clipBottom);
  void clipChild(UISprite* child) override;
  void onTouchMoved(const UITouch& touch, engine::Vector2 touchPos) override;
};

}  // namespace game

/*
 * Turns a container into a touch-scrolled list that clips its children to a frame. A press starts
 * a delayed check that may hand the touch to a child; movement goes through dragBy, which changes
 * _scrollPosition and lays out again; release ends the child's press or starts a glide that may
 * spring back. A layout places the children by the scroll position and then clips them, so sprites
 * are shown, cropped or hidden. The position is 0 at the start and falls to _minEdgeInset at the
 * end. The animations are routines run by the toolkit.
 */
#include "game/ui/UIAbstractTouchableContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/ui/UI.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISprite.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
// Filled by the constructor and emptied by the destructor, so forgetTouchable can reach each list
// that may still point to a vanishing touchable.
std::vector<UIAbstractTouchableContainer*>& liveContainers() {
  static std::vector<UIAbstractTouchableContainer*> v;
  return v;
}

UIObject* uiObjectOf(engine::SceneObject* o) {
  auto* e = o ? o->getComponent<UIElement>() : nullptr;
  return e ? e->uiObject : nullptr;
}

// Every touchable at or below a scene object leaves its toolkit's own list: touches reach it
// through the list only, once.
void takeOutOfToolkits(engine::SceneObject* o) {
  if (!o) return;
  if (auto* t = dynamic_cast<ITouchable*>(uiObjectOf(o)))
    if (auto* s = dynamic_cast<UISprite*>(t); s && s->manager) s->manager->removeFromTouchables(t);
  // Goes on below objects without a UI object too, so a touchable under a plain node is still
  // found.
  for (size_t i = 0; i < o->childCount(); ++i) takeOutOfToolkits(o->child(i));
}

// Shows the part of a child inside the list: visible size in UI units, cut on one side.
void cropChild(UISprite* child, float visibleWidth, float visibleHeight, UIClippingPlane plane) {
  // The visible size arrives scaled, while the clipping calls take unscaled units: 60 visible at
  // scale 2 becomes 30. A scale of 0 counts as 1 to avoid dividing by zero.
  const engine::Vector3 sc = child->scale();
  const float sx = sc.x != 0.0f ? sc.x : 1.0f, sy = sc.y != 0.0f ? sc.y : 1.0f;
  child->beginUpdates();
  child->setUvFrameClipped(
      child->_uvFrame.rectClippedToBounds(visibleWidth / sx, visibleHeight / sy, plane, child->manager->textureSize));
  child->setClippedSize(visibleWidth / sx, visibleHeight / sy, plane);
  child->endUpdates();
}
}  // namespace

UIAbstractTouchableContainer::UIAbstractTouchableContainer(UIToolkit* manager, UILayoutType t, int spacing,
                                                           const std::string& name)
    : UIAbstractContainer(t, name) {
  _manager = manager ? manager : UI::firstToolkit;
  // With a scale factor of 2, a spacing of 5 is stored as 10, and the finger may travel 10 before
  // a press turns into a drag.
  _spacing = spacing * UI::scaleFactor;
  TOUCH_MAX_DELTA_FOR_ACTIVATION = 5.0f * static_cast<float>(UI::scaleFactor);
  liveContainers().push_back(this);
  if (_manager) _manager->addToTouchables(this);
}

UIAbstractTouchableContainer::~UIAbstractTouchableContainer() {
  std::erase(liveContainers(), this);
  UIToolkit::forgetTouchable(this);
}

void UIAbstractTouchableContainer::forgetTouchable(ITouchable* t) {
  for (auto* c : liveContainers())
    if (c->_activeTouchable == t) c->_activeTouchable = nullptr;
}

void UIAbstractTouchableContainer::startOnManager(engine::Routine r) {
  // Without a toolkit the routine is dropped, so there are no animated scrolls, glides or delayed
  // presses.
  if (_manager) _manager->startRoutine(std::move(r));
}

void UIAbstractTouchableContainer::setSize(float w, float h) {
  const engine::Vector3 p = position();
  // The frame's y grows downwards while positions fall: position (40, -100) with size 300 by 200
  // gives the frame (40, 100, 300, 200).
  _touchFrame = {p.x, -p.y, w, h};
  calculateMinMaxInsets();
}

void UIAbstractTouchableContainer::calculateMinMaxInsets() {
  // The scroll position at which the end of the content meets the end of the frame: a height of
  // 200 with content of 500 gives -300.
  _minEdgeInset = {_touchFrame.width - _contentWidth, _touchFrame.height - _contentHeight};
  clipToBounds();
}

void UIAbstractTouchableContainer::transformChanged() {
  // Passes the current size back in just to take the frame's origin from the new position, since
  // clipping compares children with that frame.
  setSize(_touchFrame.width, _touchFrame.height);
  layoutChildren();
}

void UIAbstractTouchableContainer::layoutChildren() {
  // Children added between beginUpdates and endUpdates are not placed yet: clipping them at
  // their creation spot would hide them (for good, in a list that only hides).
  if (_suspendUpdates) return;
  UIAbstractContainer::layoutChildren();
  clipToBounds();
}

void UIAbstractTouchableContainer::endUpdates() {
  _suspendUpdates = false;
  // Layout comes before the insets because they are computed from the content size it measures.
  layoutChildren();
  calculateMinMaxInsets();
}

void UIAbstractTouchableContainer::addChild(std::initializer_list<UIObject*> children) {
  UIAbstractContainer::addChild(children);
  if (!_suspendUpdates) calculateMinMaxInsets();
  for (UIObject* c : children)
    if (c) takeOutOfToolkits(c->client());
}

void UIAbstractTouchableContainer::Clear() {
  // Forgets the pointers only; the objects are neither hidden nor removed from the toolkit.
  _children.clear();
  layoutChildren();
}

void UIAbstractTouchableContainer::scrollTo(int inset, bool animated) {
  if (animated) {
    startOnManager(scrollToInset(inset));
  } else {
    _scrollPosition = static_cast<float>(inset);
    layoutChildren();
  }
}

void UIAbstractTouchableContainer::scrollToPage(int page) {
  // Page 2 with a page width of 300 and a spacing of 10 lies at -620.
  startOnManager(scrollToInset(static_cast<int>(-static_cast<float>(page) * pageWidth - static_cast<float>(page * _spacing))));
}

void UIAbstractTouchableContainer::scrollToNearestPage() {
  const float step = pageWidth + static_cast<float>(_spacing);
  if (step <= 0.0f) return;  // no pages set
  // At position -450 with a step of 310 the quotient is about 1.45, which rounds to page 1.
  scrollToPage(roundHalfEven(std::fabs(_scrollPosition) / step));
}

void UIAbstractTouchableContainer::clipToBounds() {
  // Walks a copy, so a change to _children made during clipping cannot invalidate the loop.
  const std::vector<UIObject*> kids = _children;
  for (UIObject* c : kids) {
    if (auto* s = dynamic_cast<UISprite*>(c))
      clipChild(s);
    else
      recurseAndClipChildren(c);
  }
}

// Clips the sprites directly below a child and the letters of texts. Deeper levels are reached
// through clipChild, which calls back here; an object below that is neither sprite nor text ends
// the descent.
void UIAbstractTouchableContainer::recurseAndClipChildren(UIObject* child) {
  engine::SceneObject* o = child ? child->client() : nullptr;
  if (!o) return;
  for (size_t i = 0; i < o->childCount(); ++i) {
    UIObject* u = uiObjectOf(o->child(i));
    if (auto* s = dynamic_cast<UISprite*>(u)) {
      clipChild(s);
    } else if (auto* t = dynamic_cast<UITextInstance*>(u)) {
      for (UISprite* letter : t->textSprites) clipChild(letter);
    }
  }
  if (auto* t = dynamic_cast<UITextInstance*>(child))
    for (UISprite* letter : t->textSprites) clipChild(letter);
}

bool UIAbstractTouchableContainer::hitTest(engine::Vector2 p) {
  const engine::Rect& r = _touchFrame;
  // The far edges are excluded: a frame from x 40 with width 300 takes 40 but not 340, so lists
  // side by side never share a point.
  return r.x <= p.x && p.x < r.x + r.width && r.y <= p.y && p.y < r.y + r.height;
}

ITouchable* UIAbstractTouchableContainer::getButtonForScreenPosition(engine::Vector2 p) {
  // Walks backwards, so of two overlapping children the one added last wins.
  for (auto it = _children.rbegin(); it != _children.rend(); ++it)
    if (ITouchable* t = testTouchable(*it, p)) return t;
  return nullptr;
}

ITouchable* UIAbstractTouchableContainer::testTouchable(UIObject* object, engine::Vector2 p) {
  if (!object || !object->client()) return nullptr;
  engine::SceneObject* o = object->client();
  // Objects below are asked before the object itself, so a button inside a touchable row gets the
  // press.
  for (size_t i = 0; i < o->childCount(); ++i)
    if (ITouchable* t = testTouchable(uiObjectOf(o->child(i)), p)) return t;
  // Hidden buttons (an owned item's buy button, say) are not pressed through the list.
  if (auto* t = dynamic_cast<ITouchable*>(object); t && !t->hidden() && t->hitTest(p)) return t;
  return nullptr;
}

void UIAbstractTouchableContainer::dropActiveTouchable(const UITouch& touch, engine::Vector2 pos, bool endIt) {
  ITouchable* a = _activeTouchable;
  // Cleared before the callbacks, so a nested call from one of them finds nothing left to drop.
  _activeTouchable = nullptr;
  if (!a) return;
  if (endIt) a->onTouchEnded(touch, pos, true);
  a->setHighlighted(false);
}

void UIAbstractTouchableContainer::onTouchBegan(const UITouch& touch, engine::Vector2 pos) {
  _firstTouch = touch;
  _lastTouch = touch;
  dropActiveTouchable(touch, pos, false);
  _deltaTouch = 0.0f;
  _isDragging = true;
  _velocities.clear();
  // Raised before the routine starts, because the routine stores the value and gives up if a later
  // press has changed it.
  ++touchGeneration;
  startOnManager(checkDelayedContentTouch());
}

void UIAbstractTouchableContainer::onTouchEnded(const UITouch& touch, engine::Vector2 pos, bool) {
  _isDragging = false;
  if (_activeTouchable)
    dropActiveTouchable(touch, pos, true);
  else
    startOnManager(decelerate());
}

engine::Routine UIAbstractTouchableContainer::checkDelayedContentTouch() {
  auto alive = handle();
  const int generation = touchGeneration;
  co_await engine::WaitForSeconds{CONTENT_TOUCH_DELAY};
  // The alive check must come first: touchGeneration is a member and may be gone after the wait.
  if (!*alive || generation != touchGeneration) co_return;  // a later press owns the list now
  if (_isDragging && std::fabs(_deltaTouch) < TOUCH_MAX_DELTA_FOR_ACTIVATION) {
    // Touch positions count y from the bottom, hit tests from the top: on a height of 640, y 600
    // becomes 40.
    const engine::Vector2 p{_lastTouch.position.x, static_cast<float>(UIScreen::height()) - _lastTouch.position.y};
    if (ITouchable* t = getButtonForScreenPosition(p)) {
      _activeTouchable = t;
      t->onTouchBegan(_lastTouch, p);
    }
  }
}

engine::Routine UIAbstractTouchableContainer::decelerate() {
  auto alive = handle();
  if (_isDraggingPastExtents) {
    co_await springBackToBounds(2.0f);
    co_return;
  }
  if (_velocities.empty()) co_return;
  // Uses the mean of the recent samples, so one jerky frame does not decide the glide: 600, 400
  // and 500 give 500.
  float v = 0.0f;
  for (float s : _velocities) v += s;
  v /= static_cast<float>(_velocities.size());
  float modifier = 0.7f;
  const bool vertical = isVertical();
  while (true) {
    if (!*alive || _isDragging) break;
    const float dt = engine::Time::deltaTime();
    // The samples hold finger speed, so a vertical list flips the sign here just as dragBy does.
    const float s = vertical ? -v * dt : v * dt;
    // Below this speed a paged list stops gliding and snaps to a page; a faster one glides until
    // it has slowed down this far.
    if (pagingEnabled && std::fabs(v) < 2500.0f) {
      if (!_isDraggingPastExtents) scrollToNearestPage();
      break;
    }
    if (std::fabs(v) < 25.0f) break;
    const float n = _scrollPosition + s;
    const float endInset = vertical ? _minEdgeInset.y : _minEdgeInset.x;
    if (n < 0.0f && n > endInset) {
      _scrollPosition = n;
      layoutChildren();
      co_await engine::NextFrame{};
      v *= SCROLL_DECELERATION_MODIFIER;
    } else {
      // Past an end the glide overshoots while braking harder each frame: a speed of 500 falls to
      // 350, then to 210. Once the modifier is used up, the loop ends and the spring takes over.
      _scrollPosition = n;
      _isDraggingPastExtents = true;
      layoutChildren();
      v *= modifier;
      modifier -= 0.1f;
      if (modifier > 0.0f) {
        co_await engine::NextFrame{};
        continue;
      }
      break;
    }
  }
  if (*alive && _isDraggingPastExtents) co_await springBackToBounds(0.9f);
}

engine::Routine UIAbstractTouchableContainer::springBackToBounds(float elasticity) {
  auto alive = handle();
  const bool vertical = isVertical();
  const float target = _scrollPosition >= 0.0f ? 0.0f : (vertical ? _minEdgeInset.y : _minEdgeInset.x);
  const float size = vertical ? _touchFrame.height : _touchFrame.width;
  while (*alive && !_isDragging) {
    float d = _scrollPosition - target;
    if (size > 0.0f) d = std::clamp(d, -size, size);
    const float ratio = size > 0.0f ? d / size : 0.0f;
    // Near the target a frame covers about a tenth of the distance: with d 20, size 200 and
    // elasticity 0.9 the step is about 1.98.
    const float step = d * std::fabs(std::pow(elasticity, ratio * ratio) - 0.9f);
    _scrollPosition -= step;
    layoutChildren();
    // Ever smaller steps would creep towards the target without landing on it, so the position is
    // set exactly.
    if (std::fabs(step) < 0.2f) {
      _scrollPosition = target;
      break;
    }
    co_await engine::NextFrame{};
  }
  if (!*alive) co_return;
  layoutChildren();
  // Cleared after a return interrupted by a new press as well; dragBy sets it afresh on the next
  // move.
  _isDraggingPastExtents = false;
}

engine::Routine UIAbstractTouchableContainer::scrollToInset(int target) {
  auto alive = handle();
  const float start = _scrollPosition;
  const float startTime = engine::Time::time();
  bool running = true;
  // A new press sets _isDragging and so stops the scroll where it is.
  while (running && *alive && !_isDragging) {
    const float t = std::clamp((engine::Time::time() - startTime) / 0.4f, 0.0f, 1.0f);
    // Fast at first and slow at the end: halfway through the 0.4 seconds f is 0.9375, so a scroll
    // from 0 to -310 stands at -290 after truncation.
    const float u = t - 1.0f;
    const float f = 1.0f - u * u * u * u;
    _scrollPosition = std::trunc(start + (static_cast<float>(target) - start) * f);
    layoutChildren();
    if (t >= 1.0f) running = false;
    co_await engine::NextFrame{};
  }
  if (*alive) layoutChildren();
}

// ---------------------------------------------------------------------------------------

UIScrollableVerticalLayout::UIScrollableVerticalLayout(int spacing) : UIScrollableVerticalLayout(nullptr, spacing) {}

UIScrollableVerticalLayout::UIScrollableVerticalLayout(UIToolkit* manager, int spacing)
    : UIAbstractTouchableContainer(manager, UILayoutType::Vertical, spacing, "UIScrollableVerticalLayout") {}

void UIScrollableVerticalLayout::clipToBounds() {
  // Clipping shows sprites that lie inside the frame, so running it on a hidden list would bring
  // them back.
  if (_hidden) return;
  UIAbstractTouchableContainer::clipToBounds();
}

void UIScrollableVerticalLayout::layoutChildren() {
  UIAbstractTouchableContainer::layoutChildren();
  // Raised even while updates are suspended. Listeners get the distance scrolled as a positive
  // number, 120 for a position of -120.
  onScrollChange.raise(this, -_scrollPosition);
}

void UIScrollableVerticalLayout::clipChild(UISprite* child) {
  if (!child || !child->manager) return;
  // A sprite hidden with this flag set is left hidden. Those the list hides itself have the flag
  // cleared below, so they can come back.
  if (child->hidden() && child->hiddenOutsideOfLayoutContainer()) return;
  // Converts the frame to falling y positions: y 100 and height 200 give top -100 and bottom -300.
  const float top = -_touchFrame.y;
  const float bottom = -(_touchFrame.y + _touchFrame.height);
  const float ct = child->position().y;
  const float h = child->height();
  const float cb = ct - h;
  // The edges are excluded, so a child flush with one goes to the cropping branch, where its
  // visible part comes out as the full height.
  const bool topIn = bottom < ct && ct < top;
  const bool botIn = bottom < cb && cb < top;
  if (topIn && botIn) {
    if (child->clipped()) child->setClipped(false);
    child->manager->showSprite(child);
  } else if (topIn || botIn) {
    child->manager->showSprite(child);
    // With the bottom at -300, a child of height 50 whose top is at -280 shows 20. With the top at
    // -100, one whose top is at -80 shows 50 - 20 = 30.
    if (topIn)
      cropChild(child, child->width(), ct - bottom, UIClippingPlane::Bottom);
    else
      cropChild(child, child->width(), h - (ct - top), UIClippingPlane::Top);
  } else {
    child->manager->hideSprite(child);
    child->setHiddenOutsideOfLayoutContainer(false);
  }
  recurseAndClipChildren(child);
}

void UIAbstractTouchableContainer::dragBy(const UITouch& touch, engine::Vector2 pos, float d) {
  // The sum is signed, so moving back cancels earlier movement. Once it passes the limit, the
  // pressed child is released and the touch only scrolls.
  _deltaTouch += d;
  _lastTouch = touch;
  if (_activeTouchable && std::fabs(_deltaTouch) > TOUCH_MAX_DELTA_FOR_ACTIVATION) dropActiveTouchable(touch, pos, true);
  const bool vertical = isVertical();
  // Vertical lists scroll against the finger's upward movement, horizontal ones with it.
  const float step = vertical ? -d : d;
  const float size = vertical ? _touchFrame.height : _touchFrame.width;
  const float content = vertical ? _contentHeight : _contentWidth;
  const float endInset = vertical ? _minEdgeInset.y : _minEdgeInset.x;
  float c = _scrollPosition + step;
  // Beyond the start the step is damped by how far out the new position would be: with size 200
  // and c at 100 the factor is 0.04 to the power 0.5, a fifth.
  if (c > 0.0f) {
    _isDraggingPastExtents = true;
    c = _scrollPosition + (size > 0.0f ? std::pow(0.04f, c / size) : 1.0f) * step;
  } else {
    // Past the end, c + content - size is the overshoot: content 500, size 200 and c at -400 give
    // 100 and again a factor of a fifth.
    _isDraggingPastExtents = c < endInset;
    if (_isDraggingPastExtents)
      c = _scrollPosition + (size > 0.0f ? std::pow(0.04f, std::fabs(c + content - size) / size) : 1.0f) * step;
  }
  _scrollPosition = c;
  layoutChildren();
  const float dt = engine::Time::deltaTime();
  // A frame without elapsed time would divide by zero. The oldest sample leaves a full queue, so a
  // release uses recent speeds only.
  if (dt > 0.0f) {
    if (static_cast<int>(_velocities.size()) >= TOTAL_VELOCITY_SAMPLE_COUNT) _velocities.pop_front();
    _velocities.push_back(d / dt);
  }
}

void UIScrollableVerticalLayout::onTouchMoved(const UITouch& touch, engine::Vector2 pos) {
  if (m_disableTouch) return;
  const float dpi = UIPlatform::dpi();
  // Movement is scaled by screen density, 3 times at 160 dpi and 6 times at 320; without a known
  // dpi it stays as it is.
  const float k = dpi > 0.0f ? 3.0f * dpi / 160.0f : 1.0f;
  dragBy(touch, pos, k * touch.deltaPosition.y);
  // Nothing records that the event was sent, so it is raised again on each move far enough from
  // the first touch.
  if (k * std::fabs(_firstTouch.position.y - touch.position.y) > 2.0f) onScrollStartedMoveEvent.raise(this);
}

void UIScrollableVerticalLayout::onTouchEnded(const UITouch& touch, engine::Vector2 pos, bool inside) {
  // Swallows one release and resets itself, so neither the pressed child, the glide nor the action
  // sees it.
  if (m_disableTouch) {
    m_disableTouch = false;
    _isDragging = false;  // the swallowed release still ends the drag
    return;
  }
  UIAbstractTouchableContainer::onTouchEnded(touch, pos, inside);
  if (onTouchEndedAction) onTouchEndedAction(this);
}

// ---------------------------------------------------------------------------------------

UIScrollableHorizontalLayout::UIScrollableHorizontalLayout(int spacing) : UIScrollableHorizontalLayout(nullptr, spacing) {}
UIScrollableHorizontalLayout::UIScrollableHorizontalLayout(UIToolkit* manager, int spacing)
    : UIAbstractTouchableContainer(manager, UILayoutType::Horizontal, spacing, "UIScrollableHorizontalLayout") {}

void UIScrollableHorizontalLayout::onTouchMoved(const UITouch& touch, engine::Vector2 pos) {
  dragBy(touch, pos, touch.deltaPosition.x);
}

void UIScrollableHorizontalLayout::clipChild(UISprite* child) {
  if (!child || !child->manager) return;
  if (child->hidden() && child->hiddenOutsideOfLayoutContainer()) return;
  const float fx = _touchFrame.x, fw = _touchFrame.width;
  const float cx = child->position().x, w = child->width(), h = child->height();
  // The edges count as inside here, so a child flush with the frame is shown whole.
  const bool leftIn = fx <= cx && cx <= fx + fw;
  const bool rightIn = fx <= cx + w && cx + w <= fx + fw;
  if (leftIn && rightIn) {
    if (child->clipped()) child->setClipped(false);
    child->manager->showSprite(child);
  } else if (leftIn || rightIn) {
    child->manager->showSprite(child);
    // In a frame from 0 to 300, a child 50 wide at x 280 shows 20 with its right side cut, and at
    // x -20 it shows 30 with its left side cut.
    cropChild(child, leftIn ? fx + fw - cx : w + cx - fx, h, leftIn ? UIClippingPlane::Right : UIClippingPlane::Left);
  } else {
    child->manager->hideSprite(child);
    child->setHiddenOutsideOfLayoutContainer(false);
  }
  recurseAndClipChildren(child);
}

UIScrollableVerticalLayoutNoClip::UIScrollableVerticalLayoutNoClip(int spacing, bool top, bool bottom)
    : UIScrollableVerticalLayoutNoClip(nullptr, spacing, top, bottom) {}
// The flags choose at which edges children are cropped; with both off, the list neither crops nor
// hides.
UIScrollableVerticalLayoutNoClip::UIScrollableVerticalLayoutNoClip(UIToolkit* manager, int spacing, bool top,
                                                                   bool bottom)
    : UIAbstractTouchableContainer(manager, UILayoutType::Vertical, spacing, "UIScrollableVerticalLayoutNoClip"),
      m_clipTop(top), m_clipBot(bottom) {}

void UIScrollableVerticalLayoutNoClip::onTouchMoved(const UITouch& touch, engine::Vector2 pos) {
  dragBy(touch, pos, touch.deltaPosition.y);
}

void UIScrollableVerticalLayoutNoClip::clipChild(UISprite* child) {
  // A hidden child is left alone whoever hid it, so one that this list hides is not shown again by
  // scrolling back.
  if (!child || !child->manager || child->hidden()) return;
  const float top = -_touchFrame.y, bottom = -(_touchFrame.y + _touchFrame.height);
  const float ct = child->position().y, h = child->height(), cb = ct - h;
  const bool topIn = bottom < ct && ct < top;
  const bool botIn = bottom < cb && cb < top;
  if (topIn && botIn) {
    if (child->clipped()) child->setClipped(false);
    child->setHidden(false);
  } else if (topIn || botIn) {
    child->setHidden(false);
    if (topIn && m_clipBot)
      cropChild(child, child->width(), ct - bottom, UIClippingPlane::Bottom);
    else if (botIn && m_clipTop)
      cropChild(child, child->width(), h - (ct - top), UIClippingPlane::Top);
  } else if (m_clipTop || m_clipBot) {
    // One flag is enough to get here, whichever edge the child has passed.
    child->setHidden(true);
  }
  recurseAndClipChildren(child);
}

}  // namespace game

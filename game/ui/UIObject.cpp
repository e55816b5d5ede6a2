/*
 * Ties a UI object to a scene object and places it by anchors. The constructor makes the scene
 * object and a UIElement on it, and the two sides hold pointers to each other that whichever dies
 * first clears. A position is stored as offsets between a point on the parent, or on the safe
 * area, and a point on the object itself; one method turns offsets into a world position and
 * another does the reverse. Changes of placement raise an event to which child objects subscribe.
 */
#include "game/ui/UIObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ui/UI.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScreen.h"

namespace game {

namespace {
bool finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A world write under a parent scaled to zero on an axis has no answer; the local
// placement is kept rather than filled with NaN.
void setWorldPosition(engine::Transform& t, const engine::Vector3& p) {
  const engine::Vector3 before = t.localPosition();
  t.setPosition(p);
  if (!finite(t.localPosition())) t.setLocalPosition(before);
}
}  // namespace

// Runs when the scene object goes first. An adopted UIObject is a member and so is destroyed after
// this body; by then its _client is null, and its destructor does not write back into this
// element.
UIElement::~UIElement() {
  if (uiObject) uiObject->_client = nullptr;  // the scene object is going with us
  uiObject = nullptr;
}

// Works without a UI instance too: the scene object then has no root and gets layer 0. The shared
// handle holds this object's address, and whoever shares it reads null once the object is gone.
UIObject::UIObject(const std::string& name) : handle_(std::make_shared<UIObject*>(this)) {
  engine::SceneObject* rootObject = UI::instance ? &UI::instance->sceneObject() : nullptr;
  _client = &engine::SceneObject::create(name, rootObject);
  _client->setLayer(UI::instance ? UI::instance->layer : 0);
  element_ = &_client->addComponent<UIElement>();
  element_->uiObject = this;
  _anchorInfo = UIAnchorInfo::DefaultAnchorInfo();
}

// Hands ownership to the scene object's element, so destroying the scene object also deletes this
// object. Without a client, self is released on return, which deletes the object at once.
void UIObject::adopt(std::unique_ptr<UIObject> self) {
  if (element_ && _client) element_->owned_ = std::move(self);
}

// Removes the pointers others hold to this object: handle, animations, parent and children. The
// scene object itself is not destroyed here, just unlinked from it.
UIObject::~UIObject() {
  *handle_ = nullptr;
  leaveParentList();
  UIAnimation::cancelAllFor(this);
  if (_parentUIObject) {
    _parentUIObject->onTransformChanged.unsubscribe(this, &UIObject::transformChanged);
    std::erase(_parentUIObject->uiChildren_, this);
  }
  for (UIObject* c : uiChildren_) c->_parentUIObject = nullptr;
  if (element_ && _client) element_->uiObject = nullptr;
}

void UIObject::destroyClient() {
  // The flag is set before anything else, so a call that comes back here during the teardown does
  // nothing.
  if (destroyed_) return;
  destroyed_ = true;
  markDestroyed();
  *handle_ = nullptr;
  leaveParentList();
  UIAnimation::cancelAllFor(this);
  // Comes last, because destroying the scene object can delete an adopted object; no member may be
  // touched after it.
  if (_client) engine::SceneObject::destroy(_client);
}

engine::Transform* UIObject::clientTransform() const { return _client ? &_client->transform() : nullptr; }

void UIObject::setParentUIObject(UIObject* p) {
  if (p == _parentUIObject) return;
  if (_parentUIObject) {
    _parentUIObject->onTransformChanged.unsubscribe(this, &UIObject::transformChanged);
    std::erase(_parentUIObject->uiChildren_, this);
  }
  _parentUIObject = p;
  if (_client) {
    if (p && p->_client) {
      _client->transform().setParent(&p->_client->transform(), true);
    } else {
      _client->transform().setParent(defaultParentTransform(), true);
    }
  }
  if (p) {
    p->uiChildren_.push_back(this);
    p->onTransformChanged.subscribe(this, &UIObject::transformChanged);
  }
  // The new parent has to be in the anchor data before the refresh, which works out offsets from
  // the present position against that parent. A later refreshPosition then leads back to the same
  // place.
  _anchorInfo.ParentUIObject = p;
  refreshAnchorInformation();
}

float UIObject::zIndex() const { return position().z; }

// Changes depth alone and, unlike setPosition, raises no change event.
void UIObject::setZIndex(float z) {
  if (!_client) return;
  engine::Vector3 p = _client->transform().position();
  p.z = z;
  setWorldPosition(_client->transform(), p);
}

engine::Vector3 UIObject::position() const { return _client ? _client->transform().position() : engine::Vector3{}; }


void UIObject::setPosition(const engine::Vector3& p) {
  if (_client) setWorldPosition(_client->transform(), p);
  onTransformChanged.raise();
}

engine::Vector3 UIObject::localPosition() const {
  return _client ? _client->transform().localPosition() : engine::Vector3{};
}

void UIObject::setLocalPosition(const engine::Vector3& p) {
  if (_client) _client->transform().setLocalPosition(p);
  onTransformChanged.raise();
}

// After the first write this returns the angles as they were written, so 370 reads back as 370
// whatever form the transform keeps. Rotations made directly on the transform do not show here
// from then on.
engine::Vector3 UIObject::eulerAngles() const {
  if (eulerValid_) return eulerWritten_;
  return _client ? _client->transform().eulerAngles() : engine::Vector3{};
}

void UIObject::setEulerAngles(const engine::Vector3& e) {
  eulerWritten_ = e;
  eulerValid_ = true;
  if (_client) _client->transform().setEulerAngles(e);
  onTransformChanged.raise();
}

// Multiplies up the chain of UI parents: 0.5 under a parent at 2 gives 1.
engine::Vector3 UIObject::scale() const {
  engine::Vector3 s = localScale();
  if (_parentUIObject) s = engine::Vector3::scale(s, _parentUIObject->scale());
  return s;
}

// Takes the overall scale and divides out the parent's: asking for 1 under a parent at 2 writes a
// local 0.5.
void UIObject::setScale(const engine::Vector3& value) {
  engine::Vector3 s = value;
  if (_parentUIObject) {
    const engine::Vector3 ps = _parentUIObject->scale();
    // A parent axis at scale 0 (a tween from 0) leaves that axis as written.
    for (int i = 0; i < 3; ++i)
      if (ps[i] != 0.0f) s[i] = s[i] / ps[i];
  }
  if (_client) _client->transform().setLocalScale(s);
  afterScaleChange();
}

engine::Vector3 UIObject::localScale() const {
  return _client ? _client->transform().localScale() : engine::Vector3::one();
}

void UIObject::setLocalScale(const engine::Vector3& s) {
  if (_client) _client->transform().setLocalScale(s);
  afterScaleChange();
}

// The event goes out in both cases, since refreshPosition raises it through setPosition.
void UIObject::afterScaleChange() {
  if (autoRefreshPositionOnScaling)
    refreshPosition();
  else
    onTransformChanged.raise();
}

engine::Transform* UIObject::parent() const { return _client ? _client->transform().parent() : nullptr; }

// Moves the transform alone; the UI parent, its event and the anchor data stay as they were.
void UIObject::setParent(engine::Transform* p) {
  if (_client) _client->transform().setParent(p, true);
}

// ---------------------------------------------------------------------------------------
// Anchoring

float UIObject::adjust(int anchor, int origin, float size) {
  // Left/Top = 0, Right/Bottom = 1, Center = 2, for both axes.
  auto at = [size](int a) { return a == 0 ? 0.0f : (a == 1 ? size : size / 2.0f); };
  // Distance from the origin point to the anchor point along one axis. For size 100, origin left
  // and anchor right give 100, origin right and anchor centre give -50.
  return at(anchor) - at(origin);
}

float UIObject::parentWidth(const UIObject* parent) { return parent ? parent->width() : SafeAreaLayout::Width(); }
float UIObject::parentHeight(const UIObject* parent) { return parent ? parent->height() : SafeAreaLayout::Height(); }

engine::Vector3 UIObject::parentAnchorPosition(const UIObject* parent, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor) {
  engine::Vector3 p;
  float w, h;
  int ox = 0, oy = 0;
  if (!parent) {
    p = SafeAreaLayout::Origin();
    w = SafeAreaLayout::Width();
    h = SafeAreaLayout::Height();
  } else {
    p = parent->position();
    w = parent->width();
    h = parent->height();
    const UIAnchorInfo pi = parent->anchorInfo();
    ox = static_cast<int>(pi.OriginUIxAnchor);
    oy = static_cast<int>(pi.OriginUIyAnchor);
  }
  // World y grows upwards while anchors count downwards, hence the minus. A parent at (10, 200),
  // 100 by 40 with its origin top left, has its bottom right anchor at (110, 160).
  return {p.x + adjust(static_cast<int>(xAnchor), ox, w), p.y - adjust(static_cast<int>(yAnchor), oy, h), p.z};
}

void UIObject::refreshPosition() { setPosition(anchoredPosition()); }

engine::Vector3 UIObject::anchoredPosition() const {
  // Anchoring works on x and y; the depth is carried over.
  const float z = position().z;
  const UIAnchorInfo r = anchorInfo();
  const engine::Vector3 pp = parentAnchorPosition(r.ParentUIObject, r.ParentUIyAnchor, r.ParentUIxAnchor);
  float ox, oy;
  if (r.UIPrecision == UIPrecision::Pixel) {
    ox = r.OffsetX * static_cast<float>(UI::scaleFactor);
    oy = r.OffsetY * static_cast<float>(UI::scaleFactor);
  } else {
    ox = r.OffsetX * parentWidth(r.ParentUIObject);
    oy = r.OffsetY * parentHeight(r.ParentUIObject);
  }
  // Offsets point inwards from the edge. With pixel offset 10, scale factor 2, a parent edge at
  // 100 and an own width of 30 with its origin on the left, a right anchor gives x = 100 - 20 - 30
  // = 50.
  if (r.UIxAnchor == game::UIxAnchor::Right) ox = -ox;
  if (r.UIyAnchor == game::UIyAnchor::Bottom) oy = -oy;
  const float x = pp.x + ox - adjust(static_cast<int>(r.UIxAnchor), static_cast<int>(r.OriginUIxAnchor), width());
  const float y = pp.y - oy + adjust(static_cast<int>(r.UIyAnchor), static_cast<int>(r.OriginUIyAnchor), height());
  return {x, y, z};
}

// The reverse of anchoredPosition, and the two must change together. With the numbers used there,
// x 50 gives 50 - 100 + 30 = -20, divided by 2 and flipped to the offset 10.
void UIObject::refreshAnchorInformation() {
  UIAnchorInfo r = anchorInfo();
  const engine::Vector3 pp = parentAnchorPosition(r.ParentUIObject, r.ParentUIyAnchor, r.ParentUIxAnchor);
  const engine::Vector3 p = position();
  const float sx = (p.x - pp.x) + adjust(static_cast<int>(r.UIxAnchor), static_cast<int>(r.OriginUIxAnchor), width());
  const float sy = (p.y - pp.y) - adjust(static_cast<int>(r.UIyAnchor), static_cast<int>(r.OriginUIyAnchor), height());
  float fx, fy;
  if (r.UIPrecision == UIPrecision::Pixel) {
    fx = sx / static_cast<float>(UI::scaleFactor);
    fy = sy / static_cast<float>(UI::scaleFactor);
  } else {
    const float pw = parentWidth(r.ParentUIObject), ph = parentHeight(r.ParentUIObject);
    // A parent without size has no fraction to express, so the offset becomes 0.
    fx = pw != 0.0f ? sx / pw : 0.0f;
    fy = ph != 0.0f ? sy / ph : 0.0f;
  }
  if (r.UIxAnchor == game::UIxAnchor::Right) fx = -fx;
  if (r.UIyAnchor == game::UIyAnchor::Bottom) fy = -fy;
  r.OffsetX = fx;
  // Negated because OffsetY counts downwards and the measured distance upwards.
  r.OffsetY = -fy;
  setAnchorInfo(r);
}

// Stores the complete anchor set before moving, since refreshPosition reads it back.
void UIObject::applyPositioning(game::UIxAnchor parentX, game::UIyAnchor parentY, game::UIxAnchor ownX,
                                game::UIyAnchor ownY, UIPrecision precision, float offsetX, float offsetY) {
  UIAnchorInfo r = anchorInfo();
  r.ParentUIxAnchor = parentX;
  r.ParentUIyAnchor = parentY;
  r.UIxAnchor = ownX;
  r.UIyAnchor = ownY;
  r.UIPrecision = precision;
  r.OffsetX = offsetX;
  r.OffsetY = offsetY;
  setAnchorInfo(r);
  refreshPosition();
}

using X = game::UIxAnchor;
using Y = game::UIyAnchor;
using P = UIPrecision;
// Makes two overloads per name. The short one anchors the object at the same point as the parent:
// bottom right to bottom right, for instance. The vertical offset is the first argument in the
// rows below, so positionFromTopLeft(0.1, 0.2) means a tenth of the parent's height down and a
// fifth of its width in.
#define RR_POS_PAIR(Name, PX, PY, FIRST_IS_Y, Prec, T)                                        \
  void UIObject::Name(T a, T b) { Name(a, b, PY, PX); }                                      \
  void UIObject::Name(T a, T b, game::UIyAnchor ya, game::UIxAnchor xa) {                      \
    const float first = static_cast<float>(a), second = static_cast<float>(b);                \
    applyPositioning(PX, PY, xa, ya, Prec, FIRST_IS_Y ? second : first, FIRST_IS_Y ? first : second); \
  }
// Percentage rows take fractions of the parent's size; pixel rows take whole numbers that are
// multiplied by UI::scaleFactor on placement.
RR_POS_PAIR(positionFromTopLeft, X::Left, Y::Top, true, P::Percentage, float)
RR_POS_PAIR(positionFromTopRight, X::Right, Y::Top, true, P::Percentage, float)
RR_POS_PAIR(positionFromBottomLeft, X::Left, Y::Bottom, true, P::Percentage, float)
RR_POS_PAIR(positionFromBottomRight, X::Right, Y::Bottom, true, P::Percentage, float)
RR_POS_PAIR(positionFromTop, X::Center, Y::Top, true, P::Percentage, float)
RR_POS_PAIR(positionFromBottom, X::Center, Y::Bottom, true, P::Percentage, float)
RR_POS_PAIR(positionFromLeft, X::Left, Y::Center, true, P::Percentage, float)
RR_POS_PAIR(positionFromRight, X::Right, Y::Center, true, P::Percentage, float)
RR_POS_PAIR(positionFromCenter, X::Center, Y::Center, true, P::Percentage, float)
RR_POS_PAIR(pixelsFromTopLeft, X::Left, Y::Top, true, P::Pixel, int)
RR_POS_PAIR(pixelsFromTopRight, X::Right, Y::Top, true, P::Pixel, int)
RR_POS_PAIR(pixelsFromBottomLeft, X::Left, Y::Bottom, true, P::Pixel, int)
RR_POS_PAIR(pixelsFromBottomRight, X::Right, Y::Bottom, true, P::Pixel, int)
RR_POS_PAIR(pixelsFromTop, X::Center, Y::Top, true, P::Pixel, int)
RR_POS_PAIR(pixelsFromBottom, X::Center, Y::Bottom, true, P::Pixel, int)
RR_POS_PAIR(pixelsFromLeft, X::Left, Y::Center, true, P::Pixel, int)
RR_POS_PAIR(pixelsFromRight, X::Right, Y::Center, true, P::Pixel, int)
RR_POS_PAIR(pixelsFromCenter, X::Center, Y::Center, true, P::Pixel, int)
#undef RR_POS_PAIR

}  // namespace game

/*
 * Finds which touchable each finger is on and sends it began, moved and ended calls, once per
 * frame from onUpdate. _touchableSprites is searched in ascending z and the first visible hit
 * wins, while _spriteSelected remembers between frames which touchable owns each finger. Both hold
 * plain pointers, so an element has to go through forgetTouchable before it dies, as removeElement
 * arranges. The static list of toolkits lets that call reach them all.
 */
#include "game/ui/UIToolkit.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "game/ui/UIAbstractTouchableContainer.h"
#include "game/ui/UIObject.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIPlatform.h"

namespace game {

UIToolkit* UIToolkit::instance = nullptr;

int ITouchable::CompareTo(ITouchable* other) {
  if (!other) return -1;
  UIObject* a = asUIObject();
  UIObject* b = other->asUIObject();
  const float za = a ? a->position().z : 0.0f, zb = b ? b->position().z : 0.0f;
  return za < zb ? -1 : (za > zb ? 1 : 0);
}

std::vector<UIToolkit*>& UIToolkit::all() {
  static std::vector<UIToolkit*> v;
  return v;
}

UIToolkit::~UIToolkit() {
  // Leaves the list before releasing sprites, so a forgetTouchable call during the release no
  // longer visits this toolkit.
  std::erase(all(), this);
  if (instance == this) instance = nullptr;
  releaseSprites();
}

void UIToolkit::onCreate() {
  instance = this;
  all().push_back(this);
  UISpriteManager::onCreate();
  _spriteSelected.fill(nullptr);
}

void UIToolkit::onDestroy() {
  if (instance == this) instance = nullptr;
  UISpriteManager::onDestroy();
}

void UIToolkit::onApplicationQuit() {
  texture.reset();
  if (instance == this) instance = nullptr;
}

void UIToolkit::addTouchableSprite(ITouchable* t) {
  if (auto* s = dynamic_cast<UISprite*>(t)) addSprite(s);
  addToTouchables(t);
}

void UIToolkit::addToTouchables(ITouchable* t) {
  if (!t) return;
  _touchableSprites.push_back(t);
  // The order is refreshed only on an add. Among equal z the stable sort keeps the earlier one
  // first, so that one gets the touch.
  std::stable_sort(_touchableSprites.begin(), _touchableSprites.end(),
                   [](ITouchable* a, ITouchable* b) { return a->CompareTo(b) < 0; });
}

// A finger already on the element keeps it in _spriteSelected and can still send it an end;
// forgetTouchable drops that as well, without a call.
void UIToolkit::removeFromTouchables(ITouchable* t) { std::erase(_touchableSprites, t); }

void UIToolkit::forgetTouchable(ITouchable* t) {
  if (!t) return;
  for (UIToolkit* k : all()) {
    std::erase(k->_touchableSprites, t);
    for (auto& sel : k->_spriteSelected)
      if (sel == t) sel = nullptr;
  }
  UIAbstractTouchableContainer::forgetTouchable(t);
}

void UIToolkit::forgetSprite(UISprite* s) {
  const int i = s->index;
  // The slot must really hold s, as its index could be stale. Its four vertices, 12 to 15 for slot
  // 3, get one same value so the quad collapses, and the slot stays as null so other sprites keep
  // their indices.
  if (i >= 0 && i < static_cast<int>(_sprites.size()) && _sprites[i] == s) {
    for (int k = 0; k < 4; ++k) vertices[4 * i + k] = {};
    _sprites[i] = nullptr;
    meshIsDirty = true;
  }
  s->index = -1;
  s->manager = nullptr;
}

void UIToolkit::removeElement(UISprite* sprite) {
  if (!sprite) return;
  if (auto* t = dynamic_cast<ITouchable*>(sprite)) forgetTouchable(t);
  removeSprite(sprite);
}

ITouchable* UIToolkit::getButtonForScreenPosition(engine::Vector2 p) {
  for (ITouchable* t : _touchableSprites)
    if (!t->hidden() && t->hitTest(p)) return t;
  return nullptr;
}

bool UIToolkit::IsButtonTouched(engine::Vector2 p) { return getButtonForScreenPosition(p) != nullptr; }

void UIToolkit::onUpdate() { dispatchTouches(); }

void UIToolkit::dispatchTouches() {
  if (useOutsideTouchControl) return;
  UIPlatform::touches(_frameTouches);
  for (const UITouch& touch : _frameTouches) {
    // Caught per touch, so a handler that throws does not cost the other fingers their touches.
    try {
      lookAtTouch(touch);
    } catch (const std::exception& e) {
      engine::Log::error(e.what());
    }
  }
}

void UIToolkit::lookAtTouch(UITouch touch) {
  const int pw = UIPlatform::pixelWidth();
  if (pw >= 1 && pw <= 1079) {
    const float s = UIScreen::Scale();
    touch.position = touch.position / s;
    touch.rawPosition = touch.rawPosition / s;
    touch.deltaPosition = touch.deltaPosition / s;
  }
  // Flips y to count from the top, as touch frames do: with a height of 640, y 600 gives 40.
  const engine::Vector2 point{touch.position.x, static_cast<float>(UIScreen::height()) - touch.position.y};
  const int f = touch.fingerId;
  if (f < 0 || f >= kMaxFingers) {
    engine::Log::error("Touch with finger id " + std::to_string(f) + " is outside 0-11 and was not handled");
    return;
  }
  ITouchable* hit = getButtonForScreenPosition(point);
  ITouchable* sel = _spriteSelected[f];
  switch (touch.phase) {
    case UITouchPhase::Began:
      _spriteSelected[f] = hit;
      if (hit) hit->onTouchBegan(touch, point);
      break;
    case UITouchPhase::Moved:
    case UITouchPhase::Stationary:
      if (hit && hit == sel) {
        hit->onTouchMoved(touch, point);
      } else if (sel) {
        // Sliding off ends the touch at once as outside. With the slot empty, a later move over
        // this or another element begins a new touch only if that element allows it. The slot is
        // cleared before the call, so the handler finds no old owner there.
        _spriteSelected[f] = nullptr;
        sel->onTouchEnded(touch, point, false);
      } else if (hit && hit->allowTouchBeganWhenMovedOver()) {
        _spriteSelected[f] = hit;
        hit->onTouchBegan(touch, point);
      }
      break;
    case UITouchPhase::Ended:
    case UITouchPhase::Canceled:
    default:
      _spriteSelected[f] = nullptr;
      if (sel) sel->onTouchEnded(touch, point, hit && hit == sel);
      break;
  }
}

}  // namespace game

#include "game/ui/UIButton.h"

#include "game/ui/UI.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Rect frameAt(UIToolkit* m, const std::string& filename, int x, int y) {
  const UITextureInfo& info = m->textureInfoForFilename(filename);
  return {static_cast<float>(x), static_cast<float>(y), info.frame.width, info.frame.height};
}
UIToolkit* orFirst(UIToolkit* m) { return m ? m : UI::firstToolkit; }
}  // namespace

UIButton* UIButton::create(const std::string& f, const std::string& hf, int x, int y) {
  return create(UI::firstToolkit, f, hf, x, y, 1);
}

UIButton* UIButton::create(UIToolkit* manager, const std::string& f, const std::string& hf, int x, int y, int depth) {
  manager = orFirst(manager);
  if (!manager) return nullptr;
  const engine::Rect frame = frameAt(manager, f, x, y);
  const UIUVRect normal = manager->uvRectForFilename(f);
  const UIUVRect high = manager->uvRectForFilename(hf);
  return UIObject::create<UIButton>(manager, frame, depth, normal, high);
}

UIButton::UIButton(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
                   const UIUVRect& high, const std::string& name)
    : UITouchableSprite(frame, depth, uvFrame, name) {
  highlightedUVframe = high == UIUVRect::zero() ? uvFrame : high;
  if (manager) manager->addTouchableSprite(this);
}

void UIButton::setUvFrame(const UIUVRect& value) {
  _uvFrame = value;
  _tempUVframe = value;
  if (manager) manager->updateUV(this);
}

void UIButton::setSpriteImage(const std::string& filename) {
  if (manager) setUvFrame(manager->uvRectForFilename(filename));
}

void UIButton::SetHighlightedImage(const std::string& filename) {
  if (manager) highlightedUVframe = manager->uvRectForFilename(filename);
}

void UIButton::setHighlighted(bool on) {
  if (on == _highlighted) return;
  _highlighted = on;
  UISprite::setUvFrame(on ? highlightedUVframe : _tempUVframe);
}

void UIButton::onTouchBegan(const UITouch& touch, engine::Vector2) {
  setHighlighted(true);
  initialTouchPosition = touch.position;
  if (!touchDownSound.empty() && UI::instance) UI::instance->playSound(touchDownSound);
  onTouchDown.raise(this);
}

void UIButton::onTouchEnded(const UITouch&, engine::Vector2, bool inside) {
  if (!_highlighted) return;
  setHighlighted(false);
  auto alive = handle();
  onTouchUp.raise(this);
  if (inside && *alive) onTouchUpInside.raise(this);
}

void UIButton::destroy() {
  // The highlight is cleared while the quad still exists.
  setHighlighted(false);
  UITouchableSprite::destroy();
}

UIToggleButton* UIToggleButton::create(const std::string& f, const std::string& sf, const std::string& hf, int x,
                                       int y) {
  return create(UI::firstToolkit, f, sf, hf, x, y, 1);
}

UIToggleButton* UIToggleButton::create(UIToolkit* manager, const std::string& f, const std::string& sf,
                                       const std::string& hf, int x, int y, int depth) {
  manager = orFirst(manager);
  if (!manager) return nullptr;
  const engine::Rect frame = frameAt(manager, f, x, y);
  const UIUVRect normal = manager->uvRectForFilename(f);
  const UIUVRect sel = manager->uvRectForFilename(sf);
  const UIUVRect high = manager->uvRectForFilename(hf);
  return UIObject::create<UIToggleButton>(manager, frame, depth, normal, sel, high);
}

UIToggleButton::UIToggleButton(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
                               const UIUVRect& sel, const UIUVRect& high)
    : UITouchableSprite(frame, depth, uvFrame, "UIToggleButton") {
  selectedUVframe = sel;
  highlightedUVframe = high == UIUVRect::zero() ? uvFrame : high;
  if (manager) manager->addTouchableSprite(this);
}

void UIToggleButton::setUvFrame(const UIUVRect& value) {
  _uvFrame = value;
  _tempUVframe = value;
  if (manager) manager->updateUV(this);
}

// The selected and highlighted images go through the sprite's own image so that the normal
// image is kept and comes back on deselection.
void UIToggleButton::setSelected(bool value) {
  if (value == _selected) return;
  _selected = value;
  UISprite::setUvFrame(value ? selectedUVframe : _tempUVframe);
}

void UIToggleButton::setHighlighted(bool on) {
  if (on == _highlighted) return;
  _highlighted = on;
  UISprite::setUvFrame(on ? highlightedUVframe : (_selected ? selectedUVframe : _tempUVframe));
}

void UIToggleButton::setDisabled(bool value) {
  if (value == _disabled) return;
  _disabled = value;
  if (value && disabledUVframe != UIUVRect::zero())
    UISprite::setUvFrame(disabledUVframe);
  else
    UISprite::setUvFrame(_selected ? selectedUVframe : _tempUVframe);
}

void UIToggleButton::onTouchEnded(const UITouch&, engine::Vector2, bool inside) {
  setHighlighted(false);
  if (inside) {
    setSelected(!_selected);
    onToggle.raise(this, _selected);
  }
}

void UIToggleButton::destroy() {
  setHighlighted(false);
  UITouchableSprite::destroy();
}

}  // namespace game

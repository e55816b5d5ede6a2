/*
 * Builds pressable sprites and turns touches into image changes and events. The create functions
 * pick a toolkit, look up the images and size the quad from the normal one; the constructors then
 * register the button with the toolkit. The normal image is kept in _tempUVframe while a
 * highlighted, selected or disabled one is shown through UISprite::setUvFrame, so the button can
 * return to it. The continuous and zoom buttons run UIButton's touch handler first and then add
 * their own events or tweens.
 */
#include "game/ui/UIButton.h"

#include "game/ui/UI.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
// The quad takes the normal image's size; a highlighted image of another size is drawn on that
// same quad.
engine::Rect frameAt(UIToolkit* m, const std::string& filename, int x, int y) {
  const UITextureInfo& info = m->textureInfoForFilename(filename);
  return {static_cast<float>(x), static_cast<float>(y), info.frame.width, info.frame.height};
}
// Can still give null when no first toolkit is set, so callers test the result.
UIToolkit* orFirst(UIToolkit* m) { return m ? m : UI::firstToolkit; }
}  // namespace

namespace {
// T needs a constructor taking toolkit, frame, depth, normal and highlighted image, in that order.
// Without a toolkit there is nowhere to look the images up, and the caller gets null.
template <class T>
T* makeButton(UIToolkit* manager, const std::string& f, const std::string& hf, int x, int y, int depth) {
  manager = orFirst(manager);
  if (!manager) return nullptr;
  const engine::Rect frame = frameAt(manager, f, x, y);
  return UIObject::create<T>(manager, frame, depth, manager->uvRectForFilename(f), manager->uvRectForFilename(hf));
}
}  // namespace

UIButton* UIButton::create(const std::string& f, const std::string& hf, int x, int y) {
  return create(UI::firstToolkit, f, hf, x, y, 1);
}

UIButton* UIButton::create(UIToolkit* manager, const std::string& f, const std::string& hf, int x, int y, int depth) {
  return makeButton<UIButton>(manager, f, hf, x, y, depth);
}

UIButton::UIButton(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
                   const UIUVRect& high, const std::string& name)
    : UITouchableSprite(frame, depth, uvFrame, name) {
  // A zero frame stands for no highlighted image; the normal one is used, and a press then changes
  // nothing visible.
  highlightedUVframe = high == UIUVRect::zero() ? uvFrame : high;
  // In a derived button this runs before the derived constructor body, so the zoom tweens do not
  // exist yet at this point.
  if (manager) manager->addTouchableSprite(this);
}

// Both copies are needed: _uvFrame is shown now, _tempUVframe is what a release brings back.
// Setting only the first would let the next release restore the old image.
void UIButton::setUvFrame(const UIUVRect& value) {
  _uvFrame = value;
  _tempUVframe = value;
  if (manager) manager->updateUV(this);
}

void UIButton::setSpriteImage(const std::string& filename) {
  if (manager) setUvFrame(manager->uvRectForFilename(filename));
}

// Stored for the next highlight; a button that is already pressed is not redrawn.
void UIButton::SetHighlightedImage(const std::string& filename) {
  if (manager) highlightedUVframe = manager->uvRectForFilename(filename);
}

void UIButton::setHighlighted(bool on) {
  if (on == _highlighted) return;
  _highlighted = on;
  // The qualified call bypasses this class's override, which would store the highlighted frame as
  // the normal image and lose the real one.
  UISprite::setUvFrame(on ? highlightedUVframe : _tempUVframe);
}

// The highlight goes on before the event, so onTouchDown handlers find the button already pressed.
void UIButton::onTouchBegan(const UITouch& touch, engine::Vector2) {
  setHighlighted(true);
  initialTouchPosition = touch.position;
  if (!touchDownSound.empty() && UI::instance) UI::instance->playSound(touchDownSound);
  onTouchDown.raise(this);
}

void UIButton::onTouchEnded(const UITouch&, engine::Vector2, bool inside) {
  // A press whose highlight was cleared in the meantime ends silently, without either event.
  if (!_highlighted) return;
  setHighlighted(false);
  // Taken before the event because an onTouchUp handler may destroy the button, and
  // onTouchUpInside must not be raised on a dead one.
  auto alive = handle();
  onTouchUp.raise(this);
  if (inside && *alive) onTouchUpInside.raise(this);
}

void UIButton::destroy() {
  // The highlight is cleared while the quad still exists.
  setHighlighted(false);
  UITouchableSprite::destroy();
}


UIContinuousButton* UIContinuousButton::create(UIToolkit* m, const std::string& f, const std::string& hf, int x, int y,
                                               int depth) {
  return makeButton<UIContinuousButton>(m, f, hf, x, y, depth);
}

void UIContinuousButton::onTouchBegan(const UITouch& touch, engine::Vector2 pos) {
  UIButton::onTouchBegan(touch, pos);
  // Comes after the base handler, so listeners get onTouchDown before onActivationStarted.
  if (onlyFireStartAndEndEvents) onActivationStarted.raise(this);
}

void UIContinuousButton::onTouchMoved(const UITouch&, engine::Vector2) {
  if (!onlyFireStartAndEndEvents) onTouchIsDown.raise(this);
}

void UIContinuousButton::onTouchEnded(const UITouch& touch, engine::Vector2 pos, bool inside) {
  UIButton::onTouchEnded(touch, pos, inside);
  // Raised even when the base handler returned early for a cleared highlight, so a start still
  // gets its end.
  if (onlyFireStartAndEndEvents) onActivationEnded.raise(this);
}

UIZoomButton* UIZoomButton::create(UIToolkit* m, const std::string& f, const std::string& hf, int x, int y, int depth) {
  return makeButton<UIZoomButton>(m, f, hf, x, y, depth);
}

UIZoomButton::UIZoomButton(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
                           const UIUVRect& high)
    : UIButton(manager, frame, depth, uvFrame, high, "UIZoomButton") {
  centerize();
  autoRefreshPositionOnScaling = false;
  // Shared ownership is required: animate() calls shared_from_this(), which throws for a tween
  // that no shared_ptr owns. Both tweens are built once and reused for later presses.
  _zoomInAnimation = std::make_shared<UIAnimation>(this, 0.3f, UIAnimationProperty::Scale, engine::Vector3(1, 1, 1),
                                                   engine::Vector3(1.3f, 1.3f, 1.3f), Easing::Quartic::easeInOut);
  _zoomOutAnimation = std::make_shared<UIAnimation>(this, 0.3f, UIAnimationProperty::Scale,
                                                    engine::Vector3(1.3f, 1.3f, 1.3f), engine::Vector3(1, 1, 1),
                                                    Easing::Quartic::easeInOut);
  // New tweens count as running, and setDuration() and setTarget() refuse a running one. Stopping
  // them here opens them to changes until animate() sets the flag again.
  _zoomInAnimation->stop();
  _zoomOutAnimation->stop();
}

// A tween in motion ignores the change, so a call during a zoom may reach just one of the two.
void UIZoomButton::setAnimationDuration(float d) {
  _zoomInAnimation->setDuration(d);
  _zoomOutAnimation->setDuration(d);
}

// The shrinking tween needs no change, because it reads its start from the actual scale on release
// and goes back to 1.
void UIZoomButton::setAnimationTargetScale(const engine::Vector3& s) { _zoomInAnimation->setTarget(s); }

void UIZoomButton::onTouchBegan(const UITouch& touch, engine::Vector2 pos) {
  UIButton::onTouchBegan(touch, pos);
  // A press during the shrink continues from the present size: at 1.15 the button grows from 1.15
  // to 1.3 instead of jumping back to 1 first.
  _zoomInAnimation->restartStartToCurrent();
  _zoomInAnimation->startOnRoot();
}

void UIZoomButton::onTouchEnded(const UITouch& touch, engine::Vector2 pos, bool inside) {
  UIButton::onTouchEnded(touch, pos, inside);
  // Stopped so that the growing tween writes no more scale values while the other one shrinks the
  // button.
  _zoomInAnimation->stop();
  _zoomOutAnimation->restartStartToCurrent();
  _zoomOutAnimation->startOnRoot();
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
  // Taken as given: unlike the highlighted frame, it has no fallback to the normal image.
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
  // After a press the image follows the current selection, not what was shown before, so a
  // setSelected() made during the press is kept.
  UISprite::setUvFrame(on ? highlightedUVframe : (_selected ? selectedUVframe : _tempUVframe));
}

void UIToggleButton::setDisabled(bool value) {
  if (value == _disabled) return;
  _disabled = value;
  // Without a disabled image the button keeps its selected or normal look. The selection itself is
  // untouched, so enabling the button again shows the right image.
  if (value && disabledUVframe != UIUVRect::zero())
    UISprite::setUvFrame(disabledUVframe);
  else
    UISprite::setUvFrame(_selected ? selectedUVframe : _tempUVframe);
}

void UIToggleButton::onTouchEnded(const UITouch&, engine::Vector2, bool inside) {
  // For an unselected button released inside, the image goes from highlighted to normal to
  // selected within this call, and handlers receive true.
  setHighlighted(false);
  if (inside) {
    setSelected(!_selected);
    onToggle.raise(this, _selected);
  }
}

void UIToggleButton::destroy() {
  // As in UIButton, the image is written before the base class tears the sprite down.
  setHighlighted(false);
  UITouchableSprite::destroy();
}

}  // namespace game

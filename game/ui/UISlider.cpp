/*
 * Turns touches or a set value into a knob position along a track. A touch is mapped into the
 * track's own space and converted to a value from 0 to 1, and the value is converted back to an
 * offset from the centre. Travel is the track length less the knob length, so the limits are
 * recomputed with each transform update. Hiding, recolouring and destroying the slider pass on to
 * the knob.
 */
#include "game/ui/UISlider.h"

#include <algorithm>
#include <cmath>

#include "game/ui/UI.h"
#include "game/ui/UIToolkit.h"

namespace game {

UISlider* UISlider::create(const std::string& knob, const std::string& track, int x, int y, UISliderLayout l,
                           int depth, bool knobInFront) {
  return create(UI::firstToolkit, knob, track, x, y, l, depth, knobInFront);
}

UISlider* UISlider::create(UIToolkit* m, const std::string& knob, const std::string& track, int x, int y,
                           UISliderLayout l, int depth, bool knobInFront) {
  if (!m) m = UI::firstToolkit;
  if (!m) return nullptr;
  // Looked up before the knob is made: an unknown track name throws here and leaves no stray knob.
  const UITextureInfo& t = m->textureInfoForFilename(track);
  UISprite* k = m->addSprite(knob, x, y, knobInFront ? depth - 1 : depth + 1, true);
  return UIObject::create<UISlider>(
      m, engine::Rect(static_cast<float>(x), static_cast<float>(y), t.frame.width, t.frame.height), depth, t.uvRect, k,
      l);
}

UISlider::UISlider(UIToolkit* m, const engine::Rect& frame, int depth, const UIUVRect& uv, UISprite* knob,
                   UISliderLayout l)
    : UITouchableSprite(frame, depth, uv, "UISlider") {
  layout = l;
  _sliderKnob = knob;
  if (m) m->addTouchableSprite(this);
  if (_sliderKnob) _sliderKnob->setParentUIObject(this);
  ready_ = true;
  updateSliderKnobConstraints();
  updateSliderKnobWithNormalizedValue();
}

float UISlider::trackLength() const {
  return layout == UISliderLayout::Horizontal ? width() : height();
}

float UISlider::knobLength() const {
  if (!_sliderKnob) return 0.0f;
  return layout == UISliderLayout::Horizontal ? _sliderKnob->width() : _sliderKnob->height();
}

void UISlider::updateSliderKnobConstraints() {
  // With a 200 px track, a 40 px knob and scale factor 2, half is 80 and the limits are -40 and
  // 40.
  const float half = (trackLength() - knobLength()) / 2.0f;
  _knobMaximumXY = half / static_cast<float>(UI::scaleFactor);
  _knobMinimumXY = -half / static_cast<float>(UI::scaleFactor);
}

void UISlider::updateSliderKnobWithNormalizedValue() {
  if (!_sliderKnob) return;
  // Value 0.5 is the centre: with 160 px of travel and scale factor 2, 0.75 gives an offset of 20.
  const float o = std::clamp((_value - 0.5f) * (trackLength() - knobLength()) / static_cast<float>(UI::scaleFactor),
                             _knobMinimumXY, _knobMaximumXY);
  // Vertical offsets are negated so that a larger value moves the knob up.
  if (layout == UISliderLayout::Horizontal)
    _sliderKnob->pixelsFromCenter(0, static_cast<int>(std::trunc(o)));
  else
    _sliderKnob->pixelsFromCenter(static_cast<int>(std::trunc(-o)), 0);
}

void UISlider::setValue(float v) {
  if (v == _value) return;
  _value = std::clamp(v, 0.0f, 1.0f);
  updateSliderKnobWithNormalizedValue();
}

void UISlider::updateSliderKnobForTouchPosition(engine::Vector2 touchPos) {
  const engine::Vector2 p = inverseTranformPoint(touchPos);
  const float L = trackLength(), K = knobLength();
  // A knob as long as the track has no travel: the value stays (no division by zero).
  if (L - K != 0.0f) {
    // Half a knob is taken off so that the knob centres on the finger: p.x = 100 with L = 200 and
    // K = 40 gives 80 / 160 = 0.5. The vertical form is inverted because p.y counts down from the
    // top.
    const float v = layout == UISliderLayout::Horizontal ? (p.x - K / 2) / (L - K) : 1.0f - (p.y - K / 2) / (L - K);
    if (v != _value) {
      _value = std::clamp(v, 0.0f, 1.0f);
      updateSliderKnobWithNormalizedValue();
    }
  }
  if (continuous) onChange.raise(this, _value);
}

void UISlider::setHidden(bool value) {
  if (value == hidden()) return;
  UITouchableSprite::setHidden(value);
  if (_sliderKnob) _sliderKnob->setHidden(value);
}

void UISlider::setColor(const engine::Color& c) {
  UITouchableSprite::setColor(c);
  if (_sliderKnob) _sliderKnob->setColor(c);
}

void UISlider::destroy() {
  if (_sliderKnob) {
    _sliderKnob->destroy();
    _sliderKnob = nullptr;
  }
  UITouchableSprite::destroy();
}

void UISlider::updateTransform() {
  UITouchableSprite::updateTransform();
  if (ready_) updateSliderKnobConstraints();
}

void UISlider::onTouchBegan(const UITouch&, engine::Vector2 pos) {
  setHighlighted(true);
  updateSliderKnobForTouchPosition(pos);
}

void UISlider::onTouchMoved(const UITouch&, engine::Vector2 pos) { updateSliderKnobForTouchPosition(pos); }

void UISlider::onTouchEnded(const UITouch&, engine::Vector2, bool) {
  if (touchCount == 0) setHighlighted(false);
  // Release reports the final value whether or not continuous is set, even if the touch ended
  // outside.
  onChange.raise(this, _value);
}

}  // namespace game

/*
 * Shows a value from 0 to 1 by giving a sprite that share of its original width. The constructor
 * keeps the original size and texture frame, and later widths and cuts are computed from those, so
 * repeated changes do not add up. A new bar has no width until setValue is called, since the value
 * starts at 0.
 */
#include "game/ui/UIProgressBar.h"

#include <algorithm>

#include "game/ui/UI.h"
#include "game/ui/UIToolkit.h"

namespace game {

UIProgressBar* UIProgressBar::create(const std::string& f, int x, int y) {
  return create(UI::firstToolkit, f, x, y, false, 1);
}

UIProgressBar* UIProgressBar::create(UIToolkit* m, const std::string& f, int x, int y, bool rtl, int depth) {
  if (!m) m = UI::firstToolkit;
  if (!m) return nullptr;
  const UITextureInfo& info = m->textureInfoForFilename(f);
  // The origin moves to the right edge because these bars get a negative width: with x 100 and
  // width 200 the origin is 300, and value 0.5 gives width -100, reaching back to 200.
  if (rtl) x += static_cast<int>(info.frame.width);
  return UIObject::create<UIProgressBar>(
      m, engine::Rect(static_cast<float>(x), static_cast<float>(y), info.frame.width, info.frame.height), depth,
      info.uvRect, rtl);
}

UIProgressBar::UIProgressBar(UIToolkit* m, const engine::Rect& frame, int depth, const UIUVRect& uv, bool rtl)
    : UISprite(frame, depth, uv, false, "UIProgressBar") {
  rightToLeft = rtl;
  if (m) m->addSprite(this);
  _barOriginalWidth = frame.width;
  _barOriginalHeight = frame.height;
  _barOriginalUVframe = uv;
  setSize(_value * _barOriginalWidth * (rtl ? -1.0f : 1.0f), _barOriginalHeight);
}

UIUVRect UIProgressBar::cutFrame() const {
  UIUVRect r = _barOriginalUVframe;
  r.uvDimensions.x *= _value;
  return r;
}

void UIProgressBar::setValue(float v) {
  if (v == _value) return;
  _value = std::clamp(v, 0.0f, 1.0f);
  if (_resizeTextureOnChange) setUvFrame(cutFrame());
  setSize(_value * _barOriginalWidth * (rightToLeft ? -1.0f : 1.0f), _barOriginalHeight);
}

void UIProgressBar::setResizeTextureOnChange(bool b) {
  if (b == _resizeTextureOnChange) return;
  setUvFrame(b ? cutFrame() : _barOriginalUVframe);
  setSize(_value * _barOriginalWidth * (rightToLeft ? -1.0f : 1.0f), _height);
  _resizeTextureOnChange = b;
}

}  // namespace game

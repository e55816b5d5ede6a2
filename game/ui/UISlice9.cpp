#include "game/ui/UISlice9.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ui/UI.h"
#include "game/ui/UIToolkit.h"

namespace game {

UISlice9* UISlice9::create(const std::string& f, const std::string& hf, int x, int y, int w, int h, int t, int r,
                           int b, int l) {
  return create(UI::firstToolkit, f, hf, x, y, w, h, t, r, b, l, 1);
}

UISlice9* UISlice9::create(UIToolkit* m, const std::string& f, const std::string& hf, int x, int y, int w, int h,
                           int t, int r, int b, int l, int depth) {
  if (!m) m = UI::firstToolkit;
  if (!m) return nullptr;
  const UITextureInfo& info = m->textureInfoForFilename(f);
  const UIUVRect high = m->uvRectForFilename(hf);
  return UIObject::create<UISlice9>(m, engine::Rect(static_cast<float>(x), static_cast<float>(y), info.frame.width,
                                                    info.frame.height),
                                    depth, info.uvRect, high, w, h, t, r, b, l);
}

UISlice9::UISlice9(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uv, const UIUVRect& high,
                   int W, int H, int T, int R, int B, int L)
    : UITouchableSprite(frame, depth, uv, "UISlice9") {
  highlightedUVframe = high == UIUVRect::zero() ? uv : high;
  normalFrame_ = uv;
  if (!manager) return;
  const UIIntRect F = uv.frame;
  // Margins larger than the image or the requested size would give negative slices.
  T = std::clamp(T, 0, std::max(0, std::min(F.height, H)));
  B = std::clamp(B, 0, std::max(0, std::min(F.height, H) - T));
  L = std::clamp(L, 0, std::max(0, std::min(F.width, W)));
  R = std::clamp(R, 0, std::max(0, std::min(F.width, W) - L));
  const int X = static_cast<int>(frame.x), Y = static_cast<int>(frame.y);
  struct Slice {
    int ax, ay, aw, ah, px, py, w, h;
  };
  const int cw = F.width - L - R, ch = F.height - T - B, mw = W - L - R, mh = H - T - B;
  const Slice table[9] = {
      {F.x, F.y, L, T, X, Y, L, T},
      {F.x + L, F.y, cw, T, X + L, Y, mw, T},
      {F.x + F.width - R, F.y, R, T, X + W - R, Y, R, T},
      {F.x, F.y + T, L, ch, X, Y + T, L, mh},
      {F.x + L, F.y + T, cw, ch, X + L, Y + T, mw, mh},
      {F.x + F.width - R, F.y + T, R, ch, X + W - R, Y + T, R, mh},
      {F.x, F.y + F.height - B, L, B, X, Y + H - B, L, B},
      {F.x + L, F.y + F.height - B, cw, B, X + L, Y + H - B, mw, B},
      {F.x + F.width - R, F.y + F.height - B, R, B, X + W - R, Y + H - B, R, B},
  };
  for (int i = 0; i < 9; ++i) {
    const Slice& s = table[i];
    UISprite* sp = manager->addSprite(
        engine::Rect(static_cast<float>(s.px), static_cast<float>(s.py), static_cast<float>(std::max(0, s.w)),
                     static_cast<float>(std::max(0, s.h))),
        UIUVRect(s.ax, s.ay, std::max(0, s.aw), std::max(0, s.ah), manager->textureSize), depth, false);
    sp->client()->transform().setParent(&_client->transform(), true);
    spriteSlices[static_cast<size_t>(i)] = sp;
  }
  _width = static_cast<float>(W);
  _height = static_cast<float>(H);
  manager->addTouchableSprite(this);
  setColor(engine::Color::clear());
}

void UISlice9::setHidden(bool value) {
  UITouchableSprite::setHidden(value);
  for (UISprite* s : spriteSlices)
    if (s) s->setHidden(value);
}

void UISlice9::setHighlighted(bool on) {
  if (on == _highlighted) return;
  _highlighted = on;
  UISprite::setUvFrame(on ? highlightedUVframe : normalFrame_);
}

void UISlice9::setSpriteImage(const std::string& filename) {
  if (!manager) return;
  const UIUVRect r = manager->uvRectForFilename(filename);
  for (UISprite* s : spriteSlices)
    if (s) s->setUvFrame(r);
}

void UISlice9::updateTransform() {
  UITouchableSprite::updateTransform();
  for (UISprite* s : spriteSlices)
    if (s) s->updateTransform();
}

void UISlice9::transformChanged() { updateTransform(); }

void UISlice9::centerize() {
  UITouchableSprite::centerize();
  for (UISprite* s : spriteSlices)
    if (s) s->centerize();
}

void UISlice9::destroy() {
  for (UISprite*& s : spriteSlices)
    if (s) {
      s->destroy();
      s = nullptr;
    }
  setHighlighted(false);
  UITouchableSprite::destroy();
}

void UISlice9::onTouchBegan(const UITouch& touch, engine::Vector2) {
  setHighlighted(true);
  initialTouchPosition = touch.position;
  if (!touchDownSound.empty() && UI::instance) UI::instance->playSound(touchDownSound);
  onTouchDown.raise(this);
}

void UISlice9::onTouchEnded(const UITouch&, engine::Vector2, bool inside) {
  if (!_highlighted) return;
  setHighlighted(false);
  auto alive = handle();
  onTouchUp.raise(this);
  if (inside && *alive) onTouchUpInside.raise(this);
}

}  // namespace game

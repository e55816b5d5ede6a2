/*
 * Draws an image at any size from nine sprites: the corners keep their size, the edges stretch one
 * way and the middle both ways. The element itself is a touchable sprite that takes the touches
 * and raises the events, while the slices hang below its transform and are hidden, refreshed and
 * destroyed along with it. The base type lays the slices out once, in its constructor; UISlice9v2
 * keeps the margins and lays them out again on each setSize.
 */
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
  // A zero rectangle stands for no highlight image, so the normal one serves for both states.
  highlightedUVframe = high == UIUVRect::zero() ? uv : high;
  normalFrame_ = uv;
  if (!manager) return;
  const UIIntRect F = uv.frame;
  // Margins larger than the image or the requested size would give negative slices.
  T = std::clamp(T, 0, std::max(0, std::min(F.height, H)));
  // Bottom gets only what top has left over, and right what left has: with an image 40 high, a
  // requested height of 30 and both margins 20, top stays 20 and bottom becomes 10.
  B = std::clamp(B, 0, std::max(0, std::min(F.height, H) - T));
  L = std::clamp(L, 0, std::max(0, std::min(F.width, W)));
  R = std::clamp(R, 0, std::max(0, std::min(F.width, W) - L));
  const int X = static_cast<int>(frame.x), Y = static_cast<int>(frame.y);
  // The a-fields are the slice's rectangle in the atlas, the others its place and size on screen.
  struct Slice {
    int ax, ay, aw, ah, px, py, w, h;
  };
  // Atlas size of the middle, then its size on screen: an image 100 wide with side margins of 20,
  // shown 300 wide, stretches 60 atlas pixels over 260.
  const int cw = F.width - L - R, ch = F.height - T - B, mw = W - L - R, mh = H - T - B;
  // Row by row from the top left, with y growing downwards. Keep this order:
  // UISlice9v2::placeSlices takes the column from i % 3 and the row from i / 3.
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
  // The base was built with the image's size; from here on the element reports the requested one.
  _width = static_cast<float>(W);
  _height = static_cast<float>(H);
  manager->addTouchableSprite(this);
  // The element's own quad goes clear, since the nine slices supply the picture.
  setColor(engine::Color::clear());
}

void UISlice9::setHidden(bool value) {
  UITouchableSprite::setHidden(value);
  for (UISprite* s : spriteSlices)
    if (s) s->setHidden(value);
}

void UISlice9::setHighlighted(bool on) {
  if (on == _highlighted) return;
  // Also serves as the pressed state: onTouchEnded ignores a touch whose press is no longer marked
  // here.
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
  // Taken by reference so that the null lands in the array itself; the other loops, and a second
  // destroy, then skip the slice.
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
  // A handler of onTouchUp may destroy this element. The shared cell is copied first and then
  // holds null, so the second event is not raised on a destroyed element.
  auto alive = handle();
  onTouchUp.raise(this);
  if (inside && *alive) onTouchUpInside.raise(this);
}

UISlice9v2* UISlice9v2::create(UIToolkit* m, const std::string& f, const std::string& hf, int x, int y, int w, int h,
                               int t, int r, int b, int l, int depth) {
  if (!m) m = UI::firstToolkit;
  if (!m) return nullptr;
  const UITextureInfo& info = m->textureInfoForFilename(f);
  return UIObject::create<UISlice9v2>(m, engine::Rect(static_cast<float>(x), static_cast<float>(y), info.frame.width,
                                                      info.frame.height),
                                      depth, info.uvRect, m->uvRectForFilename(hf), w, h, t, r, b, l);
}

UISlice9v2* UISlice9v2::create(UIToolkit* m, const std::string& f, int x, int y, float t, float r, float b, float l,
                               int depth) {
  if (!m) m = UI::firstToolkit;
  if (!m) return nullptr;
  const UITextureInfo& info = m->textureInfoForFilename(f);
  const float fh = info.frame.height;
  // All four margins are fractions of the image's height, left and right included: 0.25 of an
  // image 80 high is 20 pixels on each side, whatever its width.
  auto px = [fh](float v) { return static_cast<int>(v * fh); };
  return UIObject::create<UISlice9v2>(m, engine::Rect(static_cast<float>(x), static_cast<float>(y), info.frame.width, fh),
                                      depth, info.uvRect, UIUVRect::zero(), static_cast<int>(info.frame.width),
                                      static_cast<int>(fh), px(t), px(r), px(b), px(l));
}

UISlice9v2::UISlice9v2(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uv,
                       const UIUVRect& high, int W, int H, int T, int R, int B, int L)
    : UISlice9(manager, frame, depth, uv, high, W, H, T, R, B, L) {
  topMarginPx = T;
  rightMarginPx = R;
  bottomMarginPx = B;
  leftMarginPx = L;
  placeSlices();
  updateVertPositions();
  updateTransform();
}

void UISlice9v2::setSize(float width, float height) {
  _width = width;
  _height = height;
  // The new size is already stored, as placeSlices reads it. The flag stays up while the slices
  // move, and the vertices are computed once more after it drops.
  _suspendUpdates = true;
  updateVertPositions();
  placeSlices();
  _suspendUpdates = false;
  updateVertPositions();
  updateTransform();
}

void UISlice9v2::placeSlices() {
  const engine::Vector3 sc = scale();
  // Scale goes into the overall size but not into the margins, so corners do not grow: width 300
  // at scale 2 with side margins of 20 leaves a middle of 560.
  const int W = static_cast<int>(_width * sc.x), H = static_cast<int>(_height * sc.y);
  const int T = topMarginPx, R = rightMarginPx, B = bottomMarginPx, L = leftMarginPx;
  const engine::Vector3 p = position();
  float cx = p.x, cy = p.y;
  // Steps from the centre to the top-left corner, from which the rows and columns are measured; y
  // points up here, so the top lies at plus half the height.
  if (objectOriginInCenter) {
    cx -= static_cast<float>(W / 2);
    cy += static_cast<float>(H / 2);
  }
  const float cols[3] = {cx, cx + static_cast<float>(L), cx + static_cast<float>(W - R)};
  const float rows[3] = {cy, cy - static_cast<float>(T), cy - static_cast<float>(H - B)};
  const float widths[3] = {static_cast<float>(L), static_cast<float>(std::max(0, W - L - R)), static_cast<float>(R)};
  const float heights[3] = {static_cast<float>(T), static_cast<float>(std::max(0, H - T - B)), static_cast<float>(B)};
  for (int i = 0; i < 9; ++i) {
    UISprite* s = spriteSlices[static_cast<size_t>(i)];
    if (!s) continue;
    // The position below is that of the slice's top-left corner, so the centred origin is switched
    // off first. centerize follows only once position and size are both set.
    s->objectOriginInCenter = false;
    s->UISprite::setPosition({cols[i % 3], rows[i / 3], p.z});
    s->setSize(widths[i % 3], heights[i / 3]);
    if (objectOriginInCenter) s->centerize();
  }
}

}  // namespace game

/*
 * Keeps the state of one drawn string and its letter sprites, while the font in _parentText
 * measures the string and lays the letters out. A change of text, scale or alignment is stored,
 * redrawn through the font's updateText, then measured and re-anchored by updateSize. Colour and
 * hiding go straight to the letters. Letters a shorter text leaves over wait in parkedSprites, and
 * y counts downwards in parameters but is stored negated in the position.
 */
#include "game/ui/UITextInstance.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
UIxAnchor originX(UITextAlignMode a) {
  return a == UITextAlignMode::Center ? UIxAnchor::Center : (a == UITextAlignMode::Right ? UIxAnchor::Right : UIxAnchor::Left);
}
UIyAnchor originY(UITextVerticalAlignMode a) {
  return a == UITextVerticalAlignMode::Middle ? UIyAnchor::Center
                                              : (a == UITextVerticalAlignMode::Bottom ? UIyAnchor::Bottom : UIyAnchor::Top);
}
}  // namespace

UITextInstance::UITextInstance(UIText* parentText, const std::string& text, float xPos, float yPos, float scale,
                               int depth, const std::vector<engine::Color>& cols, UITextAlignMode align,
                               UITextVerticalAlignMode valign)
    : UIObject("UITextInstance"), _parentText(parentText), _text(text), _scale(scale), _alignMode(align),
      _verticalAlignMode(valign), colors(cols) {
  if (colors.empty()) colors.push_back(engine::Color::white());
  _client->transform().setPosition({xPos, -yPos, static_cast<float>(depth)});
  _anchorInfo.UIPrecision = UIPrecision::Pixel;
  _anchorInfo.OffsetX = xPos;
  _anchorInfo.OffsetY = yPos;
  updateOrigin();
  updateSize();
}

UITextInstance::~UITextInstance() {
  // destroy() nulls _parentText, so the font is told only once.
  if (_parentText) _parentText->forget(this);
}

engine::Transform* UITextInstance::defaultParentTransform() const {
  UIToolkit* m = manager();
  return m ? &m->sceneObject().transform() : nullptr;
}

const std::u16string& UITextInstance::decodedText() const {
  // _text is public and can change without setText, so the cache is compared with the text it was
  // decoded from.
  if (!decodedValid_ || decodedFrom_ != _text) {
    engine::Utf8::toUtf16(_text, decoded_);
    decodedFrom_ = _text;
    decodedValid_ = true;
  }
  return decoded_;
}

void UITextInstance::updateOrigin() {
  _anchorInfo.OriginUIxAnchor = originX(_alignMode);
  _anchorInfo.OriginUIyAnchor = originY(_verticalAlignMode);
}

void UITextInstance::setText(const std::string& value) {
  _text = value.empty() ? std::string(" ") : value;
  _cleared = false;
  // Redraw first: updateSize relies on the letters standing at the current position and moves them
  // only if the new size shifts the anchor.
  if (_parentText) _parentText->updateText(this);
  updateSize();
}

void UITextInstance::setTextScale(float s) {
  if (s == _scale) return;
  _scale = s;
  if (_parentText) _parentText->updateText(this);
  updateSize();
}

void UITextInstance::setHidden(bool value) {
  _hidden = value;
  for (UISprite* s : textSprites) s->setHidden(value);
}

void UITextInstance::setAlignMode(UITextAlignMode m) {
  if (m == _alignMode) return;
  _alignMode = m;
  updateOrigin();
  // After clear() the text is empty, so only the mode and origin change and no letters come back.
  if (!_text.empty() && _parentText) {
    _parentText->updateText(this);
    updateSize();
  }
}

void UITextInstance::setVerticalAlignMode(UITextVerticalAlignMode m) {
  if (m == _verticalAlignMode) return;
  _verticalAlignMode = m;
  updateOrigin();
  if (!_text.empty() && _parentText) {
    _parentText->updateText(this);
    updateSize();
  }
}

void UITextInstance::setColorForAllLetters(const engine::Color& c) {
  colors = {c};
  for (UISprite* s : textSprites) s->setColor(c);
}

void UITextInstance::setColorPerLetter(const std::vector<engine::Color>& perLetter) {
  // Counts UTF-16 units, newlines included: two letters, a newline and a third letter need four
  // colours. A shorter list is ignored whole and the old colours stay.
  if (perLetter.size() < UIText::toUtf16(_text).size()) return;
  colors = perLetter;
  for (size_t i = 0; i < textSprites.size() && i < colors.size(); ++i) textSprites[i]->setColor(colors[i]);
}

void UITextInstance::updateSize() {
  if (_parentText) {
    const engine::Vector2 sz = _parentText->sizeForText(decodedText(), _scale);
    _width = sz.x;
    _height = sz.y;
  }
  // The letters were just placed for the current position: re-anchoring only when it moves
  // spares rewriting every letter a second time.
  const engine::Vector3 target = anchoredPosition();
  if (target != position()) setPosition(target);
}

UISprite* UITextInstance::textSpriteAtIndex(int i) const {
  return i >= 0 && i < static_cast<int>(textSprites.size()) ? textSprites[i] : nullptr;
}

namespace {
void DestroyLetter(UISprite* s) {
  // Each letter goes back to its own toolkit, which may not be the font's current one.
  if (s->manager)
    s->manager->removeElement(s);
  else
    s->destroy();
}
}  // namespace

// Takes letters from the end, so unparkLetter hands them back in index order: trimming five to
// three parks 4, then 3, and a longer redraw gets 3, then 4.
void UITextInstance::trimLetters(size_t n) {
  while (textSprites.size() > n) {
    UISprite* s = textSprites.back();
    textSprites.pop_back();
    s->setHidden(true);
    parkedSprites.push_back(s);
  }
}

UISprite* UITextInstance::unparkLetter() {
  // A letter of another toolkit (the font moved to a new one) cannot be drawn by this font.
  UIToolkit* m = manager();
  while (!parkedSprites.empty()) {
    UISprite* s = parkedSprites.back();
    parkedSprites.pop_back();
    // The letter comes back hidden and outside textSprites, so the caller has to add and show it.
    if (m && s->manager == m) return s;
    DestroyLetter(s);
  }
  return nullptr;
}

// Leaves the text really empty, unlike setText, which turns an empty string into a space.
void UITextInstance::clear() {
  _text.clear();
  _cleared = true;
  trimLetters(0);
}

void UITextInstance::destroy() {
  clear();
  // clear() has just parked the drawn letters, so this one loop reaches them all.
  for (UISprite* s : parkedSprites) DestroyLetter(s);
  parkedSprites.clear();
  if (_parentText) {
    _parentText->forget(this);
    _parentText = nullptr;
  }
  destroyClient();
}

void UITextInstance::setXPos(float x) {
  engine::Vector3 p = position();
  p.x = x;
  setPosition(p);
}
void UITextInstance::setYPos(float y) {
  engine::Vector3 p = position();
  p.y = -y;
  setPosition(p);
}
void UITextInstance::setDepth(int d) {
  engine::Vector3 p = position();
  p.z = static_cast<float>(d);
  setPosition(p);
}

}  // namespace game

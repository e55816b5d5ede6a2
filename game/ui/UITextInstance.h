#pragma once
#include <string>
#include <vector>

#include "game/ui/UIObject.h"
#include "game/ui/UIText.h"

namespace game {

class UISprite;
class UIToolkit;

// One drawn string: a UI object that owns one letter sprite per character (newlines too),
// reused across redraws, anchored like any other element. Letters a shorter redraw leaves over
// are parked hidden and taken back by a longer one, so a text that changes length does not
// make or destroy sprites once it has been at its longest.
class UITextInstance : public UIObject {
 public:
  UIText* _parentText = nullptr;
  std::string _text;
  float _scale = 1.0f;
  UITextAlignMode _alignMode = UITextAlignMode::Left;
  UITextVerticalAlignMode _verticalAlignMode = UITextVerticalAlignMode::Top;
  std::vector<engine::Color> colors;
  std::vector<UISprite*> textSprites;
  // Hidden letters kept for a longer redraw; not part of the drawn string.
  std::vector<UISprite*> parkedSprites;
  bool _hidden = false;
  bool _cleared = false;

  UITextInstance(UIText* parentText, const std::string& text, float xPos, float yPos, float scale, int depth,
                 const std::vector<engine::Color>& colors, UITextAlignMode align, UITextVerticalAlignMode valign);
  ~UITextInstance() override;

  const std::string& text() const { return _text; }
  // The text as UTF-16 code units (glyph codes), decoded once per change.
  const std::u16string& decodedText() const;
  // An empty string is kept as one space.
  void setText(const std::string& value);
  float textScale() const { return _scale; }
  void setTextScale(float s);
  bool hidden() const override { return _hidden; }
  void setHidden(bool value) override;
  UITextAlignMode alignMode() const { return _alignMode; }
  void setAlignMode(UITextAlignMode m);
  UITextVerticalAlignMode verticalAlignMode() const { return _verticalAlignMode; }
  void setVerticalAlignMode(UITextVerticalAlignMode m);
  engine::Color color() const override { return colors.empty() ? engine::Color::white() : colors.front(); }
  void setColor(const engine::Color& c) override { setColorForAllLetters(c); }
  void setColorForAllLetters(const engine::Color& c);
  void setColorPerLetter(const std::vector<engine::Color>& perLetter);
  void updateSize();
  UISprite* textSpriteAtIndex(int i) const;
  void clear();
  // Destroys the letters, parked ones too, leaves the font's list and destroys the scene object.
  void destroy();
  float xPos() const { return position().x; }
  void setXPos(float x);
  float yPos() const { return -position().y; }
  void setYPos(float y);
  int depth() const { return static_cast<int>(position().z); }
  void setDepth(int d);
  void transformChanged() override { refreshPosition(); }
  UIToolkit* manager() const { return _parentText ? _parentText->manager() : nullptr; }
  // Parks the letter sprites from index n on.
  void trimLetters(size_t n);
  // A parked letter for the next index, or nullptr when none is parked.
  UISprite* unparkLetter();

 protected:
  engine::Transform* defaultParentTransform() const override;
  mutable std::u16string decoded_;
  mutable std::string decodedFrom_;
  mutable bool decodedValid_ = false;
  void updateOrigin();
};

}  // namespace game

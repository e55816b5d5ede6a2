#pragma once
#include <string>

#include "game/ui/UISprite.h"

namespace game {

class UIToolkit;

// A bar image that shows a fraction of its width; with resizeTextureOnChange the picture is
// cut at the right instead of squeezed.
class UIProgressBar : public UISprite {
 public:
  bool rightToLeft = false;
  float _value = 0.0f;
  float _barOriginalWidth = 0.0f, _barOriginalHeight = 0.0f;
  UIUVRect _barOriginalUVframe;
  bool _resizeTextureOnChange = false;

  static UIProgressBar* create(const std::string& barFilename, int xPos, int yPos);
  static UIProgressBar* create(UIToolkit* manager, const std::string& barFilename, int xPos, int yPos,
                               bool rightToLeft, int depth);
  UIProgressBar(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame, bool rightToLeft);

  float value() const { return _value; }
  void setValue(float v);
  bool resizeTextureOnChange() const { return _resizeTextureOnChange; }
  void setResizeTextureOnChange(bool b);

 private:
  UIUVRect cutFrame() const;
};

}  // namespace game

#pragma once
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "game/ui/UITouchableSprite.h"

namespace game {

class UIToolkit;

// One atlas image drawn at any size with its border unstretched: nine slices cut by four
// margins (atlas pixels). Touches behave as a button's. The widget's own quad carries the
// touch frame and the highlight image but is drawn fully transparent, so the slices show.
class UISlice9 : public UITouchableSprite {
 public:
  UIUVRect highlightedUVframe;
  std::string touchDownSound;
  engine::Vector2 initialTouchPosition;
  std::array<UISprite*, 9> spriteSlices{};
  engine::Event<UISlice9*> onTouchUpInside;
  engine::Event<UISlice9*> onTouchDown;
  engine::Event<UISlice9*> onTouchUp;

  static UISlice9* create(const std::string& filename, const std::string& highlightedFilename, int xPos, int yPos,
                          int width, int height, int top, int right, int bottom, int left);
  static UISlice9* create(UIToolkit* manager, const std::string& filename, const std::string& highlightedFilename,
                          int xPos, int yPos, int width, int height, int top, int right, int bottom, int left,
                          int depth = 1);

  UISlice9(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
           const UIUVRect& highlightedUVframe, int width, int height, int top, int right, int bottom, int left);

  void setHidden(bool value) override;
  void setHighlighted(bool on) override;
  void setSpriteImage(const std::string& filename) override;
  void updateTransform() override;
  void transformChanged() override;
  void centerize() override;
  void destroy() override;
  void onTouchBegan(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool inside) override;

 private:
  UIUVRect normalFrame_;
};

// A nine-slice that can be resized, and built from margins given as fractions.
class UISlice9v2 : public UISlice9 {
 public:
  enum SliceIndexes { TopLeft = 0, TopCenter, TopRight, MidLeft, MidCenter, MidRight, BotLeft, BotCenter, BotRight };
  int topMarginPx = 0, rightMarginPx = 0, bottomMarginPx = 0, leftMarginPx = 0;

  static UISlice9v2* create(UIToolkit* manager, const std::string& filename, const std::string& highlightedFilename,
                            int xPos, int yPos, int width, int height, int top, int right, int bottom, int left,
                            int depth = 1);
  // Margins as fractions of the image's height (all four, left and right included).
  static UISlice9v2* create(UIToolkit* manager, const std::string& filename, int xPos, int yPos, float top,
                            float right, float bottom, float left, int depth);
  UISlice9v2(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
             const UIUVRect& highlightedUVframe, int width, int height, int top, int right, int bottom, int left);

  void setSize(float width, float height) override;
  // Lays the slices out as a grid of the widget's current size at its place.
  void placeSlices();
};

}  // namespace game

/*
 * Declares a touchable track that places a child knob sprite from a normalized value. Touches and
 * setValue both lead to updateSliderKnobWithNormalizedValue, which moves the knob within the
 * limits kept by updateSliderKnobConstraints. Listeners hear of changes through onChange, which
 * the touch path raises and setValue does not.
 */
#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/ui/UITouchableSprite.h"

namespace game {

class UIToolkit;

enum class UISliderLayout { Horizontal = 0, Vertical = 1 };

// A track with a knob that follows the finger and reports a value from 0 to 1 (a vertical
// slider has 0 at its bottom end).
class UISlider : public UITouchableSprite {
 public:
  // When true, onChange fires on touch-down and each move as well as on release.
  bool continuous = false;
  // Knob travel either side of the track's centre, already divided by UI::scaleFactor.
  float _knobMinimumXY = 0.0f, _knobMaximumXY = 0.0f;
  float _value = 0.0f;
  UISprite* _sliderKnob = nullptr;
  UISliderLayout layout = UISliderLayout::Horizontal;
  engine::Event<UISlider*, float> onChange;

  static UISlider* create(const std::string& knobFilename, const std::string& trackFilename, int trackxPos,
                          int trackyPos, UISliderLayout layout, int depth, bool knobInFront);
  static UISlider* create(UIToolkit* manager, const std::string& knobFilename, const std::string& trackFilename,
                          int trackxPos, int trackyPos, UISliderLayout layout, int depth, bool knobInFront);
  UISlider(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame, UISprite* sliderKnob,
           UISliderLayout layout);

  float value() const { return _value; }
  void setValue(float v);
  void setHidden(bool value) override;
  void setColor(const engine::Color& c) override;
  void destroy() override;
  void updateTransform() override;
  void onTouchBegan(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchMoved(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool inside) override;

  void updateSliderKnobConstraints();
  void updateSliderKnobWithNormalizedValue();
  void updateSliderKnobForTouchPosition(engine::Vector2 touchPos);

 private:
  float trackLength() const;
  float knobLength() const;
  // False until the constructor has stored the knob; updateTransform leaves the limits alone
  // before that.
  bool ready_ = false;
};

}  // namespace game

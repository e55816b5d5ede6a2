/*
 * Declares pressable sprites: a button with a highlight and three events, variants that report
 * holding or zoom while pressed, and a toggle that remembers a selected state. Touches arrive
 * through the onTouch handlers, which swap images and raise the events that listeners subscribe
 * to. Use the static create functions, which find the images by filename and return null when
 * there is no toolkit.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/ui/UITouchableSprite.h"

namespace game {

class UIToolkit;

// The button of every screen: a normal and a highlighted image, an optional touch-down
// sound and three events.
class UIButton : public UITouchableSprite {
 public:
  // Holds the normal frame when the constructor was given a zero one.
  UIUVRect highlightedUVframe;
  // Read at each press; an empty name means no sound.
  std::string touchDownSound;
  // Where the latest press began; moves do not update it.
  engine::Vector2 initialTouchPosition;
  // Raised after onTouchUp, for a release inside, provided the button survived that event.
  engine::Event<UIButton*> onTouchUpInside;
  engine::Event<UIButton*> onTouchDown;
  // Raised for a release inside or outside, as long as the button was still highlighted.
  engine::Event<UIButton*> onTouchUp;

  static UIButton* create(const std::string& filename, const std::string& highlightedFilename, int xPos, int yPos);
  // A null manager falls back to the first toolkit.
  static UIButton* create(UIToolkit* manager, const std::string& filename, const std::string& highlightedFilename,
                          int xPos, int yPos, int depth = 1);

  UIButton(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
           const UIUVRect& highlightedUVframe, const std::string& name = "UIButton");

  UIUVRect uvFrame() const override { return UISprite::uvFrame(); }
  // Replaces the normal image as well.
  void setUvFrame(const UIUVRect& value) override;
  // Replaces the normal image too, as it goes through setUvFrame(); ignored without a manager.
  void setSpriteImage(const std::string& filename) override;
  void SetHighlightedImage(const std::string& filename);
  void setHighlighted(bool on) override;
  void onTouchBegan(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool inside) override;
  void destroy() override;
};

// A button that reports every frame while held (or only its start and end).
class UIContinuousButton : public UIButton {
 public:
  using UIButton::UIButton;
  static UIContinuousButton* create(UIToolkit* manager, const std::string& filename,
                                    const std::string& highlightedFilename, int xPos, int yPos, int depth = 1);
  // False raises onTouchIsDown on moves; true raises the start and end events instead. UIButton's
  // own events come in both modes. Change it between presses, or a start may lack its end.
  bool onlyFireStartAndEndEvents = false;
  engine::Event<UIButton*> onTouchIsDown;
  engine::Event<UIButton*> onActivationStarted;
  engine::Event<UIButton*> onActivationEnded;
  void onTouchBegan(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchMoved(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool inside) override;
};

class UIAnimation;

// A button that grows to 1.3 times its size while pressed (centred, not re-anchored).
class UIZoomButton : public UIButton {
 public:
  static UIZoomButton* create(UIToolkit* manager, const std::string& filename, const std::string& highlightedFilename,
                              int xPos, int yPos, int depth = 1);
  UIZoomButton(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
               const UIUVRect& highlightedUVframe);
  // Created stopped by the constructor and restarted by touches; the touch handlers use both
  // without a null test.
  std::shared_ptr<UIAnimation> _zoomInAnimation, _zoomOutAnimation;
  void setAnimationDuration(float d);
  // Affects the growing tween alone, and is ignored while that one runs.
  void setAnimationTargetScale(const engine::Vector3& s);
  void onTouchBegan(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool inside) override;
};

// A button that flips between selected and not selected on each tap.
class UIToggleButton : public UITouchableSprite {
 public:
  UIUVRect highlightedUVframe;
  UIUVRect selectedUVframe;
  // Change it through setSelected(), otherwise the image does not follow.
  bool _selected = false;
  // Carries the new state after a tap.
  engine::Event<UIToggleButton*, bool> onToggle;

  static UIToggleButton* create(const std::string& filename, const std::string& selectedFilename,
                                const std::string& highlightedFilename, int xPos, int yPos);
  static UIToggleButton* create(UIToolkit* manager, const std::string& filename, const std::string& selectedFilename,
                                const std::string& highlightedFilename, int xPos, int yPos, int depth = 1);

  UIToggleButton(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame,
                 const UIUVRect& selectedUVframe, const UIUVRect& highlightedUVframe);

  UIUVRect uvFrame() const override { return UISprite::uvFrame(); }
  void setUvFrame(const UIUVRect& value) override;
  bool selected() const { return _selected; }
  // Shows the selected or normal image; raises no event.
  void setSelected(bool value);
  void setHighlighted(bool on) override;
  // Shows disabledUVframe if one is set, otherwise the image of the current selection.
  void setDisabled(bool value) override;
  void onTouchEnded(const UITouch& touch, engine::Vector2 touchPos, bool inside) override;
  void destroy() override;
};

}  // namespace game

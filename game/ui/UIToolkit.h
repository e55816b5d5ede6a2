#pragma once
#include <array>
#include <vector>

#include "game/ui/ITouchable.h"
#include "game/ui/UISpriteManager.h"

namespace game {

// A sprite manager that also dispatches the frame's touches to its own touchables, keeping
// per finger (ids 0-11) which element owns the touch. Every toolkit sees every touch.
class UIToolkit : public engine::Cloneable<UIToolkit, UISpriteManager> {
 public:
  static constexpr int kMaxFingers = 12;
  static UIToolkit* instance;
  bool displayTouchDebugAreas = false;
  std::array<ITouchable*, kMaxFingers> _spriteSelected{};
  std::vector<ITouchable*> _touchableSprites;
  bool useOutsideTouchControl = false;

  UIToolkit() = default;
  UIToolkit(const UIToolkit& o) : engine::Cloneable<UIToolkit, UISpriteManager>(o) {}
  ~UIToolkit() override;

  void addTouchableSprite(ITouchable* touchable);
  void addToTouchables(ITouchable* touchable);
  void removeFromTouchables(ITouchable* touchable);
  // How every toolkit element is destroyed.
  void removeElement(UISprite* sprite);
  const std::vector<ITouchable*>& touchableSprites() const { return _touchableSprites; }
  bool IsButtonTouched(engine::Vector2 touchPosition);
  ITouchable* getButtonForScreenPosition(engine::Vector2 touchPosition);
  void lookAtTouch(UITouch touch);
  // Runs the dispatch of one frame (the per-frame update calls it).
  void dispatchTouches();

  // Drops every reference any toolkit or scrolling list holds to an element that goes.
  static void forgetTouchable(ITouchable* touchable);
  // Called by a sprite that goes away while still in a slot.
  void forgetSprite(UISprite* sprite);

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;
  void onApplicationQuit() override;

 private:
  static std::vector<UIToolkit*>& all();
  // The frame's touches, kept from frame to frame so that a frame of touches allocates nothing.
  std::vector<UITouch> _frameTouches;
};

}  // namespace game

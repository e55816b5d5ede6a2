#pragma once
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/UITypes.h"

namespace game {

class UISprite;

// A named sequence of atlas images played on a sprite at a fixed frame time (game time).
class UISpriteAnimation {
 public:
  bool loopReverse = false;
  float frameTime = 0.0f;
  std::vector<UIUVRect> uvRects;

  UISpriteAnimation(float frameTime, std::vector<UIUVRect> uvRects);
  // loopCount -1 plays until stopped. An empty frame list plays nothing.
  static engine::Routine play(std::shared_ptr<UISpriteAnimation> anim, UISprite* sprite, int loopCount);
  // Stops every sprite playing this animation.
  void stop() { _isPlaying = false; }
  bool isPlaying() const { return _isPlaying; }

 private:
  bool _isPlaying = false;
};

}  // namespace game

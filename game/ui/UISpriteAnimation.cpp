/*
 * Steps a sprite through a list of atlas rectangles as a coroutine, waiting frameTime after each
 * image. It restores the rectangle found at the start when the loops run out or when stop clears
 * the shared flag, which is noticed only after the current wait.
 */
#include "game/ui/UISpriteAnimation.h"

#include "engine/core/Weak.h"
#include "game/ui/UISprite.h"

namespace game {

UISpriteAnimation::UISpriteAnimation(float ft, std::vector<UIUVRect> frames) : frameTime(ft), uvRects(std::move(frames)) {}

engine::Routine UISpriteAnimation::play(std::shared_ptr<UISpriteAnimation> anim, UISprite* sprite, int loopCount) {
  if (!sprite) co_return;
  const engine::Weak<UISprite> alive(sprite);
  const UIUVRect saved = sprite->uvFrame();
  const int n = static_cast<int>(anim->uvRects.size());
  int i = 0;
  bool forward = true;
  anim->_isPlaying = true;
  if (n == 0) {
    anim->_isPlaying = false;
    co_return;
  }
  while (true) {
    if (!alive) co_return;  // the sprite went away
    if (!(loopCount > 0 || loopCount == -1)) {
      anim->_isPlaying = false;
      sprite->setUvFrame(saved);
      co_return;
    }
    i += forward ? 1 : -1;
    if (i < 0 || i >= n) {
      // A count of -1 is never reduced. With loopReverse and three frames, passing 2 shows 2
      // again, then 1 and 0.
      if (loopCount > 0) --loopCount;
      if (anim->loopReverse) forward = !forward;
      i = forward ? 0 : n - 1;
    }
    sprite->setUvFrame(anim->uvRects[static_cast<size_t>(i)]);
    co_await engine::WaitForSeconds{anim->frameTime};
    if (!alive) co_return;
    if (!anim->_isPlaying) {
      sprite->setUvFrame(saved);
      co_return;
    }
  }
}

}  // namespace game


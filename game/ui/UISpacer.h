#pragma once
#include "game/ui/UISprite.h"

namespace game {

// An invisible element with only a size, for gaps in layouts. It has no slot in any mesh,
// so recolouring or destroying it never touches another sprite's quad.
class UISpacer : public UISprite {
 public:
  UISpacer(int width, int height);
  void setHidden(bool) override {}
  void updateTransform() override {}
  void setColor(const engine::Color& c) override { _color = c; }
  void destroy() override;
};

}  // namespace game

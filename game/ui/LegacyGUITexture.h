#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Texture;
}

namespace game {

// Marks a camera that draws the screen-space overlay textures over its image.
class LegacyGUILayer : public engine::Cloneable<LegacyGUILayer> {};

// A full-screen image (menu background, mask) placed in fractions of the screen plus a pixel
// inset and drawn after the cameras, by z (later on top). The tint follows the legacy GUI
// convention: texel x tint x 2, so the default mid grey (0.5) draws the image as it is.
class LegacyGUITexture : public engine::Cloneable<LegacyGUITexture> {
 public:
  std::shared_ptr<engine::Texture> texture;
  engine::Color color{0.5f, 0.5f, 0.5f, 0.5f};
  engine::Rect pixelInset;
  int leftBorder = 0, rightBorder = 0, topBorder = 0, bottomBorder = 0;
  static std::vector<LegacyGUITexture*> s_Active;
  static bool s_Hooked;

  // Screen pixels, origin at the bottom-left.
  engine::Rect GetScreenRect() const;
  bool HitTest(engine::Vector2 screenPosition) const;
  // Draws every active overlay texture that a marked camera sees, once a frame.
  static void DrawAll();

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onOverlay() override;
};

}  // namespace game

/*
 * Checks what reaches the render backend: the sprite batches of the toolkits and the full-screen
 * or inset overlay textures. Each test builds a small scene, steps a frame and reads the draws or
 * overlays that the null backend recorded.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/null/NullRenderBackend.h"
#include "game/ui/LegacyGUITexture.h"
#include "game/ui/UISprite.h"
#include "tests/game/ui/UITestFixture.h"

namespace {

class UIRenderTest : public rrtest::UITest {
 protected:
  // The cast gives null when another backend is active, so tests check it before relying on the
  // recorded draws.
  engine::NullRenderBackend* backend() { return dynamic_cast<engine::NullRenderBackend*>(&engine::Graphics::backend()); }
};

TEST_F(UIRenderTest, EachToolkitIsOneDrawByTheUICamera) {
  game::UIPlatform::useFixedScreen(1080, 1920);
  engine::SceneObject& root = engine::SceneObject::create("UIRoot");
  auto& a = engine::SceneObject::create("A", &root).addComponent<game::UIToolkit>();
  a.texturePackerConfigName = "TestAtlas";
  auto& missing = engine::SceneObject::create("Missing", &root).addComponent<game::UIToolkit>();
  missing.texturePackerConfigName = "NoAtlas";
  // The toolkits must already be children of the root here, because adding this component sets
  // them up. Its mask has bit 5 alone, which gives the layer expected on the draw.
  root.addComponent<game::UI>(1u << 5);
  ASSERT_NE(backend(), nullptr);
  for (int i = 0; i < 20; ++i) a.addSprite("x.png", i * 40, 0, 1 + i % 3);
  // Gives this toolkit a sprite, so that the missing atlas, not an empty buffer, is why it draws
  // nothing.
  missing.addSprite(engine::Rect(0, 0, 10, 10), game::UIUVRect{}, 1, false);
  step();
  int uiDraws = 0;
  for (const auto& d : backend()->draws())
    if (d.camera == "UICamera") {
      ++uiDraws;
      EXPECT_EQ(d.object, "A");
      EXPECT_EQ(d.indexCount, a.triIndices.size());
      EXPECT_EQ(d.layer, 5);
    }
  EXPECT_EQ(uiDraws, 1);  // one batch; the toolkit without an atlas draws nothing
}

TEST_F(UIRenderTest, OverlayTexturesByDepthWithDoubledTint) {
  engine::Screen::setSize(540, 960);
  auto& cam = engine::SceneObject::create("Cam").addComponent<engine::Camera>();
  cam.setCullingMask(1u << 3);
  engine::SceneObject& bgObject = engine::SceneObject::create("Background");
  bgObject.setLayer(3);
  auto& bg = bgObject.addComponent<game::LegacyGUITexture>();
  bg.texture = engine::Texture::solid(engine::Color::red(), 2, "bg");
  bgObject.transform().setPosition({0, 0, 2});
  engine::SceneObject& maskObject = engine::SceneObject::create("Mask");
  maskObject.setLayer(3);
  auto& mask = maskObject.addComponent<game::LegacyGUITexture>();
  mask.texture = engine::Texture::solid(engine::Color::blue(), 2, "mask");
  mask.pixelInset = {10, 20, 100, 50};
  maskObject.transform().setPosition({0, 0, 1});
  // With zero scale the rectangle is the pixel inset alone, while the unscaled background with no
  // inset fills the screen. The hit area includes the left edge at 10 but not the right edge at 10
  // + 100 = 110.
  maskObject.transform().setLocalScale({0, 0, 1});
  EXPECT_EQ(bg.GetScreenRect(), engine::Rect(0, 0, 540, 960));
  EXPECT_EQ(mask.GetScreenRect(), engine::Rect(10, 20, 100, 50));
  EXPECT_TRUE(mask.HitTest({10, 20}));
  EXPECT_FALSE(mask.HitTest({110, 20}));
  step();
  EXPECT_TRUE(backend()->overlays().empty());  // no camera carries the marker
  cam.sceneObject().addComponent<game::LegacyGUILayer>();
  step();
  ASSERT_EQ(backend()->overlays().size(), 2u);
  EXPECT_EQ(backend()->overlays()[0].texture, "mask");  // z 1 first, z 2 drawn over it
  EXPECT_EQ(backend()->overlays()[1].texture, "bg");
  // The untouched colour is 0.5 per channel, and doubling it gives a full white tint.
  EXPECT_EQ(backend()->overlays()[1].tint, engine::Color(1, 1, 1, 1));
  bgObject.setLayer(4);  // outside the marked camera's mask
  step();
  EXPECT_EQ(backend()->overlays().size(), 1u);
  engine::Screen::reset();
}

}  // namespace

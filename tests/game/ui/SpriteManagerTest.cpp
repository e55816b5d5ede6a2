/*
 * Checks how sprites share a toolkit's buffers. Each sprite owns a slot of four vertices, UVs and
 * colours plus six indices, and writes its changes there; the next frame uploads the buffers to a
 * mesh if anything changed. The tests compare raw buffer entries after moves, clipping, hiding and
 * slot reuse, then cover missing atlases and frame animation. Most use x.png, which is 30 wide and
 * 40 high.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/UISprite.h"
#include "game/ui/UISpriteAnimation.h"
#include "tests/game/ui/UITestFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::UIUVRect;

class UISpriteManagerTest : public rrtest::UITest {};

// Pixel rectangles count y from the top, texture coordinates from the bottom: the lower edge is 1
// - (20 + 40) / 512 = 0.8828125, and the left edge is 10 / 1024.
TEST(UIUVRectTest, PixelRectToTextureCoordinates) {
  const UIUVRect r(10, 20, 30, 40, {1024, 512});
  EXPECT_FLOAT_EQ(r.lowerLeftUV.x, 0.009765625f);
  EXPECT_FLOAT_EQ(r.lowerLeftUV.y, 0.8828125f);
  EXPECT_FLOAT_EQ(r.uvDimensions.x, 0.029296875f);
  EXPECT_FLOAT_EQ(r.uvDimensions.y, 0.078125f);
  EXPECT_EQ(r.toString(), "x: 0.00976562, y: 0.882812, w: 0.0292969, h: 0.078125");
  // No texture: the zero rectangle instead of a division by zero.
  const UIUVRect none(10, 20, 30, 40, {0, 0});
  EXPECT_EQ(none, UIUVRect::zero());
  EXPECT_EQ(none.frame.width, 30);
}

// The 80 x 40 frame is cut to 20 x 10. Clipping at the top keeps the lower-left corner. Clipping
// at the left keeps the right edge at 180, so the new left edge is 180 - 20 = 160. The other
// planes keep the left edge and the upper 10 rows.
TEST(UIUVRectTest, ClippingKeepsTheRightEdge) {
  const Vector2 ts{1024, 512};
  const UIUVRect r(100, 50, 80, 40, ts);
  struct Case {
    game::UIClippingPlane plane;
    Vector2 ll;
  } cases[] = {
      {game::UIClippingPlane::Top, r.lowerLeftUV},
      {game::UIClippingPlane::Bottom, {100.0f / 1024, 1 - (50.0f + 10) / 512}},
      {game::UIClippingPlane::Right, {100.0f / 1024, 1 - (50.0f + 10) / 512}},
      {game::UIClippingPlane::Left, {(100.0f + 80 - 20) / 1024, 1 - (50.0f + 10) / 512}},
  };
  for (const auto& c : cases) {
    const UIUVRect k = r.rectClippedToBounds(20, 10, c.plane, ts);
    EXPECT_FLOAT_EQ(k.lowerLeftUV.x, c.ll.x) << static_cast<int>(c.plane);
    EXPECT_FLOAT_EQ(k.lowerLeftUV.y, c.ll.y) << static_cast<int>(c.plane);
    EXPECT_FLOAT_EQ(k.uvDimensions.x, 20.0f / 1024);
    EXPECT_EQ(k.clippingPlane, c.plane);
  }
}

TEST_F(UISpriteManagerTest, SpriteWritesItsQuadIntoTheBuffers) {
  auto& tk = buildUI();
  game::UISprite* s = tk.addSprite("x.png", 100, 200);
  EXPECT_EQ(s->position(), Vector3(100, -200, 1));
  ASSERT_EQ(tk.vertices.size(), 20u);  // grown by 5 slots
  EXPECT_EQ(tk.triIndices.size(), 30u);
  // Corners run top-left, bottom-left, bottom-right, top-right, and the UVs below follow the same
  // order.
  EXPECT_EQ(tk.vertices[0], Vector3(100, -200, 1));
  EXPECT_EQ(tk.vertices[1], Vector3(100, -240, 1));
  EXPECT_EQ(tk.vertices[2], Vector3(130, -240, 1));
  EXPECT_EQ(tk.vertices[3], Vector3(130, -200, 1));
  const UIUVRect uv = tk.uvRectForFilename("x.png");
  EXPECT_EQ(tk.UVs[0], Vector2(uv.lowerLeftUV.x, uv.lowerLeftUV.y + uv.uvDimensions.y));
  EXPECT_EQ(tk.UVs[1], uv.lowerLeftUV);
  EXPECT_EQ(tk.UVs[2], Vector2(uv.lowerLeftUV.x + uv.uvDimensions.x, uv.lowerLeftUV.y));
  EXPECT_EQ(tk.UVs[3], uv.lowerLeftUV + uv.uvDimensions);
  // Two triangles make a quad, and the next slot repeats the pattern with 4 added. Indices are
  // filled in for the whole growth, even for slots that hold no sprite yet.
  const std::vector<int> firstQuad(tk.triIndices.begin(), tk.triIndices.begin() + 12);
  EXPECT_EQ(firstQuad, (std::vector<int>{0, 1, 3, 3, 1, 2, 4, 5, 7, 7, 5, 6}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tk.colors[i], engine::Color::white());

  s->setColor({1, 0, 0, 0.5f});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tk.colors[i], engine::Color(1, 0, 0, 0.5f));
  s->autoRefreshPositionOnScaling = false;  // otherwise the (empty) anchoring record is re-applied
  s->setLocalScale({2, 2, 1});
  // Scaling works from the top-left origin: 100 + 2 * 30 = 160 and -200 - 2 * 40 = -280.
  EXPECT_EQ(tk.vertices[2], Vector3(160, -280, 1));
  s->setLocalScale({1, 1, 1});
  s->setEulerAngles({0, 0, 90});
  // A quarter turn counter-clockwise about the origin takes the top-right corner from (30, 0) to
  // (0, 30), which lands at (100, -170).
  EXPECT_NEAR(tk.vertices[3].x, 100, 1e-4);
  EXPECT_NEAR(tk.vertices[3].y, -170, 1e-4);
  EXPECT_EQ(s->eulerAngles(), Vector3(0, 0, 90));
  s->setEulerAngles({0, 0, -1.5f});  // kept as written
  EXPECT_FLOAT_EQ(s->eulerAngles().z, -1.5f);
}

TEST_F(UISpriteManagerTest, SlotsAreReusedAndGrowInFives) {
  auto& tk = buildUI();
  std::vector<game::UISprite*> s;
  for (int i = 0; i < 6; ++i) s.push_back(tk.addSprite("x.png", i * 10, 0));
  EXPECT_EQ(tk._sprites.size(), 10u);
  EXPECT_EQ(tk.vertices.size(), 40u);
  s[1]->destroy();
  tk.removeElement(s[3]);
  // Vertex 4 is the first of slot 1. A freed slot collapses to zero, so it covers no area although
  // its indices remain.
  EXPECT_EQ(tk.vertices[4], Vector3());
  game::UISprite* n = tk.addSprite("x.png", 500, 0);
  // Slots 1 and 3 are free, and the lower one is taken first. The live count is 6 - 2 + 1 = 5.
  EXPECT_EQ(n->index, 1);
  EXPECT_EQ(tk.spriteCount(), 5);
  // A second removal of a removed sprite must not empty the slot's new owner.
  tk.removeSprite(s[1]);
  EXPECT_EQ(tk._sprites[1], n);
  EXPECT_EQ(tk.vertices[4], Vector3(500, 0, 1));
  step();
}

TEST_F(UISpriteManagerTest, HideShowAndMeshRebuildsOncePerDirtyFrame) {
  auto& tk = buildUI();
  game::UISprite* s = tk.addSprite("x.png", 100, 200);
  step();
  const auto rebuilds = tk.meshRebuilds;
  step(3);
  EXPECT_EQ(tk.meshRebuilds, rebuilds);  // clean frames upload nothing
  s->setHidden(true);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tk.vertices[i], Vector3());
  // The position and colour set while hidden are kept and show up once the sprite returns. Hiding,
  // moving and recolouring before a single step costs one rebuild.
  s->setPosition({10, -10, 1});  // moving a hidden sprite writes nothing
  EXPECT_EQ(tk.vertices[0], Vector3());
  s->setColor({0, 1, 0, 1});
  step();
  EXPECT_EQ(tk.meshRebuilds, rebuilds + 1);
  s->setHidden(false);
  EXPECT_EQ(tk.vertices[0], Vector3(10, -10, 1));
  step();
  const engine::Mesh& mesh = *tk._mesh[tk.meshIndex];
  EXPECT_EQ(mesh.vertices(), tk.vertices);
  EXPECT_EQ(std::vector<int>(mesh.triangles().begin(), mesh.triangles().end()), tk.triIndices);
  EXPECT_EQ(mesh.colors()[0], engine::Color(0, 1, 0, 1));
  EXPECT_EQ(mesh.uv(), tk.UVs);
  EXPECT_EQ(tk._meshRenderer->sharedMesh(), tk._mesh[tk.meshIndex]);
  EXPECT_EQ(tk.meshRebuilds, rebuilds + 2);
}

TEST_F(UISpriteManagerTest, UvFrameWritesAndClipping) {
  auto& tk = buildUI();
  game::UISprite* s = tk.addSprite("Row.png", 0, 0);
  // A marker value that no frame would produce, so any write to the UV buffer is noticed.
  tk.UVs[0] = {-1, -1};
  s->setUvFrame(s->_uvFrame);  // equal frame: UV buffer untouched
  EXPECT_EQ(tk.UVs[0], Vector2(-1, -1));
  s->setSpriteImage("x.png");
  EXPECT_EQ(tk.UVs[1], tk.uvRectForFilename("x.png").lowerLeftUV);
  s->setSpriteImage("Row.png");
  // Cut away the bottom 40 of its 100 units.
  s->setUvFrameClipped(s->_uvFrame.rectClippedToBounds(200, 60, game::UIClippingPlane::Bottom, tk.textureSize));
  s->setClippedSize(200, 60, game::UIClippingPlane::Bottom);
  EXPECT_TRUE(s->clipped());
  EXPECT_EQ(tk.vertices[1], Vector3(0, -60, 1));
  s->setClippedSize(200, 60, game::UIClippingPlane::Top);
  EXPECT_EQ(tk.vertices[0], Vector3(0, -40, 1));
  EXPECT_EQ(tk.vertices[1], Vector3(0, -100, 1));
  EXPECT_THROW(tk.addSprite("missing.png", 0, 0), game::UIFrameNotFound);
  EXPECT_TRUE(log.contains("missing.png"));
}

TEST_F(UISpriteManagerTest, CentredOriginAndWindingCW) {
  auto& tk = buildUI();
  // Must be set before the first sprite, because the indices are written when the buffers grow.
  tk.winding = game::UISpriteWindowOrder::CW;
  game::UISprite* s = tk.addSprite("x.png", 100, 200, 3, true);
  // A centred sprite extends half its size each way: 100 - 15 = 85 and -200 + 20 = -180.
  EXPECT_EQ(tk.vertices[0], Vector3(85, -180, 3));
  EXPECT_EQ(tk.vertices[2], Vector3(115, -220, 3));
  EXPECT_EQ(std::vector<int>(tk.triIndices.begin(), tk.triIndices.begin() + 6), (std::vector<int>{0, 3, 1, 3, 2, 1}));
  game::UISprite* t = tk.addSprite("x.png", 100, 200);
  t->centerize();
  // Centring moves the origin by half the size and leaves the corners where they were.
  EXPECT_EQ(t->position(), Vector3(115, -220, 1));
  EXPECT_EQ(tk.vertices[4], Vector3(100, -200, 1));
  (void)s;
}

TEST_F(UISpriteManagerTest, MissingAtlasAndFrameTableAreLoggedAndDrawNothing) {
  auto& tk = buildUI(1080, 2340, {}, "NoSuchAtlas");
  EXPECT_TRUE(log.contains("UI texture is being autoloaded and it doesn't exist.  Cannot find texturePackerConfigName: NoSuchAtlas2x"));
  EXPECT_TRUE(log.contains("Could not find Texture Packer json config file in Resources folder: NoSuchAtlas2x"));
  EXPECT_TRUE(tk.textureDetails.empty());
  EXPECT_EQ(tk.texture, nullptr);
  EXPECT_FALSE(tk._meshRenderer->enabled());  // nothing drawn
  game::UISprite* s = tk.addSprite(engine::Rect(0, 0, 10, 10), UIUVRect(0, 0, 10, 10, tk.textureSize), 1, false);
  // Without an atlas the texture size is zero, so the UV frame is empty. Adding sprites and
  // stepping must still work.
  EXPECT_EQ(s->uvFrame(), UIUVRect::zero());
  step();
}

TEST_F(UISpriteManagerTest, ReloadingWithoutResettingTheNameDoublesTheSuffix) {
  auto& tk = buildUI();
  // buildUI has already loaded the atlas once. Every load appends the suffix to the stored name,
  // so a caller has to restore the plain name before loading again.
  tk.loadTextureAndPrepareForUse();
  EXPECT_EQ(tk.texturePackerConfigName, "TestAtlas2x2x");
  EXPECT_TRUE(log.contains("TestAtlas2x2x"));
}

// Frame animation: the list of images shown per frame.
TEST_F(UISpriteManagerTest, SpriteAnimationFrames) {
  auto& tk = buildUI();
  game::UISprite* s = tk.addSprite("x.png", 0, 0);
  const UIUVRect saved = s->uvFrame();
  auto anim = s->addSpriteAnimation("spin", 0.1f, {"Frame0.png", "Frame1.png", "Frame2.png"});
  const UIUVRect f0 = tk.uvRectForFilename("Frame0.png"), f1 = tk.uvRectForFilename("Frame1.png"),
                 f2 = tk.uvRectForFilename("Frame2.png");
  s->playSpriteAnimation("spin", 1);
  std::vector<UIUVRect> shown{s->uvFrame()};
  // The half step puts the reads in the middle of a frame, at 0.15, 0.25, 0.35 and 0.45 s, away
  // from the moments when the image changes. Playback starts at the second image, wraps round to
  // the first and then restores the saved frame.
  runFor(0.05);
  for (int i = 0; i < 4; ++i) {
    runFor(0.1);
    shown.push_back(s->uvFrame());
  }
  EXPECT_EQ(shown, (std::vector<UIUVRect>{f1, f2, f0, saved, saved}));
  EXPECT_FALSE(anim->isPlaying());

  // Looping until stopped, and a sprite destroyed while playing.
  s->playSpriteAnimation(anim, -1);
  runFor(0.25);
  EXPECT_TRUE(anim->isPlaying());
  anim->stop();
  runFor(0.1);
  EXPECT_EQ(s->uvFrame(), saved);
  s->playSpriteAnimation(anim, -1);
  // The routine is still running when its sprite goes away, and the time that follows must pass
  // without trouble.
  s->destroy();
  runFor(0.3);

  // No frames: nothing plays, nothing is read out of bounds.
  game::UISprite* e = tk.addSprite("x.png", 0, 0);
  auto empty = e->addSpriteAnimation("none", 0.1f, {});
  e->playSpriteAnimation(empty, 3);
  runFor(0.2);
  EXPECT_FALSE(empty->isPlaying());
  // Image names are looked up when the animation is added, so a wrong one throws here and not
  // during playback.
  EXPECT_THROW(e->addSpriteAnimation("bad", 0.1f, {"nope.png"}), game::UIFrameNotFound);
}

}  // namespace

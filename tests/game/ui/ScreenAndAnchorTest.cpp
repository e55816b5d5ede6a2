/*
 * Covers the path from physical pixels to sprite positions: the virtual screen, the resolution
 * cap, the safe area, the root's setup and the anchoring of UI objects. Screen size and safe area
 * are faked through UIPlatform, and the expected positions follow from them. In UI space the
 * top-left corner is the origin and y falls towards the bottom, so positions on screen have a
 * negative y. The fake screen and the UI scale factor are static and must be reset between cases.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include <cmath>
#include "game/ui/UIScreen.h"
#include "game/ui/UISprite.h"
#include "tests/game/ui/UITestFixture.h"

namespace {

using game::UIPlatform;
using game::UIScreen;

// A physical screen size in pixels, followed by the scale and the virtual size it should give.
struct ScreenCase {
  int w, h;
  float scale;
  int uiW, uiH;
};

// The scale is the width over 1080, capped at 1, and the virtual size is the pixel size divided by
// it: 720 gives 0.6667, and 1560 / 0.6667 = 2340. Wider screens keep their own size. Zero width
// gives scale 1, which avoids a division by zero.
TEST(UIScreenTest, ConvertsPixelsToTheVirtualScreen) {
  const ScreenCase cases[] = {
      {720, 1560, 720.0f / 1080.0f, 1080, 2340},
      {1080, 1920, 1.0f, 1080, 1920},
      {1440, 3120, 1.0f, 1440, 3120},
      {0, 100, 1.0f, 0, 100},
      {540, 960, 0.5f, 1080, 1920},
  };
  for (const auto& c : cases) {
    UIPlatform::useFixedScreen(c.w, c.h);
    EXPECT_FLOAT_EQ(UIScreen::Scale(), c.scale) << c.w;
    EXPECT_EQ(UIScreen::width(), c.uiW) << c.w;
    EXPECT_EQ(UIScreen::height(), c.uiH) << c.w;
  }
  UIPlatform::reset();
}

TEST(UIScreenTest, RoundsHalvesToEven) {
  EXPECT_EQ(game::roundHalfEven(2.5f), 2);
  EXPECT_EQ(game::roundHalfEven(3.5f), 4);
  EXPECT_EQ(game::roundHalfEven(1178.2f), 1178);
  EXPECT_EQ(game::roundHalfEven(-2.5f), -2);
}

// The shorter side becomes the width, capped at 1080, and the longer side shrinks in proportion:
// 3120 * 1080 / 1440 = 2340. For 1200 x 1100 the short side is the height, so 1200 * 1080 / 1100 =
// 1178.18 rounds to a height of 1178.
TEST(UIScreenTest, DisplayNormalizerCapsTheShortSide) {
  struct Case {
    int w, h, outW, outH;
  } cases[] = {{1440, 3120, 1080, 2340}, {1440, 3200, 1080, 2400}, {1200, 1100, 1080, 1178}, {1080, 2400, 1080, 2400},
               {720, 1560, 720, 1560}};
  for (const auto& c : cases) {
    UIPlatform::reset();
    UIPlatform::useFixedScreen(c.w, c.h);
    // Starting from the input size lets the cases that need no change pass whether or not the hook
    // is called.
    int gotW = c.w, gotH = c.h;
    UIPlatform::sources().setResolution = [&](int w, int h, bool fsw) {
      gotW = w;
      gotH = h;
      EXPECT_TRUE(fsw);
    };
    game::DisplayNormalizer::Apply();
    EXPECT_EQ(gotW, c.outW) << c.w << "x" << c.h;
    EXPECT_EQ(gotH, c.outH) << c.w << "x" << c.h;
  }
  UIPlatform::reset();
}

// Safe areas are given in pixels from the bottom-left. In the third case the top edge is at 20 +
// 1500 = 1520, 40 pixels below 1560, which makes 60 units at scale 0.6667. An empty rectangle
// means the full screen, and one that is too large is cut to it.
TEST(UIScreenTest, SafeAreaInUIUnits) {
  struct Case {
    int w, h;
    engine::Rect safe;
    float ox, oy, width, height;
  } cases[] = {
      {1080, 2340, {}, 0, 0, 1080, 2340},
      {1080, 2340, {0, 34, 1080, 2206}, 0, -100, 1080, 2206},
      {720, 1560, {0, 20, 720, 1500}, 0, -60, 1080, 2250},
      {1080, 2340, {-10, -10, 2000, 3000}, 0, 0, 1080, 2340},
  };
  for (const auto& c : cases) {
    UIPlatform::useFixedScreen(c.w, c.h, c.safe);
    EXPECT_FLOAT_EQ(game::SafeAreaLayout::Origin().x, c.ox);
    EXPECT_FLOAT_EQ(game::SafeAreaLayout::Origin().y, c.oy);
    EXPECT_FLOAT_EQ(game::SafeAreaLayout::Width(), c.width);
    EXPECT_FLOAT_EQ(game::SafeAreaLayout::Height(), c.height);
  }
  UIPlatform::reset();
}

class UIRootTest : public rrtest::UITest {};

TEST_F(UIRootTest, RootSetsUpCameraLayerAndScale) {
  game::UIPlatform::useFixedScreen(720, 1560);
  engine::SceneObject& root = engine::SceneObject::create("UIRoot");
  auto& tk = engine::SceneObject::create("T", &root).addComponent<game::UIToolkit>();
  tk.texturePackerConfigName = "TestAtlas";
  EXPECT_EQ(game::UI::scaleFactor, 1);
  // Adding the root component does the setup, so the toolkit and its atlas name have to exist
  // first. Of the two mask bits, the lower one becomes the layer. At scale factor 2 the atlas name
  // gains the suffix "2x".
  auto& u = root.addComponent<game::UI>((1u << 8) | (1u << 9));
  EXPECT_EQ(game::UI::instance, &u);
  EXPECT_EQ(game::UI::firstToolkit, &tk);
  EXPECT_EQ(game::UI::scaleFactor, 2);
  EXPECT_TRUE(game::UI::isHD);
  EXPECT_EQ(u.layer, 8);
  ASSERT_NE(u._uiCameraHolder, nullptr);
  EXPECT_EQ(u._uiCameraHolder->name(), "UICamera");
  // Half of the virtual height of 2340. Together with the position (540, -1170) it puts the
  // top-left of the view at the origin.
  EXPECT_FLOAT_EQ(u.cameraSettings.orthographicSize, 1170.0f);
  EXPECT_EQ(u.cameraSettings.position, engine::Vector3(540, -1170, -10));
  EXPECT_EQ(u.cameraSettings.depth, 100);
  EXPECT_EQ(tk.texturePackerConfigName, "TestAtlas2x");
  EXPECT_FLOAT_EQ(tk.textureSize.x, 1024.0f);
  EXPECT_FLOAT_EQ(tk.textureSize.y, 512.0f);
  EXPECT_TRUE(tk.hasFrame("x.png"));
}

// Positioning on a 1080 x 2340 screen: operation, offsets -> top-left corner of a 100 x 60
// sprite with its origin at the top-left.
struct PlaceCase {
  const char* name;
  void (*place)(game::UIObject&);
  float x, y;
};

// The vertical offset comes first. Fractions apply to the safe area: 0.1 of 2340 is 234 and 0.2 of
// 1080 is 216. Pixel offsets are doubled by the scale factor, so 30 and 40 become 60 down and 80
// right. From the right or bottom the sprite's own 100 x 60 counts too: 1080 - 216 - 100 = 764.
TEST_F(UIRootTest, PositioningAgainstTheSafeArea) {
  auto& tk = buildUI(1080, 2340);
  const PlaceCase cases[] = {
      {"positionFromTopLeft", [](game::UIObject& o) { o.positionFromTopLeft(0.1f, 0.2f); }, 216, -234},
      {"positionFromBottomRight", [](game::UIObject& o) { o.positionFromBottomRight(0.1f, 0.2f); }, 764, -2046},
      {"pixelsFromTopLeft", [](game::UIObject& o) { o.pixelsFromTopLeft(30, 40); }, 80, -60},
      {"positionFromCenter", [](game::UIObject& o) { o.positionFromCenter(0, 0); }, 490, -1140},
      {"pixelsFromTopRight", [](game::UIObject& o) { o.pixelsFromTopRight(10, 20); }, 1080 - 40 - 100, -20},
      {"pixelsFromBottomLeft", [](game::UIObject& o) { o.pixelsFromBottomLeft(10, 20); }, 40, -2340 + 20 + 60},
      {"pixelsFromTop", [](game::UIObject& o) { o.pixelsFromTop(10); }, 490, -20},
      {"pixelsFromBottom", [](game::UIObject& o) { o.pixelsFromBottom(10); }, 490, -2340 + 20 + 60},
      {"pixelsFromLeft", [](game::UIObject& o) { o.pixelsFromLeft(15); }, 30, -1140},
      {"pixelsFromRight", [](game::UIObject& o) { o.pixelsFromRight(15); }, 1080 - 30 - 100, -1140},
      {"pixelsFromCenter", [](game::UIObject& o) { o.pixelsFromCenter(10, 5); }, 500, -1160},
      // Offsets are negated for the element's own Right/Bottom anchor, whatever the parent's.
      {"full form, own anchor bottom-right",
       [](game::UIObject& o) { o.positionFromTopLeft(0.5f, 0.5f, game::UIyAnchor::Bottom, game::UIxAnchor::Right); },
       -640, 1230},
  };
  for (const auto& c : cases) {
    game::UISprite* s = tk.addSprite(engine::Rect(0, 0, 100, 60), game::UIUVRect{}, 1, false);
    c.place(*s);
    EXPECT_FLOAT_EQ(s->position().x, c.x) << c.name;
    EXPECT_FLOAT_EQ(s->position().y, c.y) << c.name;
    // Placement must leave the depth given to addSprite as it was.
    EXPECT_FLOAT_EQ(s->position().z, 1.0f) << c.name;
  }
}

TEST_F(UIRootTest, PositioningFollowsSafeAreaAndScreenSize) {
  struct Case {
    int w, h;
    engine::Rect safe;
    float x, y;
  } cases[] = {
      {1080, 2340, {0, 34, 1080, 2206}, 80, -160},  // notch: 100 units below the top
      {720, 1560, {}, 80, -60},
      {1440, 3120, {}, 80, -60},
      {720, 1560, {30, 0, 660, 1500}, 125, -150},  // safe area in pixels / 0.6667
  };
  for (const auto& c : cases) {
    // Each case builds a new root, so the previous scene and the static instance, first toolkit
    // and scale factor have to go first.
    engine::World::reset();
    game::UI::resetStatics();
    auto& tk = buildUI(c.w, c.h, c.safe);
    game::UISprite* s = tk.addSprite(engine::Rect(0, 0, 100, 60), game::UIUVRect{}, 1, false);
    s->pixelsFromTopLeft(30, 40);
    EXPECT_NEAR(s->position().x, c.x, 1e-3) << c.w;
    EXPECT_NEAR(s->position().y, c.y, 1e-3) << c.w;
  }
}

TEST_F(UIRootTest, AnchorsRoundTripAndReparenting) {
  auto& tk = buildUI();
  game::UISprite* parent = tk.addSprite(engine::Rect(100, 100, 400, 200), game::UIUVRect{}, 2, false);
  game::UISprite* child = tk.addSprite(engine::Rect(0, 0, 50, 50), game::UIUVRect{}, 1, false);
  child->setParentUIObject(parent);
  child->positionFromBottomRight(0.25f, 0.1f);
  // Bottom-right of the parent, inward by 10% of 400 and 25% of 200.
  EXPECT_FLOAT_EQ(child->position().x, 100 + 400 - 40 - 50);
  EXPECT_FLOAT_EQ(child->position().y, -100 - 200 + 50 + 50);
  const engine::Vector3 before = child->position();
  // One call derives the anchor record from the current position and the other derives the
  // position from that record, so running both must not move the child.
  child->refreshAnchorInformation();
  child->refreshPosition();
  EXPECT_EQ(child->position(), before);
  // Moving the parent moves the child with it.
  parent->setPosition({200, -100, 2});
  EXPECT_FLOAT_EQ(child->position().x, before.x + 100);
  // Re-parenting keeps the world position and measures the offsets from the new parent.
  child->setParentUIObject(nullptr);
  EXPECT_FLOAT_EQ(child->position().x, before.x + 100);
  // A zero-width parent under percentages stores a zero offset.
  game::UISprite* flat = tk.addSprite(engine::Rect(0, 0, 0, 0), game::UIUVRect{}, 1, false);
  // A percentage offset is a distance divided by the parent's size, which has no value when the
  // width is zero.
  auto info = child->anchorInfo();
  info.UIPrecision = game::UIPrecision::Percentage;
  child->setAnchorInfo(info);
  child->setParentUIObject(flat);
  EXPECT_FLOAT_EQ(child->anchorInfo().OffsetX, 0.0f);
}

TEST_F(UIRootTest, ScaleDividesByTheParentsScaleAndZIndexRaisesNothing) {
  auto& tk = buildUI();
  game::UISprite* parent = tk.addSprite(engine::Rect(0, 0, 10, 10), game::UIUVRect{}, 1, false);
  game::UISprite* child = tk.addSprite(engine::Rect(0, 0, 10, 10), game::UIUVRect{}, 1, false);
  child->setParentUIObject(parent);
  parent->setLocalScale({2, 2, 1});
  child->setScale({1, 1, 1});
  // The requested scale of 1 is divided by the parent's 2, so the child still appears at its own
  // size.
  EXPECT_EQ(child->localScale(), engine::Vector3(0.5f, 0.5f, 1));
  parent->setLocalScale({0, 2, 1});
  child->setScale({1, 1, 1});  // a zero parent axis leaves the value as written, no NaN
  EXPECT_FALSE(std::isnan(child->localScale().x));
  parent->setLocalScale({1, 1, 1});
  int raised = 0;
  child->onTransformChanged.subscribe(this, 1, [&] { ++raised; });
  // A change of depth alone is silent, while setPosition notifies the subscribers.
  child->setZIndex(5);
  EXPECT_EQ(raised, 0);
  EXPECT_FLOAT_EQ(child->position().z, 5);
  child->setPosition({1, 2, 3});
  EXPECT_EQ(raised, 1);
  // The callback refers to a local variable, so it must be removed before the test ends.
  child->onTransformChanged.unsubscribeAll(this);
}

TEST(UIEdgeTest, OffsetsAreDoubledAfterTheRootStarts) {
  game::UI::resetStatics();
  EXPECT_EQ(game::UIEdgeOffsets(30).left, 30);
  game::UI::scaleFactor = 2;
  const game::UIEdgeOffsets o(30);
  EXPECT_EQ(o.top, 60);
  EXPECT_EQ(game::UIEdgeInsets(1, 2, 3, 4).right, 8);
  game::UIPlatform::useFixedScreen(1080, 1920);
  // Each side grows by 60, making the width 100 + 60 + 60 = 220. The left edge would be 10 - 60 =
  // -50 but is held at 0.
  const engine::Rect r = o.addToRect({10, 10, 100, 50});
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.width, 220);
  game::UI::resetStatics();
  game::UIPlatform::reset();
  const auto b = game::UIBoundary::boundaryFromPoint({5, 6}, 2);
  EXPECT_FLOAT_EQ(b.minX, 3);
  EXPECT_FLOAT_EQ(b.maxY, 8);
}

}  // namespace

#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "game/ui/UI.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UIToolkit.h"
#include "tests/support/WorldTest.h"

namespace rrtest {

// A UI root with one toolkit on the small fixture atlas (1024 x 512) and a chosen screen.
class UITest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    game::UI::resetStatics();
    game::UIPlatform::reset();
    engine::Resources::setRoots({sourceDir() / "tests/game/ui/data"});
  }
  void TearDown() override {
    WorldTest::TearDown();
    EXPECT_TRUE(game::UIAnimation::_spriteAnimations.empty());
    game::UI::resetStatics();
    game::UIPlatform::reset();
  }

  // Builds the root and its toolkits on a screen of w x h pixels.
  game::UIToolkit& buildUI(int w = 1080, int h = 2340, engine::Rect safe = {}, const std::string& atlas = "TestAtlas") {
    game::UIPlatform::useFixedScreen(w, h, safe);
    engine::SceneObject& root = engine::SceneObject::create("UIRoot");
    engine::SceneObject& tkObject = engine::SceneObject::create("Toolkit", &root);
    auto& tk = tkObject.addComponent<game::UIToolkit>();
    tk.texturePackerConfigName = atlas;
    ui = &root.addComponent<game::UI>();
    return tk;
  }

  static game::UITouch touch(game::UITouchPhase phase, float x, float y, int finger = 0, engine::Vector2 delta = {}) {
    game::UITouch t;
    t.fingerId = finger;
    t.phase = phase;
    t.position = {x, y};
    t.rawPosition = {x, y};
    t.deltaPosition = delta;
    return t;
  }
  // One frame with these touches (pixels, origin bottom-left).
  void frame(std::vector<game::UITouch> touches) {
    game::UIPlatform::setTouches(std::move(touches));
    step();
    game::UIPlatform::setTouches({});
  }

  game::UI* ui = nullptr;
};

}  // namespace rrtest

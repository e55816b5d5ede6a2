/*
 * Checks the easing curves against fixed numbers, then drives tweens on real sprites frame by
 * frame. Each sprite test builds a toolkit, starts tweens through X or a hand-made UIAnimation,
 * and advances the world with step or runFor before reading the sprite back. The sample values
 * only fit frames of 1/60 s. Live tweens are registered in the static _spriteAnimations, which has
 * to be empty again once a sprite is destroyed and when the fixture tears down.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/ui/Easing.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UISprite.h"
#include "tests/game/ui/UITestFixture.h"

namespace {

using engine::Vector3;
using game::Easing;
using X = game::UIObjectAnimationExtensions;

// The exponential curves stop short of their ends: easeOut(1) is 1 - 2^-10 = 0.9990234375, and
// easeInOut misses by half of that at both ends. Back easeIn dips below zero early on, to about
// -0.046 at t = 0.2.
TEST(EasingTest, ValuesTheScreensRelyOn) {
  struct Case {
    const char* name;
    Easing::Function f;
    float t, v;
  } cases[] = {
      {"linear", Easing::Linear::easeInOut, 0.3f, 0.3f},
      {"sin in 0", Easing::Sinusoidal::easeIn, 0.0f, 0.0f},
      {"sin in 1", Easing::Sinusoidal::easeIn, 1.0f, 1.0f},
      {"sin in-out half", Easing::Sinusoidal::easeInOut, 0.5f, 0.5f},
      {"sin in-out quarter", Easing::Sinusoidal::easeInOut, 0.25f, 0.5f * (1 - std::cos(3.14159265f * 0.25f))},
      {"exp out end", Easing::Exponential::easeOut, 1.0f, 0.9990234375f},
      {"exp in-out start", Easing::Exponential::easeInOut, 0.0f, 0.00048828125f},
      {"exp in-out end", Easing::Exponential::easeInOut, 1.0f, 0.99951171875f},
      {"quartic in-out quarter", Easing::Quartic::easeInOut, 0.25f, 0.5f * 0.0625f},
      {"quartic in-out 3/4", Easing::Quartic::easeInOut, 0.75f, 1 - 0.5f * 0.0625f},
      {"bounce out end", Easing::Bounce::easeOut, 1.0f, 1.0f},
      {"back in overshoots", Easing::Back::easeIn, 0.2f, 0.04f * (2.70158f * 0.2f - 1.70158f)},
      {"elastic out end", Easing::Elastic::easeOut, 1.0f, 1.0f},
      {"circular in 1", Easing::Circular::easeIn, 1.0f, 1.0f},
      {"quintic out half", Easing::Quintic::easeOut, 0.5f, 1 - 0.03125f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.f(c.t), c.v, 1e-6) << c.name;
}

class UITweenTest : public rrtest::UITest {};

TEST_F(UITweenTest, PositionTweenSamples) {
  auto& tk = buildUI();
  game::UISprite* s = tk.addSprite("x.png", 0, 0);
  int done = 0;
  auto a = X::positionFromTo(s, 0.5f, {0, 0, 1}, {100, -50, 1}, Easing::Linear::easeInOut);
  a->onComplete = [&] { ++done; };
  EXPECT_EQ(s->localPosition(), Vector3(0, 0, 1));  // the start value within the call
  // Frame counts add up over the rows. The tween lasts 30 frames: 15 give x = 50, 14 more give
  // 96.67 with the callback still waiting, and the 30th lands on 100. The last five show that the
  // callback does not repeat.
  struct Sample {
    int frames;
    float x;
    int done;
  } samples[] = {{15, 50, 0}, {14, 50 + 100.0f * 14 / 30, 0}, {1, 100, 1}, {5, 100, 1}};
  for (const auto& sm : samples) {
    step(sm.frames);
    EXPECT_NEAR(s->localPosition().x, sm.x, 1e-3) << sm.frames;
    EXPECT_EQ(done, sm.done);
  }
  EXPECT_FALSE(a->running());
  // The quad follows the tween.
  EXPECT_EQ(tk.vertices[0], Vector3(100, -50, 1));
}

TEST_F(UITweenTest, SupersedeAutoreverseTimeScaleAndZeroLength) {
  auto& tk = buildUI();
  game::UISprite* s = tk.addSprite("x.png", 0, 0);
  std::vector<std::string> log_;
  auto first = X::alphaTo(s, 1.0f, 0.0f, Easing::Linear::easeInOut);
  first->onComplete = [&] { log_.push_back("first"); };
  auto move = X::positionTo(s, 1.0f, {10, 0, 1}, Easing::Linear::easeInOut);
  step(3);
  // Starting a second alpha tween replaces the first, while the position tween on the same sprite
  // is left alone. The new start value shows at once, but the first tween's callback is only
  // expected after the next frame.
  auto second = X::alphaFromTo(s, 0.5f, 0.0f, 1.0f, Easing::Linear::easeInOut);
  second->onComplete = [&] { log_.push_back("second"); };
  EXPECT_FLOAT_EQ(s->color().a, 0.0f);
  step();
  EXPECT_EQ(log_, (std::vector<std::string>{"first"}));  // the older alpha tween ends, with its callback
  EXPECT_TRUE(move->running());  // another property keeps running
  runFor(0.6);
  EXPECT_FLOAT_EQ(s->color().a, 1.0f);
  EXPECT_EQ(log_.back(), "second");

  auto rev = std::make_shared<game::UIAnimation>(s, 1.0f, game::UIAnimationProperty::Scale, Vector3(1, 1, 1),
                                                 Vector3(2, 2, 1), Easing::Linear::easeInOut);
  // Set before startOnRoot, as is the callback. The one-second duration covers one direction:
  // scale is 2 after 1 s, 1.5 on the way back at 1.5 s, and 1 again after 2 s, which is when the
  // single callback is due.
  rev->autoreverse = true;
  int revDone = 0;
  rev->onComplete = [&] { ++revDone; };
  rev->startOnRoot();
  runFor(1.0);
  EXPECT_NEAR(s->scale().x, 2.0f, 0.05f);
  runFor(0.5);
  EXPECT_NEAR(s->scale().x, 1.5f, 0.05f);
  EXPECT_EQ(revDone, 0);
  runFor(0.6);
  EXPECT_FLOAT_EQ(s->scale().x, 1.0f);
  EXPECT_EQ(revDone, 1);

  engine::Time::setTimeScale(0.0f);
  X::positionTo(s, 0.5f, {500, 0, 1}, Easing::Linear::easeInOut);
  const float x0 = s->localPosition().x;
  // Thirty frames would finish this half-second tween at normal speed, so an unchanged x proves
  // that tweens follow scaled time.
  step(30);
  EXPECT_FLOAT_EQ(s->localPosition().x, x0);
  engine::Time::setTimeScale(1.0f);
  runFor(0.6);
  EXPECT_FLOAT_EQ(s->localPosition().x, 500);

  auto zero = X::colorTo(s, 0.0f, engine::Color::red(), Easing::Linear::easeInOut);
  EXPECT_EQ(s->color(), engine::Color::red());  // no NaN from 0 / 0
  step();
  EXPECT_FALSE(zero->running());

  // The last value written is the curve's own at t = 1, not the target: from 1 to 2 the scale ends
  // at 1.9990234375.
  auto up = X::scaleTo(s, 0.5f, {2, 2, 1}, Easing::Exponential::easeOut);
  runFor(0.6);
  EXPECT_NEAR(s->scale().x, 1.0f + 0.9990234375f, 1e-5);
}

TEST_F(UITweenTest, TweensOfADestroyedObjectStop) {
  auto& tk = buildUI();
  game::UISprite* s = tk.addSprite("x.png", 0, 0);
  int done = 0;
  auto a = X::positionTo(s, 1.0f, {100, 0, 1}, Easing::Linear::easeInOut);
  a->onComplete = [&] { ++done; };
  step(5);
  s->destroy();
  // The registry is checked before any further frame, so destroy itself has to clear it. Holding
  // the shared pointer a keeps the animation readable after its sprite is gone.
  EXPECT_TRUE(game::UIAnimation::_spriteAnimations.empty());
  runFor(0.2);  // the freed sprite is never written
  EXPECT_EQ(done, 0) << "nothing of a tween runs once its object is gone";
  EXPECT_EQ(a->sprite, nullptr);
}

// Destroyed from inside the routine pass (by another tween's callback), mid-tween: the
// tween of the destroyed sprite neither writes nor calls back, in that pass or later.
TEST_F(UITweenTest, ASpriteDestroyedDuringTheTweenPassIsLeftAlone) {
  auto& tk = buildUI();
  game::UISprite* first = tk.addSprite("x.png", 0, 0);
  game::UISprite* second = tk.addSprite("x.png", 0, 0);
  int secondDone = 0;
  // Ends after 0.1 s, when the slow tween is about a tenth of the way through.
  auto quick = X::alphaTo(first, 0.1f, 0.0f, Easing::Linear::easeInOut);
  quick->onComplete = [&] { second->destroy(); };
  auto slow = X::positionTo(second, 1.0f, {100, 0, 1}, Easing::Linear::easeInOut);
  slow->onComplete = [&] { ++secondDone; };
  // Longer than the slow tween's full second, so a callback that was merely late would still be
  // caught.
  runFor(1.5);
  EXPECT_EQ(secondDone, 0);
  EXPECT_FALSE(slow->running());
  EXPECT_TRUE(game::UIAnimation::_spriteAnimations.empty());
}

}  // namespace

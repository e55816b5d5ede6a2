/*
 * Plays simulated finger touches into a UI toolkit and checks the events, images, touch areas and
 * vertices that result. Each test calls buildUI, creates elements on the toolkit it returns,
 * subscribes handlers and then feeds touches frame by frame, so a tap takes a Began frame and then
 * an Ended frame. Handlers append to a log or raise counters, and the expected order of those
 * entries is the contract under test. Three coordinate systems meet here: UI points with y down,
 * world positions with the same y negated, and raw touches in pixels with y up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISlice9.h"
#include "game/ui/UISwipeDetector.h"
#include "tests/game/ui/UITestFixture.h"

namespace {

using game::UITouchPhase;
using P = UITouchPhase;

// Handlers added by record capture this fixture and are keyed to it as owner, so
// unsubscribeAll(this) on the same three events removes them.
class UITouchTest : public rrtest::UITest {
 protected:
  // Records a button's events as "down", "up", "inside".
  void record(game::UIButton* b, const std::string& tag) {
    // The tag keeps buttons apart in the shared log: a press on a button recorded as "front" adds
    // "front:down". The three events hold separate subscriptions, so each has to be unsubscribed
    // by itself.
    b->onTouchDown.subscribe(this, 1, [this, tag](game::UIButton*) { events.push_back(tag + ":down"); });
    b->onTouchUp.subscribe(this, 2, [this, tag](game::UIButton*) { events.push_back(tag + ":up"); });
    b->onTouchUpInside.subscribe(this, 3, [this, tag](game::UIButton*) { events.push_back(tag + ":inside"); });
  }
  // A touch at a UI point (x right, y down from the top) on the current screen.
  game::UITouch at(P phase, float x, float yDown, int finger = 0) {
    // The flip is done in UI units and the scaling comes last. With a scale of 2/3 and a UI height
    // of 2340, UI point (180, 210) becomes pixel (120, 1420).
    const float s = game::UIScreen::Scale();
    return touch(phase, x * s, (static_cast<float>(game::UIScreen::height()) - yDown) * s, finger);
  }
  // Holds entries in firing order across buttons. It grows through a whole test unless cleared, so
  // later expectations include the earlier entries.
  std::vector<std::string> events;
};

// One table row: how the button is set up, the touches to play and the exact event list they must
// give.
struct Script {
  const char* name;
  bool offsets;
  bool movedOver;
  // Each pair is played as a frame of its own, with the default finger 0.
  std::vector<std::pair<P, engine::Vector2>> steps;  // UI points, y down
  std::vector<std::string> expected;
};

TEST_F(UITouchTest, ButtonEventsPerFingerScript) {
  // The button covers x 100 to 180 and y 200 to 240, so (110, 210) is inside and (110, 280) lies
  // 40 below its lower edge. Leaving the button fires "up" straight away, which is why the row
  // that slides off and back with moved-over allowed has an "up" between its two "down" entries. A
  // cancelled touch gives "up" without "inside".
  const Script scripts[] = {
      {"tap inside", false, false, {{P::Began, {110, 210}}, {P::Ended, {110, 210}}}, {"b:down", "b:up", "b:inside"}},
      {"slide 40 off with 60 units of highlighted offsets", true, false,
       {{P::Began, {110, 210}}, {P::Moved, {110, 280}}, {P::Ended, {110, 280}}},
       {"b:down", "b:up", "b:inside"}},
      {"slide 40 off without offsets", false, false,
       {{P::Began, {110, 210}}, {P::Moved, {110, 280}}, {P::Ended, {110, 280}}},
       {"b:down", "b:up"}},
      {"slide off and back", false, false,
       {{P::Began, {110, 210}}, {P::Moved, {110, 300}}, {P::Moved, {110, 210}}, {P::Ended, {110, 210}}},
       {"b:down", "b:up"}},
      {"slide off and back, moved-over allowed", false, true,
       {{P::Began, {110, 210}}, {P::Moved, {110, 300}}, {P::Moved, {110, 210}}, {P::Ended, {110, 210}}},
       {"b:down", "b:up", "b:down", "b:up", "b:inside"}},
      {"down on empty space then over the button", false, false,
       {{P::Began, {500, 900}}, {P::Moved, {110, 210}}, {P::Ended, {110, 210}}},
       {}},
      {"down on empty space then over, moved-over allowed", false, true,
       {{P::Began, {500, 900}}, {P::Moved, {110, 210}}, {P::Stationary, {110, 210}}, {P::Ended, {110, 210}}},
       {"b:down", "b:up", "b:inside"}},
      {"cancelled", false, false, {{P::Began, {110, 210}}, {P::Canceled, {600, 600}}}, {"b:down", "b:up"}},
  };
  for (const auto& sc : scripts) {
    // The world and the UI statics are reset for every row, so a button or a held finger from the
    // previous script cannot affect the next one.
    engine::World::reset();
    game::UI::resetStatics();
    auto& tk = buildUI();
    game::UIButton* b = game::UIButton::create(&tk, "Button.png", "ButtonOver.png", 100, 200, 2);
    // An offset of 30 widens the highlighted area by 60 UI units per side. The lower edge moves
    // from 240 to 300, so a finger at y 280 still counts as inside.
    if (sc.offsets) b->setHighlightedTouchOffsets(game::UIEdgeOffsets(30));
    b->setAllowTouchBeganWhenMovedOver(sc.movedOver);
    events.clear();
    record(b, "b");
    for (const auto& [phase, p] : sc.steps) frame({at(phase, p.x, p.y)});
    EXPECT_EQ(events, sc.expected) << sc.name;
    // The handlers go before the next pass resets the world and builds a new button.
    b->onTouchDown.unsubscribeAll(this);
    b->onTouchUp.unsubscribeAll(this);
    b->onTouchUpInside.unsubscribeAll(this);
  }
}

TEST_F(UITouchTest, TouchFramesDepthOrderAndScreenScale) {
  auto& tk = buildUI(720, 1560);
  // The UI is 1080 units wide whatever the pixel width, so the height is 1560 * 1080 / 720 = 2340.
  EXPECT_EQ(game::UIScreen::height(), 2340);
  game::UIButton* back = game::UIButton::create(&tk, "Button.png", "ButtonOver.png", 100, 200, 5);
  game::UIButton* front = game::UIButton::create(&tk, "Button.png", "ButtonOver.png", 120, 210, 2);
  // The list is ordered by depth and not by creation: the button at depth 2 was made last but
  // comes before the one at depth 5.
  EXPECT_EQ(tk.touchableSprites().front(), front);
  record(back, "back");
  record(front, "front");
  // Pixel (120, 1560 - 140) on a 720-wide screen is UI (180, 210): inside both; nearest wins.
  frame({touch(P::Began, 120, 1560 - 140)});
  frame({touch(P::Ended, 120, 1560 - 140)});
  EXPECT_EQ(events, (std::vector<std::string>{"front:down", "front:up", "front:inside"}));

  game::UITouchableSprite* t = back;
  EXPECT_EQ(t->touchFrame(), engine::Rect(100, 200, 80, 40));
  t->setHighlightedTouchOffsets(game::UIEdgeOffsets(30));
  t->setHighlighted(true);
  // Offsets count only while highlighted. With 60 units added per side, x is 100 - 60 = 40, y is
  // 200 - 60 = 140, the width is 80 + 120 = 200 and the height is 40 + 120 = 160.
  EXPECT_EQ(t->touchFrame(), engine::Rect(40, 140, 200, 160));
  t->setHighlighted(false);
  back->setPosition({10, -200, 5});  // near the left edge: cut at 0, not shifted
  t->setHighlighted(true);
  // The left edge would be 10 - 60 = -50 and is cut to 0, while the right edge stays at 90 + 60 =
  // 150. The width is therefore 150 and not 200.
  EXPECT_EQ(t->touchFrame(), engine::Rect(0, 140, 150, 160));
  t->setHighlighted(false);
  t->setDisabled(true);
  // Disabling empties the touch frame itself, so the hit test fails even for a point within the
  // drawn button.
  EXPECT_EQ(t->touchFrame(), engine::Rect());
  EXPECT_FALSE(t->hitTest({20, 210}));
  t->setDisabled(false);
  // Half-open frame.
  EXPECT_TRUE(t->hitTest({10, 200}));
  // The frame runs from x 10 to 10 + 80 = 90. The left edge belongs to it and the right edge does
  // not, so two buttons that share an edge never both claim it.
  EXPECT_FALSE(t->hitTest({90, 200}));
  front->setHidden(true);
  // The lookup takes UI points with y down. The back button now covers x 10 to 90, so (50, 220)
  // finds it, while (130, 220) lies only within the hidden front button.
  EXPECT_EQ(tk.getButtonForScreenPosition({50, 220}), back);
  EXPECT_TRUE(tk.IsButtonTouched({50, 220}));
  EXPECT_FALSE(tk.IsButtonTouched({130, 220}));  // the front one is hidden
  EXPECT_FALSE(tk.IsButtonTouched({1000, 2000}));
  back->onTouchDown.unsubscribeAll(this);
  back->onTouchUp.unsubscribeAll(this);
  back->onTouchUpInside.unsubscribeAll(this);
  front->onTouchDown.unsubscribeAll(this);
  front->onTouchUp.unsubscribeAll(this);
  front->onTouchUpInside.unsubscribeAll(this);
}

TEST_F(UITouchTest, TwoToolkitsSeeTheSameFingerAndBadFingerIdsAreLogged) {
  auto& tk = buildUI();
  auto& second = engine::SceneObject::create("Second", &ui->sceneObject()).addComponent<game::UIToolkit>();
  // The load call takes no arguments, so the atlas name has to be on the component beforehand.
  second.texturePackerConfigName = "TestAtlas";
  second.loadTextureAndPrepareForUse();
  game::UIButton* a = game::UIButton::create(&tk, "Button.png", "ButtonOver.png", 100, 200, 2);
  game::UIButton* b = game::UIButton::create(&second, "Button.png", "ButtonOver.png", 100, 200, 2);
  record(a, "a");
  record(b, "b");
  // Both buttons share one place and depth but belong to different toolkits, and one toolkit's hit
  // does not use up the touch for the other. Finger 12 adds no events, only a log entry.
  frame({at(P::Began, 110, 210, 3), at(P::Began, 110, 210, 12)});
  EXPECT_EQ(events, (std::vector<std::string>{"a:down", "b:down"}));
  EXPECT_TRUE(log.contains("finger id 12"));
  frame({at(P::Ended, 110, 210, 3)});
  // Releasing finger 3 adds "up" and "inside" for both buttons: 2 + 4 = 6.
  EXPECT_EQ(events.size(), 6u);
  for (auto* x : {a, b}) {
    x->onTouchDown.unsubscribeAll(this);
    x->onTouchUp.unsubscribeAll(this);
    x->onTouchUpInside.unsubscribeAll(this);
  }
}

TEST_F(UITouchTest, ElementRemovedDuringItsHandlerIsForgotten) {
  auto& tk = buildUI();
  game::UIButton* b = game::UIButton::create(&tk, "Button.png", "ButtonOver.png", 100, 200, 2);
  // The button is destroyed while its own event is being dispatched. Its pointer must not be used
  // afterwards, so there is no unsubscribe call for it.
  b->onTouchDown.subscribe(this, 1, [](game::UIButton* self) { self->destroy(); });
  frame({at(P::Began, 110, 210)});
  // The slot for finger 0 has to be empty by now, because the Moved and Ended frames that follow
  // would otherwise be sent to the destroyed button.
  EXPECT_EQ(tk._spriteSelected[0], nullptr);
  EXPECT_TRUE(tk.touchableSprites().empty());
  frame({at(P::Moved, 110, 215)});
  frame({at(P::Ended, 110, 215)});  // no use of the freed button
  // A handler that fails is logged and the other touches go on.
  game::UIButton* c = game::UIButton::create(&tk, "Button.png", "ButtonOver.png", 300, 200, 2);
  int downs = 0;
  c->onTouchDown.subscribe(this, 1, [&](game::UIButton*) {
    ++downs;
    throw std::runtime_error("handler failed");
  });
  // Two fingers land on one button in the same frame and each gives its own "down". The exception
  // from the first must not keep the second from being handled, hence two calls and two log
  // entries.
  frame({at(P::Began, 310, 210, 0), at(P::Began, 310, 210, 1)});
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(log.count("handler failed"), 2u);
  c->onTouchDown.unsubscribeAll(this);
}

TEST_F(UITouchTest, ButtonImagesAndToggles) {
  auto& tk = buildUI();
  const auto normal = tk.uvRectForFilename("Button.png"), over = tk.uvRectForFilename("ButtonOver.png"),
             on = tk.uvRectForFilename("ButtonOn.png"), other = tk.uvRectForFilename("x.png");
  game::UIButton* b = game::UIButton::create(&tk, "Button.png", "ButtonOver.png", 100, 200, 2);
  EXPECT_EQ(b->width(), 80);
  EXPECT_EQ(b->position(), engine::Vector3(100, -200, 2));
  frame({at(P::Began, 110, 210)});
  EXPECT_EQ(b->uvFrame(), over);
  b->setSpriteImage("x.png");  // replaces the image at once and stays after release
  EXPECT_EQ(b->uvFrame(), other);
  frame({at(P::Ended, 110, 210)});
  EXPECT_EQ(b->uvFrame(), other);

  game::UIButton* same = game::UIButton::create(&tk, "Button.png", "Button.png", 300, 200, 2);
  frame({at(P::Began, 310, 210)});
  // With one image for both states, a press leaves the picture unchanged.
  EXPECT_EQ(same->uvFrame(), normal);
  frame({at(P::Ended, 310, 210)});

  // The images are given in the order normal, selected, highlighted.
  game::UIToggleButton* t = game::UIToggleButton::create(&tk, "Button.png", "ButtonOn.png", "ButtonOver.png", 500, 200, 2);
  std::vector<bool> toggles;
  t->onToggle.subscribe(this, 1, [&](game::UIToggleButton*, bool v) { toggles.push_back(v); });
  // The first tap selects and the second deselects. The highlighted image shows during both
  // presses, and the release inside is what changes the selection.
  for (int i = 0; i < 2; ++i) {
    frame({at(P::Began, 510, 210)});
    EXPECT_EQ(t->uvFrame(), over);
    frame({at(P::Ended, 510, 210)});
    EXPECT_EQ(t->uvFrame(), i == 0 ? on : normal);  // deselecting brings the normal image back
  }
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
  t->setSelected(true);  // no event
  EXPECT_EQ(toggles.size(), 2u);
  EXPECT_EQ(t->uvFrame(), on);
  frame({at(P::Began, 510, 210)});
  frame({at(P::Ended, 900, 900)});  // released outside: selection kept
  EXPECT_TRUE(t->selected());
  EXPECT_EQ(t->uvFrame(), on);
  t->onToggle.unsubscribeAll(this);
  b->destroy();
  step();
}

TEST_F(UITouchTest, NineSliceGridAndTouches) {
  auto& tk = buildUI();
  // Panel.png is 60 x 40 at atlas (0, 100); margins 10, drawn 200 x 100 at (100, 300).
  game::UISlice9* p = game::UISlice9::create(&tk, "Panel.png", "Panel.png", 100, 300, 200, 100, 10, 10, 10, 10, 3);
  // Slices are numbered row by row from the top left, so 4 is the centre. Its atlas part is the
  // image less both margins: 60 - 20 = 40 by 40 - 20 = 20, stretched to 180 x 80 on screen.
  const auto* mid = p->spriteSlices[4];
  EXPECT_EQ(mid->uvFrame().frame, (game::UIIntRect{10, 110, 40, 20}));
  EXPECT_FLOAT_EQ(mid->width(), 180);
  EXPECT_FLOAT_EQ(mid->height(), 80);
  // Pairs a slice's world corner with its atlas part. Slice 8 starts at x 100 + 200 - 10 = 290 and
  // y -(300 + 100 - 10) = -390, and its atlas part at (60 - 10, 100 + 40 - 10) = (50, 130).
  struct Corner {
    int slice;
    engine::Vector3 topLeft;
    game::UIIntRect atlas;
  } corners[] = {
      {0, {100, -300, 3}, {0, 100, 10, 10}},   {2, {290, -300, 3}, {50, 100, 10, 10}},
      {6, {100, -390, 3}, {0, 130, 10, 10}},   {8, {290, -390, 3}, {50, 130, 10, 10}},
      {1, {110, -300, 3}, {10, 100, 40, 10}},  {3, {100, -310, 3}, {0, 110, 10, 20}},
  };
  for (const auto& c : corners) {
    const auto* s = p->spriteSlices[static_cast<size_t>(c.slice)];
    EXPECT_EQ(tk.vertices[static_cast<size_t>(s->vertexIndices.mv.one)], c.topLeft) << c.slice;
    EXPECT_EQ(s->uvFrame().frame, c.atlas) << c.slice;
  }
  EXPECT_EQ(p->touchFrame(), engine::Rect(100, 300, 200, 100));
  EXPECT_FLOAT_EQ(p->color().a, 0.0f);  // its own quad is invisible
  std::vector<std::string> seen;
  p->onTouchUpInside.subscribe(this, 1, [&](game::UISlice9*) { seen.push_back("inside"); });
  p->onTouchUp.subscribe(this, 2, [&](game::UISlice9*) { seen.push_back("up"); });
  frame({at(P::Began, 250, 350)});
  frame({at(P::Ended, 250, 350)});
  frame({at(P::Began, 250, 350)});
  frame({at(P::Ended, 900, 900)});
  // "up" comes before "inside" although it was subscribed later, so the order is that of the
  // events. The second release, outside the panel, adds only "up".
  EXPECT_EQ(seen, (std::vector<std::string>{"up", "inside", "up"}));
  p->onTouchUpInside.unsubscribeAll(this);
  p->onTouchUp.unsubscribeAll(this);
  // Margins larger than the image give empty slices, never negative ones.
  game::UISlice9* q = game::UISlice9::create(&tk, "Panel.png", "Panel.png", 0, 0, 30, 30, 50, 50, 50, 50, 3);
  // The margins add up to 100 per axis, against an image of 60 x 40 and a drawn size of 30 x 30.
  // Plain subtraction would give a centre width of 30 - 100 = -70.
  for (auto* s : q->spriteSlices) {
    EXPECT_GE(s->width(), 0.0f);
    EXPECT_GE(s->uvFrame().uvDimensions.x, 0.0f);
  }
  p->destroy();
  step();
}

}  // namespace

namespace {

TEST_F(UITouchTest, ContinuousAndZoomButtons) {
  auto& tk = buildUI();
  game::UIContinuousButton* c = game::UIContinuousButton::create(&tk, "Button.png", "ButtonOver.png", 100, 200, 2);
  int held = 0, started = 0, ended = 0;
  c->onTouchIsDown.subscribe(this, 1, [&](game::UIButton*) { ++held; });
  c->onActivationStarted.subscribe(this, 2, [&](game::UIButton*) { ++started; });
  c->onActivationEnded.subscribe(this, 3, [&](game::UIButton*) { ++ended; });
  frame({at(P::Began, 110, 210)});
  for (int i = 0; i < 3; ++i) frame({at(P::Stationary, 110, 210)});
  frame({at(P::Ended, 110, 210)});
  // Only the three Stationary frames count as held; the Began and Ended frames add nothing.
  EXPECT_EQ(held, 3);
  EXPECT_EQ(started + ended, 0);
  c->onlyFireStartAndEndEvents = true;
  frame({at(P::Began, 110, 210)});
  frame({at(P::Stationary, 110, 210)});
  frame({at(P::Ended, 110, 210)});
  // With the flag set, the held event stays silent, so the count is still 3 from the first press,
  // and one start and one end take its place.
  EXPECT_EQ(held, 3);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
  c->onTouchIsDown.unsubscribeAll(this);
  c->onActivationStarted.unsubscribeAll(this);
  c->onActivationEnded.unsubscribeAll(this);

  game::UIZoomButton* z = game::UIZoomButton::create(&tk, "Button.png", "ButtonOver.png", 400, 200, 2);
  // The centre is half of the 80 x 40 size from the top-left corner: 400 + 40 = 440 and -(200 +
  // 20) = -220.
  EXPECT_EQ(z->position(), engine::Vector3(440, -220, 2));  // centred
  frame({at(P::Began, 440, 220)});
  // Gives the scale animation time to settle while the finger stays down.
  runFor(0.4);
  EXPECT_NEAR(z->scale().x, 1.3f, 1e-4);
  EXPECT_EQ(z->position(), engine::Vector3(440, -220, 2));  // scaling does not re-anchor
  frame({at(P::Ended, 440, 220)});
  runFor(0.4);
  EXPECT_NEAR(z->scale().x, 1.0f, 1e-4);
}

}  // namespace

namespace {

TEST_F(UITouchTest, SwipeDetector) {
  auto& tk = buildUI();
  game::UISwipeDetector* d = game::UISwipeDetector::create(&tk, engine::Rect(0, 0, 1080, 1000), 5);
  std::vector<int> swipes;
  d->onSwipe.subscribe(this, 1, [&](game::UISwipeDetector*, int dir) { swipes.push_back(dir); });
  // Touches are made with touch() directly because at() cannot pass a movement delta. That skips
  // the scaling, so these figures are UI points only at a scale of 1. Delta y is positive upward:
  // going from H - 500 to H - 520 is -20.
  const float H = static_cast<float>(game::UIScreen::height());
  // 50 units left within 0.5 s with 20 units of drift: a Left swipe with "velocity" 100.
  frame({touch(P::Began, 500, H - 500)});
  frame({touch(P::Moved, 450, H - 520, 0, {-50, -20})});
  // The swipe is reported during the move, before the finger is lifted.
  EXPECT_EQ(swipes, (std::vector<int>{game::SwipeDirection::Left}));
  EXPECT_FLOAT_EQ(d->swipeVelocity, 100);
  frame({touch(P::Ended, 450, H - 520)});
  // With 40 units of drift Left is ruled out for the rest of the touch.
  frame({touch(P::Began, 500, H - 500)});
  frame({touch(P::Moved, 450, H - 540, 0, {-50, -40})});
  frame({touch(P::Moved, 440, H - 540, 0, {-10, 0})});
  // The second move has no drift of its own and brings the leftward total to 60, yet nothing
  // fires. The one entry is from the first touch.
  EXPECT_EQ(swipes.size(), 1u);
  frame({touch(P::Ended, 440, H - 540)});
  d->onSwipe.unsubscribeAll(this);
}

}  // namespace

namespace {

TEST_F(UITouchTest, ResizableNineSlice) {
  auto& tk = buildUI();
  game::UISlice9v2* p = game::UISlice9v2::create(&tk, "Panel.png", "Panel.png", 100, 300, 200, 100, 10, 10, 10, 10, 3);
  // Reads the top-left vertex from the toolkit's vertex array, so the checks see the quads as
  // written. It returns a copy, taken anew at each call.
  auto corner = [&](int i) {
    return tk.vertices[static_cast<size_t>(p->spriteSlices[static_cast<size_t>(i)]->vertexIndices.mv.one)];
  };
  EXPECT_EQ(corner(game::UISlice9v2::BotRight), engine::Vector3(290, -390, 3));
  p->setSize(300, 150);
  // The right and bottom slices follow the new size: x is 100 + 300 - 10 = 390 and y is -(300 +
  // 150 - 10) = -440. The centre keeps its corner and only grows.
  EXPECT_EQ(corner(game::UISlice9v2::BotRight), engine::Vector3(390, -440, 3));
  EXPECT_EQ(corner(game::UISlice9v2::MidCenter), engine::Vector3(110, -310, 3));
  EXPECT_FLOAT_EQ(p->spriteSlices[game::UISlice9v2::MidCenter]->width(), 280);
  EXPECT_FLOAT_EQ(p->spriteSlices[game::UISlice9v2::MidCenter]->height(), 130);
  EXPECT_EQ(p->touchFrame(), engine::Rect(100, 300, 300, 150));
  game::UISlice9v2* f = game::UISlice9v2::create(&tk, "Panel.png", 0, 0, 0.25f, 0.25f, 0.25f, 0.25f, 2);
  // A quarter of the image height of 40 is 10; a quarter of its width of 60 would have been 15.
  EXPECT_EQ(f->leftMarginPx, 10);  // fractions of the height, left and right included
  EXPECT_EQ(f->topMarginPx, 10);
}

}  // namespace

namespace {

TEST_F(UITouchTest, TouchDownSoundPlaysOnTheRoot) {
  auto& tk = buildUI();
  std::vector<std::string> played;
  // Replaces the sound output with a recorder of clip names.
  game::UIPlatform::sources().playSound = [&](const std::string& c) { played.push_back(c); };
  game::UIButton* b = game::UIButton::create(&tk, "Button.png", "ButtonOver.png", 100, 200, 2);
  b->touchDownSound = "Audio/02_UI/nope";
  frame({at(P::Began, 110, 210)});
  frame({at(P::Ended, 110, 210)});
  // One entry for a full tap: the release plays nothing more. The name is passed on even though
  // the clip is also logged as not found.
  EXPECT_EQ(played, (std::vector<std::string>{"Audio/02_UI/nope"}));
  EXPECT_TRUE(log.contains("the clip Audio/02_UI/nope was not found in the Resource folder"));
  ASSERT_NE(ui->_audioSource, nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/ui/UIAbstractContainer.h"
#include "game/ui/UIAbstractTouchableContainer.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISlider.h"
#include "game/ui/UISprite.h"
#include "tests/game/ui/UITestFixture.h"

namespace {

using engine::Vector3;
using game::UIAbstractContainer;
using P = game::UITouchPhase;

class UIContainerTest : public rrtest::UITest {
 protected:
  game::UISprite* box(game::UIToolkit& tk, float w, float h) {
    return tk.addSprite(engine::Rect(0, 0, w, h), game::UIUVRect{}, 1, false);
  }
  game::UITouch at(P phase, float x, float yDown, float dyUp = 0) {
    return touch(phase, x, static_cast<float>(game::UIScreen::height()) - yDown, 0, {0, dyUp});
  }
};

TEST_F(UIContainerTest, VerticalAndHorizontalLayouts) {
  auto& tk = buildUI();
  struct Case {
    UIAbstractContainer::UILayoutType type;
    int align;  // UIContainerAlignMode or UIContainerVerticalAlignMode value
    Vector3 first, second;
    float contentW, contentH;
  } cases[] = {
      {UIAbstractContainer::UILayoutType::Vertical, 0, {100, -210, 1}, {100, -255, 1}, 80 + 6, 115 + 4},
      {UIAbstractContainer::UILayoutType::Vertical, 1, {100 - 25, -210, 1}, {100 - 40, -255, 1}, 86, 119},
      {UIAbstractContainer::UILayoutType::Vertical, 2, {100 - 50 - 6, -210, 1}, {100 - 80 - 6, -255, 1}, 86, 119},
      {UIAbstractContainer::UILayoutType::Horizontal, 0, {100, -210, 1}, {155, -210, 1}, 135 + 6, 60 + 4},
      {UIAbstractContainer::UILayoutType::Horizontal, 2, {100, -200 + 40 + 4, 1}, {155, -200 + 60 + 4, 1}, 141, 64},
  };
  for (const auto& c : cases) {
    UIAbstractContainer* lay = c.type == UIAbstractContainer::UILayoutType::Vertical
                                   ? static_cast<UIAbstractContainer*>(game::UIObject::create<game::UIVerticalLayout>(5))
                                   : game::UIObject::create<game::UIHorizontalLayout>(5);
    lay->setPosition({100, -200, 1});
    lay->setEdgeInsets(game::UIEdgeInsets(5, 0, 2, 3));  // points: 10 top, 4 bottom, 6 right
    if (c.type == UIAbstractContainer::UILayoutType::Vertical)
      lay->setAlignMode(static_cast<UIAbstractContainer::UIContainerAlignMode>(c.align));
    else
      lay->setVerticalAlignMode(static_cast<UIAbstractContainer::UIContainerVerticalAlignMode>(c.align));
    game::UISprite* a = box(tk, 50, 40);
    game::UISprite* b = box(tk, 80, 60);
    lay->addChild({a, b});
    EXPECT_EQ(a->position(), c.first) << static_cast<int>(c.type) << c.align;
    EXPECT_EQ(b->position(), c.second) << static_cast<int>(c.type) << c.align;
    EXPECT_FLOAT_EQ(lay->contentWidth(), c.contentW);
    EXPECT_FLOAT_EQ(lay->contentHeight(), c.contentH);
    // Moving the container re-lays out its children.
    lay->setPosition({200, -200, 1});
    EXPECT_FLOAT_EQ(a->position().x, c.first.x + 100);
    lay->removeChild(b, true);
    EXPECT_EQ(lay->children().size(), 1u);
    a->destroy();  // a destroyed child leaves the list
    EXPECT_TRUE(lay->children().empty());
  }
}

TEST_F(UIContainerTest, HiddenIsPassedOnOnlyWhenChanged) {
  auto& tk = buildUI();
  auto* lay = game::UIObject::create<game::UIHorizontalLayout>(0);
  game::UISprite* a = box(tk, 10, 10);
  lay->addChild(a);
  a->setHidden(true);
  lay->setHidden(false);  // unchanged: children untouched
  EXPECT_TRUE(a->hidden());
  lay->setHidden(true);
  lay->setHidden(false);
  EXPECT_FALSE(a->hidden());
}

class UIScrollTest : public UIContainerTest {
 protected:
  game::UIScrollableVerticalLayout* list(game::UIToolkit& tk, int rows) {
    auto* l = game::UIObject::create<game::UIScrollableVerticalLayout>(&tk, 0);
    l->setPosition({100, -300, 1});
    l->setSize(200, 250);
    l->beginUpdates();
    for (int i = 0; i < rows; ++i) {
      game::UISprite* row = tk.addSprite("Row.png", 0, 0, 2);
      l->addChild(row);
      rowsOf.push_back(row);
    }
    l->endUpdates();
    return l;
  }
  std::vector<game::UISprite*> rowsOf;
};

TEST_F(UIScrollTest, ClipsRowsToTheVisibleRectangle) {
  auto& tk = buildUI();
  auto* l = list(tk, 5);
  EXPECT_FLOAT_EQ(l->_minEdgeInset.y, -250);
  struct Row {
    bool hidden;
    bool clipped;
    game::UIClippingPlane plane;
    float visible;
  } expected[] = {
      {false, true, game::UIClippingPlane::Top, 100},  // its top edge lies on the frame's: not strictly inside
      {false, false, game::UIClippingPlane::None, 100},
      {false, true, game::UIClippingPlane::Bottom, 50},
      {true, false, game::UIClippingPlane::None, 0},
      {true, false, game::UIClippingPlane::None, 0},
  };
  for (size_t i = 0; i < 5; ++i) {
    game::UISprite* r = rowsOf[i];
    EXPECT_EQ(r->hidden(), expected[i].hidden) << i;
    EXPECT_EQ(r->clipped(), expected[i].clipped) << i;
    if (expected[i].clipped) {
      EXPECT_EQ(r->uvFrame().clippingPlane, expected[i].plane) << i;
      EXPECT_FLOAT_EQ(r->_clippedHeight, expected[i].visible) << i;
    }
  }
  // Row 2's quad ends at the frame's bottom edge and samples the top half of its image.
  const auto& mv = rowsOf[2]->vertexIndices.mv;
  EXPECT_FLOAT_EQ(tk.vertices[static_cast<size_t>(mv.two)].y, -550);
  EXPECT_FLOAT_EQ(rowsOf[2]->uvFrame().uvDimensions.y, 50.0f / 512);
  // Scrolled by 150: rows 0 and 3 swap roles.
  l->scrollTo(-150, false);
  EXPECT_TRUE(rowsOf[0]->hidden());
  EXPECT_FALSE(rowsOf[0]->hiddenOutsideOfLayoutContainer());
  EXPECT_FALSE(rowsOf[3]->hidden());
  // Row 2 is whole again: its quad gets its full height back, not only its UVs.
  EXPECT_FALSE(rowsOf[2]->clipped());
  EXPECT_FLOAT_EQ(tk.vertices[static_cast<size_t>(mv.two)].y, -450);
  // An owner-hidden row is not shown again by clipping.
  rowsOf[2]->setHidden(true);
  l->scrollTo(0, false);
  EXPECT_TRUE(rowsOf[2]->hidden());
  EXPECT_FALSE(rowsOf[0]->hidden());
}

TEST_F(UIScrollTest, DragFlingAndSpringBack) {
  auto& tk = buildUI();
  auto* l = list(tk, 5);
  std::vector<float> reported;
  l->onScrollChange.subscribe(this, 1, [&](game::UIScrollableVerticalLayout*, float v) { reported.push_back(v); });
  // The finger stays inside the list's frame (y 300..550): leaving it ends the drag.
  frame({at(P::Began, 150, 540)});
  for (int i = 0; i < 5; ++i) frame({at(P::Moved, 150, 540 - 30.0f * (i + 1), 30)});
  EXPECT_FLOAT_EQ(l->scrollPosition(), -150);
  EXPECT_FLOAT_EQ(reported.back(), 150);
  // Past the end the finger moves the list less and less.
  frame({at(P::Moved, 150, 380, 50)});
  frame({at(P::Moved, 150, 350, 50)});
  frame({at(P::Moved, 150, 320, 50)});
  EXPECT_GT(l->scrollPosition(), -300);
  EXPECT_LT(l->scrollPosition(), -250);
  EXPECT_TRUE(l->_isDraggingPastExtents);
  frame({at(P::Ended, 150, 320)});
  runFor(2.0);
  EXPECT_FLOAT_EQ(l->scrollPosition(), -250);  // sprung back to the end
  EXPECT_FALSE(l->_isDraggingPastExtents);

  // A slow release stops at once.
  l->scrollTo(-100, false);
  frame({at(P::Began, 150, 400)});
  frame({at(P::Moved, 150, 400, 0.1f)});
  frame({at(P::Ended, 150, 400)});
  const float stopped = l->scrollPosition();
  runFor(0.5);
  EXPECT_FLOAT_EQ(l->scrollPosition(), stopped);

  // An animated scroll reaches its target in 0.4 s through whole units.
  l->scrollTo(-200, true);
  step(6);
  EXPECT_EQ(l->scrollPosition(), std::trunc(l->scrollPosition()));
  runFor(0.5);
  EXPECT_FLOAT_EQ(l->scrollPosition(), -200);
  l->onScrollChange.unsubscribeAll(this);
}

TEST_F(UIScrollTest, DelayedContentTouchAndHiddenButtons) {
  auto& tk = buildUI();
  auto* l = list(tk, 3);
  // A button on row 1 (a grandchild of the list): placed at (110, -410).
  game::UIButton* b = game::UIButton::create(&tk, "Button.png", "ButtonOver.png", 110, 410, 1);
  b->setParentUIObject(rowsOf[1]);
  l->refreshClip();
  std::vector<std::string> ev;
  b->onTouchDown.subscribe(this, 1, [&](game::UIButton*) { ev.push_back("down"); });
  b->onTouchUpInside.subscribe(this, 2, [&](game::UIButton*) { ev.push_back("inside"); });
  // Rows were added before the button was parented: take it out of the toolkit now, as a
  // screen does by building rows first.
  tk.removeFromTouchables(b);

  // A tap shorter than the delay reaches no button.
  frame({at(P::Began, 120, 420)});
  frame({at(P::Ended, 120, 420)});
  EXPECT_TRUE(ev.empty());
  // A press held longer highlights it; the release completes it.
  frame({at(P::Began, 120, 420)});
  for (int i = 0; i < 8; ++i) frame({at(P::Stationary, 120, 420)});
  EXPECT_EQ(ev, (std::vector<std::string>{"down"}));
  EXPECT_TRUE(b->highlighted());
  frame({at(P::Ended, 120, 420)});
  EXPECT_EQ(ev, (std::vector<std::string>{"down", "inside"}));
  EXPECT_FALSE(b->highlighted());
  // A hidden button (an owned item's buy button) is never pressed through the list.
  ev.clear();
  b->setHidden(true);
  frame({at(P::Began, 120, 420)});
  for (int i = 0; i < 8; ++i) frame({at(P::Stationary, 120, 420)});
  frame({at(P::Ended, 120, 420)});
  EXPECT_TRUE(ev.empty());
  // m_disableTouch swallows one release and still ends the drag.
  l->m_disableTouch = true;
  frame({at(P::Began, 120, 420)});
  frame({at(P::Ended, 120, 420)});
  EXPECT_FALSE(l->m_disableTouch);
  EXPECT_FALSE(l->_isDragging);
  b->onTouchDown.unsubscribeAll(this);
  b->onTouchUpInside.unsubscribeAll(this);
}

TEST_F(UIScrollTest, TouchableRowsLeaveTheToolkitAndDestroyedButtonsAreDropped) {
  auto& tk = buildUI();
  auto* l = game::UIObject::create<game::UIScrollableVerticalLayout>(&tk, 0);
  l->setPosition({0, -100, 1});
  l->setSize(400, 400);
  game::UIButton* row = game::UIButton::create(&tk, "Row.png", "Row.png", 0, 0, 2);
  game::UIButton* inner = game::UIButton::create(&tk, "Button.png", "Button.png", 10, 110, 1);
  inner->setParentUIObject(row);
  l->addChild(row);
  const auto& ts = tk.touchableSprites();
  EXPECT_EQ(std::count(ts.begin(), ts.end(), row), 0);
  EXPECT_EQ(std::count(ts.begin(), ts.end(), inner), 0);  // grandchildren too: no double dispatch
  // The row was laid out at (0, -100), carrying the button to (10, -210).
  frame({at(P::Began, 20, 220)});
  for (int i = 0; i < 8; ++i) frame({at(P::Stationary, 20, 220)});
  EXPECT_EQ(l->_activeTouchable, inner);
  inner->destroy();
  EXPECT_EQ(l->_activeTouchable, nullptr);
  frame({at(P::Ended, 20, 220)});
}

TEST_F(UIContainerTest, ProgressBar) {
  auto& tk = buildUI();
  game::UIProgressBar* bar = game::UIProgressBar::create(&tk, "Bar.png", 10, 10, false, 1);
  EXPECT_FLOAT_EQ(bar->width(), 0);
  bar->setValue(0.25f);
  EXPECT_FLOAT_EQ(bar->width(), 75);
  EXPECT_FLOAT_EQ(bar->uvFrame().uvDimensions.x, 300.0f / 1024);  // squeezed
  bar->setResizeTextureOnChange(true);
  EXPECT_FLOAT_EQ(bar->uvFrame().uvDimensions.x, 75.0f / 1024);  // cut
  bar->setValue(1.7f);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_FLOAT_EQ(bar->width(), 300);
}

}  // namespace

namespace {

class UISliderTest : public rrtest::UITest {};

TEST_F(UISliderTest, VerticalKnobAndFingerValues) {
  auto& tk = buildUI();
  // A 400-unit track with a 40-unit knob at (100, 200).
  game::UISlider* s = game::UISlider::create(&tk, "Knob.png", "Track.png", 100, 200, game::UISliderLayout::Vertical, 3,
                                             true);
  const float centreY = -200 - 200;
  EXPECT_FLOAT_EQ(s->_sliderKnob->position().y, centreY - 180);  // value 0: bottom end
  s->setValue(1.7f);
  EXPECT_FLOAT_EQ(s->value(), 1.0f);
  EXPECT_FLOAT_EQ(s->_sliderKnob->position().y, centreY + 180);
  std::vector<float> reported;
  s->onChange.subscribe(this, 1, [&](game::UISlider*, float v) { reported.push_back(v); });
  const float H = static_cast<float>(game::UIScreen::height());
  frame({touch(P::Began, 120, H - 580)});  // 380 below the top of the frame
  EXPECT_FLOAT_EQ(s->value(), 0.0f);
  frame({touch(P::Moved, 120, H - 220)});  // 20 below the top
  EXPECT_FLOAT_EQ(s->value(), 1.0f);
  frame({touch(P::Ended, 120, H - 220)});
  EXPECT_EQ(reported, (std::vector<float>{1.0f}));
  s->onChange.unsubscribeAll(this);
  s->destroy();
  step();
}

}  // namespace

namespace {

class UIScrollVariantsTest : public rrtest::UITest {};

TEST_F(UIScrollVariantsTest, HorizontalListClipsAtItsSidesAndDragsWithTheFinger) {
  auto& tk = buildUI();
  auto* l = game::UIObject::create<game::UIScrollableHorizontalLayout>(&tk, 0);
  l->setPosition({100, -300, 1});
  l->setSize(300, 100);
  l->beginUpdates();
  std::vector<game::UISprite*> cells;
  for (int i = 0; i < 3; ++i) {
    cells.push_back(tk.addSprite("Row.png", 0, 0, 2));  // 200 wide
    l->addChild(cells.back());
  }
  l->endUpdates();
  EXPECT_FALSE(cells[0]->clipped());
  EXPECT_TRUE(cells[1]->clipped());
  EXPECT_EQ(cells[1]->uvFrame().clippingPlane, game::UIClippingPlane::Right);
  EXPECT_FLOAT_EQ(cells[1]->_clippedWidth, 100);
  EXPECT_TRUE(cells[2]->hidden());
  const float H = static_cast<float>(game::UIScreen::height());
  frame({touch(P::Began, 350, H - 350)});
  frame({touch(P::Moved, 300, H - 350, 0, {-50, 0})});
  EXPECT_FLOAT_EQ(l->scrollPosition(), -50);
  EXPECT_EQ(cells[0]->uvFrame().clippingPlane, game::UIClippingPlane::Left);
  frame({touch(P::Ended, 300, H - 350)});
}

TEST_F(UIScrollVariantsTest, NoClipListCropsOnlyTheChosenSide) {
  auto& tk = buildUI();
  auto* l = game::UIObject::create<game::UIScrollableVerticalLayoutNoClip>(&tk, 0, false, true);
  l->setPosition({100, -300, 1});
  l->setSize(200, 250);
  l->beginUpdates();
  std::vector<game::UISprite*> rows;
  for (int i = 0; i < 4; ++i) {
    rows.push_back(tk.addSprite("Row.png", 0, 0, 2));
    l->addChild(rows.back());
  }
  l->endUpdates();
  EXPECT_TRUE(rows[2]->clipped());  // sticks out below: cropped
  EXPECT_EQ(rows[2]->uvFrame().clippingPlane, game::UIClippingPlane::Bottom);
  EXPECT_TRUE(rows[3]->hidden());
  l->scrollTo(-50, false);
  EXPECT_FALSE(rows[0]->clipped());  // sticks out above: not cropped (m_clipTop is off)
  EXPECT_FALSE(rows[0]->hidden());
  // Hidden once wholly outside, a row stays hidden until its owner shows it.
  EXPECT_TRUE(rows[3]->hidden());
}

}  // namespace

namespace {

class UIPanelTest : public rrtest::UITest {};

TEST_F(UIPanelTest, ShortContentGetsTheMinimumMiddleStrip) {
  auto& tk = buildUI();
  game::UIVerticalPanel* p = game::UIVerticalPanel::create(&tk, "Button.png", "Frame0.png", "Knob.png");
  p->setEdgeInsets(game::UIEdgeInsets(3, 0, 2, 0));  // 6 and 4 units
  EXPECT_FLOAT_EQ(p->_middleStrip->height(), 6 + 4 + 4);
  game::UISprite* tall = tk.addSprite("Row.png", 0, 0);
  p->addChild(tall);
  EXPECT_FLOAT_EQ(tall->zIndex(), p->zIndex() + 1);
  EXPECT_FLOAT_EQ(p->contentHeight(), 6 + 100 + 4);
  EXPECT_FLOAT_EQ(p->_middleStrip->height(), 110 - 40 - 16 + 3);
  p->setHidden(true);
  EXPECT_TRUE(p->_topStrip->hidden());
  EXPECT_TRUE(tall->hidden());
}

}  // namespace

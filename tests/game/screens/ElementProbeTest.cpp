// The element probe and its scripted taps, on a small screen built from the toolkit's
// fixture atlas.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "tests/game/ui/UITestFixture.h"
#include "tests/support/ElementProbe.h"

namespace {

using rrtest::ElementProbe;

// Builds one button, one text and one nameless sprite, then compares what ElementProbe reports
// with the known layout. ScriptedTaps finds its targets by the same names, and the button's
// handler counts in taps the touches that the button answered. SetUp gives the names and runs a
// frame before a test probes anything.
class ElementProbeTest : public rrtest::UITest {
 protected:
  // A 540 x 960 screen (UI 1080 x 1920) with a named button, a named text and an unnamed
  // sprite.
  void SetUp() override {
    UITest::SetUp();
    tk = &buildUI(540, 960);
    button = game::UIButton::create(tk, "Button.png", "ButtonOver.png", 100, 200, 3);
    button->client()->setName("Screen.m_button");
    button->onTouchUpInside.subscribe(this, 1, [this](game::UIButton*) { ++taps; });
    font = std::make_unique<game::UIText>(tk, "testfont", "testfont.png");
    label = font->addTextInstance("CAB", 50, 500);
    label->client()->setName("Screen.m_label");
    tk->addSprite("Row.png", 0, 0, 3);
    step();
  }
  void TearDown() override {
    // The handler captures this fixture, so it is removed before the fixture's objects go.
    button->onTouchUpInside.unsubscribeAll(this);
    // The font was built on tk, so it is released before the base class tears down.
    font.reset();
    UITest::TearDown();
  }
  game::UIToolkit* tk = nullptr;
  game::UIButton* button = nullptr;
  std::unique_ptr<game::UIText> font;
  game::UITextInstance* label = nullptr;
  int taps = 0;
};

TEST_F(ElementProbeTest, ReadsNamedElementsOnly) {
  ElementProbe probe;
  // Two, not three: the Row.png sprite was given no name and is left out.
  ASSERT_EQ(probe.elements().size(), 2u) << ElementProbe::dump();
  const rrtest::ProbedElement* b = probe.find("Screen.m_button");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->kind, "button");
  EXPECT_TRUE(b->visible);
  EXPECT_EQ(b->image, "Button.png");
  // The atlas frame is 80 x 40 pixels, drawn at UI (100, 200).
  EXPECT_FLOAT_EQ(b->rect.x, 100);
  EXPECT_FLOAT_EQ(b->rect.y, 200);
  EXPECT_FLOAT_EQ(b->rect.width, 80);
  // The screen is 540 pixels for 1080 UI units, so UI x 100 is pixel 50.
  EXPECT_FLOAT_EQ(b->pixels.x, 50);
  EXPECT_EQ(probe.text("Screen.m_label"), "CAB");
  EXPECT_GT(probe.find("Screen.m_label")->rect.width, 0);
}

TEST_F(ElementProbeTest, HiddenOffScreenAndDisabledAreReported) {
  struct Case {
    const char* what;
    std::function<void()> change;
    // The two are separate: a disabled button still counts as visible, while a hidden one is not
    // reported as disabled.
    bool visible, disabled;
  };
  const Case cases[] = {
      {"hidden", [&] { button->setHidden(true); }, false, false},
      {"off screen", [&] { button->setPosition({2000, -200, 3}); }, false, false},
      {"disabled", [&] { button->setDisabled(true); }, true, true},
  };
  // Each case first undoes the earlier ones, so only its own change is seen. Positions take y as
  // negative downwards: -200 here is the 200 that the probe reports.
  for (const Case& c : cases) {
    button->setHidden(false);
    button->setDisabled(false);
    button->setPosition({100, -200, 3});
    c.change();
    const ElementProbe probe;
    const rrtest::ProbedElement* b = probe.find("Screen.m_button");
    ASSERT_NE(b, nullptr) << c.what;
    EXPECT_EQ(b->visible, c.visible) << c.what;
    EXPECT_EQ(b->disabled, c.disabled) << c.what;
  }
}

TEST_F(ElementProbeTest, TapsGoThroughTheInputPath) {
  rrtest::ScriptedTaps input([this] { step(); });
  ASSERT_TRUE(input.tap("Screen.m_button")) << input.error();
  EXPECT_EQ(taps, 1);
  // A disabled button is touched but does not answer.
  button->setDisabled(true);
  // The result tells whether the element could be tapped, not whether it answered, so the count
  // has to be checked separately.
  EXPECT_TRUE(input.tap("Screen.m_button"));
  EXPECT_EQ(taps, 1);
  button->setDisabled(false);
  button->setHidden(true);
  EXPECT_FALSE(input.tap("Screen.m_button"));
  EXPECT_FALSE(input.tap("Screen.m_nothing"));
  EXPECT_EQ(input.error(), "no element named Screen.m_nothing");
  EXPECT_EQ(taps, 1);
  // The tap of a script line lands on the same point: the button's centre, y from the bottom.
  button->setHidden(false);
  // The centre in UI units is (100 + 80 / 2, 200 + 40 / 2) = (140, 220), which is pixel (70, 110)
  // from the top. Counted from the bottom, y is 960 - 110 = 850. The leading 7 is the frame passed
  // in.
  EXPECT_EQ(ElementProbe::scriptTap("Screen.m_button", 7), "7 tap 70 850\n");
}

TEST_F(ElementProbeTest, DumpIsSortedAndRepeatable) {
  const std::string a = ElementProbe::dump();
  // The extra frames show that the dump does not change merely because time passes.
  step(3);
  EXPECT_EQ(ElementProbe::dump(), a);
  EXPECT_LT(a.find("Screen.m_button"), a.find("Screen.m_label"));
  EXPECT_NE(a.find("Screen.m_button button shown [100 200 80 40] image=Button.png"), std::string::npos) << a;
  EXPECT_NE(a.find("text=\"CAB\""), std::string::npos) << a;
}

}  // namespace

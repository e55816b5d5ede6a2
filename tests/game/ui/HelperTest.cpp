/*
 * Exercises the static UI helpers: text breaking, number formatting, count-up and typing
 * animations, sprite groups, screenshot overlays and language tables. Plain string functions run
 * against small tables; the rest builds a toolkit with buildUI, starts routines on the root and
 * advances time with step or runFor. The animations take their target text from a registration
 * made beforehand. Registrations, scale factor and language tables are static, so they are reset
 * to keep one test from changing the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/UIButton.h"
#include "game/ui/UIAbstractContainer.h"
#include "engine/render/Texture.h"
#include "game/ui/LegacyGUITexture.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UILanguageManager.h"
#include "game/ui/UISpacer.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "tests/game/ui/UITestFixture.h"

namespace {

using game::UIHelper;

// Lines break only at spaces, so a word longer than the limit stays whole. With a limit of 10,
// "abc defgh" has 9 characters and " ijklm" would make it 15, so that space becomes the line feed.
TEST(UIHelperTest, LineBreakStringTable) {
  struct Case {
    const char* text;
    int max;
    const char* out;
  } cases[] = {
      {"abc defgh ijklm", 10, "abc defgh\nijklm"},
      {"nospacesatallinthistext", 5, "nospacesatallinthistext"},
      {"a b", 10, "a b"},
      {"aaaa bbbb cccc dddd", 4, "aaaa\nbbbb\ncccc\ndddd"},
      {"абв где", 5, "абв\nгде"},  // characters, not bytes
  };
  for (const auto& c : cases) EXPECT_EQ(UIHelper::LineBreakString(c.text, c.max), c.out) << c.text;
}

// Unlike LineBreakString, wrapping cuts a word longer than the width and also ends the last line
// with a line feed. Width 4 cuts ten letters into 4, 4 and 2. Width 0 returns the text unchanged,
// and spaces at a break are dropped.
TEST(UIHelperTest, WordWrapTable) {
  struct Case {
    const char* text;
    int width;
    const char* out;
  } cases[] = {
      {"abc def ghijk", 7, "abc def\nghijk\n"},
      {"abc def", 0, "abc def"},
      {"abcdefghij", 4, "abcd\nefgh\nij\n"},
      {"one\n\ntwo", 10, "one\n\ntwo\n"},
      {"a   b", 2, "a\nb\n"},
      // Widths are characters: Cyrillic letters take two bytes, kana three.
      {"Мощная струя под давлением", 13, "Мощная струя\nпод давлением\n"},
      {"ボス戦用の高圧放水キャノン", 5, "ボス戦用の\n高圧放水キ\nャノン\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(UIHelper::WordWrap(c.text, c.width), c.out) << c.text;
}

TEST(UIHelperTest, FontScaleAndFormatting) {
  game::UI::resetStatics();
  EXPECT_FLOAT_EQ(UIHelper::CalcFontScale(), 6.4f);  // before the root starts
  game::UI::scaleFactor = 2;
  EXPECT_FLOAT_EQ(UIHelper::CalcFontScale(), 3.2f);
  EXPECT_FALSE(UIHelper::UsesUHDAssets());
  game::UI::resetStatics();
  EXPECT_EQ(UIHelper::FormatN0(1234567), "1,234,567");
  EXPECT_EQ(UIHelper::FormatN0(999), "999");
  EXPECT_EQ(UIHelper::FormatN0(-1000), "-1,000");
}

class UIHelperWorldTest : public rrtest::UITest {
 protected:
  void TearDown() override {
    // The font was built on the toolkit and the static helper members outlive the fixture, so all
    // of them are cleared before the base teardown runs.
    font.reset();
    UIHelper::m_numberAnimTxts.clear();
    UIHelper::m_animateTextInstance = nullptr;
    UIHelper::RemoveScreenshot();
    UITest::TearDown();
  }
  std::unique_ptr<game::UIText> font;
};

TEST_F(UIHelperWorldTest, LineBreakTextByMeasuredWidth) {
  auto& tk = buildUI();
  font = std::make_unique<game::UIText>(&tk, "testfont", "testfont.png");
  // "AB" is 42 wide, a space 10: three words are 146 wide.
  auto* t = font->addTextInstance("AB AB AB", 0, 0);
  EXPECT_EQ(UIHelper::LineBreakText(t, 500), 1);
  EXPECT_EQ(t->text(), "AB AB AB");
  EXPECT_EQ(UIHelper::LineBreakText(t, 100), 2);
  EXPECT_EQ(t->text(), "AB \nAB AB");  // the last word fits beside the second
  auto* u = font->addTextInstance("AB AB AB AB", 0, 0);
  // The result counts the lines needed, four at width 60 because two words take 42 + 10 + 42 = 94,
  // while the text keeps just the two lines that the third argument allows.
  EXPECT_EQ(UIHelper::LineBreakText(u, 60, 2, false), 4);
  EXPECT_TRUE(log.contains("Too Many Lines"));
  EXPECT_EQ(u->text(), "AB \nAB \n");
  game::UISprite* s = tk.addSprite("Row.png", 0, 0);
  // Sprites are shrunk but not enlarged: this one is 200 wide, so a target of 300 gives 1 and a
  // target of 100 gives 0.5.
  EXPECT_FLOAT_EQ(UIHelper::ResizeSpriteToWidth(s, 300), 1.0f);
  EXPECT_FLOAT_EQ(UIHelper::ResizeSpriteToWidth(s, 100), 0.5f);
  EXPECT_FLOAT_EQ(s->width(), 100);
}

TEST_F(UIHelperWorldTest, CountUps) {
  auto& tk = buildUI();
  font = std::make_unique<game::UIText>(&tk, "testfont", "testfont.png");
  auto* a = font->addTextInstance("0", 0, 0);
  auto* b = font->addTextInstance("0", 0, 100);
  std::vector<bool> done;
  UIHelper::SetTextForWriteNumberAnim(a);
  UIHelper::SetTextForWriteNumberAnim(b);
  ui->startRoutine(UIHelper::TextNumberGrowAnimAction(0, 1000, [&](bool ok) { done.push_back(ok); }));
  EXPECT_EQ(b->text(), "15");  // the last registered counts first, 15 a step
  // The first write happened inside startRoutine, so 66 steps make 67. The 66th write shows 990,
  // and the last stops at 1,000 instead of 1,005. The callback follows one step later.
  step(66);  // 67 writes in all
  EXPECT_EQ(b->text(), "1,000");
  EXPECT_TRUE(done.empty());
  step();
  EXPECT_EQ(done, (std::vector<bool>{true}));
  EXPECT_TRUE(log.contains("NumInc: 15"));
  // A run uses up one registration: b went to the first count, so this one gets a.
  ui->startRoutine(UIHelper::TextNumberGrowAnimAction(0, 1, [&](bool ok) { done.push_back(ok); }));
  EXPECT_EQ(a->text(), "1");
  step(2);
  ui->startRoutine(UIHelper::TextNumberGrowAnimAction(0, 5, [&](bool ok) { done.push_back(ok); }));
  EXPECT_EQ(done, (std::vector<bool>{true, true, false}));  // nothing registered
  // Near the int range the count-up ends at its target instead of overflowing.
  UIHelper::SetTextForWriteNumberAnim(a);
  ui->startRoutine(UIHelper::TextNumberGrowAnimAction(2147483000, 2147483647, nullptr));
  step(100);
  EXPECT_EQ(a->text(), "2,147,483,647");
}

}  // namespace

namespace {

TEST_F(UIHelperWorldTest, TypingWithPages) {
  auto& tk = buildUI();
  font = std::make_unique<game::UIText>(&tk, "testfont", "testfont.png");
  auto* t = font->addTextInstance("AB\nC\nMA", 0, 0);
  UIHelper::SetTextForAnimateTextBox(t);
  std::vector<bool> done;
  ui->startRoutine(UIHelper::AnimateLettersWithPaging(0.1f, 0.5f, 1, [&](bool ok) { done.push_back(ok); }));
  EXPECT_EQ(t->text(), " ");  // an emptied text holds one space
  // A letter comes every 0.1 s, A at about 0.1 and B at 0.2. With one line to a page, the text is
  // then held for 0.5 s and cleared at about 0.7, between the reads at 0.25 and 0.75.
  runFor(0.15);
  EXPECT_EQ(t->text(), " A");
  runFor(0.1);
  EXPECT_EQ(t->text(), " AB\n");  // the line feed comes at once; the full page stays on show
  runFor(0.5);
  EXPECT_EQ(t->text(), " ");
  runFor(1.5);
  EXPECT_EQ(t->text(), " MA");
  EXPECT_EQ(done, (std::vector<bool>{true}));
  EXPECT_EQ(UIHelper::m_animateTextInstance, nullptr);
  ui->startRoutine(UIHelper::AnimateLetters(0.1f, [&](bool ok) { done.push_back(ok); }));
  EXPECT_EQ(done.back(), false);  // nothing registered
}

TEST_F(UIHelperWorldTest, SpacerHasNoSlot) {
  auto& tk = buildUI();
  game::UISprite* first = tk.addSprite("x.png", 10, 10);
  auto* spacer = game::UIObject::create<game::UISpacer>(50, 20);
  auto* lay = game::UIObject::create<game::UIHorizontalLayout>(0);
  lay->addChild({spacer, tk.addSprite("x.png", 0, 0)});
  EXPECT_FLOAT_EQ(lay->contentWidth(), 80);
  spacer->setColor(engine::Color::red());  // the slot-0 sprite keeps its colour
  EXPECT_EQ(tk.colors[0], engine::Color::white());
  // Destroying the spacer takes it out of the layout's children but must leave slot 0 to the
  // sprite that owns it.
  spacer->destroy();
  EXPECT_EQ(tk._sprites[0], first);
  EXPECT_EQ(lay->children().size(), 1u);
  step();
}

}  // namespace

namespace {

class UILanguageTablesTest : public rrtest::UITest {
 protected:
  void TearDown() override {
    game::UILanguageManager::reset();
    UITest::TearDown();
  }
};

TEST_F(UILanguageTablesTest, LoadsSwitchesAndFallsBack) {
  using game::UILanguageManager;
  UILanguageManager* m = UILanguageManager::GetManager("");
  EXPECT_EQ(m->_filename, "guiText");
  EXPECT_EQ((*m)["PLAY"], "Play");
  EXPECT_EQ((*m)["NOPE"], "NOPE");  // logged, not thrown
  EXPECT_TRUE(log.contains("Token (NOPE) was not found!"));
  UILanguageManager::setLanguage("Klingon");
  EXPECT_TRUE(log.contains("Language Klingon was not found!"));
  // A language has to be added with its file suffix before it can be chosen. The manager fetched
  // earlier serves the new table after the switch, so callers can keep the pointer.
  UILanguageManager::AddLanguage("French", "FR");
  UILanguageManager::setLanguage("French");
  EXPECT_EQ(UILanguageManager::Language(), "French");
  EXPECT_EQ((*m)["PLAY"], "Jouer");
  UILanguageManager::AddLanguage("German", "DE");  // no file: falls back, the language stays
  UILanguageManager::setLanguage("German");
  EXPECT_TRUE(log.contains("Language file for German could not be found!"));
  EXPECT_TRUE(log.contains("Defaulting to English if possible."));
  EXPECT_EQ(UILanguageManager::Language(), "French");
  EXPECT_EQ((*m)["PLAY"], "Jouer");
  UILanguageManager::AddLanguage("French", "FR");
  EXPECT_TRUE(log.contains("Language extension for French have been overriden!"));
}

}  // namespace

namespace {

TEST_F(UIHelperWorldTest, SpriteGroupFansOutAndReorders) {
  auto& tk = buildUI();
  std::vector<game::UISprite*> pips(4, nullptr);
  UIHelper::PositionSpriteGroupAroundCenter(pips, &tk, 0, 0, "Knob.png", 30, 1.0f, 2, nullptr);
  // Centres (points from the screen centre, doubled): -15, +15, -45, +45.
  std::vector<float> xs;
  // Adding 20, half the sprite's width, turns the left edge into the centre, and subtracting 540
  // measures it from the middle of the screen.
  for (auto* p : pips) xs.push_back(p->position().x + 20 - 540);
  EXPECT_EQ(xs, (std::vector<float>{-30, 30, -90, 90}));
  EXPECT_EQ(log.count("SpriteReorder s: "), 4u);
  UIHelper::ReorderSpriteArrayByLeftToRight(pips);
  EXPECT_LT(pips[0]->position().x, pips[1]->position().x);
  EXPECT_LT(pips[2]->position().x, pips[3]->position().x);
}

}  // namespace

namespace {

TEST_F(UIHelperWorldTest, ScreenshotIntoAnOverlayAndBack) {
  buildUI();
  engine::SceneObject& o = engine::SceneObject::create("bgMask");
  auto& mask = o.addComponent<game::LegacyGUITexture>();
  auto original = engine::Texture::solid(engine::Color::green(), 2, "orig");
  mask.texture = original;
  UIHelper::RemoveScreenshot();  // none shown: nothing happens
  std::vector<bool> done;
  // The second round starts with a screenshot already shown. It must neither dim the colour again
  // nor remember the first screenshot as the original, or the single removal below could not
  // restore the texture.
  for (int i = 0; i < 2; ++i) {
    ui->startRoutine(UIHelper::TakeScreenshot2(&mask, [&](bool ok) { done.push_back(ok); }));
    step(3);
  }
  ASSERT_EQ(done.size(), 2u);
  // The callback fires even when no capture was possible, so the overlay is inspected only after a
  // success.
  if (done[0]) {
    EXPECT_NE(mask.texture, original);
    EXPECT_NEAR(mask.color.r, 0.3f, 1e-6);  // dimmed once, not twice
  }
  UIHelper::RemoveScreenshot();
  EXPECT_EQ(mask.texture, original);
  EXPECT_FLOAT_EQ(mask.color.r, 0.5f);
}

}  // namespace

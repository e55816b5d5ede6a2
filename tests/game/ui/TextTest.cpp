#include <gtest/gtest.h>

#include <memory>

#include "game/ui/UISprite.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "tests/game/ui/UITestFixture.h"

namespace {

using engine::Vector3;
using game::UIText;
using game::UITextAlignMode;
using game::UITextVerticalAlignMode;

class UITextTest : public rrtest::UITest {
 protected:
  UIText& font(int w = 1080, int h = 2340) {
    auto& tk = buildUI(w, h);
    text = std::make_unique<UIText>(&tk, "testfont", "testfont.png");
    return *text;
  }
  void TearDown() override {
    text.reset();
    UITest::TearDown();
  }
  // World top-left corner of letter i.
  Vector3 topLeft(game::UITextInstance* t, int i) {
    const auto* s = t->textSpriteAtIndex(i);
    return text->manager()->vertices[static_cast<size_t>(s->vertexIndices.mv.one)];
  }
  std::unique_ptr<UIText> text;
};

TEST_F(UITextTest, ParsesTheGlyphTableAndPageOffset) {
  UIText& f = font();
  ASSERT_EQ(f._fontDetails.size(), 6u);  // 5 glyphs and the page line's glyph 0
  const auto& a = f.glyph('A');
  EXPECT_EQ(a.posX, 10);
  EXPECT_EQ(a.w, 20);
  EXPECT_EQ(a.offsety, 4);
  EXPECT_EQ(a.xadvance, 22);
  EXPECT_EQ(f._textureOffset, engine::Vector2(508, 250));  // trimmed page: frame - sprite source offset
  EXPECT_FALSE(f.hasLowAsciiQuotes);
}

constexpr int kAbsent = -999;

struct ParseCase {
  const char* name;
  const char* text;
  int code;
  int field;  // expected xadvance of `code`, kAbsent when the glyph must be absent
  bool warns;
};

TEST_F(UITextTest, ConfigurationLinesTable) {
  const ParseCase cases[] = {
      {"CR LF", "char id=65 x=1 xadvance=9\r\n", 65, 9, false},
      {"LF only", "char id=65 x=1 xadvance=9\nchar id=66 xadvance=7\n", 66, 7, false},
      {"CR only", "char id=65 xadvance=9\rchar id=66 xadvance=7\r", 66, 7, false},
      {"value with a second =", "char id=65 xadvance=9=3\r\n", 65, 9, false},
      {"negative", "char id=65 xadvance=-4\r\n", 65, -4, false},
      {"not an integer", "char id=65 xadvance=1.5\r\n", 65, 0, true},
      {"empty value", "char id=65 xadvance=\r\n", 65, 0, true},
      {"glyph key before any id", "char x=5 xadvance=3\r\n", 65, kAbsent, true},
      {"bad id", "char id=abc xadvance=3\r\n", 65, kAbsent, true},
      {"overflow", "char id=65 xadvance=99999999999\r\n", 65, 0, true},
      {"repeated id resets", "char id=65 xadvance=9\r\nchar id=65\r\n", 65, 0, false},
      {"en dash by unicode", "char id=8211 xadvance=6\r\n", 150, 6, false},
      {"other keys ignored", "common lineHeight=abc base=x\r\nchar id=65 xadvance=2\r\n", 65, 2, false},
      {"double spaces", "char  id=65   xadvance=5\r\n", 65, 5, false},
  };
  font();
  for (const auto& c : cases) {
    UIText f(text->manager(), "none", "testfont.png");
    f._fontDetails.clear();
    log.clear();
    f.parseConfig(c.text, "case");
    auto it = f._fontDetails.find(c.code);
    if (c.field == kAbsent) {
      EXPECT_EQ(it, f._fontDetails.end()) << c.name;
    } else {
      ASSERT_NE(it, f._fontDetails.end()) << c.name;
      EXPECT_EQ(it->second.xadvance, c.field) << c.name;
    }
    EXPECT_EQ(log.contains("were skipped"), c.warns) << c.name;
  }
  UIText q(text->manager(), "none", "testfont.png");
  q.parseConfig("char id=8217 xadvance=3\r\n", "quotes");
  EXPECT_TRUE(q.hasLowAsciiQuotes);
  EXPECT_EQ(q.glyph(146).xadvance, 3);
  EXPECT_TRUE(log.contains("Could not find font config file in Resources folder: none2x"));
}

TEST_F(UITextTest, LaysOutLettersWithAlignments) {
  UIText& f = font();
  auto* t = f.addTextInstance("AB\nC", 100, 50, 1.0f, 3, engine::Color::white(), UITextAlignMode::Center,
                              UITextVerticalAlignMode::Top);
  ASSERT_EQ(t->textSprites.size(), 4u);  // the newline has its own sprite
  EXPECT_FLOAT_EQ(t->width(), 42);
  EXPECT_FLOAT_EQ(t->height(), 71);
  EXPECT_EQ(t->position(), Vector3(221, -100, 3));
  // A and B shifted left by half their line (21), C by half of its own (10.5).
  EXPECT_EQ(topLeft(t, 0), Vector3(201, -104, 3));
  EXPECT_EQ(topLeft(t, 1), Vector3(224, -104, 3));
  EXPECT_EQ(topLeft(t, 3), Vector3(211.5f, -141, 3));
  const auto& mv = t->textSpriteAtIndex(0)->vertexIndices.mv;
  EXPECT_EQ(f.manager()->vertices[static_cast<size_t>(mv.three)], Vector3(221, -134, 3));
  const auto uv = t->textSpriteAtIndex(0)->uvFrame();
  EXPECT_FLOAT_EQ(uv.lowerLeftUV.x, 518.0f / 1024);
  EXPECT_FLOAT_EQ(uv.lowerLeftUV.y, 1.0f - 282.0f / 512);
  EXPECT_FLOAT_EQ(uv.uvDimensions.x, 20.0f / 1024);

  struct AlignCase {
    UITextAlignMode a;
    UITextVerticalAlignMode v;
    float firstX, firstY;  // letter A's offset from the instance position
  } cases[] = {
      {UITextAlignMode::Left, UITextVerticalAlignMode::Top, 1, -4},
      {UITextAlignMode::Right, UITextVerticalAlignMode::Top, 1 - 42, -4},
      {UITextAlignMode::Left, UITextVerticalAlignMode::Middle, 1, -4 + 36 + 4.8f},
      {UITextAlignMode::Left, UITextVerticalAlignMode::Bottom, 1, -4 + 72 + 4.8f},
  };
  for (const auto& c : cases) {
    auto* u = f.addTextInstance("AB\nC", 0, 0, 1.0f, 1, engine::Color::white(), c.a, c.v);
    const Vector3 d = topLeft(u, 0) - u->position();
    EXPECT_NEAR(d.x, c.firstX, 1e-4) << static_cast<int>(c.a) << static_cast<int>(c.v);
    EXPECT_NEAR(d.y, c.firstY, 1e-4) << static_cast<int>(c.a) << static_cast<int>(c.v);
  }
}

TEST_F(UITextTest, TextChangesReuseSprites) {
  UIText& f = font();
  auto* t = f.addTextInstance("ABC", 10, 10);
  auto* first = t->textSpriteAtIndex(0);
  t->setText("AB");
  EXPECT_EQ(t->textSprites.size(), 2u);
  EXPECT_EQ(t->textSpriteAtIndex(0), first);
  t->setText("CABBA");
  EXPECT_EQ(t->textSprites.size(), 5u);
  EXPECT_EQ(t->textSpriteAtIndex(0), first);
  t->setText("");
  EXPECT_EQ(t->text(), " ");
  EXPECT_EQ(t->textSprites.size(), 1u);
  t->setText("AB");
  // The same scale again does not redraw.
  auto& v = f.manager()->vertices[static_cast<size_t>(first->vertexIndices.mv.one)];
  const Vector3 keep = v;
  v = {-1, -1, -1};
  t->setTextScale(1.0f);
  EXPECT_EQ(v, Vector3(-1, -1, -1));
  t->setTextScale(2.0f);
  EXPECT_NE(v, keep);
  EXPECT_FLOAT_EQ(t->width(), 84);
  // Colours, hidden.
  t->setColorPerLetter({engine::Color::red()});  // shorter than the text: ignored
  EXPECT_EQ(t->textSpriteAtIndex(1)->color(), engine::Color::white());
  t->setColorPerLetter({engine::Color::red(), engine::Color::blue()});
  EXPECT_EQ(t->textSpriteAtIndex(1)->color(), engine::Color::blue());
  t->setHidden(true);
  EXPECT_TRUE(t->textSpriteAtIndex(0)->hidden());
  // A missing glyph draws an empty letter that still takes its index.
  t->setText("AzB");
  EXPECT_EQ(t->textSprites.size(), 3u);
  EXPECT_FLOAT_EQ(t->textSpriteAtIndex(1)->width(), 0);
}

TEST_F(UITextTest, WideScreensScaleTheLetters) {
  UIText& f = font(1440, 3120);
  auto* t = f.addTextInstance("A", 0, 0, 1.5f);
  EXPECT_FLOAT_EQ(t->textSpriteAtIndex(0)->scale().x, 1440.0f / 1080 * 1.5f);
  EXPECT_NEAR(t->width(), 22 * 2.0f, 1e-3);
}

TEST_F(UITextTest, FontSwapKeepsTextsAndDestroyedInstancesAreSkipped) {
  UIText& f = font();
  auto* a = f.addTextInstance("AB", 100, 100);
  auto* b = f.addTextInstance("CA", 100, 300);
  const Vector3 pos = a->position();
  b->destroy();
  EXPECT_EQ(f.m_TextInstances.size(), 1u);
  f.ReConfigureUIText(f.manager(), "testfont", "testfont.png", f.m_TextInstances);
  f.updateAllTextInstances();  // no redraw of the destroyed one
  EXPECT_EQ(a->text(), "AB");
  EXPECT_EQ(a->position(), pos);
  step();
  f.updateAllTextInstances();
}

TEST_F(UITextTest, LowAsciiMappingAndMeasuring) {
  UIText& f = font();
  f.forceLowAscii = true;
  auto* t = f.addTextInstance("\xE2\x80\x98" "A\xE2\x80\x99", 0, 0);  // curly single quotes
  EXPECT_EQ(t->text(), "'A'");
  f.hasLowAsciiQuotes = true;
  EXPECT_EQ(f.forceLowAsciiString(u"\u2018\u2013"), std::u16string(u"\u0091\u0096"));
  const auto size = f.sizeForText("AB\nC");
  EXPECT_FLOAT_EQ(size.x, 42);
  EXPECT_FLOAT_EQ(size.y, 41 + 30);
  EXPECT_EQ(UIText::toUtf8(UIText::toUtf16("Привет 日本")), "Привет 日本");
  EXPECT_EQ(UIText::toUtf16("\xff").size(), 1u);  // a bad byte is one replacement character
}

TEST_F(UITextTest, WrapModes) {
  UIText& f = font();
  f.lineWrapWidth = 30;  // L = 60 units
  f.wrapMode = game::UITextLineWrapMode::MinimumLength;
  EXPECT_EQ(f.wrapText(u"AB AB AB", 1.0f), std::u16string(u"AB \nAB \nAB "));
  f.wrapMode = game::UITextLineWrapMode::AlwaysHyphenate;
  EXPECT_EQ(f.wrapText(u"AAAAA", 1.0f), std::u16string(u"AAA-\nAA"));
  EXPECT_EQ(f.wrapText(u"AAAzz", 1.0f), std::u16string(u"AAA-\nzz"));  // missing glyphs count 0, no crash
  // A wrapped redraw that gets shorter leaves no stale letters.
  auto* t = f.addTextInstance("AAAAA", 0, 0);
  EXPECT_EQ(t->textSprites.size(), 7u);
  f.wrapMode = game::UITextLineWrapMode::None;
  f.updateText(t);
  EXPECT_EQ(t->textSprites.size(), 5u);
}

}  // namespace

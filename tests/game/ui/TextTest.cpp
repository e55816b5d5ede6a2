#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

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
      {"other keys ignored", "common lineHeight=52 base=x\r\nchar id=65 xadvance=2\r\n", 65, 2, false},
      {"bad line height", "common lineHeight=abc\r\nchar id=65 xadvance=2\r\n", 65, 2, true},
      {"line height below 1", "common lineHeight=0\r\nchar id=65 xadvance=2\r\n", 65, 2, true},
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
  EXPECT_FLOAT_EQ(t->height(), 75);  // the font's line height (40) and C's top and height
  EXPECT_EQ(t->position(), Vector3(221, -100, 3));
  // A and B shifted left by half their line (21), C by half of its own (10.5).
  EXPECT_EQ(topLeft(t, 0), Vector3(201, -104, 3));
  EXPECT_EQ(topLeft(t, 1), Vector3(224, -104, 3));
  EXPECT_EQ(topLeft(t, 3), Vector3(211.5f, -145, 3));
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
      {UITextAlignMode::Left, UITextVerticalAlignMode::Middle, 1, -4 + 38 + 4.8f},
      {UITextAlignMode::Left, UITextVerticalAlignMode::Bottom, 1, -4 + 76 + 4.8f},
  };
  for (const auto& c : cases) {
    auto* u = f.addTextInstance("AB\nC", 0, 0, 1.0f, 1, engine::Color::white(), c.a, c.v);
    const Vector3 d = topLeft(u, 0) - u->position();
    EXPECT_NEAR(d.x, c.firstX, 1e-4) << static_cast<int>(c.a) << static_cast<int>(c.v);
    EXPECT_NEAR(d.y, c.firstY, 1e-4) << static_cast<int>(c.a) << static_cast<int>(c.v);
  }
}

// A font whose letters reach below the reference letter (descenders) and above it (accents):
// the line advance follows the font's own line height, so the letter boxes of one line end
// above those of the next; a font that gives no line height keeps the reference letter's.
TEST_F(UITextTest, TheLinesOfALabelDoNotOverlap) {
  const std::string glyphs =
      "char id=77 x=100 y=2 width=26 height=30 xoffset=1 yoffset=4 xadvance=28\r\n"
      "char id=103 x=10 y=2 width=20 height=34 xoffset=1 yoffset=10 xadvance=22\r\n"
      "char id=201 x=40 y=2 width=26 height=36 xoffset=1 yoffset=-2 xadvance=28\r\n";
  struct Case {
    const char* name;
    const char* common;
    float spacing;
    int advance;  // from one line's top to the next at scale 1
    bool clear;   // the letter boxes of the two lines are apart
  } cases[] = {
      {"the font's line height", "common lineHeight=48 base=38\r\n", 1.2f, 48, true},
      {"a wider spacing than the font's", "common lineHeight=48 base=38\r\n", 2.0f, 60, true},
      {"no line height given", "", 1.2f, 36, false},
  };
  font();
  for (const Case& c : cases) {
    UIText f(text->manager(), "none", "testfont.png");
    f._fontDetails.clear();
    f.parseConfig(std::string(c.common) + glyphs, c.name);
    f.lineSpacing = c.spacing;
    EXPECT_EQ(f.lineAdvance(1.0f), c.advance) << c.name;
    auto* t = f.addTextInstance("Mg\n\xC3\x89M", 0, 0);  // "Mg", then "ÉM"
    ASSERT_EQ(t->textSprites.size(), 5u) << c.name;
    auto corner = [&](int i, bool bottom) {
      const auto& mv = t->textSpriteAtIndex(i)->vertexIndices.mv;
      return f.manager()->vertices[static_cast<size_t>(bottom ? mv.three : mv.one)].y;
    };
    const float firstLineBottom = std::min(corner(0, true), corner(1, true));  // y grows upward
    const float secondLineTop = std::max(corner(3, false), corner(4, false));
    EXPECT_EQ(secondLineTop <= firstLineBottom, c.clear)
        << c.name << ": line 1 ends at " << firstLineBottom << ", line 2 starts at " << secondLineTop;
    EXPECT_FLOAT_EQ(corner(0, false) - corner(4, false), static_cast<float>(c.advance)) << c.name;  // M above M
    EXPECT_FLOAT_EQ(t->height(), static_cast<float>(c.advance) + 4 + 30) << c.name;
    t->destroy();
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
  // A shorter text parks the letters it leaves over, hidden; a longer one takes them back, so
  // a text that shrinks and grows makes no sprites once it has been at its longest.
  const std::vector<game::UISprite*> longest = t->textSprites;
  const int sprites = f.manager()->spriteCount();
  t->setText("");
  EXPECT_EQ(t->text(), " ");
  EXPECT_EQ(t->textSprites.size(), 1u);
  for (size_t i = 1; i < longest.size(); ++i) EXPECT_TRUE(longest[i]->hidden()) << i;
  t->setText("BACCA");
  EXPECT_EQ(f.manager()->spriteCount(), sprites);
  for (size_t i = 0; i < longest.size(); ++i) {
    EXPECT_NE(std::find(longest.begin(), longest.end(), t->textSpriteAtIndex(static_cast<int>(i))), longest.end()) << i;
    EXPECT_FALSE(t->textSpriteAtIndex(static_cast<int>(i))->hidden()) << i;
  }
  EXPECT_EQ(t->width(), f.sizeForText("BACCA").x);
  t->setText("AB");
  const int before = f.manager()->spriteCount();
  auto* other = f.addTextInstance("CAB", 10, 10);
  other->setText("C");  // two letters parked; destroying the text takes them too
  other->destroy();
  EXPECT_EQ(f.manager()->spriteCount(), before);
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
  EXPECT_FLOAT_EQ(size.y, 45 + 30);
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

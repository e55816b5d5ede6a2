#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8.h"

namespace {
using engine::Utf8;

// Each bad sequence reads as one U+FFFD and never swallows the good character after it.
TEST(Utf8, DecodesGoodTextAndReplacesEachBadSequence) {
  struct Case {
    const char* name;
    std::string text;
    std::u32string codePoints;
    size_t firstInvalid;
  } cases[] = {
      {"ascii", "Run!", U"Run!", Utf8::npos},
      {"two, three and four bytes", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8E\xA9", U"\u00E9\u65E5\U0001F3A9", Utf8::npos},
      {"lead without its continuation", "\xC3" "A", U"\uFFFDA", 0},
      {"stray continuation", "a\x80" "b", U"a\uFFFDb", 1},
      {"overlong slash", "\xC0\xAF" "x", U"\uFFFDx", 0},
      {"surrogate", "\xED\xA0\x80" "x", U"\uFFFDx", 0},
      {"beyond the last code point", "\xF4\x90\x80\x80", U"\uFFFD", 0},
      {"cut at the end", "ok\xE6\x97", U"ok\uFFFD", 2},
      {"bad byte", "\xFF", U"\uFFFD", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8::toCodePoints(c.text), c.codePoints);
    EXPECT_EQ(Utf8::firstInvalid(c.text), c.firstInvalid);
    // Stepping character by character covers the text exactly, one step per code point.
    size_t steps = 0;
    for (size_t at = 0; at < c.text.size(); at += Utf8::characterLength(c.text, at)) ++steps;
    EXPECT_EQ(steps, c.codePoints.size());
  }
}

TEST(Utf8, RoundTripsThroughUtf16AndCodePoints) {
  const std::string text = "Привет 日本 \xF0\x9F\x8E\xA9";
  EXPECT_EQ(Utf8::fromUtf16(Utf8::toUtf16(text)), text);
  EXPECT_EQ(Utf8::toUtf16("\xF0\x9F\x8E\xA9"), (std::u16string{0xD83C, 0xDFA9}));
  // Decoding into a kept buffer replaces what it held and keeps its room.
  std::u16string into;
  Utf8::toUtf16(text, into);
  const size_t room = into.capacity();
  Utf8::toUtf16("ab\xff", into);
  EXPECT_EQ(into, (std::u16string{u'a', u'b', 0xFFFD}));
  EXPECT_EQ(into.capacity(), room);
  EXPECT_EQ(Utf8::fromUtf16(std::u16string{u'a', 0xD800, u'b'}), "a\xEF\xBF\xBD" "b") << "unpaired surrogate";
  std::string joined;
  for (char32_t cp : Utf8::toCodePoints(text)) joined += Utf8::fromCodePoint(cp);
  EXPECT_EQ(joined, text);
  EXPECT_EQ(Utf8::fromCodePoint(0x110000), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::characterLength("ab", 2), 0u);
}

}  // namespace

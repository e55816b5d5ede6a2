/*
 * Damages good atlas and font files at random, parses the copies and then draws or lays out
 * whatever survived. The seeds are fixed and mutate() advances the caller's generator, so each
 * round gets new damage while a rerun repeats the same series.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "game/ui/UISprite.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "tests/game/ui/UITestFixture.h"

namespace {

std::string readFixture(const char* name) {
  // Binary mode keeps line ends as they are in the file, so the parsers see the same bytes on
  // every platform.
  std::ifstream in(rrtest::sourceDir() / "tests/game/ui/data" / name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A damaged copy: flipped bytes, inserted digits and signs, cut ends, doubled pieces.
std::string mutate(const std::string& src, std::mt19937& rng) {
  std::string s = src;
  const int edits = 1 + static_cast<int>(rng() % 8);
  static const char kBits[] = "0123456789-=.\r\n \"{}[],:x";
  // An edit can empty the string, and the next one would then take a remainder by zero, so the
  // loop stops there.
  for (int e = 0; e < edits && !s.empty(); ++e) {
    const size_t at = rng() % s.size();
    switch (rng() % 6) {
      case 0: s[at] = static_cast<char>(rng() % 256); break;
      // The -1 leaves out the terminating null of kBits.
      case 1: s.insert(at, 1, kBits[rng() % (sizeof kBits - 1)]); break;
      case 2: s.erase(at, 1 + rng() % 16); break;
      case 3: s.resize(at); break;
      case 4: s.insert(at, s.substr(at, rng() % 64)); break;
      // Eleven digits, more than a 32-bit integer can hold.
      case 5: s.insert(at, "99999999999"); break;
    }
  }
  return s;
}

class UIFuzzTest : public rrtest::UITest {};

TEST_F(UIFuzzTest, DamagedAtlasTablesNeverCrash) {
  auto& tk = buildUI();
  const std::string json = readFixture("TestAtlas2x.json");
  std::mt19937 rng(1234);
  int emptied = 0;
  for (int i = 0; i < 400; ++i) {
    // Cleared each round, so an error counted below belongs to this input.
    log.clear();
    const std::string bad = mutate(json, rng);
    auto table = game::UISpriteManager::parseTexturePackerJSON(bad, "fuzz", tk.textureSize);
    if (table.empty()) {
      ++emptied;
      EXPECT_GT(log.count(engine::LogLevel::Error), 0u) << bad.substr(0, 200);
    }
    for (const auto& [name, info] : table) {
      EXPECT_GE(info.frame.width, 0.0f);
      EXPECT_GE(info.frame.height, 0.0f);
    }
    // Whatever survived can be drawn.
    tk.textureDetails = table;
    for (const auto& [name, info] : table) tk.addSprite(name, 0, 0)->destroy();
  }
  // Shows that the damage was heavy enough to reach the empty-table branch at all.
  EXPECT_GT(emptied, 0);
  for (const char* bad : {"", "null", "[]", "{\"frames\": 3}", "{\"frames\": {\"a.png\": 5}}",
                          "{\"frames\": {\"a.png\": {\"frame\": {\"x\": \"1\", \"y\": 1.5, \"w\": 2, \"h\": 2}}}}",
                          // Whole numbers too large for a coordinate.
                          "{\"frames\": {\"a.png\": {\"frame\": {\"x\": 1e19, \"y\": 1, \"w\": 2, \"h\": 2}}}}",
                          "{\"frames\": {\"a.png\": {\"frame\": {\"x\": 1, \"y\": -1e19, \"w\": 2, \"h\": 2}}}}",
                          "{\"frames\": {\"a.png\": {\"frame\": {\"x\": 1, \"y\": 1, \"w\": 1e300, \"h\": 2}}}}",
                          "{\"frames\": {\"a.png\": {\"frame\": {\"x\": 1, \"y\": 1, \"w\": 2, \"h\": 3e9}}}}"}) {
    log.clear();
    EXPECT_TRUE(game::UISpriteManager::parseTexturePackerJSON(bad, "bad", tk.textureSize).empty()) << bad;
    EXPECT_GT(log.count(engine::LogLevel::Error), 0u) << bad;
  }
  step();
}

TEST_F(UIFuzzTest, DamagedFontFilesNeverCrash) {
  auto& tk = buildUI();
  const std::string font = readFixture("testfont2x.txt");
  std::mt19937 rng(99);
  game::UIText f(&tk, "testfont", "testfont.png");
  game::UITextInstance* t = f.addTextInstance("AB\nC M", 10, 10);
  for (int i = 0; i < 400; ++i) {
    // Without this, glyphs from an earlier round could hide what the damaged file lost.
    f._fontDetails.clear();
    f.parseConfig(mutate(font, rng), "fuzz");
    for (const auto& [code, g] : f._fontDetails) EXPECT_EQ(code, g.charID);
    // Lay out with whatever glyphs survived, in every mode.
    f.wrapMode = static_cast<game::UITextLineWrapMode>(i % 3);
    // Texts alternate by i % 2 and modes by i % 3, so six rounds pair each wrap mode with both
    // texts.
    t->setText(i % 2 ? "AB\nC M" : "M\n\nAAAA BBBB CCCC");
    t->setAlignMode(static_cast<game::UITextAlignMode>(i % 3));
    (void)f.sizeForText("ABC\nM");
  }
  t->destroy();
  step();
}

}  // namespace

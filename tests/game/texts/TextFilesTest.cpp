// Lints the localised text files under data/StreamingAssets: every language holds the same
// keys as English, every file follows the key/text line format, no text is empty (an empty
// item or mission name makes its saved record read as absent on the next start), and the
// numbers a text states (thresholds, seconds, prices) survive translation.
//
// Texts are read with the game's own parser; a small line reader beside it spots what a
// table cannot show (a key without a text line, a key given twice).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Resources.h"
#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextFiles.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PurchasableGadgetItem.h"
#include "game/progression/UpgradableItem.h"
#include "tests/support/WorldTest.h"

namespace {

namespace fs = std::filesystem;

// The order matters: the position plus one is the number given to ChangeLanguage, so English is 1
// and Russian 10. The names also serve as folder names and as test name suffixes.
const std::vector<std::string> kLanguages = {"English", "French",     "Italian", "German",   "Spanish",
                                             "Portuguese", "Korean", "Japanese", "Chinese", "Russian"};
// File names without the extension. expectedKeys() uses the same five names as its map keys.
const std::vector<std::string> kFiles = {"Missions", "Levels", "Tolliver", "StoreItems", "UI"};

// One key and its text in file order. A list of these keeps repeated keys, which a map would hide.
struct Pair {
  std::string key;
  std::string text;
};

// Cut at LF, strip trailing CRs, pair lines as key then text. The empty piece after a final
// line feed is not a line; a last key with no text line is dropped. "\n" in a text becomes a
// line break.
std::vector<Pair> readPairs(const std::string& content, bool* danglingKey = nullptr) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    // "A\nx\n" is cut into "A", "x" and an empty last piece; the loop ends at the piece that no
    // line feed follows.
    size_t lf = content.find('\n', start);
    std::string line = content.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
    while (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  // Drops only the piece after a final line feed, so an empty text line before it stays: "A\n\n"
  // still gives A with an empty text. Empty content keeps its single empty line and therefore
  // counts as a dangling key.
  if (!content.empty() && content.back() == '\n') lines.pop_back();
  // Taken after the final piece is gone; otherwise a well-formed file would have an odd number of
  // lines.
  if (danglingKey) *danglingKey = lines.size() % 2 != 0;
  std::vector<Pair> pairs;
  // The bound i + 1 leaves out a last key without a text, so lines[i + 1] always exists.
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    std::string text;
    const std::string& raw = lines[i + 1];
    for (size_t c = 0; c < raw.size(); ++c) {
      // Only a backslash followed by n is replaced, and only in the text line; a backslash before
      // another character, or at the end of the line, is copied as it is.
      if (raw[c] == '\\' && c + 1 < raw.size() && raw[c + 1] == 'n') {
        text += '\n';
        ++c;
      } else {
        text += raw[c];
      }
    }
    pairs.push_back({lines[i], text});
  }
  return pairs;
}

// Walks from lead byte to lead byte, checking that each is followed by the number of continuation
// bytes it announces.
bool validUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The number of bytes that must follow the lead byte, with 9 marking a byte that cannot lead:
    // a stray continuation byte, C0, C1, or F5 and above.
    const size_t extra = c < 0x80                    ? 0
                         : (c >= 0xC2 && c <= 0xDF) ? 1
                         : (c & 0xF0) == 0xE0        ? 2
                         : (c >= 0xF0 && c <= 0xF4) ? 3
                                                     : 9;
    // i + extra is the index of the last byte of the character and must lie inside the string.
    // "\xE3\x81" needs index 2 but has size 2, so it is refused before the loop reads on.
    if (extra == 9 || i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// The numbers a text states, with digit grouping ("1,000", "1.000", "1 000") removed.
std::vector<std::string> numbersIn(const std::string& s) {
  // Some separators take more than one byte, so the scan below steps by sep.size() and not by one.
  static const std::vector<std::string> kGroupSeparators = {",", ".", " ", "\xC2\xA0", "\xE2\x80\xAF",
                                                            "\xE2\x80\x89", "'"};
  // An index past the end counts as no digit, which lets the grouping test look four places ahead
  // without a check of its own.
  auto isDigit = [&](size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    if (!isDigit(i)) {
      ++i;
      continue;
    }
    std::string number;
    while (isDigit(i)) number += s[i++];
    bool grouped = true;
    // Runs again after each group taken, so "1,000,000" becomes 1000000. It stops when no
    // separator is followed by a further group.
    while (grouped) {
      grouped = false;
      for (const std::string& sep : kGroupSeparators) {
        size_t j = i + sep.size();
        // A group is a separator and exactly three digits. "1,000" joins to 1000, while "1,5"
        // stays 1 and 5, and "1,0000" stays 1 and 0000. At the end of the string i equals
        // s.size(), which compare accepts as a start.
        if (s.compare(i, sep.size(), sep) == 0 && isDigit(j) && isDigit(j + 1) && isDigit(j + 2) && !isDigit(j + 3)) {
          number += s.substr(j, 3);
          i = j + 3;
          grouped = true;
          break;
        }
      }
    }
    out.push_back(number);
  }
  // Translations may state the numbers in another order, so the lists are compared sorted. The
  // order is that of strings, which puts 12345 before 2500.
  std::sort(out.begin(), out.end());
  return out;
}

// Format markers a caller could substitute: "{0}" style and printf style.
std::vector<std::string> placeholdersIn(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '{') {
      size_t close = s.find('}', i);
      // An opening brace with no closing one is ignored. The index is not moved past the marker,
      // so the text between the braces is scanned as well.
      if (close != std::string::npos) out.push_back(s.substr(i, close - i + 1));
    } else if (s[i] == '%' && i + 1 < s.size() && std::string("sdif").find(s[i + 1]) != std::string::npos) {
      out.push_back(s.substr(i, 2));
    }
  }
  // Sorted for the same reason as the numbers: a translation may move a marker but not drop or add
  // one.
  std::sort(out.begin(), out.end());
  return out;
}

// Renders a list for a failure message; an empty list reads "[]", so a missing number can still be
// seen.
std::string join(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += (out.empty() ? "" : " ") + s;
  return "[" + out + "]";
}

std::string readWhole(const fs::path& p, bool* ok) {
  // Binary mode keeps the bytes as stored. In text mode Windows would turn CR LF into LF, and the
  // carriage return check could not fire there.
  std::ifstream in(p, std::ios::binary);
  *ok = static_cast<bool>(in);
  // When the file did not open, nothing is copied and the result is empty; ok tells that apart
  // from a file that is empty.
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

fs::path fileOf(const std::string& language, const std::string& file) {
  // Built from the source directory, so the files checked do not depend on where the test is
  // started.
  return rrtest::sourceDir() / "data" / "StreamingAssets" / language / (file + ".txt");
}

// One loaded file: the game's table of it (sorted here for stable messages), and the format
// faults found on the way.
struct LoadedFile {
  // Set from whether the file could be opened. When false, the table is empty and the missing file
  // is the only fault.
  bool exists = false;
  std::map<std::string, std::string> table;
  // Phrases without the file name; the format test puts where() in front of them.
  std::vector<std::string> faults;
};

// Checks the raw bytes first and then fills the table with the game's parser, so a file with
// faults still gives a table to the other tests.
LoadedFile load(const std::string& language, const std::string& file) {
  LoadedFile f;
  std::string content = readWhole(fileOf(language, file), &f.exists);
  if (!f.exists) {
    f.faults.push_back("file is missing");
    return f;
  }
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  if (content.rfind("\xEF\xBB\xBF", 0) == 0) f.faults.push_back("starts with a byte-order mark");
  if (!validUtf8(content)) f.faults.push_back("is not valid UTF-8");
  if (content.find('\r') != std::string::npos) f.faults.push_back("holds a carriage return");
  if (content.empty() || content.back() != '\n') f.faults.push_back("does not end with a line feed");
  bool dangling = false;
  std::set<std::string> seen;
  for (const Pair& p : readPairs(content, &dangling)) {
    // insert reports whether the key was new, so a key given three times is listed twice.
    if (!seen.insert(p.key).second) f.faults.push_back("key " + p.key + " occurs twice");
  }
  if (dangling) f.faults.push_back("ends with a key that has no text line");
  // Copied into an ordered map, so messages come out in key order on each run.
  for (const auto& [key, text] : game::LocalTextManager::FillHashTable(content)) f.table.emplace(key, text);
  return f;
}

std::string where(const std::string& language, const std::string& file) { return language + "/" + file + ".txt"; }

// The keys the game looks up, per file.
std::map<std::string, std::set<std::string>> expectedKeys() {
  // This list is compared with the English files in both directions, so a key added to or removed
  // from a file has to be added or removed here too.
  std::map<std::string, std::set<std::string>> keys;
  // Each mission has a name and a description, which makes 90 keys for 45 missions.
  for (int n = 1; n <= 45; ++n) {
    keys["Missions"].insert("_MISSION_" + std::to_string(n) + "_NAME_");
    keys["Missions"].insert("_MISSION_" + std::to_string(n) + "_DESC_");
  }
  for (int n = 1; n <= 40; ++n) keys["Levels"].insert("_LEVEL_" + std::to_string(n) + "_NAME_");
  for (int n = 1; n <= 31; ++n) keys["Tolliver"].insert("_GAME_INTRO_TIP_" + std::to_string(n) + "_");
  for (int n = 1; n <= 13; ++n) keys["Tolliver"].insert("_GAME_STORY_" + std::to_string(n) + "_");

  std::set<std::string>& store = keys["StoreItems"];
  for (const char* k : {"_AGENT_Z_", "_AGENT_QUENNET_", "_AGENT_BODRICK_", "_AGENT_G_", "_COCONUT_ZORVIN_",
                        "_PRINCESS_QUENNET_", "_GENTLEMAN_PANDA_", "_VIKING_GULLEN_", "_SUPER_AGENT_Z_",
                        "_FUNKY_ZORVIN_", "_WATER_CANNON_NAME_", "_WATER_CANNON_DESC_", "_TORCH_CANNON_NAME_",
                        "_TORCH_CANNON_DESC_", "_ELECTRIC_CANNON_NAME_", "_ELECTRIC_CANNON_DESC_", "_POWER_UP_",
                        "_JUMP_START_NAME_", "_JUMP_START_DESC_", "_OWNED_", "_GADGET_STORE_DESC_",
                        "_GADGET_SUPERCHARGE_", "_CONTINUE_NAME_"}) {
    store.insert(k);
  }
  // Prefix and number of descriptions. Each upgrade has one name key whatever the number:
  // {"_BABY_HEAD_", 4} gives _BABY_HEAD_NAME_1_ and _BABY_HEAD_DESC_1_ to _BABY_HEAD_DESC_4_, five
  // keys in all.
  const std::vector<std::pair<std::string, int>> upgrades = {
      {"_BABY_HEAD_", 4},        {"_PIPPET_LULO_", 4},       {"_EAGLE_UPGRADE_", 7},
      {"_INVULNERABILITY_UPGRADE_", 7}, {"_MAGNETIZER_UPGRADE_", 7}, {"_SCORE_MULT_UPGRADE_", 7}};
  for (const auto& [prefix, descriptions] : upgrades) {
    store.insert(prefix + "NAME_1_");
    for (int n = 1; n <= descriptions; ++n) store.insert(prefix + "DESC_" + std::to_string(n) + "_");
  }
  for (int n = 1; n <= 7; ++n) store.insert("_CONTINUE_DESC_" + std::to_string(n) + "_");

  for (const char* k :
       {"_SHOP_", "_PLAY_AGAIN_", "_SETTINGS_TITLE_", "_INFO_TITLE_", "_STORAGE_TITLE_", "_LANGUAGE_", "_INFO_",
        "_PUBLISHED_BY_", "_DEVELOPED_BY_", "_FONT_BY_", "_LEGAL_COPYRIGHT_", "_GADGETS_BTN_LABEL_",
        "_UPGRADES_BTN_LABEL_", "_MISSION_COMPLETE_", "_MISSIONS_CONTAINER_TITLE_", "_MISSIONS_NO_NEW_DEFAULT_",
        "_MISSIONS_SKIP_INSTRUCTIONS_", "_NO_MORE_LEVELS_DEFAULT_", "_LEVEL_", "_IN_GAME_MENU_SCORE_", "_METERS_",
        "_PAUSE_TITLE_", "_CONTINUE_", "_SWIPE_LEFT_", "_SWIPE_RIGHT_", "_SWIPE_UP_", "_SWIPE_DOWN_", "_GO_",
        "_TUTORIAL_WELCOME_", "_TAP_TO_SHOOT_", "_BLASTER_TUTORIAL_", "_BLASTER_TUTORIAL_PUFFEL_",
        "_MULTIPLIER_PLUS_", "_LEVEL_PLUS_", "_SCORE_PLUS_", "_BUY_MISSION_", "_BUY_MISSION_CONFIRMATION_",
        "_NEED_MORE_TOKENS_", "_NEED_MORE_FEDORAS_", "_PURCHASE_TOKEN_PACK_", "_CONNECT_TO_INTERNET_POPUP_",
        "_CANNOT_ACCESS_", "_EXIT_CONFIRMATION_PROMPT_", "_YOU_", "_ATTACK_BONUS_"}) {
    keys["UI"].insert(k);
  }
  return keys;
}

// Gathers all the faults into one failure, so a single run lists everything there is to repair and
// not just the first item.
void expectNoFaults(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " problem(s):" << all;
}

TEST(TextsReader, FollowsTheLineFormat) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::pair<std::string, std::string>> pairs;
    bool dangling;
  };
  // In the first case the CRs are stripped and three lines remain: A, its text and B. The text
  // gets a real line break, and B is dropped and reported as dangling.
  const std::vector<Case> cases = {
      {"crlf, escape, dropped last key", "A\r\nText one\\nline two\r\nB\r\n", {{"A", "Text one\nline two"}}, true},
      {"final line feed is not a line", "A\nx\nB\ny\n", {{"A", "x"}, {"B", "y"}}, false},
      {"no final line feed", "A\nx", {{"A", "x"}}, false},
      {"empty text and spaces kept", "A\n\n B \n c \n", {{"A", ""}, {" B ", " c "}}, false},
      {"escape only in texts", "K\\n\nv\n", {{"K\\n", "v"}}, false},
  };
  for (const Case& c : cases) {
    bool dangling = false;
    std::vector<Pair> got = readPairs(c.content, &dangling);
    std::vector<std::pair<std::string, std::string>> flat;
    for (const Pair& p : got) flat.emplace_back(p.key, p.text);
    EXPECT_EQ(flat, c.pairs) << c.name;
    EXPECT_EQ(dangling, c.dangling) << c.name;
    // The game's parser reads the same pairs.
    auto table = game::LocalTextManager::FillHashTable(c.content);
    // The table's order is not relied on: both sides are sorted before they are compared, while
    // the check of readPairs above also covers the file order.
    std::vector<std::pair<std::string, std::string>> parsed(table.begin(), table.end());
    std::sort(parsed.begin(), parsed.end());
    std::sort(flat.begin(), flat.end());
    EXPECT_EQ(parsed, flat) << c.name;
  }
}

TEST(TextsReader, NumbersIgnoreDigitGrouping) {
  // The literal is split after \xA0 because a hex escape takes in every hex digit that follows,
  // and the 3, 4 and 5 would otherwise become part of it.
  EXPECT_EQ(numbersIn("Run 1,000m, then 2.500 or 7 000 and 12\xC2\xA0" "345 twice: 3"),
            (std::vector<std::string>{"1000", "12345", "2500", "3", "7000"}));
  // The full stop after 3 is followed by a space and not a digit, and "1,5" has one digit after
  // the comma, so neither is read as grouping.
  EXPECT_EQ(numbersIn("Level 3. Score 1,5"), (std::vector<std::string>{"1", "3", "5"}));
}

TEST(TextsReader, SpotsBrokenUtf8) {
  // Holds ASCII and one character each of two, three and four bytes, so every accepted length is
  // walked.
  EXPECT_TRUE(validUtf8("Zorvin \xD0\x90\xE3\x81\x82\xF0\x9F\x98\x80"));
  // This and the next are characters cut short; the last two begin with a byte that may not lead.
  EXPECT_FALSE(validUtf8("\xC3"));
  EXPECT_FALSE(validUtf8("\xE3\x81"));
  EXPECT_FALSE(validUtf8("\xC0\xAF"));
  EXPECT_FALSE(validUtf8("\xFF"));
}

TEST(TextsEnglish, HoldEveryKeyTheGameLooksUp) {
  std::vector<std::string> faults;
  for (const auto& [file, keys] : expectedKeys()) {
    LoadedFile f = load("English", file);
    for (const std::string& k : keys) {
      if (!f.table.count(k)) faults.push_back(where("English", file) + ": missing key " + k);
    }
    for (const auto& [key, text] : f.table) {
      // The reverse direction: a text that no listed key covers is reported as well, so leftovers
      // do not stay in the files to be translated.
      if (!keys.count(key)) faults.push_back(where("English", file) + ": key " + key + " is used by nothing");
    }
  }
  expectNoFaults(faults);
}

TEST(TextsFolders, AreExactlyTheTenLanguages) {
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(rrtest::sourceDir() / "data" / "StreamingAssets")) {
    // Loose files beside the language folders are ignored; a folder that is not in kLanguages
    // fails the comparison below.
    if (entry.is_directory()) found.insert(entry.path().filename().string());
  }
  EXPECT_EQ(found, std::set<std::string>(kLanguages.begin(), kLanguages.end()));
}

// The game reaches a language's files as "StreamingAssets/<Folder>/<Base>" and the English
// fallback as "StreamingAssets/english/<Base>": both must resolve through the resource loader.
class TextsResources : public rrtest::WorldTest {};

TEST_F(TextsResources, EveryFileIsFoundByTheGamesPaths) {
  // Has to come before the first loadText call, since the lookups below are meant to run against
  // the game's resources.
  useGameResources();
  std::vector<std::string> faults;
  for (const std::string& language : kLanguages) {
    for (const std::string& file : kFiles) {
      const std::string path = "StreamingAssets/" + language + "/" + file;
      if (!engine::Resources::loadText(path, {"txt"})) faults.push_back(path + " is not found");
    }
  }
  for (const std::string& file : kFiles) {
    bool ok = false;
    const std::string english = readWhole(fileOf("English", file), &ok);
    // Compares the content and not just the presence, so the lower-case folder name must lead to
    // the very bytes of the English file.
    if (engine::Resources::loadText("StreamingAssets/english/" + file, {"txt"}) != english) {
      faults.push_back("StreamingAssets/english/" + file + " does not give the English file");
    }
  }
  expectNoFaults(faults);
}

// The real loader, catalogue, missions and levels over the data: every text the game takes
// from the files is found under the key the code forms (a text that still reads as a key
// means the code and the files disagree).
class TextsInGame : public rrtest::WorldTest {};

TEST_F(TextsInGame, EveryLanguageGivesTheCodeATextForEachKey) {
  using game::LocalTextManager;
  // An empty text counts as a failure too. The size test keeps "_" and "__" from being taken for
  // keys.
  auto looksLikeKey = [](const std::string& t) {
    return t.empty() || (t.size() > 2 && t.front() == '_' && t.back() == '_');
  };
  // Taken as a copy on purpose: expectedKeys() returns a temporary map, and a reference into it
  // would dangle after this statement.
  const std::set<std::string> uiKeys = expectedKeys()["UI"];
  std::vector<std::string> faults;
  useGameResources();
  // The catalogue is set up once before the loop, as each language change below re-reads the texts
  // of the items in it.
  game::AllItemData::Init();
  for (size_t lang = 0; lang < kLanguages.size(); ++lang) {
    // A language change reloads every table and re-reads the catalogue, mission and level texts.
    LocalTextManager::ChangeLanguage(static_cast<int>(lang) + 1);
    LocalTextManager::LoadAllLanguageFiles(nullptr);
    const std::string& language = kLanguages[lang];
    // Collects instead of asserting, so one bad text does not hide those of the languages that
    // follow. The language name goes in front because the same key is checked ten times.
    auto check = [&](const std::string& what, const std::string& text) {
      if (looksLikeKey(text)) faults.push_back(language + ": " + what + " reads \"" + text + "\"");
    };
    for (auto* c : game::AllItemData::GetCharacterItems()) check("character " + c->UID(), c->m_name);
    for (int i = 0; i < game::AllItemData::GetGadgetCount(); ++i) {
      const game::PurchasableGadgetItem* g = game::AllItemData::GetGadgetItem(i);
      check("gadget " + g->UID() + " name", g->m_name);
      check("gadget " + g->UID() + " description", g->m_desc);
      check("gadget " + g->UID() + " upgrade text", g->m_upgradeExtraText);
    }
    for (int i = 0; i < game::AllItemData::GetUpgradeCount(); ++i) {
      const game::UpgradableItem* u = game::AllItemData::GetUpgradableItem(i);
      check("upgrade " + u->UID() + " name", u->m_name);
      check("upgrade " + u->UID() + " description", u->m_desc);
      // An upgrade carries a title and a description for its levels besides its own, so these
      // lists are gone through one by one.
      for (const std::string& t : u->upgradeTitles()) check("upgrade " + u->UID() + " title", t);
      for (const std::string& d : u->upgradeDescs()) check("upgrade " + u->UID() + " level description", d);
    }
    for (int i = 0; i < game::AllItemData::GetMiscUpgradeItemsCount(); ++i) {
      const game::PurchasableItem* m = game::AllItemData::GetMiscUpgradeItem(i);
      check("item " + m->UID() + " name", m->m_name);
      check("item " + m->UID() + " description", m->m_desc);
    }
    for (const auto& m : game::AllMissionData::m_allMissions) {
      check(m->Key() + " name", m->m_name);
      check(m->Key() + " description", m->m_desc);
    }
    for (const auto& l : game::AllLevelData::m_allLevels) check(l->Key() + " title", l->m_title);
    // Prefix and count come from the game's own constants, so these checks follow the game if the
    // number of tips changes, unlike the fixed ranges in expectedKeys().
    for (int n = 1; n <= game::LocalTextFiles::NUMBERTOLLIVERTIP; ++n) {
      std::string key = std::string(game::LocalTextFiles::TOLLIVERTIP) + std::to_string(n) + "_";
      check(key, LocalTextManager::GetTolliverText(key));
    }
    for (int n = 1; n <= game::LocalTextFiles::NUMBERTOLLIVERSTORY; ++n) {
      std::string key = std::string(game::LocalTextFiles::TOLLIVERSTORY) + std::to_string(n) + "_";
      check(key, LocalTextManager::GetTolliverText(key));
    }
    for (const std::string& key : uiKeys) check(key, LocalTextManager::GetUIText(key));
    // Store texts fetched directly by key; no item in the loops above is asked for them.
    for (const char* key : {"_GADGET_STORE_DESC_", "_GADGET_SUPERCHARGE_", "_OWNED_"}) {
      check(key, LocalTextManager::GetStoreItemText(key));
    }
  }
  expectNoFaults(faults);
}

// The parameter is the language folder. English is among them, so it passes the comparisons with
// itself and still gets the format and padding checks.
class TextsOfLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(TextsOfLanguage, FilesFollowTheFormat) {
  std::vector<std::string> faults;
  for (const std::string& file : kFiles) {
    // The range is a member of the temporary that load() returns, and binding to it keeps the
    // whole LoadedFile alive until the loop ends.
    for (const std::string& fault : load(GetParam(), file).faults) faults.push_back(where(GetParam(), file) + " " + fault);
  }
  expectNoFaults(faults);
}

TEST_P(TextsOfLanguage, HaveExactlyTheKeysOfEnglish) {
  std::vector<std::string> faults;
  for (const std::string& file : kFiles) {
    LoadedFile english = load("English", file);
    LoadedFile mine = load(GetParam(), file);
    // Without this, a missing file would be reported once more for every English key.
    if (!mine.exists) continue;  // reported by the format check
    for (const auto& [key, text] : english.table) {
      if (!mine.table.count(key)) faults.push_back(where(GetParam(), file) + ": missing key " + key);
    }
    for (const auto& [key, text] : mine.table) {
      if (!english.table.count(key)) faults.push_back(where(GetParam(), file) + ": stray key " + key);
    }
  }
  expectNoFaults(faults);
}

TEST_P(TextsOfLanguage, NoTextIsEmptyOrPadded) {
  std::vector<std::string> faults;
  auto padded = [](const std::string& s) {
    // The line feed counts as a space because the parser has already turned a written "\n" into a
    // line break, so a text that begins or ends with that escape is reported as well.
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    // The empty test comes first since front() and back() need at least one character; an empty
    // text has a message of its own below.
    return !s.empty() && (space(s.front()) || space(s.back()));
  };
  for (const std::string& file : kFiles) {
    for (const auto& [key, text] : load(GetParam(), file).table) {
      const Pair p{key, text};
      if (p.text.empty()) faults.push_back(where(GetParam(), file) + ": key " + p.key + " has an empty text");
      if (padded(p.key)) faults.push_back(where(GetParam(), file) + ": key \"" + p.key + "\" has surrounding spaces");
      if (padded(p.text)) faults.push_back(where(GetParam(), file) + ": text of " + p.key + " has surrounding spaces");
    }
  }
  expectNoFaults(faults);
}

TEST_P(TextsOfLanguage, KeepTheNumbersAndPlaceholdersOfEnglish) {
  std::vector<std::string> faults;
  for (const std::string& file : kFiles) {
    LoadedFile english = load("English", file);
    for (const auto& [key, text] : load(GetParam(), file).table) {
      const Pair p{key, text};
      auto it = english.table.find(p.key);
      // A key that English does not have has nothing to be compared with, and the key test above
      // already reports it.
      if (it == english.table.end()) continue;
      // Repeats count too: a number that English states twice must appear twice. "1,000" and
      // "1.000" both read as 1000, so each language may keep its own grouping.
      if (numbersIn(p.text) != numbersIn(it->second)) {
        faults.push_back(where(GetParam(), file) + ": " + p.key + " states the numbers " + join(numbersIn(p.text)) +
                         ", English " + join(numbersIn(it->second)));
      }
      if (placeholdersIn(p.text) != placeholdersIn(it->second)) {
        faults.push_back(where(GetParam(), file) + ": " + p.key + " has the placeholders " +
                         join(placeholdersIn(p.text)) + ", English " + join(placeholdersIn(it->second)));
      }
    }
  }
  expectNoFaults(faults);
}

// The last argument names each case after its language, so a failure shows the folder and not an
// index. Such names must be unique and made of letters and digits, which holds for the entries of
// kLanguages.
INSTANTIATE_TEST_SUITE_P(AllLanguages, TextsOfLanguage, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

/*
 * Reads the content JSON from the source tree and judges it on two levels. ContentPack::Read takes
 * one file at a time and gathers problem lines in the pack; ContentLint::Check then takes a filled
 * pack with the piece kinds and returns lines for the rules it breaks. The shipped data must give
 * no lines on either level. The table tests damage the text for the first level and the parsed
 * data for the second, then look for a fragment of the expected line. Lint checks that need
 * pieces.json are skipped when it is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "game/content/ContentLint.h"
#include "game/content/ContentPack.h"
#include "tests/support/WorldTest.h"

namespace {

using game::ContentLint;
using game::ContentPack;

// A file that can't be opened gives an empty string, not an error, so callers have to check for
// emptiness themselves.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
std::filesystem::path contentDir() { return rrtest::sourceDir() / "data" / "content"; }

// The track's piece kinds, which the content refers to by name.
bool havePieces() { return std::filesystem::exists(contentDir() / "pieces.json"); }

// Ends each entry with a newline and gives an empty string for an empty list. The tests search
// this text for a fragment, so it doesn't matter which entry holds it.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// The shipped pack reads without a problem and keeps every rule.
TEST(ContentPack, TheShippedPackIsCleanAndKeepsTheRules) {
  // One pack takes in all the files, so the problem list checked after the loop covers the whole
  // set.
  ContentPack pack;
  for (std::string_view file : ContentPack::kFiles) {
    const std::string text = readFile(contentDir() / std::string(file));
    // Stops here when a file is missing or empty, which would otherwise show up as a less telling
    // parse problem.
    ASSERT_FALSE(text.empty()) << file;
    EXPECT_TRUE(pack.Read(file, text)) << file;
  }
  EXPECT_TRUE(pack.problems.empty()) << joined(pack.problems);
  // The tutorial's stops are trigger volumes, not kinds of obstacle to meet.
  const auto kinds = std::count_if(pack.obstacles.begin(), pack.obstacles.end(),
                                   [](const ContentPack::ObstacleKind& k) { return k.kind.rfind("Tutorial", 0) != 0; });
  // The bounds are inclusive and count the kinds whose name doesn't begin with "Tutorial"; rfind
  // with position 0 matches at the start of the name only.
  EXPECT_GE(kinds, 15);
  EXPECT_LE(kinds, 25);
  // The skip returns from the test, so it stands after the checks that need no piece kinds; those
  // have already run and still count.
  if (!havePieces()) GTEST_SKIP() << "data/content/pieces.json (the track's piece kinds) is not there yet";
  std::vector<std::string> pieceProblems;
  const auto pieces = ContentLint::ReadPieces(readFile(contentDir() / "pieces.json"), pieceProblems);
  EXPECT_TRUE(pieceProblems.empty()) << joined(pieceProblems);
  const std::vector<std::string> broken = ContentLint::Check(pack, pieces);
  EXPECT_TRUE(broken.empty()) << joined(broken);

  // Every clip an obstacle names is a sound the game has.
  engine::Resources::setRoots({rrtest::sourceDir() / "data", rrtest::binaryDir() / "assets"});
  // Clips are named without an extension, and either a wav or an ogg will do. An obstacle with an
  // empty clip is passed over.
  for (const auto& k : pack.obstacles)
    if (!k.clip.empty()) {
      EXPECT_TRUE(engine::Resources::find("Audio/" + k.clip, {"wav", "ogg"})) << k.clip;
    }
  // The roots are shared by the whole process, so they are emptied again for the tests that
  // follow. The lookups above use EXPECT and not ASSERT, so a missing clip still lets control
  // reach this line.
  engine::Resources::setRoots({});
}

// Broken copies of the shipped files: each gives the named problem, and the rest still reads.
TEST(ContentPack, ABrokenFileGivesTheNamedProblemAndNoCrash) {
  // One edit of one shipped file and the problem line it must lead to.
  struct Case {
    const char* file;
    // Has to match the shipped text exactly, spaces and line breaks included. Several entries run
    // on into the next line of JSON to pin the edit to one obstacle, as the first match is the one
    // replaced.
    const char* from;  // text replaced in the shipped file ("" = replace the whole file)
    const char* to;
    // Where it gives a path such as obstacles[0] (RoofBox).volumes[0].size, the entry also pins
    // the index, so moving that obstacle in the shipped file breaks the case.
    const char* expected;  // a fragment of the problem line
  };
  const Case cases[] = {
      {"obstacles.json", "", "{ not json", "obstacles.json: (file): not valid JSON"},
      {"obstacles.json", "", "[1, 2]", "obstacles.json: (file): must hold one object"},
      {"obstacles.json", "\"laneType\": \"MultiLaner\", \"obstacleType\": \"Avoid\",\n      \"volumes\": [ { \"role\": \"deadly\", \"center\": [0, 3, 0]",
       "\"laneType\": \"Sideways\", \"obstacleType\": \"Avoid\",\n      \"volumes\": [ { \"role\": \"deadly\", \"center\": [0, 3, 0]",
       "obstacles.json: obstacles[0] (RoofBox).laneType: must be one of"},
      {"obstacles.json", "\"size\": [12, 6, 8], \"tag\": \"wooden\" },\n                   { \"role\": \"jumpOverBox\"",
       "\"size\": [12, -6, 8], \"tag\": \"wooden\" },\n                   { \"role\": \"jumpOverBox\"",
       "obstacles.json: obstacles[0] (RoofBox).volumes[0].size: must be three positive numbers"},
      {"obstacles.json", "\"tag\": \"metal\" },\n                   { \"role\": \"jumpOverBot\"",
       "\"tag\": \"glass\" },\n                   { \"role\": \"jumpOverBot\"",
       "obstacles.json: obstacles[2] (Klankbot).volumes[0].tag: a deadly volume needs a crash tag"},
      {"obstacles.json", "\"scaffold\": { \"offsetsY\": [10, 18], \"ramp\": true, \"rampAngle\": 14 }",
       "\"scaffold\": { \"offsetsY\": [10, 18], \"ramp\": true }", "(ScaffoldRamp).scaffold.rampAngle: a ramp needs an angle"},
      {"tokens.json", "\"line\": { \"count\": 5, \"spacing\": 12 }", "\"line\": { \"count\": 500, \"spacing\": 12 }",
       "tokens.json: groups[0] (LineShort).line.count: out of range [1, 40]"},
      {"tokens.json", "\"probability\": 0.85", "\"probability\": 1.5",
       "tokens.json: groups[0] (LineShort).probability: out of range [0, 1]"},
      {"powerups.json", "\"kind\": \"Fedora\"", "\"kind\": \"Hat\"", "powerups.json: powerUps[0] (Fedora).kind: unknown kind"},
      {"sequences.json", "\"sequenceProbability\": 0.9", "\"sequenceProbability\": \"often\"",
       "sequences.json: selectors[3] (RoofPlainA).sequenceProbability: must be a number"},
      {"sequences.json", "{ \"name\": \"Warmup\", \"tuples\": [ { \"L\": null, \"M\": { \"tokens\": \"LineLong\" }, \"R\": null } ] }",
       "{ \"name\": \"Warmup\", \"tuples\": [] }", "sequences.json: selectors[1] (StartNormal).sequences[0]: needs a name and a non-empty list"},
      {"minigames.json", "\"Rooftop\": [700, 1100]", "\"Rooftop\": [1100, 700]",
       "minigames.json: stretchMetres.Rooftop: must be [least, most] metres"},
      {"minigames.json", "\"HangGliding\": [400, 550],", "\"HangGliding\": [400, 550], \"Skydiving\": [1, 2],",
       "minigames.json: stretchMetres.Skydiving: unknown mini-game"},
      {"minigames.json", "\"EvilInterior\": [\"PippetRoof\", \"InteriorEntry\"]", "\"EvilInterior\": []",
       "minigames.json: roofPippetToOthers.EvilInterior: must be a non-empty list of pieces"},
      {"bonus.json", "\"duration\": 13", "\"duration\": -1", "bonus.json: toyDuck.duration: out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::string text = readFile(contentDir() / c.file);
    // An empty "from" can't be searched for usefully, since find would match it at position 0 and
    // the new text would merely be put in front of the old.
    if (*c.from) {
      const size_t at = text.find(c.from);
      // Guards against a silent pass-by: without a match nothing would be damaged, and the missing
      // problem line would look like a fault in the reader.
      ASSERT_NE(at, std::string::npos) << "the fixture no longer matches the shipped " << c.file;
      // The length comes from the old text, as the new one may be shorter or longer: "count": 5
      // becomes "count": 500.
      text.replace(at, std::string(c.from).size(), c.to);
    } else {
      text = c.to;
    }
    // A new pack for each case keeps the problems of one edit out of the next, and reading a
    // single file leaves the others out of it.
    ContentPack pack;
    pack.Read(c.file, text);
    EXPECT_NE(joined(pack.problems).find(c.expected), std::string::npos) << joined(pack.problems);
    // Only edits inside the file leave obstacles to count; where the whole text was replaced there
    // are none to expect.
    if (std::string(c.file) == "obstacles.json" && *c.from) {
      EXPECT_GE(pack.obstacles.size(), 20u);  // the rest stands
    }
  }
}

// Packs that read fine but break a rule the lint knows.
TEST(ContentLint, FindsBrokenRules) {
  if (!havePieces()) GTEST_SKIP() << "data/content/pieces.json (the track's piece kinds) is not there yet";
  // Builds a new pack from disk on each call, so the damage done by one case doesn't reach the
  // next.
  auto shipped = [] {
    ContentPack pack;
    for (std::string_view file : ContentPack::kFiles) pack.Read(file, readFile(contentDir() / std::string(file)));
    return pack;
  };
  // Problems in the piece file are collected but not judged here; the shipped-pack test checks
  // them.
  std::vector<std::string> ignored;
  const auto pieces = ContentLint::ReadPieces(readFile(contentDir() / "pieces.json"), ignored);
  using MG = game::MiniGameManager::MiniGameNames;
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything and work on the
    // pack they are handed.
    void (*breakIt)(ContentPack&);
    const char* expected;
  };
  // In transitions the first index is the stretch being left and the second the destination:
  // [0][HangGliding] is reported as transitions.Rooftop.HangGliding. roofPippetToOthers has the
  // destination alone, so its [2] is reported as HangGliding.
  const Case cases[] = {
      {"empty choosable entry",
       [](ContentPack& p) { p.miniGames.transitions[0][static_cast<size_t>(MG::HangGliding)].steps.clear(); },
       "transitions.Rooftop.HangGliding: empty, yet it can be chosen"},
      {"awaited piece shared by two destinations",
       [](ContentPack& p) { p.miniGames.transitions[1][2].steps.back().piece = "InteriorEntry"; },
       "awaited piece \"InteriorEntry\" also starts"},
      {"awaited toy-duck group",
       [](ContentPack& p) {
         // Replaces the last step, the awaited one, with an entry that has no single piece name
         // but a group of three.
         p.miniGames.roofPippetToOthers[2].steps.back() = {"", {"PippetRoof", "PippetRoof", "PippetRoof"}};
       },
       "roofPippetToOthers.HangGliding: the awaited (last) piece is a toy-duck group entry"},
      {"awaited ordinary piece",
       [](ContentPack& p) { p.miniGames.transitions[0][0].steps.back().piece = "RoofPlainB"; },
       "awaited piece \"RoofPlainB\": also follows"},
      {"missing template",
       [](ContentPack& p) { p.selectors[3].sequences[0].tuples[0].lanes[0].obstacle = "Piano"; },
       "no obstacle \"Piano\""},
      {"no way through",
       [](ContentPack& p) {
         // All lanes of the tuple get the same obstacle, since one lane left open would still be a
         // way through.
         for (auto& l : p.selectors[3].sequences[0].tuples[0].lanes) l = {"WaterTower", "", "", 0, 0.0f};
       },
       "no way through"},
      {"feather not last", [](ContentPack& p) { std::swap(p.choosers[0].list.front(), p.choosers[0].list.back()); },
       "the last entry must be the eagle feather"},
      {"feather before the last entry",
       [](ContentPack& p) { p.choosers[0].list.insert(p.choosers[0].list.begin(), "EagleFeather"); },
       "the eagle feather stands before the last entry"},
      {"eagle chooser on a stretch's opening piece",
       [](ContentPack& p) {
         // Looks the selector up by its piece name, so the case doesn't depend on the order in the
         // file. If no selector had that name, the pack would stay whole and the expected line
         // would be lacking.
         for (auto& s : p.selectors)
           if (s.piece == "RoofReturn") s.sequences[0].tuples[0].lanes[1].powerUp = "Skyline";
       },
       "\"RoofReturn\" opens a stretch, before the eagle may come, where \"Skyline\" offers only Fedora"},
      {"scaffold level", [](ContentPack& p) {
         for (auto& s : p.selectors)
           if (s.piece == "Scaffold") s.sequences[0].tuples[0].lanes[1].level = 5;
       },
       "the scaffold has no level 5"},
      {"eagle weave dead end", [](ContentPack& p) { p.eagleGroups = {"EagleLM"}; }, "no group begins in lane M"},
  };
  for (const Case& c : cases) {
    ContentPack pack = shipped();
    c.breakIt(pack);
    // Looks for the expected fragment among all the lines, as one edit may break more than one
    // rule.
    EXPECT_NE(joined(ContentLint::Check(pack, pieces)).find(c.expected), std::string::npos) << c.name;
  }
}

// Each row becomes a single deadly volume from bottom to top. The rows bracket both limits: a top
// of 8 can still be jumped and 8.5 can't, while a bottom of 6 lets the runner slide under and 5
// doesn't.
TEST(ContentLint, PassagesFollowTheDeadlyVolumes) {
  struct Case {
    float bottom, top;
    ContentLint::Passage passage;
  };
  const Case cases[] = {{0, 6, ContentLint::Passage::Jump}, {0, 8, ContentLint::Passage::Jump},
                        {0, 8.5f, ContentLint::Passage::Blocked}, {6, 20, ContentLint::Passage::Slide},
                        {5, 20, ContentLint::Passage::Blocked}};
  for (const Case& c : cases) {
    ContentPack::ObstacleKind k;
    ContentPack::Volume v;
    v.role = "deadly";
    // Turns the two edges into the centre and size a volume stores: 6..20 gives a centre at 13 and
    // a height of 14.
    v.center = {0, (c.bottom + c.top) / 2, 0};
    v.size = {10, c.top - c.bottom, 2};
    k.volumes.push_back(v);
    EXPECT_EQ(ContentLint::PassageOf(k), c.passage) << c.bottom << ".." << c.top;
  }
  // With no volumes at all there is nothing to jump or slide under, so the lane is free.
  EXPECT_EQ(ContentLint::PassageOf(ContentPack::ObstacleKind{}), ContentLint::Passage::Free);
}

}  // namespace

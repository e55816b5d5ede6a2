/*
 * Builds track kits from JSON piece tables and checks what the builder keeps, what it drops and
 * what it reports. The tests read the resulting kit directly: its pieces, its start pieces and its
 * list of error texts. They go from single faulty entries, through refusals that spread along
 * links, to text that holds no usable table, where a platform manager is also started on the empty
 * kit. The last test requires the game's own table to load without errors and to cover the kinds
 * of piece.
 */
#include <set>

#include "game/content/ObstacleSelector.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using game::Platform;

class PieceTableTest : public rrtest::TrackTest {};

// One broken copy per case: the named piece is left out with one line naming the file, the
// piece and the field, and every other piece is still built.
TEST_F(PieceTableTest, ABrokenPieceIsNamedAndLeftOut) {
  // This piece goes first in each table. The duplicate-name case depends on that order, and the
  // bare 42 is reported as '#1' because entries are counted from 0.
  const std::string good = R"({"name": "Good", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}]})";
  const struct {
    const char* piece;
    const char* message;
  } cases[] = {
      {R"({"name": "Bad", "length": 125, "waypoints": [{"z": 0}]})", "piece 'Bad': field 'type' is missing"},
      {R"({"name": "Bad", "type": "Trampoline", "length": 125, "waypoints": [{"z": 0}]})", "piece 'Bad': field 'type' names no kind"},
      {R"({"name": "Bad", "type": "Gap", "waypoints": [{"z": 0}]})", "piece 'Bad': field 'length' is missing"},
      {R"({"name": "Bad", "type": "Gap", "length": -5, "waypoints": [{"z": 0}]})", "piece 'Bad': field 'length' must be above 0"},
      {R"({"name": "Bad", "type": "Gap", "length": "long", "waypoints": [{"z": 0}]})", "piece 'Bad': field 'length' must be a number"},
      {R"({"name": "Bad", "type": "Gap", "length": 125, "waypoints": []})", "piece 'Bad': field 'waypoints'"},
      {R"({"name": "Bad", "type": "Gap", "length": 125, "waypoints": [{"z": 50}, {"z": 10}]})", "field 'waypoints' must run forward"},
      {R"({"name": "Bad", "type": "Gap", "length": 125, "waypoints": [{"z": 0}], "links": ["Nowhere"]})",
       "piece 'Bad': field 'links' names 'Nowhere', which does not exist"},
      {R"({"name": "Bad", "type": "Gap", "length": 125, "waypoints": [{"z": 0}], "deadly": [{"center": [0, 1], "size": [1, 1, 1]}]})",
       "piece 'Bad': field 'deadly' must hold three numbers"},
      {R"({"name": "Bad", "type": "PizzaSlice", "length": 125, "yaw": 20, "waypoints": [{"z": 0}]})", "piece 'Bad': field 'curve' is missing"},
      {R"({"name": "Bad", "type": "Ramp", "length": 125, "pitch": 80, "waypoints": [{"z": 0}]})", "piece 'Bad': field 'pitch'"},
      {R"({"name": "Bad", "type": "HardLeft", "length": 125, "pivot": 130, "waypoints": [{"z": 9, "turn": "Left"}]})",
       "piece 'Bad': field 'pivot' must lie between 0 and the piece's length"},
      {R"({"name": "Bad", "type": "HardLeft", "length": 125, "pivot": -31, "waypoints": [{"z": 9, "turn": "Left"}]})",
       "piece 'Bad': field 'pivot'"},
      {R"({"name": "Good", "type": "Gap", "length": 125, "waypoints": [{"z": 0}]})", "piece 'Good': field 'name' is used by an earlier piece"},
      {R"(42)", "piece '#1': field 'name' is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    // The log has to be emptied for each case, because messages overlap: the text expected for
    // pivot -31 is a prefix of the one logged for pivot 130, so a leftover line would satisfy the
    // check.
    engine::TemplateLibrary::clear();
    log.clear();
    const auto kit = kitOf("[" + good + ", " + c.piece + "]");
    ASSERT_EQ(kit.errors.size(), 1u);
    EXPECT_NE(kit.errors[0].find("pieces.json: "), std::string::npos) << kit.errors[0];
    EXPECT_NE(kit.errors[0].find(c.message), std::string::npos) << kit.errors[0];
    EXPECT_TRUE(log.contains(c.message));
    ASSERT_EQ(kit.pieces.size(), 1u);
    EXPECT_EQ(kit.pieces[0]->sceneObject().name(), "Good");
    EXPECT_EQ(templateOf("Bad"), nullptr);
  }
}

TEST_F(PieceTableTest, ARefusedPieceTakesThePiecesThatLinkToItAlong) {
  // A links to B and B links to a piece that is not in the table. B is refused for its own link
  // and A for linking to B, which makes two errors. A stands before B, so the refusal must also
  // reach entries already read.
  const auto kit = kitOf(R"([
    {"name": "A", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}], "links": ["B"]},
    {"name": "B", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}], "links": ["Gone"]},
    {"name": "C", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}]}])");
  EXPECT_EQ(kit.errors.size(), 2u);
  ASSERT_EQ(kit.pieces.size(), 1u);
  // With A and B gone, the normal start has to be C, the only piece left.
  EXPECT_EQ(kit.normalStart, kit.pieces[0]);
}

TEST_F(PieceTableTest, TextThatIsNoTableGivesAnEmptyTrackThatStillRuns) {
  // In order: no text, JSON cut short, a list whose entries are not pieces, and an object whose
  // "pieces" is not a list.
  for (const char* text : {"", "{", "[1, 2]", R"({"pieces": 3})"}) {
    SCOPED_TRACE(text);
    const auto kit = game::TrackKit::Build(text, "pieces.json");
    EXPECT_TRUE(kit.pieces.empty());
    EXPECT_FALSE(kit.errors.empty());
    auto& m = startTrack(kit, 4);
    // Four pieces were asked for, yet the list stays empty and the next waypoint is null; stepping
    // afterwards exercises the track in that state.
    EXPECT_EQ(m.m_PlatformList.Count(), 0u);
    EXPECT_EQ(m.RetrieveNextWaypoint(), nullptr);
    step(3);
    engine::SceneObject::destroy(&m.sceneObject());
    engine::SceneObject::destroy(runnerObj);
    step();
  }
}

TEST_F(PieceTableTest, TheGamesOwnTableHasEveryKindAndNoFault) {
  const auto kit = gameKit();
  EXPECT_TRUE(kit.errors.empty()) << (kit.errors.empty() ? "" : kit.errors.front());
  std::set<Platform::PlatformType> kinds;
  for (const Platform* p : kit.pieces) kinds.insert(p->m_PlatformType);
  // The set folds pieces of the same kind together, so its size reaches the count only when the
  // kinds differ that often.
  EXPECT_EQ(kinds.size(), static_cast<size_t>(Platform::kPlatformTypeCount));
  ASSERT_NE(kit.tutorialStart, nullptr);
  ASSERT_NE(kit.babyHeadStart, nullptr);
  EXPECT_TRUE(kit.tutorialStart->sceneObject().getComponent<game::ObstacleSelector>()->m_ShouldPlayAllSequences);
  // Every piece carries an obstacle selector, empty until the run content fills it.
  for (const Platform* p : kit.pieces) EXPECT_NE(p->sceneObject().getComponent<game::ObstacleSelector>(), nullptr);
}

}  // namespace

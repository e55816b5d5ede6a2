/*
 * Runs the glide on the game's real piece data and checks that the heights fit together: from the
 * launch roof up to the glide line, then down to a roof at the same height. SetUp edits the loaded
 * JSON so that the run starts on the launch ramp and follows one fixed chain of pieces. The test
 * then waits for the trigger's position, fires the launch itself and follows the runner's glide
 * states until he stands again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/core/GameEventManager.h"
#include "game/run/Platform.h"
#include "tests/game/rides/RideFixture.h"

namespace {

using HG = game::Runner::HangGlideStates;
using GE = game::GameEventManager;
using json = nlohmann::json;

// A file that cannot be opened leaves the text empty, and parse throws on that, so a wrong path
// fails the test instead of yielding an empty table.
json ReadJson(const std::string& file) {
  std::ifstream in(rrtest::sourceDir() / "data" / "content" / file);
  std::stringstream s;
  s << in.rdbuf();
  return json::parse(s.str());
}

// The game's own glide pieces in the order the glide stretch streams them: the launch ramp
// (the run starts on it here), the launch roof with its trigger, the city below the glider,
// the dive and the landing roof.
class GlideStretch : public rrtest::RideTimeline {
 protected:
  void SetUp() override {
    RideTimeline::SetUp();
    useGameResources();
    json pieces = ReadJson("pieces.json");
    pieces["start"] = {{"tutorial", "HangGlideLaunch"}, {"normal", "HangGlideLaunch"}, {"babyHead", "HangGlideLaunch"}};
    pieces["sequences"] = json::array();
    for (json& p : pieces["pieces"]) {
      // Sequences and open links could lead the run elsewhere. With them gone, both city pieces
      // lead to the dive and the dive to the landing, so the stretch is the same on each run.
      p.erase("sequenceLinks");
      if (p["name"] == "GlideCityA" || p["name"] == "GlideCityB") p["links"] = {"GlideDive"};
      if (p["name"] == "GlideDive") p["links"] = {"GlideLanding"};
    }
    const json miniGames = ReadJson("minigames.json");
    for (const json& t : miniGames["stretchTriggers"])
      if (t["kind"] == "LaunchZorvin") {
        // The depth is relative to the start of its piece, so it needs the piece's laid position
        // added before it can be compared with the runner.
        launchPiece_ = t["piece"].get<std::string>();
        launchZ_ = t["z"].get<float>();
      }
    ASSERT_FALSE(launchPiece_.empty());
    startRun(pieces.dump());
    watchRideEvents();
  }
  // The launch trigger's depth, measured as the streamer lays its piece.
  bool atLaunchTrigger() const {
    // Looks at both waypoints because the runner is between them: the one ahead may already belong
    // to the next piece while he is still on the launch piece.
    for (game::Waypoint* w : {runner->m_WaypointPrev, runner->m_WaypointCur}) {
      if (!w) continue;
      const engine::Transform* piece = w->transform().parent();
      // The rfind with position 0 is a prefix test, so an object name that carries a suffix after
      // the piece name still matches.
      if (piece->sceneObject().name().rfind(launchPiece_, 0) == 0 && pos().z >= piece->position().z + launchZ_) return true;
    }
    return false;
  }
  std::string launchPiece_;
  float launchZ_ = 0.0f;
};

TEST_P(GlideStretch, TheLaunchMeetsTheGlideLineSeventyFiveAboveTheLaunchRoofAndTheRunnerLandsOnTheRoofAgain) {
  ASSERT_TRUE(until([&] { return atLaunchTrigger(); }, 10.0));
  // Taken before the launch, while he is on the roof; the later heights are measured against it.
  const float roof = pos().y;
  GE::TriggerLaunchZorvin();
  ASSERT_TRUE(until([&] { return runner->m_HangGlideState == HG::FinishedJumpTimeToLaunch; }, 3.0));
  EXPECT_NEAR(pos().y, roof, 1e-3f) << "the launch jump lands on the launch roof";
  ASSERT_TRUE(until([&] { return runner->m_HangGlideState == HG::CurrentlyHangGliding; }, 5.0))
      << "the runner cruises on above a glide line it never meets";
  EXPECT_NEAR(pos().y, roof + 75.0f, 1.0f);
  ASSERT_TRUE(until([&] { return runner->m_HangGlideState == HG::DivingDown; }, 10.0));
  ASSERT_TRUE(until([&] { return runner->m_HangGlideState == HG::None; }, 5.0));
  // The glide state ends while he may still be falling, so touching the ground is awaited
  // separately before the height is compared.
  ASSERT_TRUE(until([&] { return runner->IsTouchingGround(); }, 3.0));
  EXPECT_NEAR(pos().y, roof, 1e-3f) << "the landing roof lies at the launch roof's height";
}

// The same run at two frame steps, since heights and state changes must not depend on the step.
// 1/60 is about 0.017 and is named At60; 1/30 is about 0.033 and is named At30.
INSTANTIATE_TEST_SUITE_P(FrameTimes, GlideStretch, ::testing::Values(1.0 / 60.0, 1.0 / 30.0),
                         [](const ::testing::TestParamInfo<double>& i) { return i.param < 0.02 ? "At60" : "At30"; });

}  // namespace

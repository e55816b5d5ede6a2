// The autopilot plays a run through the real sequencing of stretches until it has met the
// bosses: the start triggers on their pieces begin the fights, it keeps out of the lane
// attacks, shoots the targets when they open and runs on after each fight.
//
// The short one (the first cruiser fight) runs by default and takes about a minute and a half
// under the sanitizers; the long one (both bosses) takes minutes and soaks with RR_SOAK=1
// (ctest --preset soak).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/content/MiniGameManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/AllMissionData.h"
#include "game/run/Runner.h"
#include "game/run/Waypoint.h"
#include "engine/core/SceneObject.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/Autopilot.h"
#include "tests/support/GiveEveryGun.h"

namespace {

using game::GameEventManager;
using game::MiniGameManager;
using game::PlayerData;
using State = game::GameManager::GameplayState;
using Boss = MiniGameManager::BossType;

class LongRun : public rrtest::FlowTest {
 protected:
  struct Tally {
    std::array<int, 2> starts{}, ends{}, defeats{};
    int deaths = 0;
    // The balloon raises no defeat event: a burst shows as a boss defeat counted in its fight.
    int defeatsAtBalloonStart = 0, bursts = 0;
  };

  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    if (name.starts_with("Soak") && !std::getenv("RR_SOAK"))
      GTEST_SKIP() << "the run to both bosses soaks with RR_SOAK=1 (ctest --preset soak)";
    FlowTest::SetUp();
    setUp_ = true;
    useGameResources();
    seedRandom(std::getenv("RR_LR_SEED") ? static_cast<uint32_t>(std::atoi(std::getenv("RR_LR_SEED"))) : 7);
    PlayerData::ShouldNotShowTutorial(true);
    loadGameplay();
    // Every gun, so that each fight can be won; given once the profile is loaded, which
    // would otherwise read them back as not owned.
    rrtest::GiveEveryGun();
    auto count = [](std::array<int, 2>& a) {
      return [&a](Boss b) { ++a[static_cast<size_t>(b == Boss::Puffel)]; };
    };
    GameEventManager::BossStartEvents.subscribe(this, 1, count(tally.starts));
    GameEventManager::BossEndEvents.subscribe(this, 1, count(tally.ends));
    GameEventManager::BossDead.subscribe(this, 1, count(tally.defeats));
    GameEventManager::BossStartEvents.subscribe(this, 2, [this](Boss b) {
      if (b == Boss::Puffel) tally.defeatsAtBalloonStart = PlayerData::RoundBossDefeats();
    });
    GameEventManager::BossEndEvents.subscribe(this, 2, [this](Boss b) {
      if (b == Boss::Puffel && PlayerData::RoundBossDefeats() > tally.defeatsAtBalloonStart) ++tally.bursts;
    });
    game::MainMenuEventManager::TriggerFinishedCapsuleEndAnims();  // Play
  }
  void TearDown() override {
    if (!setUp_) return;
    GameEventManager::BossStartEvents.unsubscribeAll(this);
    GameEventManager::BossEndEvents.unsubscribeAll(this);
    GameEventManager::BossDead.unsubscribeAll(this);
    FlowTest::TearDown();
  }

  // Plays until `done` holds or `seconds` of game time pass; a death is answered with a
  // continue, as a player with fedoras would.
  template <class Done>
  bool play(Done done, double seconds) {
    rrtest::Autopilot pilot({.skill = 1.0f});
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      pilot.beforeFrame();
      step();
      const MiniGameManager::MiniGameNames now = MiniGameManager::RetrieveMiniGameCur();
      if (stretches.empty() || stretches.back().first != now) stretches.emplace_back(now, metres());
      if (const game::Waypoint* w = game::Runner::The()->m_WaypointCur; w && w->sceneObject().parent()) {
        const engine::SceneObject& piece = *w->sceneObject().parent();
        if (pieces.empty() || pieces.back() != piece.name()) {
          std::string n = piece.name();
          for (size_t c = 0; c < piece.childCount(); ++c)
            if (piece.child(c)->name() == "BossStartTrigger") n += piece.child(c)->activeInHierarchy() ? "[T]" : "[t]";
          pieces.push_back(n);
        }
      }
      if (state() == State::GameOver_ContinueMenu) {
        ++tally.deaths;
        runFor(1.0);
        GameEventManager::TriggerGameContinue();
      }
    }
    return done();
  }
  static float metres() { return game::Runner::The()->m_distance; }

  // The stretches the run went through, with the metres where each began.
  std::string route() const {
    std::string out;
    for (const auto& [m, at] : stretches) out += std::string(" ") + MiniGameManager::NameOf(m) + "@" + std::to_string(static_cast<int>(at));
    out += "\n pieces:";
    for (const std::string& n : pieces)
      if (n.find("Cruiser") != std::string::npos || n.find("Boss") != std::string::npos || n.find("[") != std::string::npos) out += " " + n;
    return out;
  }

  bool setUp_ = false;
  Tally tally;
  std::vector<std::string> pieces;
  std::vector<std::pair<MiniGameManager::MiniGameNames, float>> stretches;
};

// Short: the first cruiser fight of the run.
TEST_F(LongRun, TheAutopilotMeetsTheCruiserThroughTheSequencingAndGetsThroughIt) {
  ASSERT_TRUE(play([&] { return tally.ends[0] >= 1; }, 400.0)) << "cruiser starts " << tally.starts[0] << ", at "
                                                                << metres() << " m, deaths " << tally.deaths << ";" << route();
  EXPECT_EQ(tally.starts[0], 1);
  EXPECT_EQ(tally.defeats[0], 1) << "shot down, not flown off";
  EXPECT_EQ(PlayerData::RoundBossDefeats(), 1);
  // The time-attack bonus, once: between its floor and its top, times the score multiplier.
  const int multiplier = game::AllMissionData::TotalScoreMultiplier();
  EXPECT_GE(PlayerData::RoundBossBonusScore(), 250 * multiplier);
  EXPECT_LE(PlayerData::RoundBossBonusScore(), 15000 * multiplier);
  EXPECT_LE(tally.deaths, 2);
  const float at = metres();
  ASSERT_TRUE(play([&] { return metres() > at + 300.0f; }, 60.0)) << "the run goes on after the fight";
  EXPECT_EQ(state(), State::GamePlay_Action);
}

// Long: the balloon boss takes the cruiser's place once the run has met the cruiser three
// times and shot it down at least once.
TEST_F(LongRun, SoakTheAutopilotMeetsBothBossesAndGetsThroughThem) {
  ASSERT_TRUE(play([&] { return tally.ends[1] >= 1; }, 1800.0))
      << "cruiser " << tally.starts[0] << " starts, " << tally.defeats[0] << " defeats; balloon " << tally.starts[1]
      << " starts; at " << metres() << " m, deaths " << tally.deaths << ";" << route();
  EXPECT_GE(tally.starts[0], 3);
  EXPECT_GE(tally.defeats[0], 1);
  EXPECT_EQ(tally.ends[0], tally.starts[0]) << "every cruiser fight ended";
  EXPECT_EQ(tally.bursts, 1) << "the balloon burst";
  EXPECT_LE(tally.deaths, 6);
}

}  // namespace

/*
 * Starts a balloon fight by passing its start trigger, then follows it through the boss's state,
 * the counts of raised events and the round counters in PlayerData. A fight can end by a hit, by
 * the target time running out or by a restart, and the tests of these endings expect exactly one
 * BossEndEvents. A defeat may be credited only after a hit. The score test at the end needs no
 * world and checks the formula alone.
 */
#include "tests/game/bosses/BossFixture.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"

namespace {

using game::AudioClipFiles;
using game::GameEventManager;
using game::PlayerData;
using game::Puffel;
using State = Puffel::BossState;

class PuffelFightTest : public rrtest::BossFightTest {
 protected:
  // Gives false if the target has not opened within 10 s, so callers wrap it in ASSERT_TRUE. The
  // pin is set before this call, because it decides whether BossTargetVisible is raised on the
  // way.
  bool toTarget() {
    passPuffelStartTrigger();
    return runUntil([&] { return puffel().bossState == State::CanBeTargeted; }, 10.0);
  }
  template <size_t N>
  bool askedOneOf(const std::array<std::string, N>& lines) const {
    // One match is enough, since a test can't tell which of the lines will be picked. Expecting
    // false is therefore the stronger check: not one line of the list was asked for.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return asked(l); });
  }
};

TEST_F(PuffelFightTest, OneHitOfThePinBurstsTheBalloonAndCreditsTheFightOnce) {
  PlayerData::HasPinWeapon(true);
  EXPECT_FALSE(puffel().sceneObject().activeSelf()) << "hidden until a fight starts";
  ASSERT_TRUE(toTarget());
  EXPECT_EQ(PlayerData::RoundBossEncounters(), 1);
  EXPECT_EQ(PlayerData::RoundPuffelEncounterCount(), 1);
  EXPECT_EQ(events.count("BossTargetVisible"), 1u);
  EXPECT_TRUE(askedOneOf(AudioClipFiles::BossPuffelAttackTaunt)) << "the entry flight lasts over 2 s";
  EXPECT_TRUE(askedOneOf(AudioClipFiles::BossPuffelDoesNothing));

  const int scoreBefore = PlayerData::RoundScore();
  GameEventManager::TriggerBossDamage(1.0f);
  // Both hits land before another frame runs. The single UpdateBossHealth below shows that the
  // second is dropped and can't credit the fight twice.
  GameEventManager::TriggerBossDamage(1.0f);  // a second shot on its way
  ASSERT_TRUE(runUntil([&] { return !puffel().IsActive(); }, 5.0));
  EXPECT_EQ(events.count("UpdateBossHealth"), 1u);
  EXPECT_EQ(events.count("BossTargetInvisible"), 1u);
  EXPECT_EQ(events.count("BossEndEvents"), 1u);
  EXPECT_EQ(events.count("BossMoveToNextMiniGameEvents"), 1u);
  EXPECT_EQ(PlayerData::RoundBossDefeats(), 1);
  EXPECT_EQ(PlayerData::AllTimeBossDefeats(), 1);
  // Only the floor of the bonus is certain here, as the exact amount depends on how long the
  // target was open.
  EXPECT_GE(PlayerData::RoundScore() - scoreBefore, 125);
  EXPECT_TRUE(askedOneOf(AudioClipFiles::BossPuffelExplosion));
  EXPECT_TRUE(askedOneOf(AudioClipFiles::BossPuffelDestroyed));
  EXPECT_FALSE(puffel().sceneObject().activeSelf());
  // Health is back at its default once the fight is over, ready for the next one.
  EXPECT_FLOAT_EQ(puffel().health, Puffel::DefaultHealth);

  // Runs on past the end to catch an ending or a defeat that is counted again late.
  runFor(2.0);
  EXPECT_EQ(events.count("BossEndEvents"), 1u);
  EXPECT_EQ(PlayerData::RoundBossDefeats(), 1);
}

// A turn of the run in the middle of the fight: the balloon swings round with the runner and
// still shows it its face and target.
TEST_F(PuffelFightTest, TheBalloonTurnsWithTheRunner) {
  PlayerData::HasPinWeapon(true);
  ASSERT_TRUE(toTarget());
  engine::Transform& runner = game::Runner::The()->transform();
  runner.setRotation(engine::Quaternion::angleAxis(90.0f, engine::Vector3::up()) * runner.rotation());
  step(2);
  const engine::Vector3 heading = runner.forward();
  // Both vectors have length one, so a dot product within 0.001 of 1 allows about 2.6 degrees of
  // error. The balloon's forward points the way the runner is heading, not back at the runner.
  EXPECT_NEAR(engine::Vector3::dot(puffel().transform().forward(), heading), 1.0f, 1e-3f);
  EXPECT_GT(engine::Vector3::dot(puffel().transform().position() - runner.position(), heading), 0.0f) << "ahead of the runner";
}

TEST_F(PuffelFightTest, ABalloonNotHitInTimeFliesAwayUnharmed) {
  PlayerData::HasPinWeapon(true);
  ASSERT_TRUE(toTarget());
  ASSERT_TRUE(runUntil([&] { return puffel().bossState == State::FlyingAwayAlive; }, 6.0));
  EXPECT_EQ(events.count("BossTargetInvisible"), 1u);
  // Flying away is still part of the fight: the boss stays active until it has gone, and only then
  // are the end events checked.
  ASSERT_TRUE(runUntil([&] { return !puffel().IsActive(); }, 6.0));
  EXPECT_EQ(events.count("BossEndEvents"), 1u);
  EXPECT_EQ(events.count("BossMoveToNextMiniGameEvents"), 1u);
  EXPECT_EQ(PlayerData::RoundBossDefeats(), 0);
  EXPECT_TRUE(askedOneOf(AudioClipFiles::BossPuffelFliesAwaySafely));
  EXPECT_FALSE(askedOneOf(AudioClipFiles::BossPuffelDestroyed));
}

TEST_F(PuffelFightTest, WithoutThePinTheTargetShowsButTheRunnerIsNotToldOfIt) {
  PlayerData::HasPinWeapon(false);
  ASSERT_TRUE(toTarget());
  EXPECT_EQ(events.count("BossTargetVisible"), 0u);
  // Nothing hits the balloon, yet the fight must still end by itself or the run would be stuck in
  // it.
  ASSERT_TRUE(runUntil([&] { return !puffel().IsActive(); }, 12.0));
  EXPECT_EQ(events.count("BossEndEvents"), 1u);
}

TEST_F(PuffelFightTest, TheTargetTimeStandsStillWhileTheFireTutorialWaitsForATap) {
  ASSERT_TRUE(toTarget());
  game::Runner::The()->m_TutorialState = game::Runner::TutorialState::PauseWaitForFire;
  // An unhit balloon leaves within 6 s when nothing holds the clock, so the same 6 s spent waiting
  // must leave it targetable.
  runFor(6.0);
  EXPECT_EQ(puffel().bossState, State::CanBeTargeted);
  game::Runner::The()->m_TutorialState = game::Runner::TutorialState::None;
  EXPECT_TRUE(runUntil([&] { return puffel().bossState == State::FlyingAwayAlive; }, 6.0));
}

TEST_F(PuffelFightTest, ARestartEndsTheFightAtOnce) {
  ASSERT_TRUE(toTarget());
  GameEventManager::TriggerGameRestartMenu();
  // No frame runs between the trigger and this check, so the fight has to end inside the event
  // call itself.
  EXPECT_FALSE(puffel().IsActive());
  EXPECT_EQ(events.count("BossEndEvents"), 1u);
  EXPECT_FALSE(puffel().sceneObject().activeSelf());
}

TEST_F(PuffelFightTest, ASecondStartDuringAFightIsIgnored) {
  passPuffelStartTrigger();
  passPuffelStartTrigger();
  EXPECT_EQ(PlayerData::RoundBossEncounters(), 1);
}

TEST(PuffelScore, TheBonusFallsQuicklyToItsFloor) {
  // The values follow 7500 - 2500 * t down to a floor of 125: 2.8 s gives 7500 - 7000 = 500, and
  // 2.95 s gives 7500 - 7375 = 125, just where the line meets the floor. At 10 s the line would be
  // far below zero.
  const std::vector<std::pair<float, int>> cases = {{0.0f, 7500}, {1.0f, 5000}, {2.8f, 500}, {2.95f, 125}, {10.0f, 125}};
  for (const auto& [t, points] : cases) EXPECT_EQ(Puffel::CalculateBossDefeatedScore(t), points) << t;
}

}  // namespace

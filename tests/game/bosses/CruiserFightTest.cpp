/*
 * Plays the cruiser's fight from the start trigger to its end and checks phase, deck, events and
 * player statistics on the way. The helpers build on each other and must be called in the order
 * enter, throughRoller, toOpenTarget; together they use up the first six phase triggers. From
 * there a test either shoots the boss down or passes the remaining triggers until it leaves. Event
 * counts run from the fixture's set-up, so a count of one means once in the whole test.
 */
#include "tests/game/bosses/BossFixture.h"

#include "game/progression/PlayerData.h"
#include "game/run/TrackHooks.h"

namespace {

using game::GameEventManager;
using game::KrellanCruiser;
using game::MiniGameManager;
using game::PlayerData;
using Phase = KrellanCruiser::BossPhase;
using Deck = KrellanCruiser::BossDeck;
using Attacks = KrellanCruiser::Attacks;

class CruiserFightTest : public rrtest::BossFightTest {
 protected:
  // From the start trigger to the end of the entry flight.
  void enter() {
    // The flight takes game time, so the helper waits for it, with a limit of ten seconds, and
    // then lets another half second pass.
    passStartTrigger();
    ASSERT_EQ(cruiser().Phase(), Phase::Intro);
    ASSERT_TRUE(runUntil([&] { return !cruiser().IsOnPath(); }, 10.0));
    runFor(0.5);
  }
  // Phases 1 to 4, and the roller's weapon.
  void throughRoller() {
    passPhase();
    passPhase();
    ASSERT_EQ(cruiser().Phase(), Phase::Roller);
    // The roller needs time to settle on a weapon, and attack triggers that come before that are
    // dropped.
    ASSERT_TRUE(runUntil([&] { return cruiser().IsAbleToAttack(); }, 10.0));
    passPhase();
    passPhase();
    ASSERT_EQ(cruiser().Phase(), Phase::AttackOneArmA);
  }
  // Phases 5 and 6 and the attack that opens the target.
  void toOpenTarget() {
    passAttack(Attacks::AttackL);
    // Waits for the first shot of the test to end, so this helper works once per test.
    ASSERT_TRUE(runUntil([&] { return !cruiser().IsInTargetMode() && events.count("BossWeaponShotEndEvents") == 1; }, 10.0));
    // The hit zone stays on for 1.05 s after a shot, so 1.5 s lets the first attack finish before
    // the phase moves on.
    runFor(1.5);
    passPhase();
    ASSERT_EQ(cruiser().Phase(), Phase::WaitingForTarget);
    passPhase();
    ASSERT_EQ(cruiser().Phase(), Phase::Target);
    // The sixth phase trigger sets the Target phase, but the target itself opens only after this
    // further attack.
    passAttack(Attacks::AttackM);
    ASSERT_TRUE(runUntil([&] { return events.count("BossTargetVisible") == 1; }, 12.0));
  }
  // The runner's shots: one damage event each, spaced as its gun allows.
  void shoot(int shots) {
    for (int i = 0; i < shots; ++i) {
      GameEventManager::TriggerBossDamage(1.0f);
      runFor(0.8);
    }
  }
};

// The fixture has already raised the game's intro and start, so the taunt is under way when the
// test begins. The boss object is then visible, yet no fight is active.
TEST_F(CruiserFightTest, EveryRunStartShowsTheIntroTauntAndTheBossFliesOff) {
  EXPECT_EQ(events.count("BossIntroTauntEvents"), 1u);
  EXPECT_TRUE(cruiser().sceneObject().activeSelf());
  EXPECT_FALSE(cruiser().IsActive());
  ASSERT_TRUE(runUntil([&] { return !cruiser().sceneObject().activeSelf(); }, 10.0)) << "the taunt flight ends hidden";
}

TEST_F(CruiserFightTest, AFightRunsFromTheStartTriggerThroughItsPhasesToTheDefeat) {
  // All three gadgets get the same upgrades, so the starting health is 3 whichever weapon the
  // roller picks.
  PlayerData::WaterWeaponUpgrades(12);
  PlayerData::FireWeaponUpgrades(12);
  PlayerData::ElectricWeaponUpgrades(12);
  EXPECT_EQ(game::TrackHooks::CruiserDeckIfActive(), nullptr) << "no fight, no boss pieces";
  enter();
  EXPECT_EQ(cruiser().m_BossDeck, Deck::Idle);
  ASSERT_NE(game::TrackHooks::CruiserDeckIfActive(), nullptr);
  EXPECT_EQ(*game::TrackHooks::CruiserDeckIfActive(), Deck::Idle) << "the track streams boss pieces by the deck";
  EXPECT_EQ(PlayerData::RoundBossEncounters(), 1);
  EXPECT_EQ(PlayerData::RoundMalvornEncounterCount(), 1);
  throughRoller();
  EXPECT_EQ(cruiser().m_BossDeck, Deck::OneArm);
  EXPECT_FLOAT_EQ(cruiser().StartingHealth(), 3.0f) << "twelve upgrades of the answering gadget";
  toOpenTarget();
  EXPECT_EQ(cruiser().m_BossDeck, Deck::OneArm);

  // Read right before the shots, so that the rise in score can be compared with the boss bonus
  // alone.
  const int scoreBefore = PlayerData::RoundScore();
  // Three hits of 1 against a health of 3: the last one brings the defeat.
  shoot(3);
  EXPECT_EQ(events.count("BossDead"), 1u);
  EXPECT_EQ(PlayerData::RoundBossDefeats(), 1);
  EXPECT_EQ(PlayerData::AllTimeBossDefeats(), 1);
  EXPECT_GT(PlayerData::RoundBossBonusScore(), 0);
  EXPECT_EQ(PlayerData::RoundScore() - scoreBefore, PlayerData::RoundBossBonusScore());
  EXPECT_FALSE(cruiser().IsActive());

  const int bonus = PlayerData::RoundBossBonusScore();
  shoot(2);  // shots still under way when it fell
  EXPECT_EQ(events.count("BossDead"), 1u) << "a fallen boss is not defeated again";
  EXPECT_EQ(PlayerData::RoundBossDefeats(), 1);
  EXPECT_EQ(PlayerData::RoundBossBonusScore(), bonus);

  // The defeat counts at once, while the end of the fight follows later, when the boss has left.
  // The two further seconds below would show a second end event.
  ASSERT_TRUE(runUntil([&] { return events.count("BossEndEvents") == 1; }, 15.0));
  EXPECT_EQ(events.count("BossMoveToNextMiniGameEvents"), 1u);
  EXPECT_EQ(events.count("BossTargetInvisible"), 1u);
  runFor(2.0);
  EXPECT_FALSE(cruiser().sceneObject().activeSelf());
  EXPECT_EQ(events.count("BossEndEvents"), 1u);
}

TEST_F(CruiserFightTest, AFightWithoutTheDefeatLeavesAfterTheFourteenthPhase) {
  enter();
  throughRoller();
  toOpenTarget();
  // Row i holds the state after phase trigger i + 7, so the eight rows cover triggers 7 to 14. The
  // deck turns to TwoArm at the ninth, three triggers before the phase becomes AttackTwoArm at the
  // twelfth. Deck and phase therefore have to be checked separately.
  const std::vector<std::pair<Phase, Deck>> after = {
      {Phase::Target, Deck::OneArm},         {Phase::AttackOneArmB, Deck::OneArm}, {Phase::AttackOneArmB, Deck::TwoArm},
      {Phase::AttackOneArmB, Deck::TwoArm},  {Phase::AttackOneArmB, Deck::TwoArm}, {Phase::AttackTwoArm, Deck::TwoArm},
      {Phase::End, Deck::TwoArm},            {Phase::None, Deck::None}};
  for (size_t i = 0; i < after.size(); ++i) {
    passPhase();
    EXPECT_EQ(cruiser().Phase(), after[i].first) << "after phase trigger " << i + 7;
    EXPECT_EQ(cruiser().m_BossDeck, after[i].second) << "after phase trigger " << i + 7;
  }
  EXPECT_TRUE(asked(game::AudioClipFiles::BOSSLEAVE));
  ASSERT_TRUE(runUntil([&] { return events.count("BossEndEvents") == 1; }, 20.0));
  EXPECT_EQ(events.count("BossMoveToNextMiniGameEvents"), 1u);
  EXPECT_EQ(events.count("BossDead"), 0u);
  EXPECT_EQ(PlayerData::RoundBossDefeats(), 0);
  EXPECT_EQ(PlayerData::RoundBossBonusScore(), 0);
}

TEST_F(CruiserFightTest, PhaseTriggersCountedInOneFrameAreEachActedOn) {
  enter();
  throughRoller();
  // Both calls come before a single frame. If the boss merely noted that a trigger had come, it
  // would advance once and stop at WaitingForTarget.
  cruiser().TriggerAction(Attacks::None);
  cruiser().TriggerAction(Attacks::None);
  step();
  EXPECT_EQ(cruiser().Phase(), Phase::Target) << "the fifth and sixth together still open the target phase";
}

TEST_F(CruiserFightTest, AStartWhileTheBossLeavesIsIgnored) {
  enter();
  throughRoller();
  toOpenTarget();
  // Triggers 7 to 14 take the boss through the rest of its phases and into its exit.
  for (int i = 7; i <= 14; ++i) passPhase();
  ASSERT_TRUE(cruiser().IsInExitState());
  passStartTrigger();
  EXPECT_FALSE(cruiser().IsActive());
  // The ignored start must not count as a second encounter, and the exit already under way must
  // still end the fight once.
  EXPECT_EQ(PlayerData::RoundBossEncounters(), 1);
  ASSERT_TRUE(runUntil([&] { return events.count("BossEndEvents") == 1; }, 20.0));
  EXPECT_EQ(events.count("BossMoveToNextMiniGameEvents"), 1u);
}

TEST_F(CruiserFightTest, DamageOutsideAFightChangesNothing) {
  GameEventManager::TriggerBossDamage(1.0f);
  step();
  EXPECT_FLOAT_EQ(cruiser().Health(), KrellanCruiser::m_DefaultHealth);
  EXPECT_EQ(events.count("UpdateBossHealth"), 0u);
  EXPECT_EQ(events.count("BossDead"), 0u);
}

TEST_F(CruiserFightTest, ARestartEndsAFightEvenWhileTheBossIsLeaving) {
  enter();
  throughRoller();
  toOpenTarget();
  for (int i = 7; i <= 14; ++i) passPhase();
  GameEventManager::TriggerGameRestartMenu();
  // Checked without a frame in between: the restart itself has to end the fight, not a later
  // update.
  EXPECT_EQ(events.count("BossEndEvents"), 1u);
  EXPECT_FALSE(cruiser().IsInExitState());
}

TEST_F(CruiserFightTest, AttackTriggersBeforeTheRollerHasChosenAreDropped) {
  enter();
  passAttack(Attacks::AttackLR);
  // The fight has begun but no weapon is chosen yet, so the attack is neither remembered for later
  // nor fired.
  EXPECT_EQ(cruiser().AttackChosen(), Attacks::None);
  EXPECT_EQ(events.count("BossWeaponShotStartEvents"), 0u);
}

TEST_F(CruiserFightTest, AnAttackTriggerFiresOncePerUseOfItsPiece) {
  enter();
  throughRoller();
  engine::SceneObject& o = lay("BossAttack");
  auto& trigger = o.addComponent<game::TriggerKrellanCruiserAttack>();
  trigger.m_KrellanCruiserAttack = Attacks::None;
  step(6);
  const int count = cruiser().SequencePassedCount();
  trigger.m_BeenTriggered = true;
  // The runner covers about 8 units in six frames at a speed of 80, which carries it through a
  // volume 2 deep laid 4 ahead. The volume has to be moved ahead again before each pass.
  o.transform().setPosition(runner_->transform().position() + engine::Vector3{0, 0, 4});
  step(6);
  EXPECT_EQ(cruiser().SequencePassedCount(), count);
  // Does what the reuse of a piece does for its triggers: the same object counts again afterwards.
  trigger.ResetObstacle();
  o.transform().setPosition(runner_->transform().position() + engine::Vector3{0, 0, 4});
  step(6);
  EXPECT_EQ(cruiser().SequencePassedCount(), count + 1);
}

// One row of the timing test: how many speed-ups the runner has out of how many, and the times
// expected from that.
struct ShotTiming {
  float speedUps;
  float speedUpsMax;
  float hitZoneOn;  // seconds after the shot starts
  float shotEnds;
};

class CruiserShotTimingTest : public CruiserFightTest, public ::testing::WithParamInterface<ShotTiming> {};

// The hit zone comes on after the collision delay, the shot lasts its loop and the hit zone
// goes off 1.05 s after the shot; both scale with the runner's speed-ups.
TEST_P(CruiserShotTimingTest, HitZoneAndShotFollowTheEmitterTimes) {
  const ShotTiming c = GetParam();
  enter();
  throughRoller();
  // The factors are set before the attack, so that the shot is timed with them from its start.
  cruiser().SetTimerReductionFactors(c.speedUps, c.speedUpsMax);
  passAttack(Attacks::AttackR);
  ASSERT_TRUE(runUntil([&] { return events.count("BossWeaponShotStartEvents") == 1; }, 5.0));
  double t = 0;
  // A value of -1 means not seen yet. If an event never comes, the loop stops after 8 s and the -1
  // fails the comparison below.
  double on = -1, ended = -1, off = -1;
  while (t < 8.0 && off < 0) {
    step();
    t += 1.0 / 60.0;
    if (on < 0 && cruiser().AreCollidersEnabled()) on = t;
    if (ended < 0 && events.count("BossWeaponShotEndEvents") == 1) ended = t;
    if (on >= 0 && off < 0 && !cruiser().AreCollidersEnabled()) off = t;
  }
  // The tolerance of 0.05 s is three frames, which leaves room for events that are noticed a frame
  // late.
  EXPECT_NEAR(on, c.hitZoneOn, 0.05);
  EXPECT_NEAR(ended, c.shotEnds, 0.05);
  EXPECT_NEAR(off, c.shotEnds + 1.05, 0.05);
}

// Both times fall in a straight line with the share of speed-ups. At the full share the hit zone
// comes on after three quarters of its time, 1.25 to 0.9375, and the shot lasts half as long, 2 to
// 1. At 5 of 10 both lie midway, at 1.09375 and 1.5.
INSTANTIATE_TEST_SUITE_P(SpeedUps, CruiserShotTimingTest,
                         ::testing::Values(ShotTiming{0, 10, 1.25f, 2.0f}, ShotTiming{10, 10, 0.9375f, 1.0f},
                                           ShotTiming{5, 10, 1.09375f, 1.5f}));

TEST(CruiserScore, TheTimeAttackBonusFallsByTheSecondToItsFloor) {
  // The score is 15000 less 250 for each second, and parts of a second count: 10.5 s costs 2625
  // and leaves 12375. At 59 s the sum reaches the floor of 250, where it stays for longer fights.
  const std::vector<std::pair<float, int>> cases = {{0.0f, 15000}, {10.0f, 12500}, {10.5f, 12375}, {58.9f, 275}, {59.0f, 250}, {300.0f, 250}};
  for (const auto& [t, points] : cases) EXPECT_EQ(KrellanCruiser::CalculateBossDefeatedScore(t), points) << t;
}

}  // namespace

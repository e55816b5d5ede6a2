/*
 * Drives the runner's gun through boss target events and taps, then reads back the gun, beam,
 * animation clip, damage count and gadget counters. A table pairs each weapon type with the
 * gadget, gun and beam that answer it, and the timeline test runs that table at two frame rates.
 * The other tests start from a drawn gun and vary one thing, such as the cool-off, the ownership,
 * the target or the end of the phase. The tutorial tests put a pause in front of the same shot and
 * check which of two profile flags it sets. Ownership has to be set before the target event, since
 * the gun is picked when the target opens.
 */
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Transform.h"
#include "game/progression/AllItemData.h"
#include "game/progression/PurchasableGadgetItem.h"
#include "game/screens/run/TolliverGUIManager.h"
#include "tests/game/gun/GunFixture.h"

namespace {

using game::GameEventManager;
using game::KrellanCruiser;
using game::MiniGameManager;
using game::PlayerData;
using game::Runner;
using Weapon = KrellanCruiser::WeaponType;
using Gadget = PlayerData::GadgetTypes;

// One row of the weapon table. The gun and beam are pointers to members, so the table can be
// constant and built before a runner exists; a test applies them to the current runner with
// r().*(c.gun).
struct WeaponCase {
  const char* name;
  Weapon weapon;
  Gadget gadget;
  engine::SceneObject* Runner::*gun;
  game::GunBeam* Runner::*beam;
  float beamSeconds;
};

// The gadget is the answer to the target's type and not its namesake: a Fire target calls for the
// Water gadget, Ice for Fire and Water for Electric. The last column is how long the beam shows
// before the damage is raised, 0.5 s for Pin and 0.2 s for the rest.
const WeaponCase kWeapons[] = {
    {"Fire", Weapon::Fire, Gadget::Water, &Runner::m_GunWater, &Runner::m_waterWeaponParticle, 0.2f},
    {"Ice", Weapon::Ice, Gadget::Fire, &Runner::m_GunFire, &Runner::m_fireWeaponParticle, 0.2f},
    {"Water", Weapon::Water, Gadget::Electric, &Runner::m_GunZap, &Runner::m_electricWeaponParticle, 0.2f},
    {"Pin", Weapon::Pin, Gadget::PinShooter, &Runner::m_GunPin, &Runner::m_pinWeaponParticle, 0.5f},
};

void PrintTo(const WeaponCase& c, std::ostream* os) { *os << c.name; }

class GunTimeline : public rrtest::GunTest, public ::testing::WithParamInterface<std::tuple<WeaponCase, double>> {
 protected:
  void SetUp() override {
    // The frame length is the second half of the parameter. It is set before the base set-up, so
    // that code already finds the chosen value.
    dt_ = std::get<1>(GetParam());
    rrtest::GunTest::SetUp();
    PlayerData::ShouldNotShowBossTutorial(true);
  }
};

// The target's weapon type picks the gun; a tap in the drawn pose aims (0.3 s), shows the
// beam from the muzzle to the target for the gun's shot time, then raises the damage.
TEST_P(GunTimeline, EachWeaponTypeIsAnsweredByItsGunAndBeam) {
  const WeaponCase c = std::get<0>(GetParam());
  ownOnly(c.weapon);
  GameEventManager::TriggerBossTargetVisible(c.weapon);
  EXPECT_TRUE(r().m_canAttack);
  EXPECT_EQ(PlayerData::m_currentGadgetType, c.gadget);
  EXPECT_EQ(r().m_weapon, r().*(c.gun));
  EXPECT_EQ(r().m_weaponParticle, r().*(c.beam));
  // Goes through the whole table, so a second gun left showing beside the right one fails as well.
  for (const WeaponCase& other : kWeapons) EXPECT_EQ(shown(r().*(other.gun)), other.weapon == c.weapon) << other.name;
  EXPECT_TRUE(playing("WeaponDraw"));
  seconds(0.5);
  ASSERT_TRUE(playing("WeaponDrawnLoop"));

  tap();
  const double frame = dt();
  const double beamAt = timeUntil([&] { return shown(r().*(c.beam)); }, 2.0);
  // The tolerance grows with the frame length because events can only fall on frame boundaries: at
  // 60 frames a second the beam may appear from about 0.27 to 0.33 s, at 30 from about 0.23 to
  // 0.37 s.
  EXPECT_NEAR(beamAt, 0.3, 2 * frame) << "the beam waits for the aim";
  EXPECT_EQ(damage(), 0u);
  // The beam leaves the muzzle towards the target and reaches it, following both as they move.
  frames();
  ASSERT_TRUE(shown(r().*(c.beam)));
  const engine::Transform& beam = (r().*(c.beam))->transform();
  // Position and direction are both read after the extra frame, so the beam is compared with where
  // the target is now and not with where it was when the beam appeared.
  const engine::Vector3 target = r().m_target.get()->transform().position();
  const engine::Vector3 to = target - beam.position();
  EXPECT_NEAR((r().*(c.beam))->Reach(), to.magnitude(), 1.0f);
  // A dot product above 0.99 allows about 8 degrees between the beam and the line to the target.
  EXPECT_GT(engine::Vector3::dot(beam.forward(), to.normalized()), 0.99f);

  // The frame stepped since the beam appeared is added back, so the time runs from the beam's
  // first frame. A Pin shot should give about 0.5 s here.
  const double hitAfter = frame + timeUntil([&] { return damage() == 1u; }, 2.0);
  EXPECT_NEAR(hitAfter, c.beamSeconds, 2 * frame);
  EXPECT_FALSE(shown(r().*(c.beam))) << "the beam goes out with the hit";
  EXPECT_EQ(PlayerData::RoundGadgetUses(), 1);
  EXPECT_GT(timeUntil([&] { return !r().m_ShootingState; }, 1.0), -1.0) << "the shot ends after the recoil";
  EXPECT_EQ(damage(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Weapons, GunTimeline,
                         ::testing::Combine(::testing::ValuesIn(kWeapons), ::testing::Values(1.0 / 60.0, 1.0 / 30.0)),
                         [](const auto& info) {
                           // The suffix comes from the frame length: 1/60 is about 0.017 and gives
                           // At60, 1/30 is about 0.033 and gives At30. Test names must be unique
                           // and made of letters and digits, as in FireAt60.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) < 0.02 ? "At60" : "At30");
                         });

class RunnerGunTest : public rrtest::GunTest {
 protected:
  void SetUp() override {
    rrtest::GunTest::SetUp();
    PlayerData::ShouldNotShowBossTutorial(true);
    PlayerData::ShouldNotShowBossTutorialNoGadget(true);
  }
  // Leaves the runner with only the matching gadget and the gun ready. The half second lets the
  // draw clip pass into the drawn loop; a tap before that would not start from the drawn pose.
  void drawn(Weapon w) {
    ownOnly(w);
    GameEventManager::TriggerBossTargetVisible(w);
    seconds(0.5);
  }
};

// A Pin gadget is no answer to a Fire target, so neither the missing gun nor the owned one may
// show, and the tap must count neither as damage nor as a gadget use.
TEST_F(RunnerGunTest, ATargetWithoutItsGadgetLeavesTheRunnerHolstered) {
  ownOnly(Weapon::Pin);
  GameEventManager::TriggerBossTargetVisible(Weapon::Fire);
  EXPECT_FALSE(r().m_canAttack);
  EXPECT_EQ(PlayerData::m_currentGadgetType, Gadget::None);
  EXPECT_FALSE(shown(r().m_GunWater));
  EXPECT_FALSE(shown(r().m_GunPin));
  tap();
  seconds(1.0);
  EXPECT_EQ(damage(), 0u);
  EXPECT_EQ(PlayerData::RoundGadgetUses(), 0);
  EXPECT_FALSE(r().m_ShootingState);
}

TEST_F(RunnerGunTest, TapsDuringTheCoolOffAreDropped) {
  drawn(Weapon::Ice);
  tap();
  seconds(0.3);
  tap();  // 0.35 s after the first
  // By now about 0.65 s have passed since the first tap. Its shot needs 0.3 s of aim and 0.2 s of
  // beam, so it has landed, and a count of one shows that the second tap added nothing.
  seconds(0.35);
  EXPECT_EQ(damage(), 1u);
  EXPECT_EQ(PlayerData::RoundGadgetUses(), 1) << "a dropped tap is no gadget use";
  seconds(0.2);  // past the 0.8 s cool-off
  tap();
  seconds(0.8);
  EXPECT_EQ(damage(), 2u);
  EXPECT_EQ(PlayerData::RoundGadgetUses(), 2);
}

// Out of the drawn pose (still aiming after a shot) a tap recoils and shows the beam at once.
TEST_F(RunnerGunTest, ATapWhileStillAimingShootsWithoutTheAim) {
  drawn(Weapon::Water);
  // Shortens the cool-off so that the second tap, about 0.55 s after the first, is accepted while
  // the runner has not yet returned to the drawn loop.
  r().m_ShootingCoolOffDuration = 0.4f;
  tap();
  // Brackets the first hit, due at about 0.5 s: 0.45 s is just before it, and the 0.1 s further
  // down carries the test past it.
  seconds(0.45);
  ASSERT_EQ(damage(), 0u);
  ASSERT_FALSE(playing("WeaponDrawnLoop"));
  seconds(0.1);
  ASSERT_EQ(damage(), 1u);
  tap();
  EXPECT_TRUE(playing("WeaponRecoil"));
  EXPECT_LE(timeUntil([&] { return shown(r().m_electricWeaponParticle); }, 1.0), 2 * dt());
  // Without the aim the hit comes 0.2 s after the tap instead of 0.5 s, which is the beam time
  // alone.
  EXPECT_NEAR(timeUntil([&] { return damage() == 2u; }, 1.0), 0.2, 3 * dt());
}

TEST_F(RunnerGunTest, AMaxedOutGadgetCountsEveryShot) {
  drawn(Weapon::Fire);
  game::PurchasableGadgetItem* water = game::AllItemData::GetGadgetItem(static_cast<int>(Gadget::Water));
  ASSERT_NE(water, nullptr);
  // Sets the upgrade level in the player data. The assertion that follows makes sure the shop item
  // reads the same level, since otherwise the shots would not count as maximum power.
  PlayerData::WaterWeaponUpgrades(water->m_maxUpgrades);
  ASSERT_GE(water->UpgradeNums(), water->m_maxUpgrades);
  tap();
  // Longer than the 0.8 s cool-off, so the second tap is a real shot and the counter can reach
  // two.
  seconds(0.9);
  tap();
  seconds(0.9);
  EXPECT_EQ(PlayerData::RoundMaxPowerGadgetFire(), 2);
  EXPECT_TRUE(PlayerData::RoundHasFiredMaxedOutWeapon());
}

// Each event that ends a target phase holsters: no more shots at once, the gun goes when the
// holster clip ends.
TEST_F(RunnerGunTest, TheGunIsHolsteredWhenTheTargetCloses) {
  const std::vector<std::pair<const char*, std::function<void()>>> ends = {
      {"target closed", [] { GameEventManager::TriggerBossTargetInvisible(Weapon::Fire); }},
      {"boss done", [] { GameEventManager::TriggerBossDone(); }},
      {"boss dead", [] { GameEventManager::TriggerBossDead(MiniGameManager::BossType::KrellanCruiser); }},
  };
  for (const auto& [name, end] : ends) {
    // Each round opens the target again, so the gun is drawn afresh after the previous ending put
    // it away.
    drawn(Weapon::Fire);
    ASSERT_TRUE(shown(r().m_GunWater)) << name;
    end();
    EXPECT_FALSE(r().m_canAttack) << name;
    EXPECT_TRUE(playing("WeaponDrawnToHolstered")) << name;
    frames();
    EXPECT_TRUE(shown(r().m_GunWater)) << name << ": the gun goes with the clip, not before";
    // The lower bound does two jobs: it shows that the gun stays for part of the clip, and it
    // rejects the -1 of a timeout.
    EXPECT_GT(timeUntil([&] { return !shown(r().m_GunWater); }, 1.0), 0.2) << name;
    EXPECT_FALSE(r().m_IsWaitingForHolsteredToFinish) << name;
    tap();
    seconds(1.0);
    // The taps in this test come only after a holster, so the count stays at zero through all
    // three rounds.
    EXPECT_EQ(damage(), 0u) << name;
  }
}

// Holstered from the aim pose, the aim holster clip plays, and the gun goes when it ends too.
TEST_F(RunnerGunTest, HolsteringFromTheAimPoseWaitsForItsOwnClip) {
  drawn(Weapon::Fire);
  // With a cool-off of 0.3 s the second tap is taken right after the first shot's aim, before the
  // drawn loop is back. That is what brings the runner into the aim loop.
  r().m_ShootingCoolOffDuration = 0.3f;
  tap();
  seconds(0.3);
  tap();  // a shot from the aim pose: the recoil, then the aim loop
  ASSERT_GT(timeUntil([&] { return playing("WeaponAimLoop"); }, 1.0), -1.0);
  GameEventManager::TriggerBossTargetInvisible(Weapon::Fire);
  EXPECT_TRUE(playing("WeaponAimToHolstered"));
  frames();
  EXPECT_TRUE(shown(r().m_GunWater));
  EXPECT_GT(timeUntil([&] { return !shown(r().m_GunWater); }, 1.0), 0.25);
}

TEST_F(RunnerGunTest, AShotWithoutATargetStillHits) {
  drawn(Weapon::Fire);
  // The target is dropped only after the gun is drawn, so the runner may still attack but has
  // nothing to point a beam at.
  r().m_target.reset();
  tap();
  EXPECT_GT(timeUntil([&] { return damage() == 1u; }, 1.0), -1.0);
  EXPECT_FALSE(shown(r().m_waterWeaponParticle)) << "no target, no beam";
}

TEST_F(RunnerGunTest, ANewRunStartsWithTheGunAway) {
  drawn(Weapon::Pin);
  tap();
  // The Pin beam shows from about 0.3 to 0.8 s after the tap, so at 0.4 s the shot is under way
  // and its damage is still to come.
  seconds(0.4);
  ASSERT_TRUE(shown(r().m_pinWeaponParticle));
  GameEventManager::TriggerGameIntro();
  r().ForceStopTubeIntro();
  GameEventManager::TriggerGameStart();
  EXPECT_FALSE(r().m_canAttack);
  EXPECT_FALSE(r().m_ShootingState);
  EXPECT_FALSE(shown(r().m_GunPin));
  EXPECT_FALSE(shown(r().m_pinWeaponParticle));
  EXPECT_EQ(PlayerData::m_currentGadgetType, Gadget::None);
  // Outlasts the roughly 0.4 s the old beam had left, so a hit still pending from the previous run
  // would show up here.
  seconds(1.0);
  EXPECT_EQ(damage(), 0u) << "the shot in flight is dropped with the old run";
}

// A second target with another type: the gun of the first is put away, not left showing.
TEST_F(RunnerGunTest, ADifferentTargetPutsTheOldGunAway) {
  ownAll();
  GameEventManager::TriggerBossTargetVisible(Weapon::Fire);
  GameEventManager::TriggerBossTargetVisible(Weapon::Pin);
  EXPECT_FALSE(shown(r().m_GunWater));
  EXPECT_TRUE(shown(r().m_GunPin));
  // Takes the gadget away and opens the same target type again: ownership is checked at every
  // opening, and the gun already in the hand has to go.
  PlayerData::HasPinWeapon(false);
  GameEventManager::TriggerBossTargetVisible(Weapon::Pin);
  EXPECT_FALSE(shown(r().m_GunPin));
}

TEST_F(RunnerGunTest, HasRightWeaponFollowsOwnership) {
  for (const WeaponCase& c : kWeapons) {
    ownOnly(c.weapon);
    for (const WeaponCase& other : kWeapons) EXPECT_EQ(r().HasRightWeapon(other.weapon), other.weapon == c.weapon) << c.name;
  }
  // A value outside the table has no matching gadget and must give false.
  EXPECT_FALSE(r().HasRightWeapon(static_cast<Weapon>(9)));
}

class FireTutorialTest : public rrtest::GunTest {};

// One kind of first fight: whether the runner owns the matching gadget, and which boss it meets.
struct TutorialCase {
  const char* name;
  bool ownsGadget;
  MiniGameManager::BossType boss;
  const char* textKey;
};

// Shown the first time only, with a gadget and without one (each once), ended by a tap that
// also shoots when a gun is drawn.
TEST_F(FireTutorialTest, TheFireTutorialShowsOncePerProfile) {
  const std::vector<TutorialCase> cases = {
      {"with a gun", true, MiniGameManager::BossType::KrellanCruiser, "_TAP_TO_SHOOT_"},
      {"without, cruiser", false, MiniGameManager::BossType::KrellanCruiser, "_BLASTER_TUTORIAL_"},
      {"without, balloon", false, MiniGameManager::BossType::Puffel, "_BLASTER_TUTORIAL_PUFFEL_"},
  };
  for (const TutorialCase& c : cases) {
    // Clears both flags so that every case counts as a first fight, whatever the case before it
    // left in the profile.
    PlayerData::ShouldNotShowBossTutorial(false);
    PlayerData::ShouldNotShowBossTutorialNoGadget(false);
    // The first case ends with one hit and the later ones expect none, so the recorded events must
    // not carry over.
    events.reset();
    const Weapon w = c.boss == MiniGameManager::BossType::Puffel ? Weapon::Pin : Weapon::Ice;
    if (c.ownsGadget) ownOnly(w);
    else ownOnly(Weapon::Water);
    GameEventManager::TriggerBossTargetVisible(w);
    seconds(0.5);
    ASSERT_EQ(r().m_canAttack, c.ownsGadget) << c.name;
    log.clear();
    r().PlayFireTutorial(c.boss);
    EXPECT_EQ(r().m_TutorialState, Runner::TutorialState::PauseWaitForFire) << c.name;
    seconds(0.5);
    EXPECT_LT(r().m_Velocity.magnitude(), 0.01f) << c.name << ": the runner waits";
    tap();
    EXPECT_EQ(r().m_TutorialState, Runner::TutorialState::None) << c.name;
    // Only the flag for the kind of tutorial just shown is set. A player who saw it without a
    // gadget can still get the one with a gun later.
    EXPECT_EQ(PlayerData::ShouldNotShowBossTutorial(), c.ownsGadget) << c.name;
    EXPECT_EQ(PlayerData::ShouldNotShowBossTutorialNoGadget(), !c.ownsGadget) << c.name;
    seconds(0.8);
    EXPECT_EQ(damage(), c.ownsGadget ? 1u : 0u) << c.name << ": the tap that ends it also shoots";

    // The same kind of fight again shows nothing.
    r().PlayFireTutorial(c.boss);
    EXPECT_EQ(r().m_TutorialState, Runner::TutorialState::None) << c.name << ": once only";
    // Closes the target and gives the holster time to finish, so the next case starts with no
    // target open.
    GameEventManager::TriggerBossTargetInvisible(w);
    seconds(0.5);
  }
}

TEST_F(FireTutorialTest, TheSeenTutorialIsKeptInTheProfile) {
  ownOnly(Weapon::Ice);
  GameEventManager::TriggerBossTargetVisible(Weapon::Ice);
  seconds(0.5);
  r().PlayFireTutorial(MiniGameManager::BossType::KrellanCruiser);
  tap();
  relaunchStore();
  // Clears the values in memory before loading, so the flag checked below has to come from the
  // store and not from what the tap left behind.
  PlayerData::Reset();
  PlayerData::LoadPersistentData();
  EXPECT_TRUE(PlayerData::ShouldNotShowBossTutorial());
  EXPECT_FALSE(PlayerData::ShouldNotShowBossTutorialNoGadget());
}

TEST_F(FireTutorialTest, AnUnknownBossTypeStartsNoTutorial) {
  r().PlayFireTutorial(static_cast<MiniGameManager::BossType>(7));
  EXPECT_EQ(r().m_TutorialState, Runner::TutorialState::None) << "the runner does not stop for good";
  EXPECT_TRUE(log.contains("bossType")) << "a clear line names the argument";
  seconds(0.5);
  // Still moving after half a second, whereas a running tutorial brings the speed below 0.01.
  EXPECT_GT(r().m_Velocity.magnitude(), 0.1f);
}

}  // namespace

/*
 * Interrupts a shot while its beam is showing, by a pause, an application pause or a death, and
 * checks that the gun works on afterwards. The set-up opens a cruiser target with the gadgets
 * owned. Each test fires, notes the damage count, interrupts the shot, brings the game back and
 * hands the noted count to one shared check. The count has to be read before the interruption,
 * because the shared check expects one more hit from the old shot and a second from a new tap.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/content/ObstacleHitTrigger.h"
#include "game/core/GameManager.h"
#include "tests/game/gun/GunFixture.h"

namespace {

using game::GameEventManager;
using game::GameManager;
using game::KrellanCruiser;
using game::PlayerData;

class GunMidFightTest : public rrtest::GunTest {
 protected:
  void SetUp() override {
    rrtest::GunTest::SetUp();
    PlayerData::ShouldNotShowBossTutorial(true);
    ownAll();
    openCruiserTarget();
  }
  // The gun the cruiser's weapon calls for.
  engine::SceneObject* gun() { return r().m_weapon; }
  game::GunBeam* beam() { return r().m_weaponParticle; }

  // A tap, and frames until its beam shows.
  void shootUntilTheBeamShows() {
    tap();
    ASSERT_GT(timeUntil([&] { return shown(beam()); }, 1.0), -1.0);
  }
  // Nothing is stuck: the shot in flight ends, the gun is in the hand, and the next tap,
  // once the cool-off allows, shoots again.
  void expectTheGunWorksOn(const std::string& after, size_t hitsBefore) {
    // Both flags must clear before the count is read, otherwise the shot in flight could still
    // land after the comparison. A result of -1.0 is treated as a timeout.
    ASSERT_GT(timeUntil([&] { return !r().m_ShootingState && !r().m_IsShooting; }, 2.0), -1.0) << after;
    EXPECT_EQ(damage(), hitsBefore + 1) << after << ": the shot in flight lands once";
    EXPECT_TRUE(r().m_canAttack) << after;
    EXPECT_TRUE(shown(gun())) << after;
    EXPECT_FALSE(shown(beam())) << after;
    tap();
    EXPECT_GT(timeUntil([&] { return damage() == hitsBefore + 2; }, 1.5), -1.0) << after << ": the next tap shoots";
  }
};

TEST_F(GunMidFightTest, APauseMidShotFreezesTheShotAndTheGunIsDrawnAgain) {
  shootUntilTheBeamShows();
  const size_t hits = damage();
  GameEventManager::TriggerGamePause();
  // Two seconds is as long as the shared check gives a running shot to finish, so an unchanged
  // count shows that the shot is frozen and not merely slow.
  seconds(2.0);
  EXPECT_EQ(damage(), hits) << "nothing moves while paused";
  EXPECT_TRUE(shown(beam()));
  GameEventManager::TriggerGameUnPause();
  EXPECT_TRUE(playing("WeaponDraw")) << "the gun of the open target is drawn again";
  expectTheGunWorksOn("a pause", hits);
}

TEST_F(GunMidFightTest, AnApplicationPauseMidShotOpensThePauseAndTheGunWorksAfter) {
  shootUntilTheBeamShows();
  const size_t hits = damage();
  pauseApp(true);
  frames();
  EXPECT_TRUE(GameManager::m_isPaused);
  pauseApp(false);
  // Returning to the application does not resume play: the shot stays frozen until the unpause
  // event below.
  seconds(1.0);
  EXPECT_EQ(damage(), hits) << "the game waits for the player";
  GameEventManager::TriggerGameUnPause();
  expectTheGunWorksOn("an application pause", hits);
}

TEST_F(GunMidFightTest, AContinueAfterADeathMidShotGivesTheGunBack) {
  shootUntilTheBeamShows();
  const size_t hits = damage();
  engine::SceneObject& wall = engine::SceneObject::create("Wall");
  r().OnObstacleContact(wall.addComponent<game::ObstacleHitTrigger>());
  frames();
  ASSERT_EQ(GameManager::m_currentGameplayState, GameManager::GameplayState::GameOver_ContinueMenu);
  EXPECT_FALSE(shown(gun())) << "the attachments go with the run";
  seconds(1.0);
  // The continue must show the gun at once and in its drawn loop, with no new target event to draw
  // it.
  GameEventManager::TriggerGameContinue();
  EXPECT_TRUE(shown(gun()));
  EXPECT_TRUE(playing("WeaponDrawnLoop"));
  expectTheGunWorksOn("a continue", hits);
}

}  // namespace

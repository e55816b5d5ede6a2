// Each lane attack of the cruiser, fired through its attack trigger with the game's own model
// and clips, lays its deadly streams on the lanes it names and on no other.
#include <array>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/content/BossWeapon.h"
#include "tests/game/bosses/BossFixture.h"

namespace {

using Attacks = game::KrellanCruiser::Attacks;

// The fight fixture's steady runner, in the gameplay scene built from the game's own assets
// (the arms' clips carry the streams out to the lanes).
class CruiserAttackLanesTest : public rrtest::BossFightTest {
 protected:
  CruiserAttackLanesTest() { withGameAssets = true; }

  // The lanes (bits L=1, M=2, R=4) whose lines an enabled stream zone covers at some frame of
  // the attack, between 10 and 60 units ahead of the runner, who runs along +z on the middle line.
  int lanesHit(Attacks a) {
    passAttack(a);
    int bits = 0;
    std::vector<game::BossWeapon*> streams;
    std::vector<engine::Collider*> zones;
    for (int f = 0; f < 60 * 6 && (f < 30 || cruiser().IsInAttackMode()); ++f) {
      step();
      const engine::Vector3 p = runner_->transform().position();
      streams.clear();
      cruiser().sceneObject().getComponentsInChildren(streams);
      for (game::BossWeapon* w : streams) {
        zones.clear();
        w->sceneObject().getComponentsInChildren(zones);
        for (engine::Collider* c : zones) {
          if (!c->isActiveAndEnabled()) continue;
          const engine::Bounds b = c->bounds();
          for (int lane = 0; lane < 3; ++lane)
            for (float ahead : {10.0f, 35.0f, 60.0f}) {
              const float x = p.x + static_cast<float>(lane - 1) * 19.5f, z = p.z + ahead;
              if (x > b.min.x && x < b.max.x && z > b.min.z && z < b.max.z) bits |= 1 << lane;
            }
        }
      }
    }
    return bits;
  }
};

TEST_F(CruiserAttackLanesTest, EachLaneAttackLaysItsStreamsOnTheLanesItNamesOnly) {
  passStartTrigger();
  ASSERT_TRUE(runUntil([&] { return !cruiser().IsOnPath(); }, 10.0));
  runFor(0.5);
  passPhase();
  passPhase();
  ASSERT_TRUE(runUntil([&] { return cruiser().IsAbleToAttack(); }, 10.0));
  passPhase();
  passPhase();
  const struct {
    Attacks attack;
    int lanes;
  } cases[] = {{Attacks::AttackL, 1},  {Attacks::AttackM, 2},  {Attacks::AttackR, 4},
               {Attacks::AttackLM, 3}, {Attacks::AttackLR, 5}, {Attacks::AttackMR, 6}};
  for (const auto& c : cases) {
    ASSERT_TRUE(runUntil([&] { return !cruiser().IsInAttackMode(); }, 10.0));
    runFor(1.0);
    EXPECT_EQ(lanesHit(c.attack), c.lanes) << "attack " << static_cast<int>(c.attack);
  }
}

}  // namespace

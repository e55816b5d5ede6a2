#pragma once
// The gameplay scene with a run on, its runner crawling so that it meets nothing, for the
// runner's gun: targets opened by the bosses' events or by a real cruiser fight, taps
// through the touch input, frames of a chosen length.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/core/GameEventManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/GunBeam.h"
#include "game/run/Runner.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/GiveEveryGun.h"

namespace rrtest {

class GunTest : public FlowTest {
 protected:
  using Weapon = game::KrellanCruiser::WeaponType;

  void SetUp() override {
    FlowTest::SetUp();
    useGameResources();
    game::PlayerData::m_ShouldNotShowTutorial = true;
    loadGameplay();
    runner_ = game::Runner::The();
    ASSERT_NE(runner_, nullptr);
    // A crawl: the run goes on but reaches no obstacle in a test's time.
    runner_->m_VelocityMaxInitial = 0.5f;
    events.watch(game::GameEventManager::DamageBoss);
    game::GameEventManager::TriggerGameIntro();
    runner_->ForceStopTubeIntro();
    game::GameEventManager::TriggerGameStart();
    step();
    ASSERT_NE(runner_->m_anim, nullptr) << "the runner plays its clips on its character";
  }
  void TearDown() override {
    events.clear();
    FlowTest::TearDown();
  }

  game::Runner& r() { return *runner_; }
  double dt() const { return dt_; }
  void frames(int n = 1) { step(n, dt_); }
  void seconds(double s) { runFor(s, dt_); }
  // Frames until `done` holds; the game time it took, or -1 when `limit` seconds pass first.
  double timeUntil(const std::function<bool()>& done, double limit) {
    double t = 0.0;
    while (!done()) {
      if (t > limit) return -1.0;
      frames();
      t += dt_;
    }
    return t;
  }

  // A tap in the middle of the screen: down in one frame, up in the next, which carries the
  // fire request out.
  void tap() {
    const engine::Vector2 c{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    engine::Input::injectTouchDown(3, c);
    frames();
    engine::Input::injectTouchUp(3, c);
    frames();
  }

  static void ownOnly(Weapon w) {
    game::PlayerData::hasWaterWeapon(w == Weapon::Fire);
    game::PlayerData::hasFireWeapon(w == Weapon::Ice);
    game::PlayerData::hasElectricWeapon(w == Weapon::Water);
    game::PlayerData::HasPinWeapon(w == Weapon::Pin);
  }
  static void ownAll() {
    rrtest::GiveEveryGun();
  }

  static bool shown(const engine::SceneObject* o) { return o && o->activeInHierarchy(); }
  static bool shown(const game::GunBeam* b) { return b && b->sceneObject().activeInHierarchy(); }
  bool playing(const char* clip) const { return runner_->m_anim->isPlaying(clip); }
  size_t damage() const { return events.count("DamageBoss"); }

  // A real cruiser fight from its start to its open target, as the phase and attack
  // triggers of the boss pieces would drive it.
  void openCruiserTarget() {
    game::KrellanCruiser& boss = *game::KrellanCruiser::The();
    game::GameEventManager::TriggerBossStart(game::MiniGameManager::BossType::KrellanCruiser);
    seconds(5.5);
    boss.TriggerAction(game::KrellanCruiser::Attacks::None);
    boss.TriggerAction(game::KrellanCruiser::Attacks::None);
    ASSERT_GT(timeUntil([&] { return boss.IsAbleToAttack(); }, 10.0), -1.0);
    boss.TriggerAction(game::KrellanCruiser::Attacks::None);
    boss.TriggerAction(game::KrellanCruiser::Attacks::None);
    frames();
    boss.TriggerAction(game::KrellanCruiser::Attacks::AttackLR);
    seconds(5.5);
    boss.TriggerAction(game::KrellanCruiser::Attacks::None);
    frames();
    boss.TriggerAction(game::KrellanCruiser::Attacks::None);
    frames();
    ASSERT_EQ(boss.Phase(), game::KrellanCruiser::BossPhase::Target);
    boss.TriggerAction(game::KrellanCruiser::Attacks::AttackL);  // the runner keeps to the middle
    ASSERT_GT(timeUntil([&] { return boss.IsInTargetMode() && runner_->m_canAttack; }, 12.0), -1.0)
        << "target mode " << boss.IsInTargetMode() << ", can attack " << runner_->m_canAttack << ", phase "
        << static_cast<int>(boss.Phase()) << ", tutorial " << static_cast<int>(runner_->m_TutorialState);
  }

  EventLog events;
  double dt_ = 1.0 / 60.0;

 private:
  game::Runner* runner_ = nullptr;
};

}  // namespace rrtest

#pragma once
// A run with both bosses in the gameplay scene, driven headless: the runner runs forward
// along +z and passes trigger volumes laid in its way, as it passes those of the boss pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/content/BossStartTriggerKrellanCruiser.h"
#include "game/content/BossStartTriggerPuffel.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/content/TriggerKrellanCruiserAttack.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"
#include "tests/game/core/FlowFixture.h"

namespace rrtest {

// Moves its object forward at a steady run.
class ForwardRun : public engine::Cloneable<ForwardRun> {
 public:
  float speed = 80.0f;

 protected:
  void onUpdate() override {
    engine::Vector3 p = transform().position();
    p.z += speed * engine::Time::deltaTime();
    transform().setPosition(p);
  }
};

class BossFightTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    if (withGameAssets) useGameResources();
    loadGameplay();
    runner_ = engine::SceneObject::find("Runner");
    ASSERT_NE(runner_, nullptr);
    // The runner keeps its own body and capsule but runs at a steady pace, not on the track.
    if (auto* r = runner_->getComponent<game::Runner>()) r->setEnabled(false);
    if (!runner_->getComponent<engine::Rigidbody>()) runner_->addComponent<engine::Rigidbody>();
    if (!runner_->getComponent<engine::Collider>()) runner_->addComponent<engine::SphereCollider>();
    runner_->addComponent<ForwardRun>();
    // The fire tutorial would wait for a tap that this runner cannot give (the gun's own
    // tests cover it).
    game::PlayerData::ShouldNotShowBossTutorial(true);
    game::PlayerData::ShouldNotShowBossTutorialNoGadget(true);
    events.watch(game::GameEventManager::BossIntroTauntEvents);
    events.watch(game::GameEventManager::BossTargetVisible);
    events.watch(game::GameEventManager::BossTargetInvisible);
    events.watch(game::GameEventManager::BossDead);
    events.watch(game::GameEventManager::BossEndEvents);
    events.watch(game::GameEventManager::BossMoveToNextMiniGameEvents);
    events.watch(game::GameEventManager::UpdateBossHealth);
    events.watch(game::GameEventManager::BossWeaponShotStartEvents);
    events.watch(game::GameEventManager::BossWeaponShotEndEvents);
    game::GameEventManager::TriggerGameIntro();
    game::GameEventManager::TriggerGameStart();
    step();
  }
  void TearDown() override {
    events.clear();
    FlowTest::TearDown();
  }

  game::KrellanCruiser& cruiser() { return *game::KrellanCruiser::The(); }
  game::Puffel& puffel() { return *game::Puffel::The(); }

  // A trigger volume a little ahead of the runner, in its way.
  engine::SceneObject& lay(const std::string& name) {
    engine::SceneObject& o = engine::SceneObject::create(name);
    const engine::Vector3 at = runner_->transform().position();
    o.transform().setPosition({at.x, at.y, at.z + 4.0f});
    auto& box = o.addComponent<engine::BoxCollider>();
    box.setTrigger(true);
    box.setSize({60.0f, 20.0f, 2.0f});
    return o;
  }
  void passStartTrigger() {
    lay("BossStart").addComponent<game::BossStartTriggerKrellanCruiser>();
    step(6);
  }
  void passPuffelStartTrigger() {
    lay("PuffelStart").addComponent<game::BossStartTriggerPuffel>();
    step(6);
  }
  void passAttack(game::KrellanCruiser::Attacks a) {
    lay("BossAttack").addComponent<game::TriggerKrellanCruiserAttack>().m_KrellanCruiserAttack = a;
    step(6);
  }
  void passPhase() { passAttack(game::KrellanCruiser::Attacks::None); }

  // Runs frames until `done` holds; false when `seconds` pass first.
  template <class Done>
  bool runUntil(Done done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      step();
    }
    return done();
  }

  // The clips asked for since the last clear, by the line the sound layer logs for each
  // clip it cannot find (no clip file exists here, so every request is logged).
  std::vector<std::string> clipsAsked() const {
    std::vector<std::string> out;
    const std::string head = "the clip ", tail = " was not found in the Resource folder";
    for (const auto& e : log.entries()) {
      const auto a = e.message.find(head);
      const auto b = e.message.find(tail);
      if (a == std::string::npos || b == std::string::npos) continue;
      out.push_back(e.message.substr(a + head.size(), b - a - head.size()));
    }
    return out;
  }
  bool asked(const std::string& clip) const {
    for (const auto& c : clipsAsked())
      if (c == clip) return true;
    return false;
  }

  EventLog events;
  engine::SceneObject* runner_ = nullptr;
  // Builds the scene from the game's own models and clips (set in a derived constructor).
  bool withGameAssets = false;
};

}  // namespace rrtest

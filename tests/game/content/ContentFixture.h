/*
 * Gives each content test a fresh start even though much of the game's state sits in statics that
 * outlive a world. ContentTest resets those statics on the way in and again on the way out, so
 * neither an earlier test nor a later one is affected. Derived fixtures call its SetUp first and
 * then add templates and pieces, since the reset empties the template library.
 */
#pragma once
// Shared by the run-content tests: a headless world with the pool, the timer service and a
// stand-in runner, and templates made on the spot.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "game/content/BabyHeadTrigger.h"
#include "game/content/EagleTokenGroups.h"
#include "game/content/Obstacle.h"
#include "game/content/ObstacleSelector.h"
#include "game/content/PippetLulo.h"
#include "game/content/PippetLuloTrigger.h"
#include "game/content/PowerUpChooser.h"
#include "game/content/RunnerQuery.h"
#include "game/content/StreamPlaneObstacleHitTrigger.h"
#include "game/content/Token.h"
#include "game/core/CacheManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimerManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/Platform.h"
#include "tests/support/WorldTest.h"

namespace rrtest {

// A new static that content code changes belongs in this list, or its value leaks from one test
// into the next.
inline void resetContentStatics() {
  using namespace game;
  Token::ms_IsInMagneticTokenState = false;
  Token::ms_TokenTimer.reset();
  Token::ms_MoveCloserDist = Token::ms_MoveCloserDistNonHangGliding;
  Token::ms_TokenStates = Token::TokenStates::Single;
  PowerUpChooser::ResetSpacing();
  PowerUpChooser::ms_HasPowerUpBeenSpawned = false;
  BabyHeadTrigger::ms_IsBabyPlaying = false;
  PippetLuloTrigger::ms_IsPippetPlaying = false;
  PippetLulo::ms_ShouldCutOffPippet = false;
  ObstacleSelector::m_ShouldUseForcedObstacle = false;
  ObstacleSelector::m_ForcedObstacleName.clear();
  Obstacle::m_IgnoreMeHandler.m_IgnoreMeList.clear();
  Obstacle::m_ForceSpawn = false;
  StreamPlaneObstacleHitTrigger::m_smokeCloudParticles.clear();
  // Goes back together with the list above, so that it can't index into an emptied list.
  StreamPlaneObstacleHitTrigger::m_currentCloudIndex = 0;
  // Drops the pointer so that a later test can't reach an object of a world that is gone.
  EagleTokenGroups::m_The = nullptr;
  Platform::ms_PlatformDifficultyCur = Platform::PlatformDifficulty::Easy;
  GameManager::m_isPaused = false;
  GameManager::m_currentGameplayState = GameManager::GameplayState::Loading_GameStart;
  PlayerData::Reset();
  engine::TemplateLibrary::clear();
}

class ContentTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    resetContentStatics();
    game::RunnerQuery::Use(&runner);
    loadScene("Content", [](engine::Scene&) {
      engine::SceneObject::create("TimerManager").addComponent<game::TimerManager>();
      engine::SceneObject::create("CacheManager").addComponent<game::CacheManager>();
    });
    // Gives both managers a frame before a derived fixture or a test relies on them.
    step();
  }
  void TearDown() override {
    tearDownWorld();
    game::RunnerQuery::Use(nullptr);
    resetContentStatics();
    WorldTest::TearDown();
  }

  // A template named `name` carrying a new T.
  template <class T>
  T& makeTemplate(const std::string& name) {
    return engine::TemplateLibrary::create(name).addComponent<T>();
  }
  // A live piece at `position`, turned by `yaw` degrees.
  engine::SceneObject& makePiece(const engine::Vector3& position = {}, float yaw = 0.0f) {
    engine::SceneObject& p = engine::SceneObject::create("Piece");
    p.transform().setPosition(position);
    p.transform().setEulerAngles({0.0f, yaw, 0.0f});
    return p;
  }

  // Tests write its distance and position directly in place of a real run.
  game::RunnerQuery::StandIn runner;
};

}  // namespace rrtest

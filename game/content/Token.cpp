/*
 * Runs a coin's life: it is reset with its group, spins, and is picked up by a distance test
 * instead of a physics trigger. While the magnet is on, UpdateMagnet takes over that test and also
 * pulls the coin in. Magnet flag, reach and timer are static, so one start affects all coins, and
 * whichever caller first notices the expiry ends it for everyone. Both ways of pickup end in
 * OnHit, which deactivates the coin until its group is reset.
 */
#include "game/content/Token.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/content/MiniGameManager.h"
#include "game/content/PippetLuloTrigger.h"
#include "game/content/RunnerQuery.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "game/progression/PlayerData.h"

namespace game {

// The culling flags and the halo and particle pointers are left at their defaults, so a copy
// starts inert and cannot unspawn effects that belong to its source.
Token::Token(const Token& o)
    : engine::Cloneable<Token>(o),
      m_InitialScale(o.m_InitialScale),
      m_InitialLocalPosition(o.m_InitialLocalPosition),
      m_RotateYDelta(o.m_RotateYDelta),
      m_IsOnPippetPlatform(o.m_IsOnPippetPlatform),
      m_IsOnBabyPlatform(o.m_IsOnBabyPlatform) {}

void Token::onCreate() {
  engine::Transform& t = transform();
  t.setLocalScale(t.localScale() * 0.75f);
  m_RotateYDelta = 90.0f;
  // Recorded after the reduction, so TokenReset returns to the reduced size.
  m_InitialScale = t.localScale();
  m_InitialLocalPosition = t.localPosition();
}

// The timer is taken again when the timer service that advanced it has gone (a new
// gameplay scene), so that the magnet never waits on a clock that no longer runs.
Timer& Token::TokenTimer() {
  TimerManager* tm = TimerManager::The();
  const bool owned = tm && ms_TokenTimer &&
                     std::find(tm->m_TimerList.begin(), tm->m_TimerList.end(), ms_TokenTimer) != tm->m_TimerList.end();
  if (!owned) ms_TokenTimer = tm ? tm->SpawnTimer() : std::make_shared<Timer>();
  return *ms_TokenTimer;
}

void Token::StartMagneticTokenState() {
  // The reach is fixed here for the whole magnet period; a change of mini-game while it runs does
  // not alter it.
  ms_MoveCloserDist = MiniGameManager::RetrieveMiniGameCur() == MiniGameManager::MiniGameNames::HangGliding
                          ? ms_MoveCloserDistHangGliding
                          : ms_MoveCloserDistNonHangGliding;
  ms_IsInMagneticTokenState = true;
  ms_MagneticTokenStateDuration = PlayerData::MagnetUpgradeTime();
  TokenTimer().Start(ms_MagneticTokenStateDuration);
}

void Token::EndMagneticTokenState() { ms_IsInMagneticTokenState = false; }

void Token::UpdateMagneticTokenStateExpiry() {
  if (!ms_IsInMagneticTokenState || !ms_TokenTimer) return;
  // Several callers may get here in one frame. The first to see the time exceeded clears the flag,
  // and the rest stop at the check above, so the event is raised once per magnet.
  if (ms_TokenTimer->RetrieveTimeElapsed() <= ms_TokenTimer->m_Duration) return;
  // Off first, so that a listener asking for the state already sees it ended.
  EndMagneticTokenState();
  GameEventManager::TriggerPowerUpMagnetOff();
}

void Token::IncTokenState() {
  if (ms_TokenStates != TokenStates::Triple)
    ms_TokenStates = static_cast<TokenStates>(static_cast<int32_t>(ms_TokenStates) + 1);
}

void Token::DecTokenState() {
  if (ms_TokenStates != TokenStates::Single)
    ms_TokenStates = static_cast<TokenStates>(static_cast<int32_t>(ms_TokenStates) - 1);
}

void Token::TokenReset() {
  engine::Transform& t = transform();
  t.setLocalScale(m_InitialScale);
  t.setLocalPosition(m_InitialLocalPosition);
  // Adds to the current rotation, so the caller must clear that first, as TokenGroup::ResetGroup
  // does. A coin at z 25 starts at 18 degrees, one at z 125 at 90.
  t.rotate(engine::Vector3{0.0f, m_InitialLocalPosition.z * 90.0f / 125.0f, 0.0f});
  m_ShouldCullCollision = true;
  m_ShouldCullMagnet = true;
  m_ShouldCullRotation = true;
}

void Token::UnspawnHalo() {
  if (m_Halo)
    if (CacheManager* pool = CacheManager::The()) pool->Unspawn(m_Halo);
  m_Halo = nullptr;
}

void Token::UnspawnParticles() {
  if (m_Particles)
    if (CacheManager* pool = CacheManager::The()) pool->Unspawn(m_Particles);
  m_Particles = nullptr;
}

void Token::UnspawnHaloAndParticles() {
  if (m_HaloAndParticles)
    if (CacheManager* pool = CacheManager::The()) pool->Unspawn(m_HaloAndParticles);
  m_HaloAndParticles = nullptr;
}

void Token::onUpdate() {
  if (GameManager::m_isPaused) return;
  if (ms_IsInMagneticTokenState) {
    // During the magnet this flag alone gates pickup; m_ShouldCullCollision is not consulted.
    if (!m_ShouldCullMagnet && RunnerQuery::Exists()) UpdateMagnet(RunnerQuery::Position(), RunnerQuery::Forward());
    UpdateMagneticTokenStateExpiry();
  } else if (!m_ShouldCullCollision && RunnerQuery::Exists()) {
    const engine::Vector3 d = RunnerQuery::Position() - transform().position();
    // Compares squares to spare the root: a distance of 13 becomes 169.
    if (engine::Vector3::dot(d, d) < m_CollideWithRunnerDist * m_CollideWithRunnerDist) {
      OnHit();
      return;
    }
  }
  // UpdateMagnet may just have collected the coin, hence the check that it is still active.
  if (!m_ShouldCullRotation && sceneObject().activeSelf())
    transform().rotate(engine::Vector3{0.0f, m_RotateYDelta * static_cast<float>(engine::Time::deltaTime()), 0.0f});
}

void Token::UpdateMagnet(const engine::Vector3& runnerPos, const engine::Vector3& runnerForward) {
  engine::Vector3 target = runnerPos + runnerForward * 6.0f;
  target.y += RunnerQuery::ColliderCenterY();
  engine::Transform& t = transform();
  const engine::Vector3 toTarget = target - t.position();
  const float d2 = engine::Vector3::dot(toTarget, toTarget);
  if (d2 < m_CollideWithRunnerDist * m_CollideWithRunnerDist) {
    OnHit();
    return;
  }
  if (d2 > ms_MoveCloserDist * ms_MoveCloserDist) return;
  const float d = std::sqrt(d2);
  // s grows from 0 at the edge of the reach towards 1 at the target, so the pull strengthens as
  // the coin nears. With reach 75 and distance 30, s is 0.6: the coin shrinks to 0.7 of its
  // initial scale and covers 0.21 of the gap, 6.3 units, in this call.
  const float s = std::fabs(ms_MoveCloserDist - d) / ms_MoveCloserDist;
  const float k = std::min(1.0f, 1.0f - 0.5f * s);
  // Scaled from the initial size, not the current one, so the shrinking does not compound over
  // frames.
  t.setLocalScale(m_InitialScale * k);
  t.setPosition(t.position() + toTarget * (0.35f * s));
}

void Token::OnHit() {
  if (GameManager* gm = GameManager::Registered()) gm->DoTokenPickUpSound();
  GameEventManager::TriggerTokenHit(PlayerData::coinDuplicatorUmbix() ? 2 : 1);
  if (PippetLuloTrigger::ms_IsPippetPlaying && !PlayerData::RoundIsPippetTokenCollected())
    PlayerData::RoundIsPippetTokenCollected(true);
  sceneObject().setActive(false);
}

}  // namespace game

/*
 * Plays an animation and particles on contact, then a sound once a delay has run out. A contact
 * goes through TriggerAll, which arms the timer; onUpdate polls that timer and plays the clip
 * once. Of the code here only ResetObstacle clears b_SoundTimerHasFinished, so a second contact
 * without a reset replays the animation but not a clip already heard.
 */
#include "game/content/TriggerObstacle.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/core/Timer.h"

namespace game {

// m_Animation and m_SoundArmed are left at their defaults, so a copy looks up its own Animation
// and starts unarmed.
TriggerObstacle::TriggerObstacle(const TriggerObstacle& o)
    : engine::Cloneable<TriggerObstacle, Obstacle>(o), m_AnimationList(o.m_AnimationList), m_Particles(o.m_Particles) {}

void TriggerObstacle::remapReferences(const engine::CloneMap& map) {
  Obstacle::remapReferences(map);
  map.remapInPlace(m_Particles);
}

void TriggerObstacle::onCreate() { PlayIdle(); }

void TriggerObstacle::PlayIdle() {
  if (!m_Animation) m_Animation = sceneObject().getComponent<engine::Animation>();
  if (!m_Animation) return;
  m_Animation->stop();
  m_Animation->rewind("Idle");
  m_Animation->play("Idle");
}

void TriggerObstacle::ResetObstacle() {
  Obstacle::ResetObstacle();
  m_SoundArmed = false;
  b_SoundTimerHasFinished = false;
  PlayIdle();
}

void TriggerObstacle::ArmSoundTimer() {
  // A name of zero or one character counts as no clip.
  if (m_SoundClipName.size() <= 1) return;
  SoundTimer().Start(m_SoundClipTimerOffset);
  m_SoundArmed = true;
}

void TriggerObstacle::TriggerFallAnim() {
  // Armed before the animation checks, so an obstacle without an Animation still gets its sound.
  ArmSoundTimer();
  if (!m_Animation) m_Animation = sceneObject().getComponent<engine::Animation>();
  if (!m_Animation) return;
  if (m_AnimationList.empty()) {
    m_Animation->play("OneShot");
  } else {
    const int i = engine::Random::range(0, static_cast<int>(m_AnimationList.size()));
    m_Animation->play(m_AnimationList[static_cast<size_t>(i)]);
  }
}

void TriggerObstacle::PlayParticles() {
  if (m_Particles) m_Particles->play();
}

void TriggerObstacle::TriggerAll() {
  TriggerFallAnim();
  PlayParticles();
}

void TriggerObstacle::onTriggerEnter(engine::Collider&) { TriggerAll(); }

void TriggerObstacle::onUpdate() {
  if (!m_SoundArmed || b_SoundTimerHasFinished || !m_ObstacleSoundTimer) return;
  // The comparison is strict: with a duration of 0.5, an elapsed 0.5 still waits.
  if (m_ObstacleSoundTimer->RetrieveTimeElapsed() <= m_ObstacleSoundTimer->m_Duration) return;
  if (GameManager* gm = GameManager::Registered()) gm->PlayClip(DelayedClipPath());
  // Set even when no GameManager is registered, so the clip is then dropped, not retried.
  b_SoundTimerHasFinished = true;
}

}  // namespace game

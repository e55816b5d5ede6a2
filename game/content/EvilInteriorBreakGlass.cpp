/*
 * Breaks a window when a collider enters its trigger: pane and collider go off, the round and
 * all-time counts rise, and particles and sound play. ResetGlass undoes only the pane and
 * collider, so the counts stay.
 */
#include "game/content/EvilInteriorBreakGlass.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerData.h"

namespace game {

void EvilInteriorBreakGlass::remapReferences(const engine::CloneMap& map) { map.remapInPlace(m_ShatterParticles); }

void EvilInteriorBreakGlass::onCreate() {
  // Both parts are optional; ResetGlass and onTriggerEnter test them before use.
  m_Renderer = sceneObject().getComponentInChildren<engine::Renderer>(true);
  m_Collider = sceneObject().getComponent<engine::Collider>();
  GameEventManager::GameIntro.subscribe(this, &EvilInteriorBreakGlass::GameIntroListener);
}

// A piece recycled and reused in the same run shows its windows whole again.
void EvilInteriorBreakGlass::onEnable() { ResetGlass(); }

void EvilInteriorBreakGlass::onDestroy() {
  GameEventManager::GameIntro.unsubscribe(this, &EvilInteriorBreakGlass::GameIntroListener);
}

void EvilInteriorBreakGlass::ResetGlass() {
  if (m_Renderer) m_Renderer->setEnabled(true);
  if (m_Collider) m_Collider->setEnabled(true);
}

void EvilInteriorBreakGlass::onTriggerEnter(engine::Collider&) {
  if (m_Renderer) m_Renderer->setEnabled(false);
  // With its collider off, the window is counted once until ResetGlass turns it on again.
  if (m_Collider) m_Collider->setEnabled(false);
  PlayerData::RoundWindowsBroken(PlayerData::RoundWindowsBroken() + 1);
  PlayerData::AllTimeWindowsBroken(PlayerData::AllTimeWindowsBroken() + 1);
  if (m_ShatterParticles) m_ShatterParticles->play();
  // Without a registered GameManager only the sound is left out; the break is already counted.
  if (GameManager* gm = GameManager::Registered())
    gm->PlayClip(AudioClipFiles::Path(AudioClipFiles::ROOFTOPFOLDER, AudioClipFiles::GLASSBREAK));
}

}  // namespace game

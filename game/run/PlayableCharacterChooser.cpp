/*
 * Runs the capsule of one menu character: it swaps the borrowed model, restarts model and capsule
 * clips together and reports the end of the exit. PlayEndAnimations arms a flag that onUpdate
 * watches, and choosing a model disarms it.
 */
#include "game/run/PlayableCharacterChooser.h"

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "game/core/MainMenuEventManager.h"
#include "game/run/RunnerModelChooser.h"

namespace game {

namespace {
// Rewinding first makes a clip that is already playing start over. A missing animation or clip is
// skipped, so a capsule without a model still works.
void Restart(engine::Animation* a, const char* clip) {
  if (!a || !a->state(clip)) return;
  a->rewind(clip);
  a->play(clip);
}
}  // namespace

// Points a copied capsule at the copies of its animations and model.
void PlayableCharacterChooser::remapReferences(const engine::CloneMap& map) {
  map.remapInPlace(m_RunnerAnim);
  map.remapInPlace(m_CapsuleAnim);
  map.remapInPlace(m_CurrentRunner);
}

void PlayableCharacterChooser::ChooseModelFromRunnerModelChooser() {
  RunnerModelChooser* chooser = RunnerModelChooser::The();
  if (!chooser) return;
  // The old model goes back before the next is borrowed, so the capsule holds one at most.
  if (m_CurrentRunner) chooser->DeselectRunnerModel(m_CurrentRunner);
  m_CurrentRunner = chooser->SelectRunnerModelForMenu(FindModelName());
  m_RunnerAnim = m_CurrentRunner ? m_CurrentRunner->getComponent<engine::Animation>() : nullptr;
  // Otherwise onUpdate would take the interrupted exit for finished and stop the new loops.
  m_IsPlayingEndAnimations = false;
  Restart(m_RunnerAnim, "RunnerCapsuleLoop");
  Restart(m_CapsuleAnim, "CapsuleLoop");
  if (m_CurrentRunner) {
    m_CurrentRunner->transform().setParent(&transform(), false);
    m_CurrentRunner->transform().setLocalPosition(engine::Vector3{});
    m_CurrentRunner->transform().setLocalRotation(engine::Quaternion::identity());
  }
}

void PlayableCharacterChooser::PlayIdleAnimations() {
  Restart(m_RunnerAnim, "RunnerCapsuleLoop");
  Restart(m_CapsuleAnim, "CapsuleLoop");
}

void PlayableCharacterChooser::PlayOpenDoorAnimation() { Restart(m_CapsuleAnim, "CapsuleOpenDoors"); }
void PlayableCharacterChooser::PlayCloseDoorAnimation() { Restart(m_CapsuleAnim, "CapsuleCloseDoors"); }
bool PlayableCharacterChooser::IsOpenDoorAnimationPlaying() const {
  return m_CapsuleAnim && m_CapsuleAnim->isPlaying("CapsuleOpenDoors");
}
bool PlayableCharacterChooser::IsCloseDoorAnimationPlaying() const {
  return m_CapsuleAnim && m_CapsuleAnim->isPlaying("CapsuleCloseDoors");
}

void PlayableCharacterChooser::PlayEndAnimations() {
  m_IsPlayingEndAnimations = true;
  Restart(m_RunnerAnim, "RunnerCapsuleEnd");
  Restart(m_CapsuleAnim, "CapsuleEnd");
}

void PlayableCharacterChooser::onUpdate() {
  if (!m_IsPlayingEndAnimations) return;
  // A missing animation counts as done, so the exit cannot wait forever.
  const bool modelDone = !m_RunnerAnim || !m_RunnerAnim->isPlaying("RunnerCapsuleEnd");
  const bool capsuleDone = !m_CapsuleAnim || !m_CapsuleAnim->isPlaying("CapsuleEnd");
  if (!modelDone && !capsuleDone) return;
  // Lowered before the event, so it is raised once for each exit.
  m_IsPlayingEndAnimations = false;
  if (m_RunnerAnim) m_RunnerAnim->stop();
  if (m_CapsuleAnim) m_CapsuleAnim->stop();
  MainMenuEventManager::TriggerFinishedCapsuleEndAnims();
}

}  // namespace game

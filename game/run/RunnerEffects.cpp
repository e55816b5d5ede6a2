/*
 * Turns power-up events into flags, looped sounds and visible effect objects on the runner.
 * Subscribe ties each event to its listener, and the on and off listeners of a power-up must name
 * the same clip and object. The cooldown event starts a blink that UpdatePowerupBlink drives from
 * frame time until one of the invincibility listeners clears it.
 */
#include "game/run/RunnerEffects.h"

#include <cstdint>

#include "engine/core/SceneObject.h"
#include "game/content/Token.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
using GE = GameEventManager;
using A = AudioClipFiles;

// The values count up from 301 to 307; runner and tag together name a subscription, so
// unsubscribing must use the same pair.
enum Tag : uintptr_t { kInvincible = 301, kInvincibleOff, kCooldown, kMagnetOn, kMagnetOff, kMultiplier, kMultiplierOff };

// The handler keeps the runner by reference and must not be called once the runner is gone.
void Bind(GameEventManager::GameEvent& e, Runner& r, uintptr_t tag, bool on, void (*fn)(Runner&)) {
  if (on) e.subscribe(&r, tag, [&r, fn] { fn(r); }, &r);
  else e.unsubscribe(&r, tag);
}

void Show(engine::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void PlayLoop(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->PlayLoopClip(clip);
}

void StopLoop(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->StopClipLoop(clip);
}
}  // namespace

void RunnerEffects::Subscribe(Runner& r, bool on) {
  Bind(GE::CollectInvincibility, r, kInvincible, on, &CollectInvincibilityListener);
  Bind(GE::InvincibilityOff, r, kInvincibleOff, on, &InvincibilityOffListener);
  Bind(GE::InvincibilityCooldown, r, kCooldown, on, &InvincibilityCooldownListener);
  Bind(GE::PowerUpMagnetOn, r, kMagnetOn, on, &PowerUpMagnetOnListener);
  Bind(GE::PowerUpMagnetOff, r, kMagnetOff, on, &PowerUpMagnetOffListener);
  Bind(GE::CollectScoreMultiplier, r, kMultiplier, on, &CollectScoreMultiplierListener);
  Bind(GE::ScoreMultiplierOff, r, kMultiplierOff, on, &ScoreMultiplierOffListener);
}

// Clearing the cooldown and showing the force field again matters when a new pickup arrives
// mid-blink, which may have left the effect hidden.
void RunnerEffects::CollectInvincibilityListener(Runner& r) {
  r.m_invincibilityOn = true;
  r.m_powerupCooldown = false;
  PlayLoop(A::Path(A::POWERUPFOLDER, A::INVINCIBLE));
  Show(r.m_ForceFieldEffects, true);
}

void RunnerEffects::InvincibilityCooldownListener(Runner& r) {
  // Starting from zero puts the first toggle a full interval after the event.
  r.m_currentBlinkTime = 0.0f;
  r.m_powerupCooldown = true;
}

void RunnerEffects::InvincibilityOffListener(Runner& r) {
  r.m_invincibilityOn = false;
  r.m_powerupCooldown = false;
  StopLoop(A::Path(A::POWERUPFOLDER, A::INVINCIBLE));
  Show(r.m_ForceFieldEffects, false);
}

// Sets no flag on the runner; the blink asks the GameManager whether the multiplier is on.
void RunnerEffects::CollectScoreMultiplierListener(Runner& r) {
  PlayLoop(A::Path(A::POWERUPFOLDER, A::SCOREMULTIPLIER));
  Show(r.m_MultiplierEffects, true);
}

void RunnerEffects::ScoreMultiplierOffListener(Runner& r) {
  StopLoop(A::Path(A::POWERUPFOLDER, A::SCOREMULTIPLIER));
  Show(r.m_MultiplierEffects, false);
}

void RunnerEffects::PowerUpMagnetOnListener(Runner& r) {
  r.m_isMagnetOn = true;
  PlayLoop(A::Path(A::POWERUPFOLDER, A::MAGNET));
  Show(r.m_MagnetEffects, true);
}

void RunnerEffects::PowerUpMagnetOffListener(Runner& r) {
  r.m_isMagnetOn = false;
  StopLoop(A::Path(A::POWERUPFOLDER, A::MAGNET));
  Show(r.m_MagnetEffects, false);
  Token::EndMagneticTokenState();
}

void RunnerEffects::UpdatePowerupBlink(Runner& r) {
  if (!r.m_powerupCooldown) return;
  r.m_currentBlinkTime += r.m_CappedTimeDeltaTime;
  if (r.m_currentBlinkTime < Runner::m_blinkInterval) return;
  // The remainder is dropped: with an interval of 0.2 and steps of 0.03, the toggle comes at 0.21
  // and counting restarts at 0.
  r.m_currentBlinkTime = 0.0f;
  engine::SceneObject* effect = nullptr;
  const GameManager* gm = GameManager::The();
  if (r.m_invincibilityOn) effect = r.m_ForceFieldEffects;
  else if (r.m_isMagnetOn) effect = r.m_MagnetEffects;
  else if (gm && gm->IsScoreMultiplierOn()) effect = r.m_MultiplierEffects;
  if (effect) effect->setActive(!effect->activeSelf());
}

// Changes visibility only; the flags and the looped sounds stay as they are.
void RunnerEffects::ResetPowerUpEffects(Runner& r) {
  Show(r.m_ForceFieldEffects, false);
  Show(r.m_MagnetEffects, false);
  Show(r.m_MultiplierEffects, false);
}

}  // namespace game

/*
 * Turns boss events into clip names and hands them to GameManager for playing. Subscribe ties
 * every listener to the event hub for the life of the component. One-shot lines are mostly drawn
 * through Numbered, while the slot machine, the weapon charge and the shots use loops that a start
 * event opens and a matching end event closes. BossEndListener stops all of these loops in case a
 * fight ends between the two.
 */
#include "game/content/BossSoundHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/BossCalls.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"

namespace game {

namespace {

using A = AudioClipFiles;

// The three helpers share one rule: without a GameManager the request is silently dropped, so
// listeners need not check for it.
void Play(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->PlayClip(clip);
}
void Loop(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->PlayLoopClip(clip);
}
void StopLoop(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->StopClipLoop(clip);
}

// Holds references rather than copies, so the strings it is built from must outlive it.
struct ShotClips {
  const std::string& start;
  const std::string& loop;
  const std::string& end;
};

// The clips of a weapon's shot; none for the pin.
const ShotClips* ShotClipsOf(KrellanCruiser::WeaponType w) {
  // Built on the first call and kept, so the returned pointer stays valid for the rest of the
  // program.
  static const ShotClips fire{A::BOSSFIREEFFECTSTART, A::BOSSFIREEFFECTLOOP, A::BOSSFIREEFFECTEND};
  static const ShotClips ice{A::BOSSICEEFFECTSTART, A::BOSSICEEFFECTLOOP, A::BOSSICEEFFECTEND};
  static const ShotClips water{A::BOSSWATEREFFECTSTART, A::BOSSWATEREFFECTLOOP, A::BOSSWATEREFFECTEND};
  switch (w) {
    case KrellanCruiser::WeaponType::Fire:
      return &fire;
    case KrellanCruiser::WeaponType::Ice:
      return &ice;
    case KrellanCruiser::WeaponType::Water:
      return &water;
    default:
      return nullptr;
  }
}

// Null means a weapon without shot clips, and then nothing plays. The loop started here runs until
// ShotEnd is called with the same weapon's clips, because the loop is stopped by its name.
void ShotStart(const ShotClips* c) {
  if (!c) return;
  Play(A::BOSSFOLDER + c->start);
  Loop(A::BOSSFOLDER + c->loop);
}
void ShotEnd(const ShotClips* c) {
  if (!c) return;
  Play(A::BOSSFOLDER + c->end);
  StopLoop(A::BOSSFOLDER + c->loop);
}

}  // namespace

std::string BossSoundHandler::Numbered(const std::string& stem, int count) {
  // The upper end of range is exclusive, hence the + 1: a count of 3 draws 1, 2 or 3.
  return stem + std::to_string(engine::Random::range(1, count + 1));
}

std::vector<std::string> BossSoundHandler::AllNumbered(const std::string& stem, int count) {
  std::vector<std::string> out;
  // Yields at least one name even for a count of 0, so callers can index the result without
  // checking for an empty list.
  for (int i = 1; i <= std::max(1, count); ++i) out.push_back(stem + std::to_string(i));
  return out;
}

void BossSoundHandler::onCreate() { Subscribe(true); }
// The hub was given this object's pointer, so the listeners must be taken off before the object
// goes away.
void BossSoundHandler::onDestroy() { Subscribe(false); }

void BossSoundHandler::Subscribe(bool on) {
  // Makes repeated calls harmless: a second subscribe would otherwise register every listener
  // twice and double the sounds.
  if (on == m_Subscribed) return;
  m_Subscribed = on;
  using G = GameEventManager;
  using H = BossSoundHandler;
  // One list serves both directions, so a listener added below is also removed again on destroy.
  auto bind = [this, on](auto& event, auto method) {
    if (on) {
      event.subscribe(this, method);
    } else {
      event.unsubscribe(this, method);
    }
  };
  bind(G::BossIntroTauntEvents, &H::BossIntroTauntListener);
  bind(G::BossStartEvents, &H::BossStartListener);
  bind(G::BossChooseAttack, &H::BossChooseAttackListener);
  bind(G::BossButtonPressEvents, &H::BossButtonPressListener);
  bind(G::BossSlotMachineStartEvents, &H::BossSlotMachineStartListener);
  bind(G::BossSlotMachineEndEvents, &H::BossSlotMachineEndListener);
  bind(G::BossFireAttackStart, &H::BossFireAttackStartListener);
  bind(G::BossWaterAttackStart, &H::BossWaterAttackStartListener);
  bind(G::BossIceAttackStart, &H::BossIceAttackStartListener);
  bind(G::BossWeaponChargeStartEvents, &H::BossWeaponChargeStartListener);
  bind(G::BossWeaponChargeEndEvents, &H::BossWeaponChargeEndListener);
  bind(G::BossWeaponShotStartEvents, &H::BossWeaponShotStartListener);
  bind(G::BossWeaponShotEndEvents, &H::BossWeaponShotEndListener);
  bind(G::BossTargetVisible, &H::BossTargetVisibleListener);
  bind(G::BossTargetInvisible, &H::BossTargetInvisibleListener);
  bind(G::DamageBoss, &H::DamageBossListener);
  bind(G::BossDead, &H::BossDeadListener);
  bind(G::BossTeasing, &H::BossTeasingListener);
  bind(G::BossEndEvents, &H::BossEndListener);
}

void BossSoundHandler::BossIntroTauntListener() {
  if (!Runner::The()) return;
  // Draws 1 to 9, so two of the nine values choose a general intro line and the other seven a
  // taunt for the runner's character.
  const int r = engine::Random::range(1, 10);
  if (r <= 2) {
    Play(Numbered(A::BOSSINTROALL, A::NUMBERBOSSINTROALL));
    return;
  }
  const std::string model = BossCalls::RunnerModelName();
  const std::pair<const char*, const std::string*> taunts[] = {{"Zorvin", &A::BOSSZORVINTUBEEXIT},
                                                               {"Quennet", &A::BOSSQUENNETTUBEEXIT},
                                                               {"Bodrick", &A::BOSSBODRICKTUBEEXIT},
                                                               {"Gullen", &A::BOSSGULLENTUBEEXIT}};
  for (const auto& [name, clip] : taunts) {
    // The model name may hold more than the character's name, so a substring is enough. The first
    // match wins, and a model that matches none stays silent.
    if (model.find(name) == std::string::npos) continue;
    Play(*clip);
    return;
  }
}

void BossSoundHandler::BossStartListener(MiniGameManager::BossType bossType) {
  // Puffel starts without any sound from this handler, and an unknown type is logged and dropped
  // before anything plays.
  switch (bossType) {
    case MiniGameManager::BossType::Puffel:
      return;
    case MiniGameManager::BossType::KrellanCruiser:
      break;
    default:
      engine::Log::error("BossSoundHandler: argument out of range, weaponType " +
                         std::to_string(static_cast<int>(bossType)));
      return;
  }
  Play(A::BOSSFOLDER + A::BOSSMACHINEWHIRLLOOP);
  // From the second encounter of a round the boss speaks a reappearance line instead of
  // introducing itself to the character.
  if (PlayerData::RoundBossEncounters() >= 2) {
    Play(Numbered(A::BOSSREAPPEAR, A::NUMBERBOSSREAPPEAR));
  } else {
    // A copy, because the placeholder is replaced in place and the shared constant must stay as it
    // is for the next fight.
    std::string stem = A::BOSSINTROCHARACTER;
    // The 9 is the length of CHARACTER. With Bodrick running, a stem like "xCHARACTER" becomes
    // "xBodrick", and Numbered then appends the variant number. A stem without the placeholder is
    // used unchanged.
    if (const size_t at = stem.find("CHARACTER"); at != std::string::npos) stem.replace(at, 9, BossCalls::RunnerBaseName());
    Play(Numbered(stem, A::NUMBERBOSSINTROCHARACTER));
  }
  Play(A::BOSSFOLDER + A::BOSSINCOMINGALERT);
  if (GameManager* gm = GameManager::The()) gm->PlayMusic(A::BOSSTHEME);
}

void BossSoundHandler::BossChooseAttackListener() { Play(Numbered(A::BOSSSLOTMACHINE, A::NUMBERBOSSSLOTMACHINE)); }
void BossSoundHandler::BossButtonPressListener() { Play(A::BOSSFOLDER + A::BOSSBUTTONPRESS); }
// Runs until the end listener below stops it under the same folder and name; the two must be
// changed together.
void BossSoundHandler::BossSlotMachineStartListener() { Loop(A::BOSSFOLDER + A::BOSSSLOTSOUNDEFFECT); }
void BossSoundHandler::BossSlotMachineEndListener() { StopLoop(A::BOSSFOLDER + A::BOSSSLOTSOUNDEFFECT); }
void BossSoundHandler::BossFireAttackStartListener() { Play(Numbered(A::BOSSFIREINTRO, A::NUMBERBOSSFIREINTRO)); }
void BossSoundHandler::BossWaterAttackStartListener() { Play(Numbered(A::BOSSWATERINTRO, A::NUMBERBOSSWATERINTRO)); }
void BossSoundHandler::BossIceAttackStartListener() { Play(Numbered(A::BOSSICEINTRO, A::NUMBERBOSSICEINTRO)); }
// Looped like the slot machine sound, for as long as the weapon charges.
void BossSoundHandler::BossWeaponChargeStartListener() { Loop(A::BOSSFOLDER + A::BOSSWEAPONSCHARGE); }
void BossSoundHandler::BossWeaponChargeEndListener() { StopLoop(A::BOSSFOLDER + A::BOSSWEAPONSCHARGE); }
// ShotClipsOf gives null for the pin, so its shots pass through both shot listeners without a
// sound.
void BossSoundHandler::BossWeaponShotStartListener(KrellanCruiser::WeaponType w) { ShotStart(ShotClipsOf(w)); }
void BossSoundHandler::BossWeaponShotEndListener(KrellanCruiser::WeaponType w) { ShotEnd(ShotClipsOf(w)); }

void BossSoundHandler::BossTargetVisibleListener(KrellanCruiser::WeaponType w) {
  // Pin targets come and go silently, here and in the invisible listener.
  if (w == KrellanCruiser::WeaponType::Pin) return;
  Play(Numbered(A::BOSSTARGETAPPEAR, A::NUMBERBOSSTARGETAPPEAR));
  Play(A::BOSSARMSEXTEND);
}

void BossSoundHandler::BossTargetInvisibleListener(KrellanCruiser::WeaponType w) {
  if (w == KrellanCruiser::WeaponType::Pin) return;
  Play(A::BOSSARMSEXTEND);
}

// The names are made once: hits land in the middle of a fight frame.
void BossSoundHandler::DamageBossListener(MiniGameManager::BossType bossType, float) {
  if (bossType != MiniGameManager::BossType::KrellanCruiser) return;
  // Filled on the first cruiser hit and reused afterwards, so later hits build no strings.
  static const std::vector<std::string> lines = AllNumbered(A::BOSSHIT, A::NUMBERBOSSHIT);
  static const std::vector<std::string> effects = AllNumbered(A::BOSSFOLDER + A::BOSSHITSOUNDEFFECT, A::NUMBERBOSSHITSOUNDEFFECT);
  // The exclusive upper end keeps the index below the size, and AllNumbered never returns an empty
  // list, so the access stays in range. The voice line and the effect are drawn independently.
  Play(lines[static_cast<size_t>(engine::Random::range(0, static_cast<int>(lines.size())))]);
  Play(effects[static_cast<size_t>(engine::Random::range(0, static_cast<int>(effects.size())))]);
}

void BossSoundHandler::BossDeadListener(MiniGameManager::BossType bossType) {
  switch (bossType) {
    case MiniGameManager::BossType::KrellanCruiser:
      Play(A::BOSSFOLDER + A::BOSSEXPLOSION);
      break;
    case MiniGameManager::BossType::Puffel:
      break;
    default:
      engine::Log::error("BossSoundHandler: argument out of range, weaponType" +
                         std::to_string(static_cast<int>(bossType)));
      return;
  }
  // Both known bosses reach this point, so they share the defeat line for the character and the
  // flee sound; the explosion above belongs to the cruiser alone.
  Play(A::BOSSDEFEATED + BossCalls::RunnerBaseName());
  Play(A::BOSSFOLDER + A::BOSSFLEEEND);
}

// The line depends on whether the runner can attack at this moment; having no runner counts as
// having no weapon.
void BossSoundHandler::BossTeasingListener() {
  if (Runner::The() && BossCalls::RunnerCanAttack()) {
    Play(Numbered(A::BOSSHASWEAPON, A::NUMBERBOSSHASWEAPON));
  } else {
    Play(Numbered(A::BOSSNOWEAPON, A::NUMBERBOSSNOWEAPON));
  }
}

// A fight that ends in the middle of the roller, a charge or a shot leaves no loop behind.
void BossSoundHandler::BossEndListener(MiniGameManager::BossType) {
  // Lists every loop the handler can start, whichever are running. A new loop has to be added here
  // too, or it could play on after the fight.
  for (const std::string* loop : {&A::BOSSSLOTSOUNDEFFECT, &A::BOSSWEAPONSCHARGE, &A::BOSSFIREEFFECTLOOP,
                                  &A::BOSSICEEFFECTLOOP, &A::BOSSWATEREFFECTLOOP})
    StopLoop(A::BOSSFOLDER + *loop);
}

void BossSoundHandler::BossArmsExtendListener() { Play(A::BOSSFOLDER + A::BOSSARMSEXTEND); }
// The public shot operations fix the weapon and use the same helpers as the shot events, so a loop
// opened by one route can be closed by the other.
void BossSoundHandler::BossFireShotStartListener() { ShotStart(ShotClipsOf(KrellanCruiser::WeaponType::Fire)); }
void BossSoundHandler::BossFireShotEndListener() { ShotEnd(ShotClipsOf(KrellanCruiser::WeaponType::Fire)); }
void BossSoundHandler::BossWaterShotStartListener() { ShotStart(ShotClipsOf(KrellanCruiser::WeaponType::Water)); }
void BossSoundHandler::BossWaterShotEndListener() { ShotEnd(ShotClipsOf(KrellanCruiser::WeaponType::Water)); }
void BossSoundHandler::BossIceShotStartListener() { ShotStart(ShotClipsOf(KrellanCruiser::WeaponType::Ice)); }
void BossSoundHandler::BossIceShotEndListener() { ShotEnd(ShotClipsOf(KrellanCruiser::WeaponType::Ice)); }

}  // namespace game

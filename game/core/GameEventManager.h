#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/MiniGameManager.h"
#include "game/core/HubEvent.h"
#include "game/core/TriggerIndeces.h"
#include "game/run/PlatformSequence.h"

namespace game {

class Platform;

// The in-run hub: everything that happens during a run is announced here. A raise calls the
// listeners at once, in subscription order; see engine::Event for the dispatch rules. The
// hub holds no game state besides the trigger table.
class GameEventManager {
 public:
  GameEventManager() = delete;

  using GameEvent = engine::Event<>;
  using GameSetEvent = engine::Event<int32_t>;
  using BossEvent = engine::Event<MiniGameManager::BossType>;
  using UpdateBossHealthEvent = engine::Event<MiniGameManager::BossType, float>;
  using BossTargetVisibleEvent = engine::Event<KrellanCruiser::WeaponType>;
  using BossTargetInvisibleEvent = engine::Event<KrellanCruiser::WeaponType>;
  using BossWeaponEvent = engine::Event<KrellanCruiser::WeaponType>;
  using PlatformEvent = engine::Event<Platform*>;
  using PlatformsEvent = engine::Event<const std::vector<Platform*>&>;
  using PlatformSequenceEvent = engine::Event<const std::vector<PlatformSequence::PlatformTuple>&>;
  using PlatformStraightAwayEvent = engine::Event<Platform*, int32_t>;
  using HangGlideEvent = engine::Event<>;
  using LaunchZorvinEvent = engine::Event<>;
  using TriggerDelegate = void (*)();
  using TriggerIndeces = game::TriggerIndeces;

  // Run flow.
  RR_HUB_EVENT0(GameEvent, GameLoading, TriggerGameLoad)
  RR_HUB_EVENT0(GameEvent, GameMainMenu, TriggerGameMainMenu)
  RR_HUB_EVENT0(GameEvent, GameIntro, TriggerGameIntro)
  RR_HUB_EVENT0(GameEvent, GameIntroEndEvents, TriggerGameIntroEnd)
  RR_HUB_EVENT0(GameEvent, GameStart, TriggerGameStart)
  RR_HUB_EVENT0(GameEvent, GameOver, TriggerGameOver)
  RR_HUB_EVENT0(GameEvent, GameContinue, TriggerGameContinue)
  RR_HUB_EVENT0(GameEvent, GamePause, TriggerGamePause)
  RR_HUB_EVENT0(GameEvent, GameUnPause, TriggerGameUnPause)
  RR_HUB_EVENT0(GameEvent, GameRestartMenu, TriggerGameRestartMenu)

  // Currency and score.
  RR_HUB_EVENT1(GameSetEvent, TokenHit, TriggerTokenHit, int32_t)
  RR_HUB_EVENT1(GameSetEvent, FedoraHit, TriggerFedoraHit, int32_t)
  RR_HUB_EVENT1(GameSetEvent, ScoreUpdate, TriggerScoreUpdate, int32_t)
  RR_HUB_EVENT0(GameEvent, TokensLastSpawnedEvents, TriggerTokensLastSpawned)

  // Power-ups.
  RR_HUB_EVENT0(GameEvent, CollectScoreMultiplier, TriggerScoreMultiplier)
  RR_HUB_EVENT0(GameEvent, ScoreMultiplierOff, TriggerScoreMultiplierOff)
  RR_HUB_EVENT0(GameEvent, TempInvincibilityOnEvents, TriggerTempInvincibilityOn)
  RR_HUB_EVENT0(GameEvent, CollectInvincibility, TriggerInvincibility)
  RR_HUB_EVENT0(GameEvent, InvincibilityCooldown, TriggerInvincibilityCooldown)
  RR_HUB_EVENT0(GameEvent, InvincibilityOff, TriggerInvincibilityOff)
  RR_HUB_EVENT0(GameEvent, PowerUpMagnetOn, TriggerPowerUpMagnetOn)
  RR_HUB_EVENT0(GameEvent, PowerUpMagnetOff, TriggerPowerUpMagnetOff)
  RR_HUB_EVENT0(GameEvent, PowerUpFeatherOnEvents, TriggerPowerUpFeatherOn)
  RR_HUB_EVENT0(GameEvent, PowerUpFeatherOffEvents, TriggerPowerUpFeatherOff)
  RR_HUB_EVENT0(GameEvent, CopterBoostOnEvents, TriggerCopterBoostOn)
  RR_HUB_EVENT0(GameEvent, CopterBoostOffEvents, TriggerCopterBoostOff)

  // Boss fights, with arguments. BossStartEvents and DamageBoss have raise operations of
  // their own below.
  static inline BossEvent BossStartEvents{"BossStartEvents"};
  RR_HUB_EVENT1(BossEvent, BossDead, TriggerBossDead, MiniGameManager::BossType)
  RR_HUB_EVENT1(BossEvent, BossEndEvents, TriggerBossEnd, MiniGameManager::BossType)
  RR_HUB_EVENT2(UpdateBossHealthEvent, UpdateBossHealth, TriggerBossHealthUpdate, MiniGameManager::BossType, float)
  static inline UpdateBossHealthEvent DamageBoss{"DamageBoss"};
  RR_HUB_EVENT1(BossWeaponEvent, BossWeaponShotStartEvents, TriggerBossWeaponShotStart, KrellanCruiser::WeaponType)
  RR_HUB_EVENT1(BossWeaponEvent, BossWeaponShotEndEvents, TriggerBossWeaponShotEnd, KrellanCruiser::WeaponType)
  RR_HUB_EVENT1(BossTargetVisibleEvent, BossTargetVisible, TriggerBossTargetVisible, KrellanCruiser::WeaponType)
  RR_HUB_EVENT1(BossTargetInvisibleEvent, BossTargetInvisible, TriggerBossTargetInvisible, KrellanCruiser::WeaponType)

  // Boss fights, without arguments. BossTeasing and BossFlyBack have raise operations of
  // their own below.
  RR_HUB_EVENT0(GameEvent, BossIntroTauntEvents, TriggerBossIntroTaunt)
  RR_HUB_EVENT0(GameEvent, BossChooseAttack, TriggerBossChooseAttack)
  RR_HUB_EVENT0(GameEvent, BossButtonPressEvents, TriggerBossButtonPress)
  RR_HUB_EVENT0(GameEvent, BossSlotMachineStartEvents, TriggerBossSlotMachineStart)
  RR_HUB_EVENT0(GameEvent, BossSlotMachineEndEvents, TriggerBossSlothMachineEnd)
  RR_HUB_EVENT0(GameEvent, BossFireAttackStart, TriggerBossFireAttackType)
  RR_HUB_EVENT0(GameEvent, BossIceAttackStart, TriggerBossIceAttackType)
  RR_HUB_EVENT0(GameEvent, BossWaterAttackStart, TriggerBossWaterAttackType)
  RR_HUB_EVENT0(GameEvent, BossWeaponChargeStartEvents, TriggerBossWeaponChargeStart)
  RR_HUB_EVENT0(GameEvent, BossWeaponChargeEndEvents, TriggerBossWeaponChargeEnd)
  RR_HUB_EVENT0(GameEvent, BossMoveToNextMiniGameEvents, TriggerBossMoveToNextMiniGame)
  static inline GameEvent BossTeasing{"BossTeasing"};
  RR_HUB_EVENT0(GameEvent, BossBehindAttack, TriggerBossBehindAttack)
  RR_HUB_EVENT0(GameEvent, BossFrontAttack, TriggerBossFrontAttack)
  RR_HUB_EVENT0(GameEvent, BossDone, TriggerBossDone)
  RR_HUB_EVENT0(GameEvent, BossArmExtendEvents, TriggerBossArmsExtend)
  static inline GameEvent BossFlyBack{"BossFlyBack"};
  RR_HUB_EVENT0(GameEvent, BossWaiting, TriggerBossWaiting)
  RR_HUB_EVENT0(GameEvent, BossAttack, TriggerBossAttack)
  RR_HUB_EVENT0(GameEvent, BossGenericAttackStart, TriggerBossGenericAttackStart)
  RR_HUB_EVENT0(GameEvent, BossStartRamAttack, TriggerBossStartRamAttack)
  RR_HUB_EVENT0(GameEvent, BossEndRamAttack, TriggerBossEndRamAttack)

  // Track and hang-gliding. ObstacleSequenceEndEvents has a raise operation of its own below.
  RR_HUB_EVENT1(PlatformEvent, ForceNextPlatform, TriggerForceNextPlatform, Platform*)
  RR_HUB_EVENT1(PlatformSequenceEvent, ForcePlatformSequences, TriggerForcePlatformSequence,
                const std::vector<PlatformSequence::PlatformTuple>&)
  RR_HUB_EVENT1(PlatformEvent, MoveToNextPlatformEvents, TriggerMoveToNextPlatform, Platform*)
  RR_HUB_EVENT1(PlatformsEvent, ForceNextPlatforms, TriggerForceNextPlatforms, const std::vector<Platform*>&)
  RR_HUB_EVENT2(PlatformStraightAwayEvent, ForceNewStraightAways, TriggerForceNewStraightAway, Platform*, int32_t)
  static inline GameEvent ObstacleSequenceEndEvents{"ObstacleSequenceEndEvents"};
  RR_HUB_EVENT0(HangGlideEvent, HangGlideEndPlatformEvents, TriggerHangGlideEndPlatform)
  RR_HUB_EVENT0(HangGlideEvent, HangGlideStartEvents, TriggerHangGlideStart)
  RR_HUB_EVENT0(HangGlideEvent, HangGlideEndEvents, TriggerHangGlideEnd)
  RR_HUB_EVENT0(LaunchZorvinEvent, LaunchZorvinEvents, TriggerLaunchZorvin)

  // Raise operations that do more than call the listeners.
  // Log "BossIntroIgnored", "BossTeaseIgnored", "Boss Fly Back ignored" when nobody listens.
  static void TriggerBossStart(MiniGameManager::BossType bossType);
  static void TriggerBossTease();
  static void TriggerBossFlyBack();
  // The boss type is Puffel while a balloon boss exists and is in a fight, else
  // KrellanCruiser; no boss is looked up when nobody listens.
  static void TriggerBossDamage(float damage);
  // Calls the listeners, then always ends the obstacle sequence in progress.
  static void TriggerObstacleSequenceEnd();

  // The trigger table: entry ti - 1 for ti = 1, 2. None, and any value outside the table
  // (a corrupt stored value included), does nothing.
  static const std::array<TriggerDelegate, 2> m_TriggerDelegateArray;
  static void ExecuteTriggerFromEnum(TriggerIndeces ti);
};

}  // namespace game

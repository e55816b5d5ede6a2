#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "game/content/BabyAndPippetRules.h"
#include "game/run/PlatformSequence.h"

namespace game {

class Platform;

// Chains the run's stretches (rooftop, interior, hang-gliding and the two boss fights):
// chooses the next one from a shuffled order with the boss rules, orders the track to
// stream the transition into it, notices the runner reaching the awaited piece and then
// starts the stretch (its length, music and bonus bookkeeping). It also chooses the piece a
// run starts on and whether an eagle power-up may appear.
class MiniGameManager : public engine::Cloneable<MiniGameManager> {
 public:
  enum class BossType : int32_t { KrellanCruiser = 0, Puffel = 1 };
  enum class MiniGameNames : int32_t { Rooftop = 0, EvilInterior = 1, HangGliding = 2, RoofKrellanCruiser = 3, Puffel = 4 };
  static constexpr int kMiniGameCount = 5;

  struct MiniGameMap {
    // One transition: a run of pieces (used when set) or a single piece.
    struct ToSequence {
      std::shared_ptr<PlatformSequence> m_TransitionSequence;
      Platform* m_TransitionPlatform = nullptr;
    };
    std::array<ToSequence, kMiniGameCount> m_To;
  };

  MiniGameManager();
  MiniGameManager(const MiniGameManager& o);

  // The instance; found on the object "MiniGameManager" when none is registered yet.
  static MiniGameManager* The();
  // The current mini-game of the instance; Rooftop when there is none.
  static MiniGameNames RetrieveMiniGameCur();
  static const char* NameOf(MiniGameNames m);
  static bool IsBoss(MiniGameNames m) {
    return m == MiniGameNames::RoofKrellanCruiser || m == MiniGameNames::Puffel;
  }

  MiniGameNames CurrentMiniGame() const { return static_cast<MiniGameNames>(m_MiniGameShuffles[static_cast<size_t>(m_MiniGameShuffleIndex)]); }
  int RetrieveMiniGameCount() const { return m_MiniGameCount; }
  float CalcDistanceThisMiniGame() const;
  float CalcDistanceToNextMiniGameLeft() const { return m_DistanceToNextMiniGame - CalcDistanceThisMiniGame(); }
  bool CanSpawnEaglePowerUp() const;
  Platform* ChooseStartPlatform();
  void MoveToNextMiniGame();
  void HitNewPlatformHandler();
  void MoveToKrellanCruiser();
  void MoveToPuffel();
  void MoveToMiniGameDebug(MiniGameNames current, MiniGameNames next);
  bool IsWaitingForNewScenePlatform() const { return m_WaitingForNewScenePlatform; }
  Platform* PlatformWaitingFor() const { return m_PlatformWaitingFor; }
  MiniGameNames MiniGamePrev() const { return m_MiniGamePrev; }
  float DistanceToNextMiniGame() const { return m_DistanceToNextMiniGame; }
  const std::array<int, kMiniGameCount>& MiniGameShuffles() const { return m_MiniGameShuffles; }
  int MiniGameShuffleIndex() const { return m_MiniGameShuffleIndex; }

  // The listeners.
  void GameStartListener();
  void BossMoveToNextMiniGameListener() { MoveToNextMiniGame(); }
  void MoveToNextPlatformListener(Platform* platform);

  Platform* m_TutorialStartPlatform = nullptr;
  Platform* m_MiniGameStartPlatform = nullptr;
  Platform* m_BabyHeadStartPlatform = nullptr;
  // Stretch length bounds per mini-game, in metres run.
  std::array<float, kMiniGameCount> m_DistanceToNextMiniGameMin{};
  std::array<float, kMiniGameCount> m_DistanceToNextMiniGameMax{};
  float m_EagleSpawnDisallowDistance = 200.0f;
  // A transition whose awaited piece has not come after this many metres is taken as
  // arrived, so that a missed piece never stops the stretches for the rest of the run.
  float m_TransitionWaitLimit = 1500.0f;
  // [previous].m_To[next].
  std::array<MiniGameMap, kMiniGameCount> m_MiniGameMap;
  // m_To[previous]: back to the rooftop with the baby head.
  MiniGameMap m_BabyHeadToRoof;
  // m_To[next]: out of the rooftop with the toy duck.
  MiniGameMap m_RoofPippetToOthers;
  BabyAndPippetRules m_BabyHeadRules{BabyAndPippetRules::Type::Baby, 3};
  BabyAndPippetRules m_PippetLuloRules{BabyAndPippetRules::Type::Pippet, 10};

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onUpdate() override;

 private:
  void ResetMiniGameManager();
  void ResetMiniGameShuffles();
  void CalcDistanceToNextMiniGame();
  void UpdateMoveToNextMiniGame();
  void TriggerNextToSequence(const MiniGameMap::ToSequence& toSequence);
  void ResetMoveToMiniGame();
  void MoveToMiniGame(MiniGameNames next);
  void PlayMusicForNextMiniGame();
  void ShuffleMiniGamesOnSkippedBoss();
  void Advance();
  // A boss stretch waits for its boss only when that boss is in the scene; without it the
  // stretch ends by distance like the others.
  static bool IsBossPresent(MiniGameNames m);
  static bool IsTrackForking();

  std::array<int, kMiniGameCount> m_MiniGameShuffles{0, 1, 2, 3, 4};
  int m_MiniGameShuffleIndex = 0;
  MiniGameNames m_MiniGamePrev = MiniGameNames::Rooftop;
  int m_MiniGameCount = kMiniGameCount;
  float m_DistanceToNextMiniGame = 10000.0f;
  float m_DistanceAtLastMiniGameChange = 0.0f;
  float m_DistanceAtTransitionOrder = 0.0f;
  bool m_WaitingForNewScenePlatform = false;
  Platform* m_PlatformWaitingFor = nullptr;
  bool m_Subscribed = false;
};

}  // namespace game

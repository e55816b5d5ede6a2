/*
 * Runs the sequence of stretches as a small state machine driven by updates and game events. A
 * stretch ends by distance or by a boss event; the next one is then picked from the shuffled order
 * and its transition pieces are ordered from the track. From that moment CurrentMiniGame already
 * names the new stretch, although the runner is still on the old one. Arrival at the awaited
 * piece, or the wait limit, completes the change: only then are the distance base, the new length
 * and the music set. The order array, its index and the waiting flag are shared by nearly all of
 * these steps.
 */
#include "game/content/MiniGameManager.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Resources.h"
#include "game/content/PippetLulo.h"
#include "game/content/PowerUpChooser.h"
#include "game/content/Puffel.h"
#include "game/content/RunnerQuery.h"
#include "game/content/Token.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/MathOps.h"
#include "game/progression/PlayerData.h"
#include "game/run/Platform.h"
#include "game/run/PlatformManager.h"

namespace game {

namespace {
engine::Singleton<MiniGameManager> s_the{"MiniGameManager"};
using MG = MiniGameManager::MiniGameNames;

std::string cleanName(const std::string& name) {
  std::string s = name;
  // Each pass erases the 7 characters of one suffix, so "Roof(Clone)(Clone)" ends as "Roof".
  for (size_t at = s.find("(Clone)"); at != std::string::npos; at = s.find("(Clone)")) s.erase(at, 7);
  return s;
}
}  // namespace

MiniGameManager::MiniGameManager() = default;

// Only the configured platforms, distances and transition tables are copied. Order, index, waiting
// state, bonus rules and m_Subscribed start from their header defaults, so a copy has to subscribe
// for itself in onCreate.
MiniGameManager::MiniGameManager(const MiniGameManager& o)
    : engine::Cloneable<MiniGameManager>(o),
      m_TutorialStartPlatform(o.m_TutorialStartPlatform),
      m_MiniGameStartPlatform(o.m_MiniGameStartPlatform),
      m_BabyHeadStartPlatform(o.m_BabyHeadStartPlatform),
      m_DistanceToNextMiniGameMin(o.m_DistanceToNextMiniGameMin),
      m_DistanceToNextMiniGameMax(o.m_DistanceToNextMiniGameMax),
      m_EagleSpawnDisallowDistance(o.m_EagleSpawnDisallowDistance),
      m_TransitionWaitLimit(o.m_TransitionWaitLimit),
      m_MiniGameMap(o.m_MiniGameMap),
      m_BabyHeadToRoof(o.m_BabyHeadToRoof),
      m_RoofPippetToOthers(o.m_RoofPippetToOthers) {}

MiniGameManager* MiniGameManager::The() { return s_the.findByName(); }

MiniGameManager::MiniGameNames MiniGameManager::RetrieveMiniGameCur() {
  const MiniGameManager* m = s_the.get();
  return m ? m->CurrentMiniGame() : MG::Rooftop;
}

const char* MiniGameManager::NameOf(MiniGameNames m) {
  switch (m) {
    case MG::Rooftop: return "Rooftop";
    case MG::EvilInterior: return "EvilInterior";
    case MG::HangGliding: return "HangGliding";
    case MG::RoofKrellanCruiser: return "RoofKrellanCruiser";
    case MG::Puffel: return "Puffel";
  }
  return "Unknown";
}

void MiniGameManager::onCreate() {
  s_the.claim(this);
  m_MiniGameCount = kMiniGameCount;
  GameEventManager::GameStart.subscribe(this, &MiniGameManager::GameStartListener);
  GameEventManager::BossMoveToNextMiniGameEvents.subscribe(this, &MiniGameManager::BossMoveToNextMiniGameListener);
  GameEventManager::MoveToNextPlatformEvents.subscribe(this, &MiniGameManager::MoveToNextPlatformListener);
  m_Subscribed = true;
  m_BabyHeadRules.ResetCalculationsAll();
  m_PippetLuloRules.ResetCalculationsAll();
}

void MiniGameManager::onDestroy() {
  // The flag keeps an instance that never ran onCreate from removing subscriptions it does not
  // have.
  if (m_Subscribed) {
    GameEventManager::GameStart.unsubscribe(this, &MiniGameManager::GameStartListener);
    GameEventManager::BossMoveToNextMiniGameEvents.unsubscribe(this, &MiniGameManager::BossMoveToNextMiniGameListener);
    GameEventManager::MoveToNextPlatformEvents.unsubscribe(this, &MiniGameManager::MoveToNextPlatformListener);
    m_Subscribed = false;
  }
  s_the.release(this);
}

void MiniGameManager::GameStartListener() { ResetMiniGameManager(); }

// Order and index are set before the length is drawn, because CalcDistanceToNextMiniGame picks its
// bounds through CurrentMiniGame. Clearing the waiting flag drops a transition still pending from
// the previous run.
void MiniGameManager::ResetMiniGameManager() {
  m_DistanceAtLastMiniGameChange = 0.0f;
  m_MiniGameShuffleIndex = 0;
  ResetMiniGameShuffles();
  CalcDistanceToNextMiniGame();
  m_WaitingForNewScenePlatform = false;
  // Each run starts with a fresh power-up spacing: the last run's distances mean nothing now.
  PowerUpChooser::ResetSpacing();
}

void MiniGameManager::ResetMiniGameShuffles() {
  for (int i = 0; i < kMiniGameCount; ++i) m_MiniGameShuffles[static_cast<size_t>(i)] = i;
  MathOps::Shuffle(m_MiniGameShuffles, 1);
}

// Draws the length between the bounds of the current stretch, so the shuffle index must already
// point at the stretch that is starting.
void MiniGameManager::CalcDistanceToNextMiniGame() {
  const auto i = static_cast<size_t>(CurrentMiniGame());
  m_DistanceToNextMiniGame = engine::Random::range(m_DistanceToNextMiniGameMin[i], m_DistanceToNextMiniGameMax[i]);
}

// Until the awaited piece is reached this still counts from the start of the old stretch, since
// the base moves only in HitNewPlatformHandler.
float MiniGameManager::CalcDistanceThisMiniGame() const {
  return RunnerQuery::Distance() - m_DistanceAtLastMiniGameChange;
}

bool MiniGameManager::IsBossPresent(MiniGameNames m) {
  if (m == MG::Puffel) return Puffel::The() != nullptr;
  if (m == MG::RoofKrellanCruiser) return engine::SceneObject::find("KrellanCruiser") != nullptr;
  return false;
}

// A transition laid while a fork is open would land on one arm only; the stretch waits until
// the runner has taken its side.
bool MiniGameManager::IsTrackForking() {
  const PlatformManager* track = PlatformManager::The();
  return track && track->IsForking();
}

void MiniGameManager::onUpdate() {
  // Comes before the other early returns, so magnetic tokens expire also during forks, boss fights
  // and eagle flight; only a pause holds them.
  if (!GameManager::m_isPaused) Token::UpdateMagneticTokenStateExpiry();
  // Without a registered GameManager the update goes on; with one, it must report that play is
  // running.
  if (GameManager::Registered() && !GameManager::IsInGamePlay()) return;
  if (RunnerQuery::Exists() && (RunnerQuery::IsInEagleState() || RunnerQuery::IsInCopterBoostState())) return;
  if (IsTrackForking()) return;
  // While the boss is there, distance does not end its stretch; the change then comes through
  // BossMoveToNextMiniGameListener.
  if (IsBoss(CurrentMiniGame()) && IsBossPresent(CurrentMiniGame())) return;
  UpdateMoveToNextMiniGame();
}

void MiniGameManager::UpdateMoveToNextMiniGame() {
  if (!RunnerQuery::Exists()) return;
  if (m_WaitingForNewScenePlatform) {
    // Measured from the order, not from the start of the stretch: ordered at 3000 with a limit of
    // 1500, the wait is given up once the runner is past 4500.
    if (RunnerQuery::Distance() - m_DistanceAtTransitionOrder > m_TransitionWaitLimit) {
      engine::Log::warning(std::string("MiniGameManager: the awaited piece ") +
                           (m_PlatformWaitingFor ? m_PlatformWaitingFor->sceneObject().name() : "(none)") +
                           " never came; starting the next stretch here");
      HitNewPlatformHandler();
      m_WaitingForNewScenePlatform = false;
    }
    // While a transition is pending no further stretch may be chosen, or the index would advance
    // again on the next update.
    return;
  }
  const float d = CalcDistanceThisMiniGame();
  // With the last change at 1200 and a drawn length of 800, the stretch ends once the runner is
  // past 2000.
  if (!(d > m_DistanceToNextMiniGame)) return;
  // The baby head decision is renewed here, before the move, so that it is ready when a later move
  // leads back to the rooftop.
  if (CurrentMiniGame() == MG::Rooftop) {
    m_BabyHeadRules.m_RoofPlayedCount += 1;
    m_BabyHeadRules.ReCalcShouldSpawn();
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(d));
  engine::Log::info(std::string("MiniGameManager.UpdateMoveToNextMiniGame(): selecting next mini game, distanceThisMiniGame: ") +
                    buf);
  MoveToNextMiniGame();
}

// Does not wrap: the index may become kMiniGameCount, and CurrentMiniGame reads the array
// unchecked, so callers bring it back into range before reading.
void MiniGameManager::Advance() { ++m_MiniGameShuffleIndex; }

// Picks the next stretch in passes that each may move the index further, then selects the
// transition for the pair of previous and next. The previous stretch is read first because every
// later step changes what CurrentMiniGame returns.
void MiniGameManager::MoveToNextMiniGame() {
  const int n = kMiniGameCount;
  const MG previous = CurrentMiniGame();
  m_MiniGamePrev = previous;
  Advance();
  if (m_MiniGameShuffleIndex >= n) {
    m_MiniGameShuffleIndex = 0;
    MathOps::ShuffleLastCantBeFirst(m_MiniGameShuffles);
  }
  // Two boss fights never follow each other. With the order 0, 3, 4, 1, 2 and the cruiser at index
  // 1 just finished, index 2 is Puffel and is passed over, giving EvilInterior at index 3. The
  // order holds non-boss entries too, so the loop ends.
  if (IsBoss(previous)) {
    while (IsBoss(CurrentMiniGame())) {
      Advance();
      if (m_MiniGameShuffleIndex >= n) m_MiniGameShuffleIndex = 0;
    }
  }
  // Puffel is not taken at its ordinary turn. In the order 0, 4, 2, 1, 3 a move from index 0 lands
  // on Puffel and goes on to HangGliding at index 2; from the last slot it starts a new order
  // instead.
  if (CurrentMiniGame() == MG::Puffel) {
    if (m_MiniGameShuffleIndex == n - 1) {
      m_MiniGameShuffleIndex = 0;
      MathOps::ShuffleLastCantBeFirst(m_MiniGameShuffles);
    } else {
      Advance();
    }
  }
  // Puffel takes the cruiser's turn when at least one boss was defeated and the encounter count is
  // 3, 7, 11 and so on. This has to follow the step above, which would otherwise skip the Puffel
  // chosen here.
  if (CurrentMiniGame() == MG::RoofKrellanCruiser && PlayerData::RoundBossDefeats() >= 1 &&
      PlayerData::RoundBossEncounters() % 4 == 3) {
    while (CurrentMiniGame() != MG::Puffel) {
      Advance();
      if (m_MiniGameShuffleIndex >= n) {
        m_MiniGameShuffleIndex = 0;
        MathOps::ShuffleLastCantBeFirst(m_MiniGameShuffles);
      }
    }
  }
  const MG next = CurrentMiniGame();
  engine::Log::info(std::string("MiniGameManager.MoveToNextMiniGame() : chosen: ") + NameOf(next));
  // The plain transition is the default. The two bonus variants cannot both apply, as one needs
  // the rooftop as the previous stretch and the other as the next.
  const MiniGameMap::ToSequence* t = &m_MiniGameMap[static_cast<size_t>(previous)].m_To[static_cast<size_t>(next)];
  if (next != MG::Rooftop && previous == MG::Rooftop && m_PippetLuloRules.ShouldSpawn())
    t = &m_RoofPippetToOthers.m_To[static_cast<size_t>(next)];
  // This table is indexed by the stretch being left, since its destination is fixed; the rooftop
  // exit table above is indexed by the destination.
  if (next == MG::Rooftop && m_BabyHeadRules.ShouldSpawn()) t = &m_BabyHeadToRoof.m_To[static_cast<size_t>(previous)];
  TriggerNextToSequence(*t);
}

// A sequence takes precedence over a single piece, and the runner is awaited at its first piece,
// not its last. With neither set, nothing is ordered and no wait begins.
void MiniGameManager::TriggerNextToSequence(const MiniGameMap::ToSequence& toSequence) {
  if (toSequence.m_TransitionSequence) {
    const auto& tuples = toSequence.m_TransitionSequence->m_PlatformSequence;
    GameEventManager::TriggerForcePlatformSequence(tuples);
    if (!tuples.empty()) m_PlatformWaitingFor = tuples.front().m_Platform;
    ResetMoveToMiniGame();
  } else if (toSequence.m_TransitionPlatform) {
    GameEventManager::TriggerForceNextPlatform(toSequence.m_TransitionPlatform);
    m_PlatformWaitingFor = toSequence.m_TransitionPlatform;
    ResetMoveToMiniGame();
  } else {
    m_WaitingForNewScenePlatform = false;
  }
}

// Opens the wait for the ordered transition: stores the distance that the wait limit is measured
// from and counts one more scene change for the round.
void MiniGameManager::ResetMoveToMiniGame() {
  m_WaitingForNewScenePlatform = true;
  m_DistanceAtTransitionOrder = RunnerQuery::Distance();
  PlayerData::RoundScenesChanged(PlayerData::RoundScenesChanged() + 1);
}

void MiniGameManager::MoveToNextPlatformListener(Platform* platform) {
  if (!m_WaitingForNewScenePlatform || !platform || !m_PlatformWaitingFor) return;
  // Names are compared, not pointers, so that a clone of the awaited piece counts as the piece
  // itself.
  if (cleanName(platform->sceneObject().name()) != cleanName(m_PlatformWaitingFor->sceneObject().name())) return;
  HitNewPlatformHandler();
  m_WaitingForNewScenePlatform = false;
}

// Completes a change of stretch, whether the awaited piece was reached or the wait ran out. The
// index already points at the new stretch, which is why the length and music below belong to it.
void MiniGameManager::HitNewPlatformHandler() {
  PippetLulo::TriggerCutOffPippet();
  if (RunnerQuery::Exists()) RunnerQuery::TriggerPowerUpFeatherCutOff();
  m_DistanceAtLastMiniGameChange = RunnerQuery::Distance();
  CalcDistanceToNextMiniGame();
  PlayMusicForNextMiniGame();
  // A new stretch: what the last one loaded and nothing holds any more (its music, say) is
  // let go, so that a long run does not pile up every stretch's resources.
  engine::Resources::releaseUnused();
  // The toy duck rules are renewed only after a rooftop exit is complete; MoveToNextMiniGame has
  // by then used the earlier decision for that exit.
  if (m_MiniGamePrev == MG::Rooftop) {
    m_PippetLuloRules.m_RoofPlayedCount += 1;
    m_PippetLuloRules.ReCalcShouldSpawn();
  }
}

void MiniGameManager::PlayMusicForNextMiniGame() {
  GameManager* gm = GameManager::Registered();
  if (!gm) return;
  switch (CurrentMiniGame()) {
    case MG::EvilInterior:
      gm->PlayClip(AudioClipFiles::Path(AudioClipFiles::ROOFTOPFOLDER, AudioClipFiles::LAIRINTROSTING));
      gm->PlayMusic(AudioClipFiles::LAIRTHEME);
      break;
    case MG::HangGliding: gm->PlayMusic(AudioClipFiles::HANGLIDERTHEME); break;
    // The rooftop and both boss fights share this theme.
    default: gm->PlayMusic(AudioClipFiles::ROOFTOPTHEME); break;
  }
}

bool MiniGameManager::CanSpawnEaglePowerUp() const {
  if (CurrentMiniGame() != MG::Rooftop) return false;
  // With a length of 900 and the default 200, an eagle may appear at 650 run (250 left) but not at
  // 750 (150 left).
  return m_DistanceToNextMiniGame - CalcDistanceThisMiniGame() >= m_EagleSpawnDisallowDistance;
}

// The tutorial outranks the baby head start, which outranks the ordinary one.
Platform* MiniGameManager::ChooseStartPlatform() {
  if (!PlayerData::ShouldNotShowTutorial()) return m_TutorialStartPlatform;
  if (m_BabyHeadRules.ShouldSpawn()) return m_BabyHeadStartPlatform;
  return m_MiniGameStartPlatform;
}

void MiniGameManager::MoveToKrellanCruiser() {
  for (int i = 0; i < kMiniGameCount; ++i) m_MiniGameShuffles[static_cast<size_t>(i)] = i;
  const MG previous = CurrentMiniGame();
  m_MiniGamePrev = previous;
  // In the unshuffled order slot 3 holds RoofKrellanCruiser, so the index, the enum value and the
  // m_To column are the same number.
  m_MiniGameShuffleIndex = 3;
  TriggerNextToSequence(m_MiniGameMap[static_cast<size_t>(previous)].m_To[3]);
}

void MiniGameManager::MoveToPuffel() {
  for (int i = 0; i < kMiniGameCount; ++i) m_MiniGameShuffles[static_cast<size_t>(i)] = i;
  const MG previous = CurrentMiniGame();
  m_MiniGamePrev = previous;
  // Slot 4 holds Puffel for the same reason.
  m_MiniGameShuffleIndex = 4;
  TriggerNextToSequence(m_MiniGameMap[static_cast<size_t>(previous)].m_To[4]);
}

void MiniGameManager::MoveToMiniGame(MiniGameNames next) {
  const MG previous = CurrentMiniGame();
  m_MiniGamePrev = previous;
  TriggerNextToSequence(m_MiniGameMap[static_cast<size_t>(previous)].m_To[static_cast<size_t>(next)]);
}

void MiniGameManager::MoveToMiniGameDebug(MiniGameNames current, MiniGameNames next) {
  m_MiniGamePrev = current;
  TriggerNextToSequence(m_MiniGameMap[static_cast<size_t>(current)].m_To[static_cast<size_t>(next)]);
}

void MiniGameManager::ShuffleMiniGamesOnSkippedBoss() {
  if (m_MiniGameShuffleIndex >= kMiniGameCount) {
    m_MiniGameShuffleIndex = 0;
    MathOps::ShuffleSecondToLastCantBeFirst(m_MiniGameShuffles);
  }
}

}  // namespace game

// The weighted draw of the piece that follows a source piece.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/core/GameManager.h"
#include "game/run/Platform.h"
#include "game/run/PlatformSequence.h"
#include "game/run/TrackHooks.h"

namespace game {

namespace {
using T = Platform::PlatformType;
bool isTurn(T t) { return t == T::HardLeft || t == T::HardRight || t == T::LeftAndRight; }
// Without a game manager the jump start counts as not usable, so it filters nothing.
bool copterJumpStartUsable() {
  GameManager* gm = GameManager::The();
  return gm && gm->CanUseCopterBoostJumpStart();
}
}  // namespace

Platform* Platform::RandomPrefab(bool allowLeftAndRights, PlatformSequence*& selectedPlatformSequence,
                                 bool& foundPlatformSequence) {
  selectedPlatformSequence = nullptr;
  foundPlatformSequence = false;
  // While such a selector has sequences left, the piece follows itself, ahead of the boss choice
  // and the draw.
  if (ObstacleSelector* sel = FindObstacleSelector()) {
    // A selector without sequences never starts its last one: it cannot hold the piece.
    if (sel->m_ShouldPlayAllSequences && !sel->m_ObstacleSequence.empty() && !ms_IsFinalObstacleSequence &&
        !ms_HasSpawnedAllTutorialSequences)
      return this;
  }
  // Boss pieces bypass the draw, so weights, turn counts and the ignore list have no say.
  if (IsBossPlatform()) return ChooseBossPlatform();

  RefreshBucketList(allowLeftAndRights);
  // The bucket is static, so it is cleared even when sequences are not allowed; otherwise those of
  // an earlier draw could be picked below.
  m_SequenceBuckets.clear();
  if (ms_AllowSequences) RefreshSequenceBucketList();

  // Pieces and sequences lie on one scale. Pieces weighing 10 and 30 and a sequence weighing 10
  // get the upper bounds 10, 40 and 50: a draw of 25 takes the second piece, 45 the sequence.
  const float r = engine::Random::range(0.0f, m_PlatformListWeightTotal);
  for (Platform* p : m_PlatformBuckets) {
    if (p->m_SelectMeWeightInterval > r) {
      if (p->m_IgnoreMeCount > 0) AddToIgnoreMeList(p, p->m_IgnoreMeCount);
      // A turn to one side clears the other side's count, so the limit of two applies to turns the
      // same way without an opposite one between them. A drawn fork changes neither count here.
      if (p->m_PlatformType == T::HardRight) {
        IncRightTurnCount();
        ResetLeftTurnCount();
      } else if (p->m_PlatformType == T::HardLeft) {
        IncLeftTurnCount();
        ResetRightTurnCount();
      }
      return p;
    }
  }
  for (PlatformSequence* s : m_SequenceBuckets) {
    if (s->m_SelectMeWeightInterval > r) {
      selectedPlatformSequence = s;
      foundPlatformSequence = true;
      return nullptr;
    }
  }
  // Reached when both buckets are empty or the draw equals the total; the piece then follows
  // itself.
  return this;
}

void Platform::RefreshBucketList(bool allowLeftAndRights) {
  m_PlatformBuckets.clear();
  const bool copter = copterJumpStartUsable();
  const bool inCopterBoost = TrackHooks::RunnerInCopterBoost();
  for (Platform* p : m_LinkToPlatformList) {
    if (!p) continue;
    const T t = p->m_PlatformType;
    if (t == T::LeftAndRight && !allowLeftAndRights) continue;
    if (isTurn(t) && (!ms_AllowTurns || copter)) continue;
    // A fork is shut out by either count, a hard turn only by that of its own side.
    if ((t == T::HardLeft || t == T::LeftAndRight) && ms_LeftTurnCount >= 2) continue;
    if ((t == T::HardRight || t == T::LeftAndRight) && ms_RightTurnCount >= 2) continue;
    if (t == T::Ramp && (!ms_AllowRamps || copter)) continue;
    if (t == T::BeamHopping && !ms_AllowBeamHoppings) continue;
    if (t == T::Rotate && !ms_AllowRotations) continue;
    if (t == T::Gap && !ms_AllowGaps) continue;
    if (t == T::Break && !ms_AllowBreaks) continue;
    if (t == T::VoskObstacles && (inCopterBoost || copter)) continue;
    if (!IsThisPlatformAllowedWithCurrentDifficulty(*p)) continue;
    if (auto it = std::find_if(m_IgnoreMeList.begin(), m_IgnoreMeList.end(), [p](const auto& e) { return e.first == p; });
        it != m_IgnoreMeList.end()) {
      // Tested last, so only draws the template could otherwise have joined count down. With a
      // count of 2 it sits out two draws, the second of which erases the entry, and returns in the
      // third.
      if (--it->second <= 0) m_IgnoreMeList.erase(it);
      continue;
    }
    m_PlatformBuckets.push_back(p);
  }
  RefreshWeights();
}

void Platform::RefreshSequenceBucketList() {
  m_SequenceBuckets.clear();
  for (PlatformSequence* s : m_LinkToSequenceList)
    if (s) m_SequenceBuckets.push_back(s);
  RefreshSequenceWeights();
}

void Platform::RefreshWeights() {
  m_PlatformListWeightTotal = 0.0f;
  for (Platform* p : m_PlatformBuckets) {
    m_PlatformListWeightTotal += p->m_SelectMeWeight;
    // Stored on the shared template, so the bound holds only until the next refresh.
    p->m_SelectMeWeightInterval = m_PlatformListWeightTotal;
  }
}

// Continues the running total without resetting it, so it must come after RefreshWeights.
void Platform::RefreshSequenceWeights() {
  for (PlatformSequence* s : m_SequenceBuckets) {
    m_PlatformListWeightTotal += s->m_SelectMeWeight;
    s->m_SelectMeWeightInterval = m_PlatformListWeightTotal;
  }
}

// Keeps one entry per template; a repeated call replaces the remaining count.
void Platform::AddToIgnoreMeList(const Platform* p, int32_t count) {
  for (auto& e : m_IgnoreMeList)
    if (e.first == p) {
      e.second = count;
      return;
    }
  if (m_IgnoreMeList.capacity() == 0) m_IgnoreMeList.reserve(32);
  m_IgnoreMeList.emplace_back(p, count);
}

void Platform::RemoveFromIgnoreMeList(const Platform* p) {
  std::erase_if(m_IgnoreMeList, [p](const auto& e) { return e.first == p; });
}

Platform* Platform::ChooseBossPlatform() {
  Platform* result = this;
  const KrellanCruiser::BossDeck* deck = TrackHooks::CruiserDeckIfActive();
  Puffel* puffel = Puffel::The();
  // The loop does not stop at a match, so the last fitting link wins; with none, the piece itself
  // is returned. An active cruiser deck takes precedence over Puffel.
  for (Platform* p : m_LinkToPlatformList) {
    if (!p) continue;
    if (deck) {
      const T t = p->m_PlatformType;
      if ((t == T::BossIdle && *deck == KrellanCruiser::BossDeck::Idle) ||
          (t == T::BossOneArm && *deck == KrellanCruiser::BossDeck::OneArm) ||
          (t == T::BossTwoArm && *deck == KrellanCruiser::BossDeck::TwoArm))
        result = p;
    } else if (puffel && puffel->IsActive()) {
      result = p;
    }
  }
  return result;
}

}  // namespace game

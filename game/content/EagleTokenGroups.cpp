/*
 * Chooses token groups for the eagle ride and lays them on a platform. InstantiateEagleTokens
 * takes a group from ChooseGroup, which shuffles an index list and takes the first group that
 * fits. The lane where the last weave ended is static state, seeded at creation and moved on by
 * each woven choice.
 */
#include "game/content/EagleTokenGroups.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/content/RunnerQuery.h"
#include "game/core/MathOps.h"
#include "game/run/Platform.h"

namespace game {

EagleTokenGroups* EagleTokenGroups::The() {
  if (!m_The) engine::Log::warning("Accessed EagleTokenGroups.m_The before it was set");
  return m_The;
}

void EagleTokenGroups::onCreate() {
  m_The = this;
  ms_WeavyPathElementPrev = static_cast<TokenGroup::WeavyPathElement>(engine::Random::range(0, 3));
  m_ShuffledInts.resize(m_TokenGroups.size());
  for (size_t i = 0; i < m_ShuffledInts.size(); ++i) m_ShuffledInts[i] = static_cast<int>(i);
}

void EagleTokenGroups::onDestroy() {
  if (m_The == this) m_The = nullptr;
}

TokenGroup* EagleTokenGroups::ChooseGroup() {
  // The group list may have changed size since onCreate; rebuilding the indices keeps them within
  // its range.
  if (m_ShuffledInts.size() != m_TokenGroups.size()) {
    m_ShuffledInts.resize(m_TokenGroups.size());
    for (size_t i = 0; i < m_ShuffledInts.size(); ++i) m_ShuffledInts[i] = static_cast<int>(i);
  }
  MathOps::Shuffle(m_ShuffledInts);
  for (int i : m_ShuffledInts) {
    TokenGroup* g = m_TokenGroups[static_cast<size_t>(i)];
    if (!g) continue;
    if (g->m_WeavyPathElements.empty()) return g;
    // With a previous lane of 2, a weave from 2 to 0 fits and leaves 0 for the next choice.
    if (g->m_WeavyPathElements.front() == ms_WeavyPathElementPrev) {
      ms_WeavyPathElementPrev = g->m_WeavyPathElements.back();
      return g;
    }
  }
  return nullptr;
}

TokenGroup* EagleTokenGroups::InstantiateEagleTokens(Platform& platform, float laneOffset) {
  if (!RunnerQuery::Exists() || !RunnerQuery::IsInEagleState()) return nullptr;
  // Read before ChooseGroup, which may overwrite it; a group without a weave is laid in this lane.
  const TokenGroup::WeavyPathElement prev = ms_WeavyPathElementPrev;
  TokenGroup* g = ChooseGroup();
  if (!g) return nullptr;
  const int laneValue = g->m_WeavyPathElements.empty() ? static_cast<int>(prev)
                                                       : static_cast<int>(g->m_WeavyPathElements.front());
  // Lane values 0, 1 and 2 become -1, 0 and 1, counted from the middle lane.
  return TokenGroup::SpawnIgnoreParentRotation(*g, platform.transform(), laneOffset, laneValue - 1,
                                               RunnerQuery::PeakEagleHeight());
}

}  // namespace game

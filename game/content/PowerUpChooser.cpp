/*
 * Limits how often power-ups appear and draws one from the chooser's list. The spacing is static,
 * so a choice made by one chooser holds back the others that ask CanSpawnPowerUp. Both
 * ChooseRandom versions restart the spacing and then draw among the leading entries that
 * CandidateCount allows; ChooseForDraw alone leaves the spacing as it is.
 */
#include "game/content/PowerUpChooser.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/content/Fedora.h"
#include "game/content/MiniGameManager.h"
#include "game/content/PowerUp.h"
#include "game/content/PowerUpFeather.h"
#include "game/content/RunnerQuery.h"

namespace game {

namespace {
bool isFedora(const PowerUp* p) { return p && p->sceneObject().getComponent<Fedora>() != nullptr; }
}  // namespace

bool PowerUpChooser::CanSpawnPowerUp() {
  if (!RunnerQuery::Exists()) return false;
  if (RunnerQuery::IsInPowerUpMode()) return false;
  const float run = RunnerQuery::Distance() - ms_SpacingStartDistance;
  // After a choice at 1200 with a drawn spacing of 600, the answer stays false until the distance
  // passes 1800. Before the first choice, any distance above the start is enough.
  return ms_SpacingStarted ? run > ms_SpacingDistance : run > 0.0f;
}

void PowerUpChooser::ResetSpacing() {
  ms_SpacingStarted = false;
  ms_SpacingStartDistance = 0.0f;
  ms_SpacingDistance = 0.0f;
}

void PowerUpChooser::RestartSpacing() {
  const float d = engine::Random::range(m_MinSpawnDist, m_MaxSpawnDist);
  if (!RunnerQuery::Exists()) return;  // keeps the old values
  ms_SpacingStarted = true;
  ms_SpacingStartDistance = RunnerQuery::Distance();
  ms_SpacingDistance = d;
}

// The last entry is left out while the eagle may not appear, when it is the feather.
int PowerUpChooser::CandidateCount() const {
  const int n = static_cast<int>(m_PowerUpList.size());
  const PowerUp* last = n > 0 ? m_PowerUpList.back() : nullptr;
  // Only the last entry is tested, so a feather placed earlier in the list stays a candidate.
  if (!last || !last->sceneObject().getComponent<PowerUpFeather>()) return n;
  MiniGameManager* mgm = MiniGameManager::The();
  // A missing manager counts as not allowed, and a list holding just the feather then has no
  // candidates.
  const bool eagleAllowed = mgm ? mgm->CanSpawnEaglePowerUp() : false;
  return eagleAllowed ? n : n - 1;
}

PowerUp* PowerUpChooser::ChooseRandom(float fedoraPercentage) const {
  if (m_PowerUpList.empty()) return nullptr;
  RestartSpacing();
  return ChooseForDraw(fedoraPercentage, engine::Random::range(0.0f, 100.0f));
}

PowerUp* PowerUpChooser::ChooseForDraw(float fedoraPercentage, float r) const {
  const int n = CandidateCount();
  if (n <= 0) return nullptr;
  int fedoras = 0;
  for (int i = 0; i < n; ++i) fedoras += isFedora(m_PowerUpList[static_cast<size_t>(i)]) ? 1 : 0;
  const int others = n - fedoras;
  // The others share what the fedoras leave (never a division by zero, never below 0).
  float rest = 100.0f - fedoraPercentage * static_cast<float>(fedoras);
  if (rest < 0.0f) rest = 0.0f;
  const float otherWeight = others > 0 ? rest / static_cast<float>(others) : 0.0f;
  float sum = 0.0f;
  // With one fedora at 10 percent followed by three others, each other entry weighs 30 and the
  // running sums are 10, 40, 70 and 100. A draw of 55 takes the third entry.
  for (int i = 0; i < n; ++i) {
    PowerUp* p = m_PowerUpList[static_cast<size_t>(i)];
    sum += isFedora(p) ? fedoraPercentage : otherWeight;
    if (sum > r) return p;
  }
  // A draw past every interval takes the last candidate, never a left-out feather.
  return m_PowerUpList[static_cast<size_t>(n - 1)];
}

PowerUp* PowerUpChooser::ChooseRandom() const {
  if (m_PowerUpList.empty()) return nullptr;
  RestartSpacing();
  const int n = CandidateCount();
  if (n <= 0) return nullptr;
  return m_PowerUpList[static_cast<size_t>(engine::Random::range(0, n))];
}

}  // namespace game

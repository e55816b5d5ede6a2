/*
 * Fills the binomial table row by row with Pascal's rule. A call rejected for too few points
 * leaves the table unbuilt, so a later call can still build it.
 */
#include "game/core/ChooseTable.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void ChooseTable::CreateChooseTable(int ctrlPtCnt, int iDegree) {
  if (m_IsInited) return;
  if (ctrlPtCnt < 2) {
    engine::Log::error("CreateChooseTable: needs at least 2 control points, got " + std::to_string(ctrlPtCnt));
    return;
  }
  if (iDegree > ctrlPtCnt - 1) iDegree = ctrlPtCnt - 1;
  const auto n = static_cast<size_t>(ctrlPtCnt);
  m_aafChoose.assign(n, std::vector<float>(n, 0.0f));
  m_aafChoose[0][0] = 1.0f;
  m_aafChoose[1][0] = m_aafChoose[1][1] = 1.0f;
  for (size_t i = 2; i <= static_cast<size_t>(iDegree); ++i) {
    m_aafChoose[i][0] = m_aafChoose[i][i] = 1.0f;
    // For example, C(4, 2) = C(3, 1) + C(3, 2) = 3 + 3 = 6.
    for (size_t j = 1; j < i; ++j) m_aafChoose[i][j] = m_aafChoose[i - 1][j - 1] + m_aafChoose[i - 1][j];
  }
  m_IsInited = true;
}

}  // namespace game

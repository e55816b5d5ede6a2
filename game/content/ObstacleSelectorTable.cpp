/*
 * Models obstacle succession as a weighted state machine. The current lane pattern and obstacle
 * kind pick an outer cell, whose inner grids, of the same 11 by 2 shape, hold the weight and
 * interval start of each possible next state. Create or Clone supplies the outer array; without it
 * reads give 0, writes are dropped and a draw keeps its default result. CalcNextObstacleType
 * relies on the stored starts, weights and total agreeing with each other.
 */
#include "game/content/ObstacleSelectorTable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

namespace {
constexpr int kRows = ObstacleSelector::kOSTLaneTypeCount;
constexpr int kColumns = ObstacleSelector::kObstacleTypeCount;
}  // namespace

ObstacleSelectorTable::Array2DLinkTo::Array2DLinkTo(int rows, int columns)
    : m_RowCount(rows), m_ColumnCount(columns), m_Length(rows * columns) {
  // The cells start as null links, so Get returns null for them until Set fills them.
  m_Array.resize(static_cast<size_t>(m_Length));
}

ObstacleSelectorTable::LinkTo* ObstacleSelectorTable::Array2DLinkTo::Get(int r, int c) const {
  // The index alone cannot detect a bad column: with 2 columns, (0, 2) gives 2, which is really
  // cell (1, 0). Row and column are therefore each checked, and the size test covers counts that
  // disagree with the array.
  const int i = c + r * m_ColumnCount;
  if (r < 0 || c < 0 || r >= m_RowCount || c >= m_ColumnCount || i >= static_cast<int>(m_Array.size())) return nullptr;
  return m_Array[static_cast<size_t>(i)].get();
}

void ObstacleSelectorTable::Array2DLinkTo::Set(int r, int c, std::shared_ptr<LinkTo> link) {
  const int i = c + r * m_ColumnCount;
  if (r < 0 || c < 0 || r >= m_RowCount || c >= m_ColumnCount || i >= static_cast<int>(m_Array.size())) return;
  m_Array[static_cast<size_t>(i)] = std::move(link);
}

void ObstacleSelectorTable::Array2DLinkTo::Clone(const Array2DLinkTo& other) {
  m_RowCount = other.m_RowCount;
  m_ColumnCount = other.m_ColumnCount;
  m_Length = other.m_Length;
  m_Array.clear();
  // Each link is rebuilt instead of copying the shared pointer, because a shared LinkTo would let
  // a weight change in one table show up in the other. Empty cells are kept as null so that later
  // cells keep their index.
  for (const auto& cell : other.m_Array) {
    if (!cell) {
      m_Array.push_back(nullptr);
      continue;
    }
    auto link = std::make_shared<LinkTo>();
    link->m_TotalWeight = cell->m_TotalWeight;
    link->m_Weight.Clone(cell->m_Weight);
    link->m_WeightCumulative.Clone(cell->m_WeightCumulative);
    m_Array.push_back(std::move(link));
  }
}

ObstacleSelectorTable::ObstacleSelectorTable(const ObstacleSelectorTable& o) : engine::Cloneable<ObstacleSelectorTable>(o) {
  if (o.m_LinkToArray) Clone(o);
}

void ObstacleSelectorTable::Create() {
  // A table that already has 22 cells is kept, so calling this again does not wipe its weights.
  if (m_LinkToArray && m_LinkToArray->Length() != 0 && m_LinkToArray->Length() == kRows * kColumns) return;
  m_LinkToArray = std::make_unique<Array2DLinkTo>(kRows, kColumns);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      auto link = std::make_shared<LinkTo>();
      link->m_Weight.Create(kRows, kColumns);
      link->m_WeightCumulative.Create(kRows, kColumns);
      m_LinkToArray->Set(r, c, std::move(link));
    }
}

void ObstacleSelectorTable::Clone(const ObstacleSelectorTable& ost) {
  if (!ost.m_LinkToArray) {
    m_LinkToArray.reset();
    return;
  }
  // The copy is complete before the old array is released, so cloning a table from itself also
  // works.
  auto copy = std::make_unique<Array2DLinkTo>();
  copy->Clone(*ost.m_LinkToArray);
  m_LinkToArray = std::move(copy);
}

float ObstacleSelectorTable::GetWeight(OSTLaneType lane, ObstacleType type, OSTLaneType linkLane,
                                       ObstacleType linkType) const {
  if (!m_LinkToArray) {
    engine::Log::warning("GetProbability() called when m_LinkToArray == null");
    return 0.0f;
  }
  const LinkTo* cell = m_LinkToArray->Get(static_cast<int>(lane), static_cast<int>(type));
  return cell ? cell->m_Weight.Get(static_cast<int>(linkLane), static_cast<int>(linkType)) : 0.0f;
}

void ObstacleSelectorTable::SetWeight(OSTLaneType lane, ObstacleType type, OSTLaneType linkLane, ObstacleType linkType,
                                      float probability) {
  if (!m_LinkToArray) {
    engine::Log::warning("SetProbability() called when m_LinkToArray == null");
    return;
  }
  if (LinkTo* cell = m_LinkToArray->Get(static_cast<int>(lane), static_cast<int>(type)))
    cell->m_Weight.Set(static_cast<int>(linkLane), static_cast<int>(linkType), probability);
}

void ObstacleSelectorTable::CalcNextObstacleType(OSTLaneType lane, ObstacleType type, OSTLaneType& nextLane,
                                                 ObstacleType& nextObstacleType) const {
  nextLane = OSTLaneType::NoObstacle;
  nextObstacleType = ObstacleType::NonAvoid;
  // Without a table there is nothing to draw from (rather than a crash).
  if (!m_LinkToArray) return;
  const LinkTo* cell = m_LinkToArray->Get(static_cast<int>(lane), static_cast<int>(type));
  if (!cell) return;
  // With weights 3 and 1, starts 0 and 3 and a total of 4, a draw of 3.5 misses [0, 3) and lands
  // in [3, 4), the second entry.
  const float r = engine::Random::range(0.0f, cell->m_TotalWeight);
  for (int l = 0; l < kRows; ++l)
    for (int t = 0; t < kColumns; ++t) {
      const float start = cell->m_WeightCumulative.Get(l, t);
      const float w = cell->m_Weight.Get(l, t);
      // The interval is half-open, so a draw on a shared border belongs to the later entry and an
      // entry of weight 0 is never chosen.
      if (start <= r && r < start + w) {
        nextLane = static_cast<OSTLaneType>(l);
        nextObstacleType = static_cast<ObstacleType>(t);
        return;
      }
    }
}

}  // namespace game

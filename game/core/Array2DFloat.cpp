/*
 * Stores the table in one flat vector, row after row. Get and Set both go through InRange, so a
 * bad index is logged and never reaches the vector.
 */
#include "game/core/Array2DFloat.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void Array2DFloat::Create(int rows, int columns) {
  // A negative size gives an empty 0 x 0 table; earlier contents are lost.
  if (rows < 0 || columns < 0) {
    engine::Log::error("Array2DFloat.Create: negative size " + std::to_string(rows) + " x " + std::to_string(columns));
    rows = columns = 0;
  }
  m_RowCount = rows;
  m_ColumnCount = columns;
  m_Length = rows * columns;
  m_Array.assign(static_cast<size_t>(m_Length), 0.0f);
}

bool Array2DFloat::InRange(int r, int c) const {
  // Row and column are tested apart: in a 2 x 3 table, (0, 3) would otherwise reach index 3, which
  // is (1, 0). The size test covers public counts that disagree with m_Array.
  const bool ok = r >= 0 && r < m_RowCount && c >= 0 && c < m_ColumnCount &&
                  static_cast<size_t>(r * m_ColumnCount + c) < m_Array.size();
  if (!ok)
    engine::Log::error("Array2DFloat: index (" + std::to_string(r) + ", " + std::to_string(c) + ") outside " +
                       std::to_string(m_RowCount) + " x " + std::to_string(m_ColumnCount));
  return ok;
}

float Array2DFloat::Get(int r, int c) const {
  return InRange(r, c) ? m_Array[static_cast<size_t>(r * m_ColumnCount + c)] : 0.0f;
}

void Array2DFloat::Set(int r, int c, float val) {
  if (InRange(r, c)) m_Array[static_cast<size_t>(r * m_ColumnCount + c)] = val;
}

void Array2DFloat::Clone(const Array2DFloat& o) {
  m_Array = o.m_Array;
  m_RowCount = o.m_RowCount;
  m_ColumnCount = o.m_ColumnCount;
  m_Length = o.m_Length;
}

}  // namespace game

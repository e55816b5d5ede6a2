#pragma once
#include <vector>

namespace game {

// A row-major table of floats that can be stored with the scene (the obstacle weights).
class Array2DFloat {
 public:
  int Length() const { return m_Length; }
  // rows x columns zeros.
  void Create(int rows, int columns);
  // An index outside the table is logged: Get answers 0 and Set stores nothing.
  float Get(int r, int c) const;
  void Set(int r, int c, float val);
  void Clone(const Array2DFloat& arrayToCopy);

  std::vector<float> m_Array;
  int m_RowCount = 0;
  int m_ColumnCount = 0;
  int m_Length = 0;

 private:
  bool InRange(int r, int c) const;
};

}  // namespace game

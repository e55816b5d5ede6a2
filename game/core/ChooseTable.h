#pragma once
#include <vector>

namespace game {

// The shared table of binomial coefficients for the Bezier curves, built once.
class ChooseTable {
 public:
  ChooseTable() = delete;

  // Builds a ctrlPtCnt x ctrlPtCnt table whose rows 0..iDegree hold C(i, 0..i). Only the
  // first call counts. Needs at least 2 control points; iDegree is kept below ctrlPtCnt.
  static void CreateChooseTable(int ctrlPtCnt, int iDegree);

  static inline std::vector<std::vector<float>> m_aafChoose;
  static inline bool m_IsInited = false;
};

}  // namespace game

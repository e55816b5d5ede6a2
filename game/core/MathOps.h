#pragma once
#include <span>

#include "engine/math/Vector3.h"

namespace game {

// Float and vector comparison with a tolerance, clamps, an ease curve, point-line and
// line-line distances, and the integer shuffles that order obstacle sequences and
// mini-games. Degenerate input (a zero direction, too few elements) gives a defined answer.
class MathOps {
 public:
  MathOps() = delete;

  static constexpr float ms_Epsilon = 1e-5f;

  // Strict: |a - b| < epsilon.
  static bool AboutEqual(float valA, float valB) { return AboutEqual(valA, valB, ms_Epsilon); }
  static bool AboutEqual(float valA, float valB, float epsilon);
  static bool AboutEqual(double valA, double valB);
  static bool AboutEqual(const engine::Vector3& vecA, const engine::Vector3& vecB);

  static float Clamp(float val, float min, float max);
  // min when val < min, val when val < max, else max.
  static int Clamp(int val, int min, int max);

  // (1 - u^3) / 2 with u = 1 - 2t: flat in the middle, steep at the ends.
  static float EaseInEaseOut(float t);
  // Per axis max_i * EaseInEaseOut(vec_i / max_i); vec unchanged when an axis of max is ~0.
  static engine::Vector3 EaseInEaseOut(const engine::Vector3& max, const engine::Vector3& vec);

  // Squared distance from a point to the infinite line start + t * dir. A zero direction
  // stands for the point `start` itself (t = 0).
  static float SquaredDistancePointLine(const engine::Vector3& point, const engine::Vector3& start,
                                        const engine::Vector3& dir);
  static float SquaredDistancePointLine(const engine::Vector3& point, const engine::Vector3& start,
                                        const engine::Vector3& dir, engine::Vector3& pointToStartDiff);
  static float SquaredDistancePointLine(const engine::Vector3& point, const engine::Vector3& start,
                                        const engine::Vector3& dir, float& t, engine::Vector3& pointToStartDiff);
  static engine::Vector3 NearestPointPointLine(const engine::Vector3& point, const engine::Vector3& start,
                                               const engine::Vector3& dir);

  // Squared distance between two infinite lines and the parameters of the nearest pair.
  static float SquaredDistanceLineLine(const engine::Vector3& start0, const engine::Vector3& dir0,
                                       const engine::Vector3& start1, const engine::Vector3& dir1);
  static float SquaredDistanceLineLine(const engine::Vector3& start0, const engine::Vector3& dir0,
                                       const engine::Vector3& start1, const engine::Vector3& dir1, float& s, float& t);
  // The point of line 0 nearest to line 1; the zero vector for parallel lines.
  static engine::Vector3 IntersectPointLineLine(const engine::Vector3& start0, const engine::Vector3& dir0,
                                                const engine::Vector3& start1, const engine::Vector3& dir1);

  // Sattolo's shuffle: one random cycle, so for two or more elements none stays in place.
  static void Shuffle(std::span<int> shuffleInts);
  // The same from index `low` on; the elements before it keep their places.
  static void Shuffle(std::span<int> shuffleInts, int low);
  // Shuffle, then keep the value that was last (or second to last) from coming first.
  // Fewer than two elements: unchanged.
  static void ShuffleLastCantBeFirst(std::span<int> shuffleInts);
  static void ShuffleSecondToLastCantBeFirst(std::span<int> shuffleInts);

 private:
  static void KeepFromFirst(std::span<int> a, int value);
};

}  // namespace game

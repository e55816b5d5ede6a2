#pragma once

namespace game {

// Waits for the runner to cover a distance (in metres) from where it was when started; the
// power-up chooser spaces power-ups with it. Without a runner it neither starts nor finishes.
class RunnerDistanceChecker {
 public:
  void Start(float distanceToTravel);
  // True once the runner has run strictly more than the distance since Start.
  bool IsFinished() const;

  float m_StartDistance = 0.0f;
  float m_DistanceToTravel = 0.0f;
};

}  // namespace game

#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/StopWatch.h"
#include "game/core/Timer.h"

namespace game {

// Owns every timer and stopwatch handed out and advances them once a frame: all timers in
// hand-out order, then all stopwatches. Holders share ownership, so a timer outlives the
// manager safely (it just stops advancing).
class TimerManager : public engine::Cloneable<TimerManager> {
 public:
  // The registered instance, else the one on the object named "TimerManager", else none.
  static TimerManager* The();

  std::shared_ptr<Timer> SpawnTimer();
  void UnspawnTimer(const std::shared_ptr<Timer>& timer);
  std::shared_ptr<StopWatch> SpawnStopWatch();
  void UnspawnStopWatch(const std::shared_ptr<StopWatch>& sw);

  std::vector<std::shared_ptr<Timer>> m_TimerList;
  std::vector<std::shared_ptr<StopWatch>> m_StopWatchList;

  TimerManager() = default;
  // Copies start with empty lists: the timers belong to the manager they came from.
  TimerManager(const TimerManager& o) : engine::Cloneable<TimerManager>(o) {}

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;
};

}  // namespace game

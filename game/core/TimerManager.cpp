/*
 * Keeps the shared lists of timers and stopwatches and updates them from the component's frame
 * callback. Something spawned here advances until it is unspawned or the manager is destroyed.
 */
#include "game/core/TimerManager.h"

#include <algorithm>

#include "engine/core/Singleton.h"

namespace game {

namespace {
engine::Singleton<TimerManager> s_the{"TimerManager"};
}

TimerManager* TimerManager::The() { return s_the.findByName(); }

void TimerManager::onCreate() { s_the.claim(this); }

void TimerManager::onDestroy() {
  m_TimerList.clear();
  m_StopWatchList.clear();
  s_the.release(this);
}

// The new timer has duration 0, so unless the holder calls Start, its first unpaused update with a
// positive delta finishes it.
std::shared_ptr<Timer> TimerManager::SpawnTimer() {
  m_TimerList.push_back(std::make_shared<Timer>());
  return m_TimerList.back();
}

void TimerManager::UnspawnTimer(const std::shared_ptr<Timer>& timer) {
  // Matches by pointer, not by value; an unknown or already removed timer changes nothing.
  if (auto it = std::find(m_TimerList.begin(), m_TimerList.end(), timer); it != m_TimerList.end()) m_TimerList.erase(it);
}

std::shared_ptr<StopWatch> TimerManager::SpawnStopWatch() {
  m_StopWatchList.push_back(std::make_shared<StopWatch>());
  return m_StopWatchList.back();
}

void TimerManager::UnspawnStopWatch(const std::shared_ptr<StopWatch>& sw) {
  if (auto it = std::find(m_StopWatchList.begin(), m_StopWatchList.end(), sw); it != m_StopWatchList.end())
    m_StopWatchList.erase(it);
}

void TimerManager::onUpdate() {
  for (const auto& t : m_TimerList) t->Update();
  for (const auto& sw : m_StopWatchList) sw->Update();
}

}  // namespace game

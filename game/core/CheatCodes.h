#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class Timer;

// Recognises a sequence of taps on screen halves (a debugging aid; nothing in the game makes
// one). A tap in the wrong half changes nothing; only a second without a correct tap starts
// the sequence over.
class CheatCodes {
 public:
  enum class Dudrant : int32_t { TopHalf = 0, BottomHalf = 1, LeftHalf = 2, RightHalf = 3 };
  using OnCodeCompletedDelegate = std::function<void()>;

  CheatCodes(std::vector<Dudrant> code, OnCodeCompletedDelegate occd);

  // Takes its timer from the timer manager.
  void Start();
  // Called by the owner once a frame. Does nothing for an empty code.
  void UpdateInput();

  // One screen-position test per half: (x, y, screen width, screen height).
  using TouchCheck = bool (*)(float x, float y, int w, int h);
  static const std::array<TouchCheck, 4> m_TouchChecks;

  std::vector<Dudrant> m_Code;
  OnCodeCompletedDelegate m_OnCodeCompletedDelegate;
  int m_CurrentTouchPosition = 0;
  bool m_MouseDown = false;
  bool m_StartedSequence = false;
  std::shared_ptr<Timer> m_Timer;
};

}  // namespace game

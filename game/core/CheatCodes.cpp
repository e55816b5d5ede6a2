/*
 * Steps through the code one tap at a time and calls the delegate after the last correct one. Each
 * frame first drops an expired sequence, then looks for a finished press and tests where it was
 * released.
 */
#include "game/core/CheatCodes.h"

#include "engine/input/Screen.h"
#include "game/core/GameInput.h"
#include "game/core/TimerManager.h"

namespace game {

namespace {
constexpr float kStepTimeout = 1.0f;
}

// Indexed by the Dudrant value, so the order must follow the enum. The comparisons are strict: at
// height 720, y = 360 is in neither half.
const std::array<CheatCodes::TouchCheck, 4> CheatCodes::m_TouchChecks{
    [](float, float y, int, int h) { return y > static_cast<float>(h / 2); },
    [](float, float y, int, int h) { return y < static_cast<float>(h / 2); },
    [](float x, float, int w, int) { return x < static_cast<float>(w / 2); },
    [](float x, float, int w, int) { return x > static_cast<float>(w / 2); },
};

CheatCodes::CheatCodes(std::vector<Dudrant> code, OnCodeCompletedDelegate occd)
    : m_Code(std::move(code)), m_OnCodeCompletedDelegate(std::move(occd)) {}

void CheatCodes::Start() {
  TimerManager* tm = TimerManager::The();
  m_Timer = tm ? tm->SpawnTimer() : std::make_shared<Timer>();
}

void CheatCodes::UpdateInput() {
  if (m_Code.empty()) return;
  if (!m_Timer) Start();
  if (m_StartedSequence && m_Timer->IsFinished()) {
    m_StartedSequence = false;
    m_CurrentTouchPosition = 0;
  }
  if (GameInput::GetMouseButtonDown(0)) m_MouseDown = true;
  if (!(m_MouseDown && GameInput::GetMouseButtonUp(0))) return;
  const engine::Vector3 p = GameInput::mousePosition();
  const auto expected = static_cast<size_t>(m_Code[static_cast<size_t>(m_CurrentTouchPosition)]);
  if (expected < m_TouchChecks.size() &&
      m_TouchChecks[expected](p.x, p.y, engine::Screen::width(), engine::Screen::height())) {
    // Restarted on each correct tap, so the limit applies to the gap between taps and not to the
    // whole code.
    m_Timer->Start(kStepTimeout);
    m_StartedSequence = true;
    if (++m_CurrentTouchPosition >= static_cast<int>(m_Code.size())) {
      m_CurrentTouchPosition = 0;
      if (m_OnCodeCompletedDelegate) m_OnCodeCompletedDelegate();
    }
  }
  m_MouseDown = false;
}

}  // namespace game

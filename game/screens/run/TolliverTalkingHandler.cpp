#include "game/screens/run/TolliverTalkingHandler.h"

#include "game/core/MainMenuEventManager.h"
#include "game/run/Runner.h"
#include "game/screens/run/TolliverGUIManager.h"

namespace game {

void TolliverTalkingHandler::onCreate() {
  MainMenuEventManager::StopTolliverTalking.subscribe(this, &TolliverTalkingHandler::HandleStopTolliverTalking);
}

void TolliverTalkingHandler::onDestroy() {
  MainMenuEventManager::StopTolliverTalking.unsubscribe(this, &TolliverTalkingHandler::HandleStopTolliverTalking);
}

void TolliverTalkingHandler::HandleStopTolliverTalking(TolliverTalkingState state) {
  if (state == TolliverTalkingState::GamePlay_TubeIntro || state == TolliverTalkingState::GamePlay_TubeIntroFirstTime) {
    TolliverGUIManager::The().HideTolliverMonitor();
    if (Runner* runner = Runner::The()) runner->StopTubeIntro();
  }
  m_IsTalking = false;
  m_IsTexting = false;
}

}  // namespace game

#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The commander's talking. This first form answers the stop-talking event: after a tube
// intro talk it hides the monitor and ends the runner's tube intro.
class TolliverTalkingHandler : public engine::Cloneable<TolliverTalkingHandler> {
 public:
  enum class TolliverTalkingState : int32_t {
    MainMenuMissionsIntro = 0,
    GamePlay_TubeIntro = 1,
    GamePlay_TubeIntroFirstTime = 2,
    GreatJob = 3,
    OnLaunch = 4,
  };

  void HandleStopTolliverTalking(TolliverTalkingState state);

  bool m_IsTalking = false;
  bool m_IsTexting = false;

 protected:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game

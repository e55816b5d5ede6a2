#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

// Decides what the commander says in each situation: which voice line plays, which text is
// typed into his talk box, how long he counts as talking (a voice line's own length) and
// when the stop-talking event goes out.
class TolliverTalkingHandler : public engine::Cloneable<TolliverTalkingHandler> {
 public:
  enum class TolliverTalkingState : int32_t {
    MainMenuMissionsIntro = 0,
    GamePlay_TubeIntro = 1,
    GamePlay_TubeIntroFirstTime = 2,
    GreatJob = 3,
    OnLaunch = 4,
  };

  // The handler; made on a new object "TolliverTalkingHandler" when there is none.
  static TolliverTalkingHandler* The();

  void HandleStartTolliverTalking(TolliverTalkingState state);
  void HandleStopTolliverTalking(TolliverTalkingState state);
  // The menu state by its value: the front-end hub's header includes this one.
  void HandleGoToNextMenu(int32_t menuState);
  void PlayOnLaunchStory();
  void OnTubeIntroFirstTime();
  // Runs when a voice line's length has elapsed.
  void StopPlayAudio();
  void StopPlayTextWithDelay(float delay);
  void StopPlayText();

  void PlayMainMenuMissionsIntroAudio();
  void PlayTubeIntroAudio();
  void PlayTubeIntroFirstTimeAudio();
  void PlayGreatJobAudio();
  void PlayTubeIntroText();
  void PlayTubeIntroFirstTimeText();

  // The word of the great-job line for a character's model name ("generic" for none).
  static std::string GreatJobWord(const std::string& modelName);

  TolliverTalkingState m_currentState = TolliverTalkingState::MainMenuMissionsIntro;
  bool m_isTalking = false;
  bool m_isTexting = false;
  std::string m_currentMissionMenuAudioClip;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  // Plays a voice line for `state` unless one is playing; the talking state ends with it.
  void PlayVoice(TolliverTalkingState state, const std::string& clip);
};

}  // namespace game

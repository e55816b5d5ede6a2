#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// Turns the player's choice to play into the start of a run: the game-intro event, then,
// once the runner has left its intro tube (at most 12 s later) or at once when the intro
// is skipped, the game-start event. All its state is class-wide.
class GamePlay : public engine::Cloneable<GamePlay> {
 public:
  // The registered instance, else the one on the object named "GamePlay", else none.
  static GamePlay* The();

  static void GamePlayStart();
  static void GamePlayStartNoTubeIntro();

  static inline bool m_introDone = false;
  static inline float m_introTimer = 0.0f;
  static inline float m_MaxTimeInIntro = 12.0f;
  // The next run starts without the tube intro (set by the character-select screen).
  static inline bool ms_ShouldSkipTubeIntro = false;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onUpdate() override;

 private:
  void PlayWithCurrentCharacter(int32_t characterIndex);
  void GameIntroEnd() {}
};

}  // namespace game

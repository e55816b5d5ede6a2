#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The character-select screen. This first form hands the player's choice to play over to
// the run: when the capsule's end animations have finished it sets whether the tube intro
// is skipped and raises the play event with the chosen character's index.
class CharSelectGUIManager : public engine::Cloneable<CharSelectGUIManager> {
 public:
  int32_t m_CurrentCharacterIndex = 0;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void FinishedCapsuleEndAnims();
};

}  // namespace game

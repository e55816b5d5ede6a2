/*
 * Plays the clip directly on each reset, without contact or delay, if its name is longer than one
 * character.
 */
#include "game/content/WreckingBallObstacle.h"

#include "game/core/AudioClipFiles.h"
#include "game/core/GameManager.h"

namespace game {

void WreckingBallObstacle::ResetObstacle() {
  Obstacle::ResetObstacle();
  if (m_SoundClipName.size() <= 1) return;
  if (GameManager* gm = GameManager::Registered()) gm->PlayClip(AudioClipFiles::ROOFTOPFOLDER + m_SoundClipName);
}

}  // namespace game

/*
 * Contact sets the runner's tutorial state and shows the swipe prompt, as chosen by State() and
 * Direction().
 */
#include "game/content/TriggerTutorial.h"

#include "game/content/RunnerQuery.h"
#include "game/screens/run/TutorialGUIManager.h"

namespace game {

void TriggerTutorial::onTriggerEnter(engine::Collider&) { TriggerTutorialStop(); }

void TriggerTutorial::TriggerTutorialStop() {
  RunnerQuery::SetTutorialState(State());
  // The cast carries only the number across, so both direction enums must keep matching values.
  TutorialGUIManager::The().ShowSwipeAnim(0, static_cast<TutorialGUIManager::TutorialSwipeDirection>(Direction()), true);
}

}  // namespace game

/*
 * Switches a camera between following its base and flying a path, in answer to messages from the
 * path state machine. It starts out following the base; a finished rotation while off the path
 * starts "TestPath", and finishing the path returns it to the base.
 */
#include "game/run/ScriptedMovementCamera.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/run/EventPoint.h"

namespace game {

void ScriptedMovementCamera::onStart() {
  // Subscribing before Init lets the handler receive messages sent during the setup below.
  PathMessageEvents.subscribe(this, &ScriptedMovementCamera::HandlePathMessage);
  Init();
  SetVoskState(&PathStateMachine::FollowBase);
  SetRotationState(BossRotationState::LookAtZorvin);
}

void ScriptedMovementCamera::onDestroy() {
  PathMessageEvents.unsubscribe(this, &ScriptedMovementCamera::HandlePathMessage);
}

void ScriptedMovementCamera::HandlePathMessage(PathMessages m) {
  if (m == PathMessages::FinishedRotation) {
    SetRotationState(BossRotationState::LookAtZorvin);
    if (!IsOnPath()) {
      StartOnPath("TestPath");
      SetRotationState(BossRotationState::FollowPathRotation);
    }
  } else if (m == PathMessages::FinishedPath) {
    SetVoskState(&PathStateMachine::FollowBase);
    SetRotationState(BossRotationState::LookAtZorvinBase);
  }
}

void ScriptedMovementCamera::HandlePathEvents(EventPoint* eventPoint) {
  if (!eventPoint) return;
  // These are substring tests and do not exclude each other: a point named "PauseHere_Event_1"
  // pauses the path and also starts the timed look.
  const std::string& n = eventPoint->sceneObject().name();
  if (n.find("PauseHere") != std::string::npos) PauseCurrentPath();
  if (n.find("Event_1") != std::string::npos) LookAtZorvinTimedStart(1.0f);
  engine::Log::info("BossController PathEventHandler");
  PathStateMachine::HandlePathEvents(eventPoint);
}

}  // namespace game

/*
 * Turns the touches that begin on a sprite's area into swipe events. A touch's beginning fills the
 * record for its finger id, and later moves feed that record to examine, which rules out
 * directions until one meets the distance and variance limits or the time runs out. When examine
 * returns true, onTouchMoved marks the record Done and raises onSwipe with the direction. A move
 * has no effect without a beginning recorded here for the same finger.
 */
#include "game/ui/UISwipeDetector.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/ui/UI.h"
#include "game/ui/UIToolkit.h"

namespace game {

UISwipeDetector* UISwipeDetector::create(UIToolkit* manager, const engine::Rect& frame, int depth) {
  if (!manager) manager = UI::firstToolkit;
  if (!manager) return nullptr;
  return UIObject::create<UISwipeDetector>(manager, frame, depth, UIUVRect{});
}

UISwipeDetector::UISwipeDetector(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uv)
    : UITouchableSprite(frame, depth, uv, "UISwipeDetector") {
  if (manager) manager->addTouchableSprite(this);
}

void UISwipeDetector::onTouchBegan(const UITouch& touch, engine::Vector2) {
  // The id is used as an index into the 12-entry array, so others are dropped before the cast to
  // size_t.
  if (touch.fingerId < 0 || touch.fingerId >= 12) return;
  // emplace replaces the finger's previous record, so a Done or Failed state does not carry over
  // into a new touch.
  TouchInfo& info = touchInfoArray[static_cast<size_t>(touch.fingerId)].emplace();
  info.swipeDetectionState = swipesToDetect;
  info.swipesToDetect = swipesToDetect;
  info.startPoint = touch.position;
  info.swipeDetectionStatus = SwipeDetectionStatus::Waiting;
  info.startTime = engine::Time::time();
}

void UISwipeDetector::onTouchMoved(const UITouch& touch, engine::Vector2) {
  if (touch.fingerId < 0 || touch.fingerId >= 12) return;
  auto& slot = touchInfoArray[static_cast<size_t>(touch.fingerId)];
  if (!slot) return;
  if (examine(*slot, touch)) {
    // Done is set before the event goes out, so later moves of the same touch stop at examine's
    // first test and cannot raise it again.
    slot->swipeDetectionStatus = SwipeDetectionStatus::Done;
    onSwipe.raise(this, slot->completedSwipeDirection);
  }
}

bool UISwipeDetector::examine(TouchInfo& info, const UITouch& touch) {
  if (info.swipeDetectionStatus != SwipeDetectionStatus::Waiting) return false;
  if (timeToSwipe > 0.0f && engine::Time::time() - info.startTime > timeToSwipe) {
    info.swipeDetectionStatus = SwipeDetectionStatus::Failed;
    return false;
  }
  // Directions are only removed during a touch: one move to the right rules out Left until the
  // next touch begins. A zero delta rules out neither side.
  if (touch.deltaPosition.x > 0) info.swipeDetectionState &= ~SwipeDirection::Left;
  if (touch.deltaPosition.x < 0) info.swipeDetectionState &= ~SwipeDirection::Right;
  if (touch.deltaPosition.y < 0) info.swipeDetectionState &= ~SwipeDirection::Up;
  if (touch.deltaPosition.y > 0) info.swipeDetectionState &= ~SwipeDirection::Down;
  const float dx = std::fabs(info.startPoint.x - touch.position.x);
  const float dy = std::fabs(info.startPoint.y - touch.position.y);
  for (int dir : {SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Down}) {
    if (!(info.swipeDetectionState & dir)) continue;
    const bool horizontal = dir == SwipeDirection::Left || dir == SwipeDirection::Right;
    const float travel = horizontal ? dx : dy, cross = horizontal ? dy : dx;
    if (travel <= minimumDistance) continue;
    // With the default limits, moving 50 across and 10 up from the start completes Right. At 50
    // across and 38 up, 38 is not below 35, so Right is dropped for the rest of the touch.
    if (cross < allowedVariance) {
      info.completedSwipeDirection = dir;
      swipeVelocity = timeToSwipe > 0.0f ? travel / timeToSwipe : 0.0f;
      return true;
    }
    info.swipeDetectionState &= ~dir;
  }
  return false;
}

}  // namespace game

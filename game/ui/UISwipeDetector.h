/*
 * Declares the swipe-detecting sprite with the per-finger record it keeps between touch callbacks
 * and the bit values used both to filter directions and to report the one completed.
 */
#pragma once
#include <array>
#include <optional>

#include "engine/core/Event.h"
#include "game/ui/UITouchableSprite.h"

namespace game {

class UIToolkit;

// A bit set of directions.
struct SwipeDirection {
  // Values are combined with bit operations: Horizontal is 1 | 2, Vertical is 4 | 16 and All is 1
  // | 2 | 4 | 16 = 23.
  enum : int { Left = 1, Right = 2, Up = 4, Down = 16, Horizontal = 3, Vertical = 20, All = 23 };
};
enum class SwipeDetectionStatus { Waiting = 0, Failed = 1, Done = 2 };

struct TouchInfo {
  engine::Vector2 startPoint;
  float startTime = 0.0f;
  int swipeDetectionState = 0;  // the directions still possible
  int completedSwipeDirection = 0;
  int swipesToDetect = SwipeDirection::All;
  SwipeDetectionStatus swipeDetectionStatus = SwipeDetectionStatus::Waiting;
};

// Recognises swipes that start on its area, per finger (ids 0-11).
class UISwipeDetector : public UITouchableSprite {
 public:
  // Indexed by finger id; an entry stays empty until that finger first begins a touch here.
  std::array<std::optional<TouchInfo>, 12> touchInfoArray;
  // Zero or less turns the time limit off.
  float timeToSwipe = 0.5f;
  float allowedVariance = 35.0f;
  float minimumDistance = 40.0f;
  // Copied when a touch begins, so a change does not affect touches already under way.
  int swipesToDetect = SwipeDirection::All;
  float swipeVelocity = 0.0f;
  engine::Event<UISwipeDetector*, int> onSwipe;

  static UISwipeDetector* create(UIToolkit* manager, const engine::Rect& frame, int depth);
  UISwipeDetector(UIToolkit* manager, const engine::Rect& frame, int depth, const UIUVRect& uvFrame);

  void onTouchBegan(const UITouch& touch, engine::Vector2 touchPos) override;
  void onTouchMoved(const UITouch& touch, engine::Vector2 touchPos) override;

 private:
  bool examine(TouchInfo& info, const UITouch& touch);
};

}  // namespace game

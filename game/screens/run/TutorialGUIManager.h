#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

class Timer;
class UISprite;
class UISpriteAnimation;
class UITextInstance;

// The tutorial prompts drawn over the HUD: a hand that swipes towards a screen edge or taps,
// and an instruction text that pulses and wobbles. The runner and the track's tutorial
// triggers decide when they appear; this draws and animates them.
class TutorialGUIManager : public engine::Cloneable<TutorialGUIManager> {
 public:
  enum class TutorialSwipeDirection : int { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

  // The screen, made and built on a new object "TutorialGUIManager" on first use.
  static TutorialGUIManager& The();
  void Init();

  // swipeTimes N >= 1 swipes N times, 0 once, a negative count without end; a looping prompt
  // goes on until CancelAnimSwipe.
  void ShowSwipeAnim(int swipeTimes, TutorialSwipeDirection direction, bool loopUntilCancelled);
  void CancelAnimSwipe() { m_ShouldLoopSwipeUntilCancelled = false; }
  void ShowHandTouchAnim(int tapTimes, bool loopUntilCancelled);
  void CancelHandTouchAnim() { m_ShouldShowHandTouchUntilCancelled = false; }
  // A text shown for `duration` seconds of unpaused play.
  void ShowInstructionText(const std::string& locKey, float duration, bool shouldAnimate);
  void CacheInstructionText(const std::string& locKey);
  void ShowCachedInstructionText(float duration, bool shouldAnimate);
  void HideInstructionText();
  void HideAll();
  void ShowAllAfterPauseResume();
  void AnimateText();

  UISprite* m_handTouch = nullptr;
  std::shared_ptr<UISpriteAnimation> m_handTouchAnim;
  UITextInstance* m_instructionText = nullptr;
  int m_tutorialDepth = 4;
  bool m_isSwipingAnim = false;
  bool m_ShouldLoopSwipeUntilCancelled = false;
  bool m_ShouldShowHandTouchUntilCancelled = false;
  std::shared_ptr<Timer> m_InstructionTextTimer;
  bool m_IsInstructionTextTimed = false;
  bool m_IsInited = false;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void GameRestartMenuListener();
  void ResetVars();
  void AnimateSwipe(int count, TutorialSwipeDirection direction);
  void StartWatcher(const char* name, void (TutorialGUIManager::*watch)());
  void UpdateSwipeAnim();
  void UpdateTapAnim();
  void HideAfterTapOrSwipe();
  void StopHandAnim();
  bool HandAnimPlaying() const;
  void ShowTimedText(float duration, bool shouldAnimate);
  // The localised text on one line where the screen holds it even at the text's largest
  // pulse; otherwise broken at the last space before every `maxChars` characters.
  std::string InstructionLines(const std::string& locKey, int maxChars) const;
  void AnimateInstructionTextZoom();
  void AnimateTextZoom();
  void AnimateTextRotate(bool rotateRight);
  bool PromptRunning() const { return HandAnimPlaying() || m_isSwipingAnim; }

  // Bumped by the restart-menu reset, so that a swipe chain of an earlier run stops.
  int m_swipeChain = 0;
};

}  // namespace game

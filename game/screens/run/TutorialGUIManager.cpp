/*
 * Shows the hand and text prompts and takes them away again when they are done. Starting a swipe
 * or tap also starts a repeating watcher, which polls until the motion has ended and then hides
 * the hand. Looping prompts are held by flags, so cancelling one lets the current pass finish
 * before the watcher hides it. A timed text runs on its own timer, checked in onUpdate, and
 * outlives the hand if its time isn't up.
 */
#include "game/screens/run/TutorialGUIManager.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "game/core/GameEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "game/progression/LocalTextManager.h"
#include "game/screens/run/ScreenKit.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<TutorialGUIManager> s_the{"TutorialGUIManager"};
using K = ScreenKit;
using X = UIObjectAnimationExtensions;
using Dir = TutorialGUIManager::TutorialSwipeDirection;
constexpr const char* kSwipeWatcher = "UpdateSwipeAnim";
constexpr const char* kTapWatcher = "UpdateTapAnim";
constexpr auto kLinear = Easing::Linear::easeInOut;
// The largest the instruction text grows (its pulse), and the share of the screen's width
// one line of it may take at that size.
constexpr float kLargestZoom = 1.4f;
constexpr float kWidestLine = 0.9f;
}  // namespace

TutorialGUIManager& TutorialGUIManager::The() {
  TutorialGUIManager* t = s_the.findOrCreate();
  // Init returns at once after the first build, so calling it on each access is cheap.
  t->Init();
  return *t;
}

void TutorialGUIManager::onCreate() {
  GameEventManager::GameRestartMenu.subscribe(this, &TutorialGUIManager::GameRestartMenuListener);
}

void TutorialGUIManager::onDestroy() {
  GameEventManager::GameRestartMenu.unsubscribe(this, &TutorialGUIManager::GameRestartMenuListener);
  s_the.release(this);
}

void TutorialGUIManager::onStart() {
  // Without a timer manager the timer stays null, and onUpdate then never takes a timed text down.
  if (TimerManager* tm = TimerManager::The()) m_InstructionTextTimer = tm->SpawnTimer();
}

void TutorialGUIManager::Init() {
  if (m_IsInited) return;
  // A second instance stops here and stays unbuilt, with null sprite and text pointers; this is
  // one reason the other methods test them.
  if (s_the.get() && s_the.get() != this) return;
  s_the.set(this);
  m_IsInited = true;
  PersistentObject::Keep(&sceneObject());
  UIToolkit* hud = K::Hud();
  m_handTouch = K::Sprite(hud, "ZorvinHand001.png", m_tutorialDepth);
  if (m_handTouch) {
    m_handTouch->positionFromCenter(0.0f, 0.0f);
    std::vector<std::string> frames;
    for (int i = 1; i <= 6; ++i) frames.push_back("ZorvinHand00" + std::to_string(i) + ".png");
    m_handTouchAnim = m_handTouch->addSpriteAnimation("ZorvinHandAnim", 0.1f, frames);
  }
  m_instructionText = K::Text(K::Font(), "Default Instruction Text!", m_tutorialDepth, 0.6f, engine::Color::white(),
                              UITextAlignMode::Center);
  if (m_instructionText) m_instructionText->positionFromTop(0.2f);
  K::Name("TutorialGUIManager", {{m_handTouch, "m_handTouch"},
          {m_instructionText, "m_instructionText"}});
  HideAll();
}

void TutorialGUIManager::GameRestartMenuListener() { ResetVars(); }

// Clearing the flags also lets a running watcher finish: on its next call it sees no motion and no
// loop, and hides the hand and the text, which no longer counts as timed.
void TutorialGUIManager::ResetVars() {
  m_isSwipingAnim = false;
  m_ShouldLoopSwipeUntilCancelled = false;
  m_ShouldShowHandTouchUntilCancelled = false;
  m_IsInstructionTextTimed = false;
  // A swipe chain without end (a negative count) stops here too instead of tweening on unseen.
  ++m_swipeChain;
  StopHandAnim();
}

bool TutorialGUIManager::HandAnimPlaying() const { return m_handTouchAnim && m_handTouchAnim->isPlaying(); }

void TutorialGUIManager::StopHandAnim() {
  if (HandAnimPlaying()) m_handTouchAnim->stop();
}

// Cancelling first keeps one watcher per name. The first call is delayed by a frame's time because
// ShowHandTouchAnim starts its watcher before the animation; a check made at once would find
// nothing playing and hide the hand.
void TutorialGUIManager::StartWatcher(const char* name, void (TutorialGUIManager::*watch)()) {
  cancelInvoke(name);
  invokeRepeating(name, engine::Time::deltaTime(), 0.0f, [this, watch] { (this->*watch)(); });
}

void TutorialGUIManager::ShowSwipeAnim(int swipeTimes, TutorialSwipeDirection direction, bool loopUntilCancelled) {
  if (!m_handTouch) return;
  m_handTouch->setHidden(false);
  m_isSwipingAnim = true;
  // A finished swipe leaves the hand at the screen edge, so each new prompt starts again from the
  // centre.
  m_handTouch->positionFromCenter(0.0f, 0.0f);
  StartWatcher(kSwipeWatcher, &TutorialGUIManager::UpdateSwipeAnim);
  if (m_instructionText) {
    // The text is attached to the hand only to be placed relative to it. Its position is then
    // read, the parent dropped and the position put back, so the text stays where it is while the
    // hand swipes away.
    m_instructionText->setParentUIObject(m_handTouch);
    const char* key = nullptr;
    float fromTop = -1.0f;
    switch (direction) {
      case Dir::LEFT: key = "_SWIPE_LEFT_"; break;
      case Dir::RIGHT: key = "_SWIPE_RIGHT_"; break;
      case Dir::DOWN: key = "_SWIPE_DOWN_"; break;
      case Dir::UP: key = "_SWIPE_UP_", fromTop = 2.0f; break;
    }
    if (key) {
      m_instructionText->setText(InstructionLines(key, 25));
      m_instructionText->positionFromTop(fromTop);
    }
    const engine::Vector3 at = m_instructionText->position();
    m_instructionText->setParentUIObject(nullptr);
    m_instructionText->setPosition(at);
    m_instructionText->refreshAnchorInformation();
    m_instructionText->setHidden(false);
    AnimateTextZoom();
    AnimateTextRotate(true);
  }
  m_ShouldLoopSwipeUntilCancelled = loopUntilCancelled;
  // A looping prompt passes 0 because the flag alone keeps it going. When CancelAnimSwipe clears
  // the flag, the swipe under way is the last one, with no count left to work off.
  AnimateSwipe(loopUntilCancelled ? 0 : swipeTimes, direction);
}

// Plays one swipe and starts the next from the tween's completion. A count of 3 goes 3, 2, 1 and
// stops when it reaches 0, after three swipes; 0 stops after one, and -1 is never lowered, so it
// goes on until the chain number changes.
void TutorialGUIManager::AnimateSwipe(int count, TutorialSwipeDirection direction) {
  if (!m_handTouch) return;
  StartWatcher(kSwipeWatcher, &TutorialGUIManager::UpdateSwipeAnim);
  const engine::Vector3 p = m_handTouch->localPosition();
  const float w = static_cast<float>(UIScreen::width()), h = static_cast<float>(UIScreen::height());
  engine::Vector3 target{1.0f, 1.0f, 1.0f};
  // Local y runs negative downward. On a 960 by 640 screen LEFT ends at x 32, RIGHT at 840, UP at
  // y -16 and DOWN at -560; the other axis keeps the hand's place.
  switch (direction) {
    case Dir::LEFT: target = {w / 30.0f, p.y, p.z}; break;
    case Dir::RIGHT: target = {w - w / 8.0f, p.y, p.z}; break;
    case Dir::UP: target = {p.x, -h / 40.0f, p.z}; break;
    case Dir::DOWN: target = {p.x, -h + h / 8.0f, p.z}; break;
  }
  auto tween = X::positionTo(m_handTouch, 1.2f, target, Easing::Exponential::easeInOut);
  const int chain = m_swipeChain;
  tween->onComplete = [this, count, direction, p, chain] {
    // A tween that completes after a reset finds a newer chain number and leaves without touching
    // the flags of a prompt started since.
    if (chain != m_swipeChain || !m_handTouch) return;
    int left = count;
    if (left >= 1) --left;
    if (left != 0 || m_ShouldLoopSwipeUntilCancelled) {
      // Back to where this swipe began, so each repeat covers the same path.
      m_handTouch->setLocalPosition(p);
      AnimateSwipe(left, direction);
    } else {
      m_isSwipingAnim = false;
    }
  };
}

void TutorialGUIManager::UpdateSwipeAnim() {
  if (m_isSwipingAnim) return;
  cancelInvoke(kSwipeWatcher);
  HideAfterTapOrSwipe();
}

void TutorialGUIManager::ShowHandTouchAnim(int tapTimes, bool loopUntilCancelled) {
  if (!m_handTouch) return;
  m_handTouch->setHidden(false);
  m_ShouldShowHandTouchUntilCancelled = loopUntilCancelled;
  StartWatcher(kTapWatcher, &TutorialGUIManager::UpdateTapAnim);
  // A looping tap plays one pass at a time; UpdateTapAnim replays it until CancelHandTouchAnim
  // clears the flag, so a cancel takes effect at the end of a pass.
  m_handTouch->playSpriteAnimation(m_handTouchAnim, loopUntilCancelled ? 1 : tapTimes);
}

void TutorialGUIManager::UpdateTapAnim() {
  if (HandAnimPlaying()) return;
  if (m_ShouldShowHandTouchUntilCancelled && m_handTouch) {
    m_handTouch->playSpriteAnimation(m_handTouchAnim, 1);
    return;
  }
  cancelInvoke(kTapWatcher);
  HideAfterTapOrSwipe();
}

void TutorialGUIManager::HideAfterTapOrSwipe() {
  StopHandAnim();
  K::Hide(m_handTouch);
  // A text still on its timer is left for onUpdate to hide.
  if (!m_IsInstructionTextTimed) K::Hide(m_instructionText);
}

void TutorialGUIManager::ShowTimedText(float duration, bool shouldAnimate) {
  if (!m_instructionText) return;
  m_instructionText->setHidden(false);
  if (m_InstructionTextTimer) m_InstructionTextTimer->Start(duration);
  // Has to be set before the pulse can repeat, since the tween's completion checks it.
  m_IsInstructionTextTimed = true;
  if (shouldAnimate) AnimateInstructionTextZoom();
}

// The width is measured at the largest pulse, so a line that fits at rest can't grow past the
// limit. On a screen 1000 wide the limit is 900: a text measuring 840 stays on one line, one
// measuring 980 is broken. Text that already has a line break, or has no font to measure with,
// goes straight to LineBreakString.
std::string TutorialGUIManager::InstructionLines(const std::string& locKey, int maxChars) const {
  const std::string text = LocalTextManager::GetUIText(locKey);
  const UIText* font = m_instructionText ? m_instructionText->_parentText : nullptr;
  if (font && text.find('\n') == std::string::npos &&
      font->sizeForText(text, m_instructionText->textScale() * kLargestZoom).x <= kWidestLine * static_cast<float>(UIScreen::width()))
    return text;
  return UIHelper::LineBreakString(text, maxChars);
}

void TutorialGUIManager::ShowInstructionText(const std::string& locKey, float duration, bool shouldAnimate) {
  // Used here for its placement: it detaches and centres the text, which a swipe prompt may have
  // left elsewhere. The text is then set again with shorter lines, 20 characters instead of 27.
  CacheInstructionText(locKey);
  if (m_instructionText) m_instructionText->setText(InstructionLines(locKey, 20));
  ShowTimedText(duration, shouldAnimate);
}

void TutorialGUIManager::CacheInstructionText(const std::string& locKey) {
  if (!m_instructionText) return;
  m_instructionText->setText(InstructionLines(locKey, 27));
  m_instructionText->setParentUIObject(nullptr);
  m_instructionText->positionFromCenter(0.0f, 0.0f);
  m_instructionText->setHidden(true);
}

void TutorialGUIManager::ShowCachedInstructionText(float duration, bool shouldAnimate) { ShowTimedText(duration, shouldAnimate); }

void TutorialGUIManager::HideInstructionText() { K::Hide(m_instructionText); }

void TutorialGUIManager::onUpdate() {
  if (!m_IsInstructionTextTimed || !m_InstructionTextTimer) return;
  if (!m_InstructionTextTimer->IsFinished()) return;
  m_IsInstructionTextTimed = false;
  HideInstructionText();
}

// The loop and timed flags are left alone, because ShowAllAfterPauseResume reads them to decide
// what to bring back. A counted swipe or tap has no such flag, so its hand stays hidden.
void TutorialGUIManager::HideAll() {
  StopHandAnim();
  K::Hide(m_handTouch);
  K::Hide(m_instructionText);
}

void TutorialGUIManager::ShowAllAfterPauseResume() {
  if (m_ShouldShowHandTouchUntilCancelled) K::Show(m_handTouch);
  if (m_ShouldLoopSwipeUntilCancelled) {
    K::Show(m_instructionText);
    K::Show(m_handTouch);
  }
  if (m_IsInstructionTextTimed) K::Show(m_instructionText);
}

void TutorialGUIManager::AnimateText() {
  AnimateTextZoom();
  AnimateTextRotate(true);
}

void TutorialGUIManager::AnimateInstructionTextZoom() {
  if (!m_instructionText) return;
  // Peaks at the same constant that InstructionLines measures with; a larger scale here could push
  // a fitted line past its limit.
  auto tween = X::scaleTo(m_instructionText, 0.3f, {kLargestZoom, kLargestZoom, 1.0f}, kLinear);
  tween->autoreverse = true;
  tween->onComplete = [this] {
    if (m_IsInstructionTextTimed) AnimateInstructionTextZoom();
  };
}

void TutorialGUIManager::AnimateTextZoom() {
  if (!m_instructionText) return;
  auto tween = X::scaleTo(m_instructionText, 0.6f, {1.2f, 1.2f, 1.0f}, kLinear);
  tween->autoreverse = true;
  tween->onComplete = [this] {
    if (PromptRunning()) AnimateTextZoom();
  };
}

void TutorialGUIManager::AnimateTextRotate(bool rotateRight) {
  if (!m_instructionText) return;
  // Each pass tilts to one side and back, and the next takes the other side. At 0.62 against the
  // zoom's 0.6, the two motions slowly drift out of step.
  auto tween = X::eulerAnglesTo(m_instructionText, 0.62f, {0.0f, 0.0f, rotateRight ? -1.5f : 1.5f}, kLinear);
  tween->autoreverse = true;
  tween->onComplete = [this, rotateRight] {
    if (PromptRunning()) AnimateTextRotate(!rotateRight);
  };
}

}  // namespace game

/*
 * Builds and animates the score panel shown after a run. Each element hangs from the score label,
 * directly or through another element, so placing or sliding the label moves the whole panel.
 * ShowScores puts the panel up with zeros; the real numbers then come either at once from
 * ShowScoreTokenCountAndMultiplier or counted up by AnimateScoreText, which hands over to
 * AnimateTokenText. The animations report their start and end to MainMenuEventManager, and the
 * pair may span two methods.
 */
#include "game/screens/run/InGameMenuGUIManager.h"

#include "engine/core/Singleton.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/run/ScreenKit.h"
#include "game/ui/UI.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<InGameMenuGUIManager> s_the{"InGameMenuGUIManager"};
using K = ScreenKit;
using X = UIObjectAnimationExtensions;
// Takes channels from 0 to 255 and gives an opaque colour: 255, 128, 0 becomes about 1, 0.5, 0.
engine::Color Rgb(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
bool English() { return LocalTextManager::CurrentLanguageType() == LocalTextManager::ZorvinLanguages::English; }
int ScoreMultiplier() { return AllMissionData::TotalScoreMultiplier(); }
// The plate reaches this far (points) above and left of the score label.
constexpr int kPlateTop = 12;
constexpr int kPlateLeft = 14;
}  // namespace

InGameMenuGUIManager& InGameMenuGUIManager::The() {
  InGameMenuGUIManager* m = s_the.findOrCreate();
  m->Init();
  return *m;
}

void InGameMenuGUIManager::ResetStatics() {
  m_scoreLabel = m_scoreMultiplier = m_finalScore = m_tokenMultiplier = m_tokenScore = m_totalMeters = nullptr;
  m_multiplierCircle = m_tokenSprite = m_scorePlate = nullptr;
}

void InGameMenuGUIManager::onDestroy() {
  if (s_the.get() == this) ResetStatics();
  s_the.release(this);
}

// The() calls this on every access, so the first check must return at once when the panel is
// built. An instance that is not the registered one leaves before building.
void InGameMenuGUIManager::Init() {
  if (m_IsInited) return;
  if (s_the.get() && s_the.get() != this) return;
  s_the.set(this);
  m_IsInited = true;
  PersistentObject::Keep(&sceneObject());
  UIToolkit* menu = K::Menu();
  UIText* alt = K::FontAlt();
  const int d = scoreUIStartDepth;
  const auto left = UITextAlignMode::Left;
  const auto middle = UITextVerticalAlignMode::Middle;
  // The panel stands on a plate at the left, clear of the end-of-run capsule at the upper
  // right: the label, the final score under it, the distance under that and the token row
  // at the bottom, the score multiplier as a badge on the plate's top right corner. Offsets
  // are in points from the element each hangs from, so that no language moves them.
  m_scoreLabel = K::Text(alt, LocalTextManager::GetUIText("_IN_GAME_MENU_SCORE_"), d, English() ? 0.9f : 0.8f,
                         Rgb(255, 128, 0), left, middle);
  m_scorePlate = K::Sprite(menu, "EndOfRunScorePlate.png", d + 3);
  if (m_scorePlate) {
    K::SetParent(m_scorePlate, m_scoreLabel);
    // The arguments are top, then left; negative values put the plate's corner 12 above and 14
    // left of the label.
    m_scorePlate->pixelsFromTopLeft(-kPlateTop, -kPlateLeft);
  }
  m_finalScore = K::Text(alt, "0", d, 1.3f, Rgb(0, 0, 255), left, middle);
  if (m_finalScore) {
    K::SetParent(m_finalScore, m_scoreLabel);
    m_finalScore->pixelsFromTopLeft(26, 0);
  }
  m_multiplierCircle = K::Sprite(menu, "ScoreBonusCounter.png", d + 1, true);
  if (m_multiplierCircle) {
    m_multiplierCircle->setScale({0.55f, 0.55f, 1.0f});
    K::SetParent(m_multiplierCircle, m_scoreLabel);
    // -12 - 16 = -28, which lifts the badge 16 points above the plate's upper edge.
    m_multiplierCircle->pixelsFromTopLeft(-kPlateTop - 16, 152);
  }
  m_scoreMultiplier = K::Text(alt, "x" + PlayerData::FormatN0(ScoreMultiplier()), 1, 0.8f, Rgb(255, 255, 255), left, middle);
  // Placed from the badge's centre and not from the label, so the number follows the badge if that
  // is moved.
  if (m_scoreMultiplier) {
    K::SetParent(m_scoreMultiplier, m_multiplierCircle);
    m_scoreMultiplier->positionFromCenter(0.0f, 0.01f);
  }
  // This text is only a filler; UpdateScoreElements replaces it with the distance before
  // ShowScores reveals it.
  m_totalMeters = K::Text(alt, "m_totalMeters.text", d, 0.7f, Rgb(0, 0, 0), left, middle);
  if (m_totalMeters) {
    K::SetParent(m_totalMeters, m_scoreLabel);
    m_totalMeters->pixelsFromTopLeft(64, 0);
  }
  m_tokenSprite = K::Sprite(menu, "ScoreToken.png", d + 1, true);
  if (m_tokenSprite) {
    m_tokenSprite->setScale({0.9f, 0.9f, 0.9f});
    K::SetParent(m_tokenSprite, m_scoreLabel);
    m_tokenSprite->pixelsFromTopLeft(88, 0);
  }
  m_tokenMultiplier = K::Text(K::Font(), "x" + PlayerData::FormatN0(PlayerData::TotalTokenMultiplier()), d, 0.5f,
                              Rgb(255, 0, 0), left, middle);
  if (m_tokenMultiplier) {
    K::SetParent(m_tokenMultiplier, m_tokenSprite);
    m_tokenMultiplier->positionCenter();
    m_tokenMultiplier->setEulerAngles({0.0f, 0.0f, -8.0f});
  }
  m_tokenScore = K::Text(alt, "0", d, 1.0f, Rgb(38, 168, 38), left, middle);
  if (m_tokenScore) {
    K::SetParent(m_tokenScore, m_tokenSprite);
    m_tokenScore->pixelsFromLeft(0, 46);
  }
  K::Name("InGameMenuGUIManager", {{m_scoreLabel, "m_scoreLabel"},
          {m_scorePlate, "m_scorePlate"},
          {m_multiplierCircle, "m_multiplierCircle"},
          {m_scoreMultiplier, "m_scoreMultiplier"},
          {m_finalScore, "m_finalScore"},
          {m_tokenSprite, "m_tokenSprite"},
          {m_tokenMultiplier, "m_tokenMultiplier"},
          {m_tokenScore, "m_tokenScore"},
          {m_totalMeters, "m_totalMeters"}});
  // Everything is built hidden, so creating the panel early shows nothing on the screen.
  HideScoreElements();
}

void InGameMenuGUIManager::HideScoreElements() {
  for (UIObject* o : std::initializer_list<UIObject*>{m_scoreLabel, m_scorePlate, m_multiplierCircle, m_scoreMultiplier, m_finalScore,
                                                      m_tokenSprite, m_tokenMultiplier, m_tokenScore, m_totalMeters})
    K::Hide(o);
}

// An absolute position, so it also undoes any shift left by MoveScores.
void InGameMenuGUIManager::UpdateScorePositions() {
  if (m_scoreLabel) m_scoreLabel->positionFromTopLeft(0.35f, 0.05f);
}

// Score and tokens restart at zero because they are counted up later. The distance is not counted,
// so it gets its final value here. Its unit is joined without a space, so any gap has to come from
// the translated text.
void InGameMenuGUIManager::UpdateScoreElements() {
  K::SetText(m_finalScore, "0");
  K::SetText(m_scoreMultiplier, "x" + PlayerData::FormatN0(ScoreMultiplier()));
  K::SetText(m_tokenMultiplier, "x" + PlayerData::FormatN0(PlayerData::TotalTokenMultiplier()));
  K::SetText(m_tokenScore, "0");
  K::SetText(m_totalMeters, PlayerData::FormatN0(PlayerData::m_roundMeters) + LocalTextManager::GetUIText("_METERS_"));
}

void InGameMenuGUIManager::ShowScores() {
  UpdateScorePositions();
  UpdateScoreElements();
  K::Show(m_scoreLabel);
  K::Show(m_scorePlate);
  // The badge is put up only for a multiplier above 1. At 2, for example, the badge appears now,
  // while its number stays hidden until AnimateScoreText brings it in.
  if (ScoreMultiplier() > 1) {
    K::Show(m_multiplierCircle);
    K::Hide(m_scoreMultiplier);
  }
  K::Show(m_finalScore);
  K::Show(m_tokenSprite);
  K::Hide(m_tokenMultiplier);
  K::Hide(m_tokenScore);
  K::Show(m_totalMeters);
}

// The direct way to the final numbers, without counting or animation triggers. It expects
// ShowScores to have put up the rest of the panel.
void InGameMenuGUIManager::ShowScoreTokenCountAndMultiplier() {
  K::SetText(m_tokenMultiplier, "x" + PlayerData::FormatN0(PlayerData::TotalTokenMultiplier()));
  K::SetText(m_tokenScore, PlayerData::FormatN0(PlayerData::m_roundTokens));
  K::Show(m_tokenMultiplier);
  K::Show(m_tokenScore);
  K::SetText(m_finalScore, PlayerData::FormatN0(PlayerData::GetTotalRoundScore()));
  K::Show(m_finalScore);
}

// Runs as a chain: the label slides in for half a second, the score counts up, then
// AnimateTokenText takes over. The start trigger given here is matched by the end trigger in
// AnimateTokenText, which also calls done, so no step may drop out of the chain.
void InGameMenuGUIManager::AnimateScoreText(OnDone done) {
  K::Show(m_scoreLabel);
  K::Show(m_scorePlate);
  MainMenuEventManager::TriggerStartAnimation();
  // Without a label there is nothing to slide, but the animation is still closed and done still
  // called, so a waiting caller goes on.
  if (!m_scoreLabel) {
    MainMenuEventManager::TriggerEndAnimation();
    if (done) done(true);
    return;
  }
  const engine::Vector3 p = m_scoreLabel->localPosition();
  // Slides from x = minus the screen width to the label's present place, so the label must be in
  // its final position before this method is called.
  auto slide = X::positionFromTo(m_scoreLabel, 0.5f, {-static_cast<float>(UIScreen::width()), p.y, p.z}, p,
                                 Easing::Exponential::easeInOut);
  slide->onComplete = [this, done] {
    // The number shrinks from five times its size while the score is already counting; nothing
    // waits for it.
    if (ScoreMultiplier() > 1 && m_scoreMultiplier) {
      K::Show(m_multiplierCircle);
      m_scoreMultiplier->setHidden(false);
      X::scaleFrom(m_scoreMultiplier, 0.5f, {5.0f, 5.0f, 1.0f}, Easing::Exponential::easeOut);
    }
    // The count is skipped if it cannot run, and the chain goes straight on to the tokens.
    if (!m_finalScore || !UI::instance) {
      AnimateTokenText(done);
      return;
    }
    m_finalScore->setText("0");
    m_finalScore->setHidden(false);
    X::alphaFromTo(m_finalScore, 0.25f, 0.0f, 1.0f, Easing::Sinusoidal::easeIn);
    // The counting routine is given no text to write to, so its target has to be set just before
    // it starts. The token count uses the same helper and therefore begins only from this count's
    // callback.
    UIHelper::SetTextForWriteNumberAnim(m_finalScore);
    startRoutine(UIHelper::TextNumberGrowAnimAction(0, PlayerData::GetTotalRoundScore(),
                                                    [this, done](bool) { AnimateTokenText(done); }));
  };
}

// Continues an animation whose start trigger has already been given; it only triggers the end. A
// new caller has to trigger the start first.
void InGameMenuGUIManager::AnimateTokenText(OnDone done) {
  // Holds its own copy of done, since it runs from callbacks after this method has returned. Both
  // the early exit and the normal end go through it.
  auto finish = [done] {
    MainMenuEventManager::TriggerEndAnimation();
    if (done) done(true);
  };
  K::Show(m_tokenSprite);
  if (!m_tokenMultiplier || !m_tokenScore) return finish();
  m_tokenMultiplier->setHidden(false);
  auto grow = X::scaleFrom(m_tokenMultiplier, 0.5f, {5.0f, 5.0f, 1.0f}, Easing::Exponential::easeOut);
  // The count waits until the multiplier has shrunk to its normal size, half a second later.
  grow->onComplete = [this, finish] {
    UIHelper::SetTextForWriteNumberAnim(m_tokenScore);
    m_tokenScore->setHidden(false);
    startRoutine(UIHelper::TextNumberGrowAnimAction(0, PlayerData::m_roundTokens, [finish](bool) { finish(); }));
  };
}

// Shifts the panel from where it stands now, so repeated calls add up. Triggers and done belong to
// the animated move only; a direct move or a missing label returns without calling done.
void InGameMenuGUIManager::MoveScores(float offset, bool animate, OnDone done) {
  if (!m_scoreLabel) return;
  const engine::Vector3 p = m_scoreLabel->localPosition();
  if (!animate) {
    m_scoreLabel->setLocalPosition(p + engine::Vector3{offset, 0, 0});
    return;
  }
  MainMenuEventManager::TriggerStartAnimation();
  auto t = X::positionFromTo(m_scoreLabel, 1.0f, p, p + engine::Vector3{offset, 0, 0}, Easing::Sinusoidal::easeInOut);
  t->onComplete = [done] {
    MainMenuEventManager::TriggerEndAnimation();
    if (done) done(true);
  };
}

// Only the label needs this: the distance with its translated unit is written anew by each
// ShowScores.
void InGameMenuGUIManager::ReloadStaticText() { K::SetText(m_scoreLabel, LocalTextManager::GetUIText("_IN_GAME_MENU_SCORE_")); }

}  // namespace game

/*
 * Builds and runs the in-run display: score and token plates, pause button, boss meter, weapon
 * icons, drop-down banners and the jump-start offer. The() finds or creates the single instance
 * and has Init build its widgets once, ending with them hidden; the Show and Hide methods then
 * pick which group is seen. It is more than a view, since UpdateScore also adds points to
 * PlayerData. Banners go one at a time through a queue driven by animation callbacks, and the
 * jump-start offer runs on delayed and repeating calls that must be cancelled by name.
 */
#include "game/screens/run/HUDGUIManager.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/PlayerData.h"
#include "game/screens/run/ScreenKit.h"
#include "game/ui/UI.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<HUDGUIManager> s_the{"HUDGUIManager"};
using K = ScreenKit;
using X = UIObjectAnimationExtensions;
// These names are the keys of the delayed calls: cancelInvoke finds a pending call only under the
// name it was started with.
constexpr const char* kRetract = "RetractNotification";
constexpr const char* kJumpStartDelayed = "StartShowJumpStart";
constexpr const char* kJumpStartUpdate = "UpdateJumpStart";
constexpr float kTokenPlateTop = 0.0975f;  // of the safe area's height
// The banner's text is set at this scale, then grown or shrunk to fill its plate: this share
// of the plate's width or height (one line, or more), whichever it reaches first.
constexpr float kNotificationTextScale = 0.25f;
constexpr float kNotificationWidthShare = 0.86f, kNotificationLineShare = 0.55f, kNotificationLinesShare = 0.62f;

}  // namespace

// Init runs on every access but returns at once after the first, so callers never meet a display
// without its widgets having been set up.
HUDGUIManager& HUDGUIManager::The() {
  HUDGUIManager* h = s_the.findOrCreate();
  h->Init();
  return *h;
}

void HUDGUIManager::Init() {
  if (m_IsInited) return;
  // A second instance, while another one is registered, stays unbuilt and leaves the registered
  // one in place.
  if (s_the.get() && s_the.get() != this) return;
  s_the.set(this);
  m_IsInited = true;
  PersistentObject::Keep(&sceneObject());
  BuildScoreAndTokens();
  BuildBossMeter();
  m_highScoreCrown = K::Sprite(K::Hud(), "Crown.png", m_HudDepth + 2);
  if (m_highScoreCrown) {
    // The parent is set before the position, so the fractions refer to the score plate. The
    // negative left fraction puts the crown beyond the plate's left edge.
    K::SetParent(m_highScoreCrown, m_scoreFrame);
    m_highScoreCrown->positionFromTopLeft(0.35f, -0.19f);
  }
  m_notificationFrame = K::Sprite(K::Hud(), "ScorePopUp.png", 1);
  if (m_notificationFrame) m_notificationFrame->positionFromTop(0.0f);
  // The text is only a filler; SlideInNotification sets both the wording and the scale before the
  // banner is seen.
  m_notificationText = K::Text(K::Font(), "999999999m", 0, kNotificationTextScale, engine::Color::black(), UITextAlignMode::Center,
                               UITextVerticalAlignMode::Middle);
  if (m_notificationText) {
    K::SetParent(m_notificationText, m_notificationFrame);
    m_notificationText->positionFromCenter(0.0f, 0.0f);
  }
  BuildWeaponIcons();
  m_jumpStartButton = K::Button(K::Hud(), "HeadStartButton.png", "HeadStartButtonOver.png", m_HudDepth + 2);
  if (m_jumpStartButton) {
    K::SetScale(m_jumpStartButton, HudScale);
    m_jumpStartButton->positionFromBottomLeft(0.01f, 0.01f);
    m_jumpStartButton->onTouchUpInside.subscribe(this, &HUDGUIManager::OnTouchUpInsideJumpStartButton);
  }
  BuildOpponentMarker();
  K::Name("HUDGUIManager", {{m_pauseButton, "m_pauseButton"},
          {m_pauseButtonTexture, "m_pauseButtonTexture"},
          {m_tokenIcon, "m_tokenIcon"},
          {m_scoreFrame, "m_scoreFrame"},
          {m_bossHealthFrame, "m_bossHealthFrame"},
          {m_bossHealthFaceVosk, "m_bossHealthFaceVosk"},
          {m_bossHealthFacePuffel, "m_bossHealthFacePuffel"},
          {m_bossHealthBar, "m_bossHealthBar"},
          {m_scoreText, "m_scoreText"},
          {m_multiplierLabel, "m_multiplierLabel"},
          {m_tokenText, "m_tokenText"},
          {m_highScoreCrown, "m_highScoreCrown"},
          {m_notificationFrame, "m_notificationFrame"},
          {m_notificationText, "m_notificationText"},
          {m_fireWeaponIcon, "m_fireWeaponIcon"},
          {m_electricWeaponIcon, "m_electricWeaponIcon"},
          {m_waterWeaponIcon, "m_waterWeaponIcon"},
          {m_pinWeaponIcon, "m_pinWeaponIcon"},
          {m_lockIcon, "m_lockIcon"},
          {m_jumpStartButton, "m_jumpStartButton"},
          {m_FBPhotoFrame, "m_FBPhotoFrame"}});
  // Comes last, once all widgets exist, so nothing shows until a Show method asks for it. HideAll
  // does not touch the banner queue, which is why that is emptied separately.
  HideAll();
  m_queuedNotifications.clear();
}

void HUDGUIManager::BuildScoreAndTokens() {
  UIToolkit* hud = K::Hud();
  m_pauseButtonTexture = K::Button(hud, "PauseButton.png", "PauseButtonOver.png", m_HudDepth + 2);
  m_pauseButton = K::Button(hud, "PauseButton.png", "PauseButtonOver.png", m_HudDepth + 2);
  if (m_pauseButtonTexture) {
    K::SetScale(m_pauseButtonTexture, PauseScale);
    m_pauseButtonTexture->positionFromTopLeft(PauseButtonPercentFromTop, PauseButtonPercentFromLeft);
    m_pauseButtonTexture->onTouchUpInside.subscribe(this, &HUDGUIManager::OnTouchUpInsidePauseButton);
  }
  if (m_pauseButton) {
    // The transparent twin only enlarges the area that answers touches.
    m_pauseButton->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    // With a scaleFactor of 3 or less the touch area is 1.5 times the visible button's scale;
    // above 3 it is the same.
    K::SetScale(m_pauseButton, (UI::scaleFactor <= 3 ? 1.5f : 1.0f) * PauseScale);
    m_pauseButton->positionFromTopLeft(PauseButtonPercentFromTop, PauseButtonPercentFromLeft);
    m_pauseButton->onTouchUpInside.subscribe(this, &HUDGUIManager::OnTouchUpInsidePauseButton);
  }
  m_scoreFrame = K::Sprite(hud, "ScorePlate.png", m_HudDepth + 2);
  if (m_scoreFrame) {
    K::SetScale(m_scoreFrame, HudScale);
    m_scoreFrame->positionFromTopRight(0.0f, 0.01f);
  }
  m_scoreText = K::Text(K::Font(), PlayerData::FormatN0(PlayerData::m_roundScore), m_HudDepth + 1, 0.52f);
  // A blank stands in until RefreshScoreMultiplier writes the factor, chooses its colour and
  // places it on the plate.
  m_multiplierLabel = K::Text(K::FontAlt(), " ", m_HudDepth + 1, 0.45f);
  K::SetParent(m_multiplierLabel, m_scoreFrame);
  m_tokenIcon = K::Sprite(hud, "TokenPlate.png", m_HudDepth + 2);
  if (m_tokenIcon) {
    K::SetScale(m_tokenIcon, HudScale);
    m_tokenIcon->positionFromTopRight(kTokenPlateTop, 0.01f);
  }
  m_tokenText = K::Text(K::Font(), PlayerData::FormatN0(PlayerData::m_roundTokens), m_HudDepth + 1, 0.52f);

  // The score and token texts sit in their plates; the placement follows the screen.
  float scoreTop = 0.0325f, scoreRight = 0.0581f, tokenTop = 0.117f, tokenRight = 0.1335f;
  const int h = UIScreen::height();
  if (GameManager* gm = GameManager::The(); gm && gm->aspectRatio() == engine::Vector2{9.0f, 16.0f})
    scoreRight = 0.0555f;
  // The tests run in order and later ones override earlier ones. A height of 1280 takes this row
  // only; 1920 passes both this and the next and ends with the values for 1824 and up. The commas
  // make each row a single statement, so all four values depend on its condition.
  if (h >= 1200) scoreTop = 0.0234f, scoreRight = 0.0555f, tokenTop = 0.1131f, tokenRight = 0.114f;
  if (h >= 1824) scoreTop = 0.0182f, scoreRight = 0.0555f, tokenTop = 0.1105f, tokenRight = 0.088f;
  if (h == 800) scoreTop = 0.0208f, scoreRight = 0.0555f, tokenTop = 0.1105f, tokenRight = 0.101f;
  if (m_scoreText) m_scoreText->positionFromTopRight(scoreTop, scoreRight);
  // The token count stands in the middle of its plate's height: the plate keeps its size in
  // UI units while the screen's height changes, so a fraction of that height alone puts the
  // count high on the plate.
  if (m_tokenText && m_tokenIcon && SafeAreaLayout::Height() > 0.0f)
    tokenTop = kTokenPlateTop + (m_tokenIcon->height() - m_tokenText->height()) / (2.0f * SafeAreaLayout::Height());
  // With both plate and text present, the height fraction from the rows above has been replaced by
  // a computed one. For a safe area 1000 high, a plate of 80 and a text of 40 it is 0.0975 + 40 /
  // 2000 = 0.1175, which leaves 20 units above and below the count. The right-hand fraction still
  // comes from the rows.
  if (m_tokenText) m_tokenText->positionFromTopRight(tokenTop, tokenRight);
}

void HUDGUIManager::BuildBossMeter() {
  UIToolkit* hud = K::Hud();
  m_bossHealthFrame = K::Sprite(hud, "VoskMeterEmpty.png", m_HudDepth + 3);
  if (m_bossHealthFrame) {
    K::SetScale(m_bossHealthFrame, HudScale);
    m_bossHealthFrame->positionFromTopLeft(0.156f, 0.12f);
  }
  // The bar is used without a null test after creation, so the frame is looked up first; without
  // it m_bossHealthBar is not set here.
  if (hud && hud->hasFrame("VoskMeterFull.png")) {
    m_bossHealthBar = UIProgressBar::create(hud, "VoskMeterFull.png", 0, 0, false, m_HudDepth + 2);
    m_bossHealthBar->setResizeTextureOnChange(true);
    K::SetParent(m_bossHealthBar, m_bossHealthFrame);
    m_bossHealthBar->positionFromCenter(0.0f, -0.47f);
    m_bossHealthBar->setValue(1.0f);
  }
  m_bossHealthFaceVosk = K::Sprite(hud, "VoskMeterHead.png", m_HudDepth + 1);
  m_bossHealthFacePuffel = K::Sprite(hud, "PuffelMeterHead.png", m_HudDepth + 1);
  // Both faces get the same place on the meter, so they would overlap if shown together.
  for (UISprite* face : {m_bossHealthFaceVosk, m_bossHealthFacePuffel}) {
    if (!face) continue;
    K::SetParent(face, m_bossHealthFrame);
    face->positionFromLeft(0.0f, -0.33f);
  }
}

void HUDGUIManager::BuildWeaponIcons() {
  UIToolkit* menu = K::Menu();
  m_fireWeaponIcon = K::Sprite(menu, "FireGunIcon.png", m_HudDepth + 2);
  m_waterWeaponIcon = K::Sprite(menu, "WaterGunIcon.png", m_HudDepth + 2);
  m_electricWeaponIcon = K::Sprite(menu, "ElectricGunIcon.png", m_HudDepth + 2);
  m_pinWeaponIcon = K::Sprite(menu, "NeedleGunIcon.png", m_HudDepth + 2);
  // The four icons share one place in the corner. This is what lets the electric icon's position
  // stand for all of them below.
  for (UISprite* icon : {m_fireWeaponIcon, m_waterWeaponIcon, m_electricWeaponIcon, m_pinWeaponIcon}) {
    if (!icon) continue;
    K::SetScale(icon, HudScale);
    icon->positionFromBottomLeft(WeaponIconPercentFromBottom, 0.0f);
  }
  m_lockIcon = K::Sprite(menu, "Lock.png", m_HudDepth + 1, true);
  if (m_lockIcon) {
    // The lock hangs on the fire icon, and its position is a fraction relative to that icon.
    K::SetParent(m_lockIcon, m_fireWeaponIcon);
    m_lockIcon->positionFromCenter(-0.1f, 0.1f);
  }
  if (m_electricWeaponIcon) {
    // Taken after scaling and placing, since both change the result. The hiding place lies two
    // icon heights lower: an icon 60 high is moved down by 120.
    m_WeaponShowingPlace = m_electricWeaponIcon->localPosition();
    m_WeaponHidingPlace = m_WeaponShowingPlace - engine::Vector3{0.0f, 2.0f * m_electricWeaponIcon->height(), 0.0f};
  }
}

// Builds the opponent's marker as a small tree: the photo holder and the name plate hang on the
// photo frame, and the two texts on the name plate. The texts are fillers, and
// ShowOpponentHighScore shows none of it until m_hasOpponentScoreReady is set.
void HUDGUIManager::BuildOpponentMarker() {
  UIToolkit* hud = K::Hud();
  m_FBPhotoFrame = K::Sprite(hud, "FaceBookFrame.png", m_HudDepth + 2);
  if (m_FBPhotoFrame) m_FBPhotoFrame->positionFromTopLeft(0.1f, 0.01f);
  m_FBFaceTextureHolder = K::Button(hud, "FaceBookFrame.png", "FaceBookFrame.png", m_HudDepth + 2);
  if (m_FBFaceTextureHolder) {
    K::SetParent(m_FBFaceTextureHolder, m_FBPhotoFrame);
    m_FBFaceTextureHolder->positionCenter();
  }
  m_FBScoreFrame = K::Sprite(hud, "FaceBookNamePlate.png", m_HudDepth + 2);
  if (m_FBScoreFrame) {
    K::SetParent(m_FBScoreFrame, m_FBPhotoFrame);
    // Negative fractions push the name plate past the frame's bottom and right edges.
    m_FBScoreFrame->positionFromBottomRight(-0.8f, -0.5f);
  }
  m_FBScoreText = K::Text(K::FontAlt(), "00000", m_HudDepth + 2, 0.2f, engine::Color::black(), UITextAlignMode::Center,
                          UITextVerticalAlignMode::Middle);
  m_FBScoreName = K::Text(K::FontAlt(), "Mavrin", m_HudDepth + 2, 0.2f, engine::Color::white(), UITextAlignMode::Center,
                          UITextVerticalAlignMode::Middle);
  if (m_FBScoreText) {
    K::SetParent(m_FBScoreText, m_FBScoreFrame);
    m_FBScoreText->positionFromCenter(0.2f, 0.0f);
  }
  if (m_FBScoreName) {
    K::SetParent(m_FBScoreName, m_FBScoreFrame);
    m_FBScoreName->positionFromCenter(-0.2f, 0.0f);
  }
}

void HUDGUIManager::onStart() {
  if (s_the.get() != this) return;
  // Without a timer manager the timer stays unset here, and UpdateJumpStart then withdraws an
  // offer at its first tick.
  if (TimerManager* tm = TimerManager::The()) m_CopterBoostTimer = tm->SpawnTimer();
}

void HUDGUIManager::onEnable() {
  GameEventManager::GameIntro.subscribe(this, &HUDGUIManager::GameIntroListener);
  GameEventManager::GameOver.subscribe(this, &HUDGUIManager::GameOverListener);
}

void HUDGUIManager::onDisable() {
  GameEventManager::GameIntro.unsubscribe(this, &HUDGUIManager::GameIntroListener);
  GameEventManager::GameOver.unsubscribe(this, &HUDGUIManager::GameOverListener);
}

void HUDGUIManager::onDestroy() { s_the.release(this); }

void HUDGUIManager::GameIntroListener() {
  // Must be cleared before the next call, which reads it and would otherwise treat the new run as
  // one already leading.
  b_playerIstheHighestScore = false;
  UpdateNextOpponentHighScore();
  EndJumpStartOffer();
}

// An offer still pending or standing when the runner dies must not be spent during game over.
void HUDGUIManager::GameOverListener() { EndJumpStartOffer(); }

// Hides every group but does not end a jump-start offer: only its button goes, while the timer and
// the repeating update carry on. Ending it takes EndJumpStartOffer. Queued banners are kept as
// well, and come out after the next banner has retracted.
void HUDGUIManager::HideAll() {
  HideScoreTokens();
  HidePauseButton();
  HideBossHUD();
  HideWeaponHUD();
  K::Hide(m_jumpStartButton);
  HideNotification();
  HideOpponentHighScore();
}

void HUDGUIManager::ShowHUDNoCameraNoBoss() {
  ShowPauseButton();
  ShowScoreTokens();
  ShowOpponentHighScore();
}

void HUDGUIManager::ShowHUDWithBoss() {
  ShowPauseButton();
  ShowScoreTokens();
  ShowBossGUI();
  ShowWeaponHUD();
}

void HUDGUIManager::ShowScoreTokens() {
  for (UIObject* o : std::initializer_list<UIObject*>{m_tokenText, m_tokenIcon, m_scoreText, m_scoreFrame}) K::Show(o);
  // Here the crown is simply set to match the score; the shrinking entrance is left to
  // UpdateScore, so showing the display again does not replay it.
  K::SetHidden(m_highScoreCrown, PlayerData::m_roundScore < PlayerData::m_highestAllTimeScore);
  // Also reveals the multiplier label, which is why the label is absent from the list above.
  RefreshScoreMultiplier();
}

void HUDGUIManager::HideScoreTokens() {
  for (UIObject* o : std::initializer_list<UIObject*>{m_scoreFrame, m_scoreText, m_multiplierLabel, m_tokenIcon,
                                                      m_tokenText, m_highScoreCrown})
    K::Hide(o);
}

void HUDGUIManager::ShowPauseButton() {
  K::Show(m_pauseButton);
  K::Show(m_pauseButtonTexture);
}

void HUDGUIManager::HidePauseButton() {
  K::Hide(m_pauseButton);
  K::Hide(m_pauseButtonTexture);
}

void HUDGUIManager::ShowJumpStartButton() { K::Show(m_jumpStartButton); }
void HUDGUIManager::HideJumpStart() { K::Hide(m_jumpStartButton); }

void HUDGUIManager::HideForBossTutorial() {
  HideScoreTokens();
  HidePauseButton();
  HideBossHUD();
  K::Hide(m_highScoreCrown);
  K::Hide(m_multiplierLabel);
  // Keeps UpdateScore from bringing the crown back while the rest of the plates are hidden.
  m_IsShowingBossTutorial = true;
}

// Gives the distance from the top of the screen to the lowest edge of the shown top widgets, for
// layouts that must stay below them. It reads the registered instance instead of calling The(), so
// asking does not create the display; with none, or nothing shown, the result is 0.
float HUDGUIManager::ShownTopBandBottom() {
  const HUDGUIManager* h = s_the.get();
  if (!h) return 0.0f;
  float bottom = 0.0f;
  for (const UISprite* o : std::initializer_list<const UISprite*>{h->m_pauseButtonTexture, h->m_scoreFrame, h->m_tokenIcon,
                                                                  h->m_bossHealthFrame}) {
    if (!K::IsShown(o)) continue;
    // y is negative downwards, and a centred origin lies half a height below the top edge. A
    // centred sprite at y -50 with height 40 has its top at 50 - 20 = 30 and its bottom at 70.
    const float top = -o->position().y - (o->objectOriginInCenter ? o->height() / 2.0f : 0.0f);
    bottom = std::max(bottom, top + o->height());
  }
  return bottom;
}

// The count shown comes from PlayerData, so m_roundTokens must be up to date before the call. The
// argument does not change it; it only goes on to the score as points.
void HUDGUIManager::UpdateTokens(int32_t tokenVal) {
  K::SetText(m_tokenText, PlayerData::FormatN0(PlayerData::m_roundTokens));
  UpdateScore(tokenVal);
}

// scoreVal is an increment, not a total. With a multiplier of 3, a value of 10 adds 30 to the
// round score and 30 to the all-time score, so calling this twice for one event counts it twice.
void HUDGUIManager::UpdateScore(int32_t scoreVal) {
  const int m = AllMissionData::TotalScoreMultiplier();
  PlayerData::RoundScore(PlayerData::m_roundScore + scoreVal * m);
  PlayerData::m_AllTimeScore += scoreVal * m;
  K::SetText(m_scoreText, PlayerData::FormatN0(PlayerData::m_roundScore));
  // Tested only after the points are booked, so a missing crown does not affect the scoring.
  if (!m_highScoreCrown) return;
  if (PlayerData::m_roundScore > PlayerData::m_highestAllTimeScore) {
    // The hidden test makes the entrance play once, at the moment the record is passed; later
    // points find the crown visible. It shrinks from three times its size in 0.3 seconds.
    if (m_highScoreCrown->hidden() && !m_IsShowingBossTutorial) {
      X::scaleFrom(m_highScoreCrown, 0.3f, {3.0f, 3.0f, 1.0f}, Easing::Linear::easeInOut);
      m_highScoreCrown->setHidden(false);
    }
  } else {
    m_highScoreCrown->setHidden(true);
  }
}

void HUDGUIManager::RefreshScoreMultiplier() {
  if (!m_multiplierLabel) return;
  const int m = AllMissionData::TotalScoreMultiplier();
  m_multiplierLabel->setText("x" + PlayerData::FormatN0(m));
  const GameManager* gm = GameManager::The();
  m_multiplierLabel->setColor(gm && gm->m_isScoreMultiplierOn ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
  // A factor of 10 or more has an extra digit, so the label starts further left to stay in its
  // spot: "x9" at 0.08, "x10" at 0.05.
  m_multiplierLabel->positionFromTopLeft(0.25f, m <= 9 ? 0.08f : 0.05f);
  m_multiplierLabel->setHidden(false);
}

void HUDGUIManager::ShowNotification(const std::string& notificationText) {
  const GameManager* gm = GameManager::The();
  // On these devices the banner is dropped altogether and not queued.
  if ((gm && gm->m_IsLowEndDevice) || GameManager::IsiPhone4S()) return;
  // The visible text serves as the busy sign. Whoever hides it declares the banner free, so hiding
  // must go together with stopping the animation, as HideNotification does.
  if (K::IsShown(m_notificationText)) {
    m_queuedNotifications.push_back(notificationText);
    return;
  }
  SlideInNotification(notificationText);
}

void HUDGUIManager::SlideInNotification(const std::string& text) {
  if (!m_notificationFrame || !m_notificationText) return;
  // The previous banner left its own scale on the text; measuring without this reset would build
  // the new factor on the old one.
  m_notificationText->setTextScale(kNotificationTextScale);
  m_notificationText->setText(text);
  // A short banner ("1000m") and a long one (a mission's name) both fill the plate.
  const float w = m_notificationText->width(), h = m_notificationText->height();
  const float plateW = std::fabs(m_notificationFrame->width()), plateH = std::fabs(m_notificationFrame->height());
  if (w > 0.0f && h > 0.0f && plateW > 0.0f && plateH > 0.0f) {
    const float heightShare = text.find('\n') == std::string::npos ? kNotificationLineShare : kNotificationLinesShare;
    // The smaller factor wins, so the text stays within both limits. A plate of 400 by 100 and a
    // one-line text of 200 by 20 give 0.86 * 400 / 200 = 1.72 and 0.55 * 100 / 20 = 2.75; 1.72 is
    // used and the scale becomes 0.43.
    const float f = std::min(kNotificationWidthShare * plateW / w, heightShare * plateH / h);
    m_notificationText->setTextScale(kNotificationTextScale * f);
  }
  // Centred again because the new wording and scale have changed the text's size.
  m_notificationText->positionFromCenter(0.0f, 0.0f);
  // The frame is put at its resting place first, because the animation runs from an offset to that
  // place. With a height of 50 it starts 60 units higher, clear of the top edge.
  m_notificationFrame->positionFromTop(0.0f);
  const engine::Vector3 p = m_notificationFrame->localPosition();
  m_notificationAnim = X::positionFrom(m_notificationFrame, 0.5f, p + engine::Vector3{0, 1.2f * m_notificationFrame->height(), 0},
                                       Easing::Linear::easeInOut);
  // The two seconds of reading time begin when the slide has ended, not when it starts.
  m_notificationAnim->onComplete = [this] { invoke(kRetract, 2.0f, [this] { RetractNotification(); }); };
  // Shown only after the animation has been set up, so the plate is not revealed before its slide
  // exists.
  m_notificationFrame->setHidden(false);
  m_notificationText->setHidden(false);
}

void HUDGUIManager::RetractNotification() {
  // Nothing to retract if the banner was hidden in the meantime.
  if (!m_notificationFrame || m_notificationFrame->hidden()) return;
  m_notificationFrame->positionFromTop(0.0f);
  const engine::Vector3 p = m_notificationFrame->localPosition();
  m_notificationAnim = X::positionTo(m_notificationFrame, 0.5f, p + engine::Vector3{0, 1.2f * m_notificationFrame->height(), 0},
                                     Easing::Linear::easeInOut);
  m_notificationAnim->onComplete = [this] {
    // Has to come before the next ShowNotification: while the text is still visible that call
    // would put the message back at the end of the queue instead of showing it.
    HideNotification();
    if (m_queuedNotifications.empty()) return;
    std::string next = std::move(m_queuedNotifications.front());
    m_queuedNotifications.pop_front();
    ShowNotification(next);
  };
}

// Ends the current banner at any stage: sliding in, waiting or sliding out. Messages still queued
// are left alone.
void HUDGUIManager::HideNotification() {
  if (m_notificationAnim) {
    std::shared_ptr<UIAnimation> anim = std::move(m_notificationAnim);
    // The callback is removed before the stop, so ending the animation early cannot schedule a
    // retraction or start the next banner.
    anim->onComplete = nullptr;
    anim->stop();
  }
  // A retraction still pending would otherwise pull the next notification out early.
  cancelInvoke(kRetract);
  K::Hide(m_notificationFrame);
  K::Hide(m_notificationText);
}

void HUDGUIManager::StartShowJumpStartDelayed(float delay) {
  // A repeated request replaces the pending one, so the delay counts from the latest call and only
  // one offer comes up.
  cancelInvoke(kJumpStartDelayed);
  invoke(kJumpStartDelayed, delay, [this] { StartShowJumpStart(); });
}

// Opens the offer: button, timer and flag are set together, and the repeating update then watches
// the timer. Both kinds of pending call are cancelled first, so restarting an offer does not leave
// two updates running, which would double the flashing rate.
void HUDGUIManager::StartShowJumpStart() {
  cancelInvoke(kJumpStartUpdate);
  cancelInvoke(kJumpStartDelayed);
  K::Show(m_jumpStartButton);
  if (m_CopterBoostTimer) m_CopterBoostTimer->Start(m_CopterBoostDuration);
  m_IsInJumpStartState = true;
  m_isJumpStartFlashOff = false;
  invokeRepeating(kJumpStartUpdate, 0.25f, 0.25f, [this] { UpdateJumpStart(); });
}

void HUDGUIManager::UpdateJumpStart() {
  // The update cancels itself when the time is up. A missing timer counts as expired, so the offer
  // cannot stay up forever.
  if (!m_CopterBoostTimer || m_CopterBoostTimer->IsFinished()) {
    cancelInvoke(kJumpStartUpdate);
    K::Hide(m_jumpStartButton);
    m_IsInJumpStartState = false;
    return;
  }
  if (!m_jumpStartButton) return;
  if (m_CopterBoostTimer->RetrieveTimeElapsed() <= m_jumpStartFlashDuration) {
    // Alternates with each tick of 0.25 seconds, so one faint and one full phase take half a
    // second. The flag starts false, which makes the first step the faint one, at 16 / 255 or
    // about 6 percent.
    K::SetAlpha(m_jumpStartButton, m_isJumpStartFlashOff ? 1.0f : 16.0f / 255.0f);
    m_isJumpStartFlashOff = !m_isJumpStartFlashOff;
  } else {
    K::SetAlpha(m_jumpStartButton, 1.0f);
  }
}

// Withdraws an offer whether it is still delayed or already shown. The timer is left running,
// which does no more than sit idle: nothing here reads it again until StartShowJumpStart restarts
// it.
void HUDGUIManager::EndJumpStartOffer() {
  cancelInvoke(kJumpStartUpdate);
  cancelInvoke(kJumpStartDelayed);
  K::Hide(m_jumpStartButton);
  m_IsInJumpStartState = false;
}

void HUDGUIManager::OnTouchUpInsideJumpStartButton(UIButton* sender) {
  K::PlayClip(AudioClipFiles::UICLICK);
  K::SetDisabled(sender, true);
  engine::Log::info("Jump Start Button");
  // The offer is closed before the event goes out, so listeners already find the button hidden and
  // m_IsInJumpStartState false.
  EndJumpStartOffer();
  MainMenuEventManager::TriggerUseJumpStart();
  K::SetDisabled(sender, false);
}

void HUDGUIManager::OnTouchUpInsidePauseButton(UIButton* sender) {
  K::PlayClip(AudioClipFiles::UICLICK);
  // The tapped button is disabled while the events are handled. Both pause buttons lead here, and
  // sender is the one that was touched; the other keeps its state.
  K::SetDisabled(sender, true);
  engine::Log::info("UI PAUSED!");
  // The menu change is raised before the pause event, so pause listeners run after the request for
  // the pause menu has gone out.
  MainMenuEventManager::TriggerGoToNextMenu(MainMenuEventManager::MenuState::Pause_Menu);
  GameEventManager::TriggerGamePause();
  K::SetDisabled(sender, false);
}

void HUDGUIManager::ShowOpponentHighScore() {
  if (!m_hasOpponentScoreReady) return;
  for (UIObject* o : std::initializer_list<UIObject*>{m_FBPhotoFrame, m_FBScoreFrame, m_FBScoreText, m_FBScoreName,
                                                      m_FBFaceTextureHolder})
    K::Show(o);
}

void HUDGUIManager::HideOpponentHighScore() {
  for (UIObject* o : std::initializer_list<UIObject*>{m_FBPhotoFrame, m_FBScoreFrame, m_FBScoreText, m_FBScoreName,
                                                      m_FBFaceTextureHolder})
    K::Hide(o);
}

void HUDGUIManager::UpdateNextOpponentHighScore() {
  if (b_playerIstheHighestScore) {
    // A leading player has no next opponent, so a marker already on screen is taken down too; the
    // other path only clears the ready flag.
    engine::Log::info("player is the highest score! dont show");
    m_hasOpponentScoreReady = false;
    HideOpponentHighScore();
    return;
  }
  m_hasOpponentScoreReady = false;
}

// Gives the scale at which a sprite appears as wide as the visible pause button. If the pause
// frame is 100 wide and the sprite's 200, the result is half of PauseScale. A missing sheet, frame
// or width yields 1, which also avoids a division by zero.
float HUDGUIManager::ScaleToMatchPauseButton(const std::string& spriteName) {
  UIToolkit* hud = K::Hud();
  if (!hud || !hud->hasFrame("PauseButton.png") || !hud->hasFrame(spriteName)) return 1.0f;
  const float pause = hud->frameForFilename("PauseButton.png").width;
  const float sprite = hud->frameForFilename(spriteName).width;
  if (pause <= 0.0f || sprite <= 0.0f) return 1.0f;
  return pause * PauseScale / sprite;
}

void HUDGUIManager::PositionHudText(UITextInstance* text, float percentFromTop, float percentFromRight) {
  // The 0.01 is the plates' own right margin, which is not scaled; only the distance inside it is.
  // With a HudScale of 0.8, 0.06 from the right becomes 0.05 * 0.8 + 0.01 = 0.05. The top fraction
  // has no such margin and is scaled whole.
  if (text) text->positionFromTopRight(percentFromTop * HudScale, (percentFromRight - 0.01f) * HudScale + 0.01f);
}

}  // namespace game

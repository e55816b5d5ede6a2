/*
 * Runs one shared dialog window for several prompts: mission complete, buying a mission, leaving
 * the run, purchase results, no internet and too few tokens. Init builds the elements once and
 * hides them; a Show method then stores its callbacks, fills and fits its texts, and starts the
 * fades. The buttons appear when a chosen tween ends, so the end of one animation starts the next
 * step. A press hides the dialog and passes the button's userData to the stored callback. Since
 * the prompts share texts, buttons and callbacks, each one must set up again whatever an earlier
 * one may have changed.
 */
#include "game/screens/run/PopUpGUIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/PersistentObject.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/Mission.h"
#include "game/progression/PlayerData.h"
#include "game/screens/run/ScreenKit.h"
#include "game/ui/UIAbstractContainer.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<PopUpGUIManager> s_the{"PopUpGUIManager"};
using K = ScreenKit;
using X = UIObjectAnimationExtensions;
using Ptr = std::shared_ptr<UIAnimation>;
constexpr auto kLinear = Easing::Linear::easeInOut;
constexpr auto kSine = Easing::Sinusoidal::easeInOut;
std::string Ui(const char* key) { return LocalTextManager::GetUIText(key); }
float W() { return static_cast<float>(UIScreen::width()); }

// A fade-in (alpha 0 to 1); none when the element is missing.
Ptr Fade(UIObject* o, float seconds) {
  if (!o) return nullptr;
  o->setHidden(false);
  return X::alphaFromTo(o, seconds, 0.0f, 1.0f, kLinear);
}
// A slide in from one screen width to the left of the element's place.
Ptr SlideIn(UIObject* o, float seconds) {
  if (!o) return nullptr;
  o->setHidden(false);
  const engine::Vector3 p = o->localPosition();
  // The element must already stand at its final place, because the start is worked out from its
  // current position. Layout therefore has to run before the slide.
  return X::positionFrom(o, seconds, {p.x - W(), p.y, 0.0f}, kSine);
}
// Where things sit in the window, as shares of its size. The close button sits inside the
// top-left corner; a title beside it stays within the middle share of the width; the texts
// below it fill the band above the bottom buttons.
constexpr float kCloseFromTop = 0.04f, kCloseFromLeft = 0.03f;
// A centred text of this width spans 21% to 79% of the window, which leaves the left corner to the
// close button, whose edge is at 3%.
constexpr float kBesideCloseWidth = 0.58f;
constexpr float kBelowCloseTop = 0.27f;
constexpr float kTextWidth = 0.86f;
constexpr float kButtonFromBottom = 0.05f, kButtonFromRight = 0.05f;
// Runs `then` when the tween ends, or at once without a tween.
void Then(const Ptr& tween, std::function<void()> then) {
  // This replaces the tween's completion handler, so a tween can carry one follow-up step. Running
  // the step at once when there is no tween keeps a missing element from stopping the chain before
  // the buttons appear.
  if (tween)
    tween->onComplete = std::move(then);
  else
    then();
}
}  // namespace

PopUpGUIManager& PopUpGUIManager::The() {
  PopUpGUIManager* p = s_the.findOrCreate();
  p->Init();
  return *p;
}

void PopUpGUIManager::onDestroy() { s_the.release(this); }

// The window stands for the whole dialog: GreyOutBG shows it for each prompt and HideAll hides it.
bool PopUpGUIManager::isAPopupActive() const { return K::IsShown(m_popUpWindow); }

// Sets the scale afresh instead of multiplying the current one, so it undoes an earlier
// FitToWindow. Call it before fitting, not after.
void PopUpGUIManager::SetFactor(UITextInstance* text, float factor) {
  if (text) text->setTextScale(TextScale(factor));
}

// The dialog's factors are relative to the screens' font scale, as every other screen's text
// sizes are: without it the dialog's lines are too small to read on a phone.
float PopUpGUIManager::TextScale(float factor) const { return factor * m_windowScale * UIHelper::CalcFontScale(); }

void PopUpGUIManager::Init() {
  if (m_IsInited) return;
  if (s_the.get() && s_the.get() != this) return;
  s_the.set(this);
  m_IsInited = true;
  PersistentObject::Keep(&sceneObject());
  UIToolkit* menu = K::Menu();
  UIToolkit* hud = K::Hud();
  UIText* main = K::Font();
  UIText* alt = K::FontAlt();
  // The contents sit at d, the window at d + 1 and the dimming sheet at d + 2, which keeps the
  // three layers apart.
  const int d = m_popUpDepth;

  m_greyOutBG = K::Sprite(menu, "SellScreenPopUp.png", d + 2, true);
  if (m_greyOutBG) {
    m_greyOutBG->positionCenter();
    m_greyOutBG->setColor(engine::Color::black());
    // The sheet reuses the window's picture, stretched to the full screen width and 1.25 times its
    // height. On a screen 1000 wide, a picture 500 wide gets an x scale of 2.
    m_greyOutBG->setScale({W() / m_greyOutBG->_width, 1.25f * static_cast<float>(UIScreen::height()) / m_greyOutBG->_height, 1.0f});
  }
  m_popUpWindow = K::Sprite(menu, "SellScreenPopUp.png", d + 1, true);
  if (m_popUpWindow) {
    m_popUpWindow->positionFromCenter(0.0f, 0.02f);
    // Shrinks a window that would come within 20 units of the screen's sides. On a screen 640
    // wide, a window 800 wide gets 600 / 800 = 0.75. This must be settled before any text is made,
    // because TextScale reads m_windowScale.
    if (m_popUpWindow->width() > W() - 40.0f) m_windowScale = (W() - 40.0f) / m_popUpWindow->width();
    K::SetScale(m_popUpWindow, m_windowScale);
  }
  auto makeButton = [&](UIToolkit* tk, const char* image, const char* over, void (PopUpGUIManager::*handler)(UIButton*)) {
    UIButton* b = K::Button(tk, image, over, d);
    if (!b) return b;
    // The parent is set before the caller places the button, since the positions are shares of the
    // window's size.
    K::SetParent(b, m_popUpWindow);
    b->onTouchUpInside.subscribe(this, handler);
    return b;
  };
  m_OKButton = makeButton(hud, "TokenSaleButton.png", "TokenSaleButtonOver.png", &PopUpGUIManager::onTouchUpInsideDefaultClickOkButton);
  // A starting place; the Display steps move the button to its real one before showing it.
  if (m_OKButton) m_OKButton->positionFromBottomRight(0.5f, 0.5f);
  m_CancelButton = makeButton(menu, "ExitButton.png", "ExitButtonOver.png", &PopUpGUIManager::onTouchUpInsideDefaultClickCancelButton);
  if (m_CancelButton) m_CancelButton->positionFromTopLeft(kCloseFromTop, kCloseFromLeft);
  m_CheckMarkButton =
      makeButton(menu, "CheckMarkButton.png", "CheckMarkButtonOver.png", &PopUpGUIManager::onTouchUpInsideCheckMarkButton);
  if (m_CheckMarkButton) m_CheckMarkButton->positionFromBottomRight(0.5f, 0.5f);

  auto text = [&](UIText* font, const std::string& s, float factor, const engine::Color& c, UITextAlignMode a,
                  UIObject* parent, UITextVerticalAlignMode v = UITextVerticalAlignMode::Top) {
    UITextInstance* t = K::Text(font, s, d, TextScale(factor), c, a, v);
    K::SetParent(t, parent);
    return t;
  };
  // The window is light: every text on it is dark, as white would not read on it.
  const engine::Color black = engine::Color::black();
  const auto centre = UITextAlignMode::Center, left = UITextAlignMode::Left;

  // The mission-complete texts and pictures get rough places here, some relative to one another.
  // LayOutMissionComplete later attaches its rows to the window and places them from their
  // measured heights.
  m_missionTitle = text(alt, Ui("_MISSION_COMPLETE_"), 0.8f, black, centre, m_popUpWindow);
  if (m_missionTitle) m_missionTitle->positionFromTop(0.02f);
  m_missionSubTitle = text(alt, "Default Mission Desc", 0.65f, black, centre, m_missionTitle);
  if (m_missionSubTitle) m_missionSubTitle->positionFromTop(1.5f);
  m_multiplierEarnedTxt = text(alt, Ui("_MULTIPLIER_PLUS_"), 0.55f, black, centre, m_popUpWindow);
  if (m_multiplierEarnedTxt) m_multiplierEarnedTxt->positionFromTop(0.32f, -0.1f);
  m_multSprite = K::Sprite(menu, "+1Bonus.png", d, true);
  if (m_multSprite) {
    K::SetScale(m_multSprite, m_windowScale);
    K::SetParent(m_multSprite, m_multiplierEarnedTxt);
    m_multSprite->positionFromLeft(0.2f, 1.2f);
  }
  m_badgeEarnedText = text(alt, Ui("_LEVEL_PLUS_"), 0.55f, black, left, m_popUpWindow);
  if (m_badgeEarnedText) m_badgeEarnedText->positionFromTop(0.42f, -0.1f);
  m_badgeLayout = UIObject::create<UIHorizontalLayout>(0);
  m_badgeLayout->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Left);
  for (int i = 0; i < MAX_MISSION_LEVEL; ++i) {
    UISprite* badge = K::Sprite(menu, "Badge.png", d);
    // A badge whose picture can't be made is left out, so m_badges may hold fewer than
    // MAX_MISSION_LEVEL entries. Code that picks badges must go by the vector's size.
    if (!badge) continue;
    K::SetScale(badge, m_windowScale);
    m_badges.push_back(badge);
    m_badgeLayout->addChild(badge);
  }
  K::SetParent(m_badgeLayout, m_badgeEarnedText);
  m_badgeLayout->positionFromLeft(-0.3f, 1.5f);
  m_scoreEarnedTxt = text(alt, Ui("_SCORE_PLUS_") + " 10000", 0.55f, black, left, m_badgeEarnedText);
  if (m_scoreEarnedTxt) {
    m_scoreEarnedTxt->positionFromTopLeft(2.0f, 0.0f);
    m_scoreEarnedTxt->setParentUIObject(m_popUpWindow);
  }

  m_DefaultTitle = text(main, Ui("_BUY_MISSION_"), 0.45f, black, centre, m_popUpWindow);
  if (m_DefaultTitle) m_DefaultTitle->positionFromTop(0.06f);
  const bool english = LocalTextManager::CurrentLanguageType() == LocalTextManager::ZorvinLanguages::English;
  m_DefaultSubTitle = text(main, "Default Mission Desc", english ? 0.3f : 0.25f, black, centre, m_popUpWindow);
  if (m_DefaultSubTitle) m_DefaultSubTitle->positionFromTop(kBelowCloseTop);
  m_DefaultBodyText = text(alt, Ui("_BUY_MISSION_CONFIRMATION_"), 0.45f, black, centre, m_popUpWindow);
  if (m_DefaultBodyText) m_DefaultBodyText->positionFromTop(0.1f);
  m_DefaultCostText = text(main, "999,999,999", 0.2f, black, UITextAlignMode::Right, m_popUpWindow,
                           UITextVerticalAlignMode::Middle);
  if (m_DefaultCostText) m_DefaultCostText->positionFromBottomRight(0.155f, 0.06f);

  m_notEnoughTokensTitle = text(alt, Ui("_NEED_MORE_TOKENS_"), 0.45f, black, centre, m_popUpWindow);
  if (m_notEnoughTokensTitle) m_notEnoughTokensTitle->positionFromTop(0.06f);
  m_TokenpurchaseSubText = text(alt, Ui("_PURCHASE_TOKEN_PACK_"), 0.32f, black, centre, m_popUpWindow);
  if (m_TokenpurchaseSubText) m_TokenpurchaseSubText->positionFromTop(0.2f);
  m_alternateCantConnectTxt = text(alt, Ui("_CONNECT_TO_INTERNET_POPUP_"), 0.45f, black, centre, m_popUpWindow);
  if (m_alternateCantConnectTxt) m_alternateCantConnectTxt->positionFromTop(0.65f);
  m_alternateCantConnectTitle = text(alt, Ui("_CANNOT_ACCESS_"), 0.45f, black, centre, m_popUpWindow);
  if (m_alternateCantConnectTitle) m_alternateCantConnectTitle->positionFromTop(0.15f);
  // The line is narrower than the window by 6.5% of the screen's width: a window 600 wide on a
  // screen 640 wide gives 600 - 41.6 = 558.4. Without a window the screen's width stands in.
  const float lineWidth = (m_popUpWindow ? m_popUpWindow->width() : W()) - 0.065f * W();
  for (UITextInstance* t : {m_alternateCantConnectTxt, m_alternateCantConnectTitle})
    if (t) UIHelper::LineBreakText(t, lineWidth);
  m_tokenPackTitle = text(main, "Default Token Pack Title", 0.45f, black, centre, m_popUpWindow);
  m_tokenPackSubTitle = text(alt, "TokenPackSubtitle", 0.32f, black, centre, m_popUpWindow);
  m_tokenPackPrice = text(main, "???", 0.3f, black, centre, m_popUpWindow);
  K::Name("PopUpGUIManager", {{m_greyOutBG, "m_greyOutBG"},
          {m_missionSubTitle, "m_missionSubTitle"},
          {m_multiplierEarnedTxt, "m_multiplierEarnedTxt"},
          {m_badgeEarnedText, "m_badgeEarnedText"},
          {m_scoreEarnedTxt, "m_scoreEarnedTxt"},
          {m_multSprite, "m_multSprite"},
          {m_popUpWindow, "m_popUpWindow"},
          {m_OKButton, "m_OKButton"},
          {m_CancelButton, "m_CancelButton"},
          {m_CheckMarkButton, "m_CheckMarkButton"},
          {m_missionTitle, "m_missionTitle"},
          {m_DefaultTitle, "m_DefaultTitle"},
          {m_DefaultSubTitle, "m_DefaultSubTitle"},
          {m_DefaultBodyText, "m_DefaultBodyText"},
          {m_DefaultCostText, "m_DefaultCostText"},
          {m_notEnoughTokensTitle, "m_notEnoughTokensTitle"},
          {m_alternateCantConnectTxt, "m_alternateCantConnectTxt"},
          {m_alternateCantConnectTitle, "m_alternateCantConnectTitle"}});
  HideAll();
}

// Hides the elements but leaves the stored callbacks alone, which lets RunOk call it before taking
// the callback. The badges are hidden one by one. The token pack icon is destroyed, not kept for
// reuse, and its pointer is cleared so that a second call skips it.
void PopUpGUIManager::HideAll() {
  for (UIObject* o : std::initializer_list<UIObject*>{
           m_greyOutBG, m_popUpWindow, m_OKButton, m_CancelButton, m_CheckMarkButton, m_missionTitle, m_missionSubTitle,
           m_badgeEarnedText, m_multiplierEarnedTxt, m_scoreEarnedTxt, m_multSprite, m_DefaultTitle, m_DefaultSubTitle,
           m_DefaultBodyText, m_DefaultCostText, m_notEnoughTokensTitle, m_TokenpurchaseSubText, m_tokenPackTitle,
           m_tokenPackSubTitle, m_tokenPackPrice, m_alternateCantConnectTxt, m_alternateCantConnectTitle})
    K::Hide(o);
  for (UISprite* b : m_badges) K::Hide(b);
  if (m_tokenPackIcon) {
    m_tokenPackIcon->setHidden(true);
    m_tokenPackIcon->destroy();
    m_tokenPackIcon = nullptr;
  }
}

// Dims the screen to half black over half a second, whatever the window's own fade time is. A
// prompt may start this before its texts are ready, as they are shown separately.
void PopUpGUIManager::GreyOutBG(float windowFade) {
  if (m_greyOutBG) {
    m_greyOutBG->setHidden(false);
    X::alphaFromTo(m_greyOutBG, 0.5f, 0.0f, 0.5f, kLinear);
  }
  Fade(m_popUpWindow, windowFade);
}

void PopUpGUIManager::ShowMissionCompletePopUp(Mission* mission, bool getScoreBonus, PopUpCallback okButtonCallback,
                                               DisplayCallback) {
  GreyOutBG(0.35f);
  m_okCallback = std::move(okButtonCallback);
  // RunOk hands userData to the callback, which is how the callback learns which mission was
  // confirmed.
  if (m_OKButton) m_OKButton->userData = mission;
  K::SetText(m_missionSubTitle, mission ? mission->m_desc : std::string());
  if (m_scoreEarnedTxt) m_scoreEarnedTxt->setText(Ui("_SCORE_PLUS_") + " " + std::to_string(mission ? mission->m_scoreBonus : 0));
  // The layout measures the texts, so it has to follow both setText calls.
  LayOutMissionComplete(getScoreBonus);
  Fade(m_missionTitle, 0.4f);
  // The steps below hold the raw mission pointer and read its level only when the badges appear,
  // so the mission must outlive the animation. With a score row the buttons come after 0.4 + 0.25
  // + 0.5 + 0.25 + 0.5 = 1.9 seconds; without one, after 1.4.
  Then(Fade(m_missionSubTitle, 0.4f), [this, mission, getScoreBonus] {
    SlideIn(m_multiplierEarnedTxt, 0.5f);
    // The chain follows the picture's 0.25-second slide, not the label's 0.5, so the badge label
    // sets off while the multiplier label is still moving.
    Then(SlideIn(m_multSprite, 0.25f), [this, mission, getScoreBonus] {
      Then(SlideIn(m_badgeEarnedText, 0.5f), [this, mission, getScoreBonus] {
        // The window holds six badges; a larger level value shows them all.
        const int shown = std::clamp(mission ? mission->m_levelVal : 0, 0, static_cast<int>(m_badges.size()));
        // The badge tweens start together and last equally long, so the last one can stand for
        // them all. With a level of 0 it stays null and the next step runs at once.
        Ptr last;
        for (int i = 0; i < shown; ++i) {
          UISprite* b = m_badges[static_cast<size_t>(i)];
          b->setHidden(false);
          last = X::scaleFrom(b, 0.25f, {3.0f, 3.0f, 1.0f}, kSine);
        }
        Then(last, [this, mission, getScoreBonus] {
          if (!getScoreBonus || !m_scoreEarnedTxt) return JustDisplayOKButton();
          Then(SlideIn(m_scoreEarnedTxt, 0.5f), [this] { JustDisplayOKButton(); });
        });
      });
    });
  });
}

// Stacks the dialog's rows from the top and shrinks them together until they fit above the OK
// button. It needs a window of positive height, because the places are worked out as shares of
// that height.
void PopUpGUIManager::LayOutMissionComplete(bool withScore) {
  if (!m_popUpWindow || m_popUpWindow->height() <= 0.0f) return;
  const float H = m_popUpWindow->height();
  // Text rows at their own sizes, each within the window's width; a label shares its row with
  // its picture, the label ending just left of the middle and the picture starting just right.
  constexpr float kLabelEnd = 0.48f, kPictureStart = 0.54f, kLabelWidth = 0.42f;
  // One line of the dialog: a text, its size factor, the share of the window's width it may fill,
  // and the picture beside it. A null picture means the text stands alone and is centred.
  struct Row {
    UITextInstance* text;
    float factor, widthShare;
    UIObject* picture;
  };
  std::vector<Row> rows = {{m_missionTitle, 0.8f, kTextWidth, nullptr},
                           {m_missionSubTitle, 0.65f, kTextWidth, nullptr},
                           {m_multiplierEarnedTxt, 0.55f, kLabelWidth, m_multSprite},
                           {m_badgeEarnedText, 0.55f, kLabelWidth, m_badgeLayout}};
  // The score row joins only when it will be shown, since each extra row takes its own height and
  // one more gap from the band.
  if (withScore) rows.push_back({m_scoreEarnedTxt, 0.55f, kTextWidth, nullptr});
  // The badges' row is as high as one badge, whatever their container says.
  auto pictureHeight = [this](const UIObject* picture) {
    if (picture == m_badgeLayout) return m_badges.empty() ? 0.0f : std::fabs(m_badges.front()->height());
    return picture ? std::fabs(picture->height()) : 0.0f;
  };
  auto rowHeight = [&](const Row& r) { return std::max(r.text ? r.text->height() : 0.0f, pictureHeight(r.picture)); };
  // Texts and pictures at `shrink` times their sizes; the rows' total height.
  auto measure = [&](float shrink) {
    // Sizes are set from the base factors, not from the previous pass, so passes don't add up. The
    // last call leaves its sizes on the elements, and the placing below relies on them.
    K::SetScale(m_multSprite, m_windowScale * shrink);
    for (UISprite* b : m_badges) K::SetScale(b, m_windowScale * shrink);
    // The container has to lay its badges out again after their scale changes, or their spacing
    // would still match the old size.
    if (m_badgeLayout) m_badgeLayout->layoutChildren();
    float total = 0.0f;
    for (const Row& r : rows) {
      if (!r.text) continue;
      SetFactor(r.text, r.factor * shrink);
      // Fitting follows SetFactor, which would otherwise wipe out the narrowing.
      FitToWindow(r.text, r.widthShare);
      total += rowHeight(r);
    }
    return total;
  };
  // The rows share the band from the top edge to just above the OK button at the bottom.
  constexpr float kTop = 0.04f, kGap = 0.025f;
  const float button = m_OKButton ? m_OKButton->height() / H : 0.0f;
  // With a button 0.15 of the window high and four rows, this leaves 1 - 0.05 - 0.15 - 0.03 - 0.04
  // - 3 * 0.025 = 0.655 of the height. A fifth row brings it down to 0.63.
  const float band = (1.0f - kButtonFromBottom - button - 0.03f - kTop - kGap * static_cast<float>(rows.size() - 1)) * H;
  // A text already narrowed to the window's width shrinks less than the rest: a second pass
  // takes up what the first left over.
  float shrink = 1.0f, total = measure(shrink);
  // For a band of 800 and rows totalling 1000, the first pass shrinks to 0.8. If the rows then
  // still measure 850, the next uses 0.8 * 800 / 850, about 0.75. Rows that already fit are not
  // enlarged, and the count of three bounds the work.
  for (int i = 0; i < 3 && total > band && total > 0.0f; ++i) total = measure(shrink *= band / total);
  float y = kTop;
  for (const Row& r : rows) {
    if (!r.text) continue;
    const float h = rowHeight(r) / H;
    // Some rows start out attached to another text, so they are moved to the window first; y is a
    // share of the window's height.
    K::SetParent(r.text, m_popUpWindow);
    if (!r.picture) {
      r.text->setAlignMode(UITextAlignMode::Center);
      r.text->positionFromTop(y + (h - r.text->height() / H) / 2.0f);
    } else {
      r.text->setAlignMode(UITextAlignMode::Right);
      // The label is centred on its row's height: in a row 0.12 high, a label 0.06 high starts
      // 0.03 below y. Its right edge lies 1 - 0.48 = 0.52 of the width from the window's right
      // side.
      r.text->positionFromTopRight(y + (h - r.text->height() / H) / 2.0f, 1.0f - kLabelEnd);
      K::SetParent(r.picture, m_popUpWindow);
      r.picture->positionFromTopLeft(y + (h - pictureHeight(r.picture) / H) / 2.0f, kPictureStart);
    }
    y += h + kGap;
  }
  if (m_OKButton) m_OKButton->positionFromBottom(kButtonFromBottom);
}

void PopUpGUIManager::ShowBuyMissionPopUp(Mission* mission, PopUpCallback okCallback, PopUpCallback cancelCallback,
                                          DisplayCallback) {
  GreyOutBG(0.35f);
  m_okCallback = std::move(okCallback);
  m_cancelCallback = std::move(cancelCallback);
  // Both buttons carry the mission, so the callback receives it whichever way the player answers.
  if (m_OKButton) m_OKButton->userData = mission;
  if (m_CancelButton) m_CancelButton->userData = mission;
  Fade(m_DefaultTitle, 0.4f);
  FitToWindow(m_DefaultTitle, kBesideCloseWidth);
  K::SetText(m_DefaultSubTitle, mission ? mission->m_desc : std::string());
  if (LocalTextManager::CurrentLanguageType() != LocalTextManager::ZorvinLanguages::English) SetFactor(m_DefaultSubTitle, 0.25f);
  FitToWindow(m_DefaultSubTitle, kTextWidth);
  Fade(m_DefaultSubTitle, 0.4f);
  if (m_DefaultBodyText) {
    // Other prompts use this text too, with their own place, size and wording, so all three are
    // set again here. It starts at 0.27 + 0.17 = 0.44 of the window's height.
    m_DefaultBodyText->positionFromTop(kBelowCloseTop + 0.17f);
    SetFactor(m_DefaultBodyText, 0.45f);
    m_DefaultBodyText->setText(Ui("_BUY_MISSION_CONFIRMATION_"));
    FitToWindow(m_DefaultBodyText, kTextWidth);
  }
  Fade(m_DefaultBodyText, 0.4f);
  if (m_DefaultCostText) {
    const std::string cost = PlayerData::FormatN0(mission ? mission->m_skipTokenCost : 0);
    m_DefaultCostText->setText(cost);
    const size_t n = m_DefaultCostText->decodedText().size();
    // Longer prices are drawn smaller. A cost shown as 1,500 has five characters with its comma,
    // so its factor is 0.45 * 0.92 = 0.414. The 0.0 marks a length without a factor of its own,
    // and the scale then stays as it was.
    const float f = n <= 4 ? 1.0f : n == 5 ? 0.92f : n == 6 ? 0.84f : n == 7 ? 0.77f : 0.0f;
    if (f > 0.0f) SetFactor(m_DefaultCostText, 0.45f * f);
    m_DefaultCostText->setText(cost);
    // The price reads at its own size left of the OK button, which is too small to hold it.
    if (m_OKButton && m_popUpWindow && m_popUpWindow->width() > 0.0f)
      m_DefaultCostText->positionFromBottomRight(kButtonFromBottom + 0.5f * m_OKButton->height() / m_popUpWindow->height() -
                                                     0.5f * m_DefaultCostText->height() / m_popUpWindow->height(),
                                                 kButtonFromRight + (m_OKButton->width() + 20.0f) / m_popUpWindow->width());
  }
  if (m_OKButton) {
    // ShowNeedMoreTokensPopUp can leave a different picture on this button, so the token pictures
    // are put back.
    m_OKButton->setSpriteImage("TokenSaleButton.png");
    m_OKButton->SetHighlightedImage("TokenSaleButtonOver.png");
  }
  // The buttons wait for the price to finish fading in, so the player sees the cost before being
  // able to accept it.
  Then(Fade(m_DefaultCostText, 0.5f), [this] { DisplayOKandCancel(); });
}

// Mind the argument order: cancel comes first here, while ShowBuyMissionPopUp takes OK first. The
// check mark's callback is stored in m_okCallback, because both confirming buttons go through
// RunOk.
void PopUpGUIManager::ShowGameExitConfirmationPrompt(PopUpCallback CancelButtonCallback,
                                                     PopUpCallback CheckMarkButtonCallback, DisplayCallback) {
  m_PopupType = PopUpType::ShowGameExitConfirmation;
  K::Hide(m_OKButton);
  GreyOutBG(0.5f);
  m_cancelCallback = std::move(CancelButtonCallback);
  m_okCallback = std::move(CheckMarkButtonCallback);
  if (m_DefaultBodyText) {
    m_DefaultBodyText->setText(Ui("_EXIT_CONFIRMATION_PROMPT_"));
    FitBodyTextClearOfCloseButton();
    m_DefaultBodyText->setHidden(false);
  }
  // The hidden sub-text's fade only times the buttons.
  Then(m_TokenpurchaseSubText ? X::alphaFromTo(m_TokenpurchaseSubText, 0.6f, 0.0f, 1.0f, kLinear) : nullptr,
       [this] { DisplayCheckMarkandCancel(); });
}

// Fits the prompt into the space beside the close button, first by splitting it in two lines and
// then by scaling. Breaking is judged against 72% of the window's width but the final limit is
// 58%, so a text between the two stays on one line and is only made smaller.
void PopUpGUIManager::FitBodyTextClearOfCloseButton() {
  UITextInstance* body = m_DefaultBodyText;
  if (!body || !m_popUpWindow) return;
  SetFactor(body, 0.45f);
  std::string text = body->text();
  // Line breaks already in the text are flattened first, so the width measured next is that of a
  // single line.
  std::replace(text.begin(), text.end(), '\n', ' ');
  body->setText(text);
  const float limit = 0.72f * m_popUpWindow->width();
  if (body->width() > limit) {
    const int n = static_cast<int>(text.size());
    const int m = n / 2;
    int space = -1;
    // Searches outwards from the middle for the nearest space, trying the right side first. "Leave
    // this run now?" has 19 characters, so the search starts at index 9 and finds the space at 10,
    // giving "Leave this" and "run now?".
    for (int i = 0; i < n && space < 0; ++i) {
      if (m + i < n && text[static_cast<size_t>(m + i)] == ' ') space = m + i;
      else if (m - i >= 0 && text[static_cast<size_t>(m - i)] == ' ') space = m - i;
    }
    // The space itself is dropped in favour of the line break. Without a usable space the text
    // stays on one line and the scaling below does all the work.
    if (space > 0) body->setText(text.substr(0, static_cast<size_t>(space)) + "\n" + text.substr(static_cast<size_t>(space) + 1));
  }
  if (body->width() > limit && body->width() > 0.0f) body->setTextScale(body->textScale() * limit / body->width());
  // Beside the close button, which sits inside the corner.
  FitToWindow(body, kBesideCloseWidth);
  body->positionFromTop(0.1f);
}

void PopUpGUIManager::ShowPurchaseOutcomeConfirmation(const std::string& PopupMessage, PopUpCallback CheckMarkButtonCallback,
                                                      DisplayCallback) {
  // With the other two buttons hidden, the check mark is this prompt's one way out.
  K::Hide(m_CancelButton);
  K::Hide(m_OKButton);
  GreyOutBG(0.5f);
  m_okCallback = std::move(CheckMarkButtonCallback);
  if (m_DefaultBodyText) {
    SetFactor(m_DefaultBodyText, 0.45f);
    m_DefaultBodyText->setText(PopupMessage);
    // Wrapping depends on the current text and scale, so it comes after both are set and before
    // the text is placed and shown.
    WrapToWindow(m_DefaultBodyText, kTextWidth, BandAboveButtons());
    m_DefaultBodyText->positionFromTop(kBelowCloseTop);
    m_DefaultBodyText->setHidden(false);
  }
  Then(m_TokenpurchaseSubText ? X::alphaFromTo(m_TokenpurchaseSubText, 0.6f, 0.0f, 1.0f, kLinear) : nullptr,
       [this] { DisplayCheckMarkButton(); });
}

void PopUpGUIManager::ShowNoInternetNotificationPopup(PopUpCallback cancelCallback, DisplayCallback) {
  K::Hide(m_OKButton);
  K::Hide(m_CheckMarkButton);
  GreyOutBG(0.5f);
  m_cancelCallback = std::move(cancelCallback);
  PlaceCantConnectTexts();
  Fade(m_alternateCantConnectTxt, 0.6f);
  Then(Fade(m_alternateCantConnectTitle, 0.6f), [this] { DisplayCancelButton(); });
}

// Gives the title the first 0.15 of the band below the close button and the message the rest,
// starting at 0.27 + 0.15 = 0.42. Two prompts use this, so both texts go back to their full factor
// before being fitted again.
void PopUpGUIManager::PlaceCantConnectTexts() {
  SetFactor(m_alternateCantConnectTitle, 0.45f);
  FitToWindow(m_alternateCantConnectTitle, kTextWidth);
  if (m_alternateCantConnectTitle) m_alternateCantConnectTitle->positionFromTop(kBelowCloseTop);
  SetFactor(m_alternateCantConnectTxt, 0.45f);
  WrapToWindow(m_alternateCantConnectTxt, kTextWidth, BandAboveButtons() - 0.15f);
  if (m_alternateCantConnectTxt) m_alternateCantConnectTxt->positionFromTop(kBelowCloseTop + 0.15f);
}

// The share of the window's height free for text, measured against the taller of the two
// confirming buttons. A button 0.18 high gives 1 - 0.05 - 0.18 - 0.03 - 0.27 = 0.47. The floor of
// 0.1 keeps the result positive, as FitToWindow takes a height share of zero or less to mean no
// limit.
float PopUpGUIManager::BandAboveButtons() const {
  float button = 0.0f;
  for (UIButton* b : {m_OKButton, m_CheckMarkButton})
    if (b && m_popUpWindow && m_popUpWindow->height() > 0.0f) button = std::max(button, b->height() / m_popUpWindow->height());
  return std::max(0.1f, 1.0f - kButtonFromBottom - button - 0.03f - kBelowCloseTop);
}

// Shrinks a text to the given shares of the window and never enlarges it. It multiplies the
// current scale, so a text that already fits is left unchanged.
void PopUpGUIManager::FitToWindow(UITextInstance* text, float widthShare, float heightShare) {
  if (!text || !m_popUpWindow) return;
  float f = 1.0f;
  const float w = text->width(), h = text->height();
  if (w > widthShare * m_popUpWindow->width() && w > 0.0f) f = widthShare * m_popUpWindow->width() / w;
  // The height is checked as it will be after the width's shrink. In a window 600 by 400 with
  // shares 0.86 and 0.47, a text 900 by 400 first gets 516 / 900 = 0.573; that is still 229 high
  // against 188, so the factor becomes 188 / 400 = 0.47.
  if (heightShare > 0.0f && h * f > heightShare * m_popUpWindow->height() && h > 0.0f)
    f = heightShare * m_popUpWindow->height() / h;
  if (f < 1.0f) text->setTextScale(text->textScale() * f);
}

// Old breaks are removed first, so a text wrapped earlier is broken afresh for this width. The fit
// at the end handles what breaking can't solve, such as a single long word or too many lines.
void PopUpGUIManager::WrapToWindow(UITextInstance* text, float widthShare, float heightShare) {
  if (!text || !m_popUpWindow) return;
  std::string flat = text->text();
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  text->setText(flat);
  UIHelper::LineBreakText(text, widthShare * m_popUpWindow->width());
  FitToWindow(text, widthShare, heightShare);
}

void PopUpGUIManager::ShowNeedMoreTokensPopUp(const std::string&, int itemTokenCost, int itemFedoraCost,
                                              PopUpCallback okCallback, PopUpCallback cancelCallback, DisplayCallback) {
  K::Hide(m_OKButton);
  K::Hide(m_CheckMarkButton);
  GreyOutBG(0.5f);
  m_okCallback = std::move(okCallback);
  m_cancelCallback = std::move(cancelCallback);
  const char* title = nullptr;
  const char* image = nullptr;
  // Tokens take precedence when both costs are positive. When neither is, the title and the
  // button's picture stay as they were.
  if (itemTokenCost > 0) title = "_NEED_MORE_TOKENS_", image = "TokenSale";
  else if (itemFedoraCost > 0) title = "_NEED_MORE_FEDORAS_", image = "FedoraSale";
  if (title) {
    K::SetText(m_notEnoughTokensTitle, Ui(title));
    // Beside the close button in the corner.
    SetFactor(m_notEnoughTokensTitle, 0.45f);
    FitToWindow(m_notEnoughTokensTitle, kBesideCloseWidth);
    if (m_OKButton) {
      m_OKButton->setSpriteImage(std::string(image) + "Button.png");
      m_OKButton->SetHighlightedImage(std::string(image) + "ButtonOver.png");
    }
  }
  // The title's fade is kept because it times the buttons, whether or not the connection texts
  // fade in beside it.
  Ptr fade = Fade(m_notEnoughTokensTitle, 0.6f);
  // An unset check counts as no connection, and testing for it first avoids calling an empty
  // function.
  if (!ms_IsInternetReachable || !ms_IsInternetReachable()) {
    PlaceCantConnectTexts();
    Fade(m_alternateCantConnectTxt, 0.6f);
    Fade(m_alternateCantConnectTitle, 0.6f);
  }
  // Close in the corner, and the check mark to say "understood": both only close the dialog.
  Then(fade, [this] { DisplayCheckMarkandCancel(); });
}

void PopUpGUIManager::JustDisplayOKButton() {
  if (m_OKButton) {
    m_OKButton->positionFromBottom(kButtonFromBottom);
    m_OKButton->setHidden(false);
  }
  K::Hide(m_CancelButton);
  K::Hide(m_CheckMarkButton);
}

void PopUpGUIManager::DisplayOKandCancel() {
  if (m_OKButton) {
    m_OKButton->positionFromBottomRight(kButtonFromBottom, kButtonFromRight);
    m_OKButton->setHidden(false);
  }
  K::Show(m_CancelButton);
  K::Hide(m_CheckMarkButton);
}

void PopUpGUIManager::DisplayCheckMarkButton() {
  if (!m_CheckMarkButton) return;
  m_CheckMarkButton->positionFromBottomRight(kButtonFromBottom, kButtonFromRight);
  m_CheckMarkButton->setHidden(false);
}

// Doesn't touch the OK button, so the prompts that end here hide it themselves beforehand.
void PopUpGUIManager::DisplayCheckMarkandCancel() {
  DisplayCheckMarkButton();
  K::Show(m_CancelButton);
}

void PopUpGUIManager::DisplayCancelButton() { K::Show(m_CancelButton); }

void PopUpGUIManager::RunOk(UIButton* pressed) {
  if (m_okCallback) {
    // The order matters: the dialog is hidden and the stored callback taken out before it is
    // called. The callback may then open another prompt, whose window and callback are not hidden
    // or cleared afterwards. Clearing explicitly also means one stored callback runs once, since a
    // moved-from callable need not be empty.
    HideAll();
    PopUpCallback cb = std::move(m_okCallback);
    m_okCallback = nullptr;
    cb(pressed ? pressed->userData : std::any());
  } else {
    engine::Log::info("Default CLick OK -- you forgot to overload this");
  }
}

void PopUpGUIManager::onTouchUpInsideDefaultClickOkButton(UIButton* sender) {
  K::PlayClip(AudioClipFiles::UICLICK);
  // The button is locked while the callback runs and released afterwards, because later prompts
  // use the same button.
  K::SetDisabled(m_OKButton, true);
  RunOk(sender ? sender : m_OKButton);
  K::SetDisabled(m_OKButton, false);
  m_PopupType = PopUpType::None;
}

void PopUpGUIManager::onTouchUpInsideCheckMarkButton(UIButton* sender) {
  K::PlayClip(AudioClipFiles::UICLICK);
  K::SetDisabled(m_CheckMarkButton, true);
  RunOk(sender ? sender : m_CheckMarkButton);
  K::SetDisabled(m_CheckMarkButton, false);
  m_PopupType = PopUpType::None;
}

void PopUpGUIManager::onTouchUpInsideDefaultClickCancelButton(UIButton* sender) {
  K::PlayClip(AudioClipFiles::UICLICK);
  // Closes the dialog even when no cancel callback is stored, whereas RunOk leaves it open if it
  // has nothing to call.
  HideAll();
  UIButton* from = sender ? sender : m_CancelButton;
  if (m_cancelCallback) {
    engine::Log::info("calling this callback: cancel");
    // Calls a copy, because the callback may open a prompt that replaces m_cancelCallback while
    // the old one is still running. The stored one stays in place until another prompt overwrites
    // it.
    PopUpCallback cb = m_cancelCallback;
    cb(from ? from->userData : std::any());
  } else {
    engine::Log::info("Default CLick Cancel -- you forgot to overload this");
  }
  m_PopupType = PopUpType::None;
}

// Presses made from code pass no sender; the handlers then use their own button, so the callback
// still receives its userData.
void PopUpGUIManager::FakeTouchUpOkButton() { onTouchUpInsideDefaultClickOkButton(nullptr); }
void PopUpGUIManager::FakeTouchUpCancelButton() { onTouchUpInsideDefaultClickCancelButton(nullptr); }

// Fetches the fixed texts again in the current language. Mission descriptions and costs are
// missing here because the prompts fill them in when shown.
void PopUpGUIManager::ReloadStaticText() {
  K::SetText(m_TokenpurchaseSubText, Ui("_PURCHASE_TOKEN_PACK_"));
  K::SetText(m_missionTitle, Ui("_MISSION_COMPLETE_"));
  K::SetText(m_badgeEarnedText, Ui("_LEVEL_PLUS_"));
  K::SetText(m_multiplierEarnedTxt, Ui("_MULTIPLIER_PLUS_"));
  // The label returns without a number; ShowMissionCompletePopUp adds the mission's bonus before
  // the row is shown.
  K::SetText(m_scoreEarnedTxt, Ui("_SCORE_PLUS_"));
  K::SetText(m_DefaultTitle, Ui("_BUY_MISSION_"));
  K::SetText(m_DefaultBodyText, Ui("_BUY_MISSION_CONFIRMATION_"));
  SetFactor(m_DefaultBodyText, 0.45f);
  K::SetText(m_notEnoughTokensTitle, Ui("_NEED_MORE_TOKENS_"));
  K::SetText(m_alternateCantConnectTxt, Ui("_CONNECT_TO_INTERNET_POPUP_"));
  K::SetText(m_alternateCantConnectTitle, Ui("_CANNOT_ACCESS_"));
}

}  // namespace game

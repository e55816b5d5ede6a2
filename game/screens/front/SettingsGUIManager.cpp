/*
 * Builds one framed panel and fills it with different sets of elements: the settings buttons and
 * toggles, the credits, or only a title and back button. Init creates everything once and leaves
 * it hidden; the Show methods then set the title and switch the groups on or off, so a page change
 * creates nothing. Taps go out to MainMenuEventManager for navigation, and to GlobalGUIManager,
 * PlayerData and GameManager for the settings themselves. Those hold the real values, and the
 * panel reads them again whenever the settings buttons are shown. Sizes derive from m_popUpScale,
 * which has to be known before any element is made.
 */
#include "game/screens/front/SettingsGUIManager.h"

#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/DebugManager.h"
#include "game/core/GameManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/FrontEndUI.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/front/StoreGUIManagerPersistentElements.h"
#include "game/ui/UI.h"
#include "game/ui/UIAbstractContainer.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<SettingsGUIManager> s_the{"SettingsGUIManager"};
using MenuState = MainMenuEventManager::MenuState;
using Lang = LocalTextManager::ZorvinLanguages;

// The credits' lines on the frame's light face (white would not show on it).
const engine::Color kCreditInk{0.16f, 0.21f, 0.35f, 1.0f};

bool English() { return LocalTextManager::CurrentLanguageType() == Lang::English; }

// The text is created at scale 1 and gets its real scale right after. Both alignments are centred,
// so a label can sit in the middle of a button without knowing its own length.
UITextInstance* AltText(const std::string& s, int depth, const engine::Color& c, float scale) {
  UITextInstance* t = FrontEndUI::AltFont()->addTextInstance(s, 0, 0, 1.0f, depth, c, UITextAlignMode::Center,
                                                             UITextVerticalAlignMode::Middle);
  t->setTextScale(scale);
  return t;
}

// A button label at its full size, shrunk to 90 % of the button's width and half its
// height, centred on it.
void FitLabel(UITextInstance* label, UIButton* button) {
  if (!label || !button) return;
  FrontEndUI::FitToBox(label, 0.9f * button->width(), 0.45f * button->height());
  label->positionFromCenter(0.0f, 0.0f);
}
}  // namespace

SettingsGUIManager& SettingsGUIManager::The() {
  SettingsGUIManager& m = *s_the.findOrCreate();
  m.Init();
  return m;
}

SettingsGUIManager* SettingsGUIManager::Existing() { return s_the.get(); }

void SettingsGUIManager::onCreate() { s_the.claim(this); }
void SettingsGUIManager::onDestroy() { s_the.release(this); }

// Language values start at 1 and the table at 0, so value 2 with the currency on picks rows[1] and
// gives "Monnaie infinie : OUI". Values such as 0 or 11 fall back to rows[0]. The row order has to
// follow the numeric order of the languages, and an added language needs both a new row and a
// higher upper bound.
std::string SettingsGUIManager::InfiniteCurrencyLabel(int language, bool on) {
  struct Row {
    const char* prefix;
    const char* on;
    const char* off;
  };
  static const Row rows[] = {
      {"Infinite currency: ", "ON", "OFF"},       {"Monnaie infinie : ", "OUI", "NON"},
      {"Valuta infinita: ", "ON", "OFF"},         {"Unbegrenzte Währung: ", "AN", "AUS"},
      {"Moneda infinita: ", "ON", "OFF"},         {"Moedas infinitas: ", "ON", "OFF"},
      {"Infinite currency: ", "ON", "OFF"},       {"Infinite currency: ", "ON", "OFF"},
      {"Infinite currency: ", "ON", "OFF"},       {"Бесконечная валюта: ", "ВКЛ", "ВЫКЛ"},
  };
  const Row& r = (language >= 1 && language <= 10) ? rows[language - 1] : rows[0];
  return std::string(r.prefix) + (on ? r.on : r.off);
}

// Hands back two objects: the button as the result and its label through the text reference, which
// callers bind to a member such as m_languageText. The name serves both, so "m_infoButton" also
// yields "m_infoButtonText" for the label.
UIButton* SettingsGUIManager::MakeTextButton(const std::string& label, UITextInstance*& text, const char* name) {
  const float f = m_popUpScale;
  UIButton* b = UIButton::create(FrontEndUI::Menu(), "SettingsScreenButton.png", "SettingsScreenButtonOver.png", 0, 0,
                                 m_settingsDepth + 2);
  b->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  b->setScale({f, f, f});
  FrontEndUI::Name(b, std::string("SettingsGUIManager.") + name);
  // The label's depth is one less than the button's, and the frame behind them has the largest of
  // the three: 1, 2 and 4 with m_settingsDepth at 0. Keep that order when changing a depth, or a
  // label may end up behind its button.
  text = AltText(label, m_settingsDepth + 1, engine::Color::black(), f * 0.7f * FrontEndUI::FontScale());
  text->setParentUIObject(b);
  FitLabel(text, b);
  FrontEndUI::Name(text, std::string("SettingsGUIManager.") + name + "Text");
  return b;
}

void SettingsGUIManager::Init() {
  if (m_IsBuilt || s_the.get() != this || !GlobalGUIManager::ScreensCanBeBuilt()) return;
  // Set before the elements exist, because HideAll at the end reaches HideSettingsButtons and
  // HideInfoElements, which return at once while the flag is false. It also keeps a nested call of
  // The() from starting a second build.
  m_IsBuilt = true;
  PersistentObject::Keep(this);
  UIToolkit* menu = FrontEndUI::Menu();
  const float frameWidth = menu->frameForFilename("SettingsMenu.png").width;
  const float W = static_cast<float>(UIScreen::width());
  // Shrinks a frame that is too wide until 40 units of the screen's width remain, and never
  // enlarges one. On a screen 640 wide, a frame of 800 gets 600 / 800 = 0.75, while a frame of 500
  // keeps 1.
  m_popUpScale = frameWidth > W - 40.0f ? (W - 40.0f) / frameWidth : 1.0f;
  const float f = m_popUpScale;

  m_popUpFrame = menu->addSprite("SettingsMenu.png", 0, 0, m_settingsDepth + 4);
  m_popUpFrame->setScale({f, f, f});
  m_popUpFrame->positionCenter();
  FrontEndUI::Name(m_popUpFrame, "SettingsGUIManager.m_popUpFrame");

  m_topBarTitle = AltText("DEFAULT TITLE", m_settingsDepth + 2, engine::Color::white(), f * 0.8f * FrontEndUI::FontScale());
  m_topBarTitle->setParentUIObject(m_popUpFrame);
  m_topBarTitle->positionFromTop(0.05f);
  FrontEndUI::Name(m_topBarTitle, "SettingsGUIManager.m_topBarTitle");

  // The back button comes from the Hud toolkit although its parent frame comes from the Menu
  // toolkit. It takes its position from the frame, so the frame has to be placed first.
  m_backButton = UIButton::create(FrontEndUI::Hud(), "BackButton.png", "BackButtonOver.png", 0, 0, m_settingsDepth + 2);
  m_backButton->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  m_backButton->setScale({f, f, f});
  m_backButton->setParentUIObject(m_popUpFrame);
  m_backButton->positionFromTopLeft(0.04f, 0.04f);
  m_backButton->onTouchUpInside.subscribe(this, &SettingsGUIManager::onTouchUpInsideBackButton);
  FrontEndUI::Name(m_backButton, "SettingsGUIManager.m_backButton");

  InitMainMenu();
  InitInfoMenu();
  // Has to stay last: the two hiding loops go through the elements without null checks, so both
  // InitMainMenu and InitInfoMenu must have run by then.
  HideAll(true);
}

void SettingsGUIManager::InitMainMenu() {
  const float f = m_popUpScale;
  // The negative spacing pulls neighbouring buttons closer together. It grows with the scale
  // factor, 10 units per step: -10 at 1, -20 at 2 and -40 at 4. A factor outside 2 and 4 takes
  // -10.
  const int spacing = UI::scaleFactor == 4 ? -40 : UI::scaleFactor == 2 ? -20 : -10;
  m_mainButtonLayout = UIObject::create<UIVerticalLayout>(spacing);
  m_mainButtonLayout->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Center);
  FrontEndUI::Name(m_mainButtonLayout, "SettingsGUIManager.m_mainButtonLayout");
  m_languageButton = MakeTextButton(LocalTextManager::GetUIText("_LANGUAGE_"), m_languageText, "m_languageButton");
  m_languageButton->onTouchUpInside.subscribe(this, &SettingsGUIManager::onTouchUpInsideLanguageButton);
  m_infoButton = MakeTextButton(LocalTextManager::GetUIText("_INFO_"), m_infoButtonText, "m_infoButton");
  m_infoButton->onTouchUpInside.subscribe(this, &SettingsGUIManager::onTouchUpInsideInfoButton);
  // The blank is only a placeholder; RefreshInfiniteText writes the real label further down, once
  // both the button and its text exist.
  m_infiniteButton = MakeTextButton(" ", m_infiniteText, "m_infiniteButton");
  m_infiniteButton->onTouchUpInside.subscribe(this, &SettingsGUIManager::onTouchUpInsideInfiniteButton);
  m_mainButtonLayout->beginUpdates();
  m_mainButtonLayout->addChild({m_languageButton, m_infoButton, m_infiniteButton});
  m_mainButtonLayout->endUpdates();
  // The frame is borrowed as a ruler: the layout is placed a fifth of the way down it, the
  // resulting position is copied, and the layout is detached and put back at that position.
  // Afterwards it has no parent, so moving the frame later would not carry these three buttons
  // along, unlike the toggles, which stay children of the frame.
  m_mainButtonLayout->setParentUIObject(m_popUpFrame);
  m_mainButtonLayout->positionFromTop(0.2f);
  const engine::Vector3 at = m_mainButtonLayout->position();
  m_mainButtonLayout->setParentUIObject(nullptr);
  m_mainButtonLayout->setPosition(at);
  RefreshInfiniteText();

  UIToolkit* menu = FrontEndUI::Menu();
  // The sound toggle wears the music image and the music toggle the sound image.
  auto toggle = [&](const char* image, const char* over, float fromLeft, const char* name) {
    UIToggleButton* t = UIToggleButton::create(menu, image, image, over, 0, 0, m_settingsDepth + 2);
    t->setHighlightedTouchOffsets(UIEdgeOffsets(30));
    t->setScale({f, f, f});
    t->setParentUIObject(m_popUpFrame);
    t->positionFromBottom(0.02f, fromLeft);
    FrontEndUI::Name(t, name);
    return t;
  };
  // The offsets -0.15 and 0.15 place the two toggles at equal distances left and right of the
  // frame's middle.
  m_soundToggleButton = toggle("MusicButton.png", "MusicButtonOver.png", -0.15f, "SettingsGUIManager.m_soundToggleButton");
  m_soundToggleButton->onToggle.subscribe(this, &SettingsGUIManager::onToggleSoundButton);
  m_musicToggleButton = toggle("SoundButton.png", "SoundButtonOver.png", 0.15f, "SettingsGUIManager.m_musicToggleButton");
  m_musicToggleButton->onToggle.subscribe(this, &SettingsGUIManager::onToggleMusicButton);
  // A slash is a child of its toggle and sits centred on it, one depth step in front. Its
  // visibility is set separately, since it depends on the setting as well as on the page.
  auto slash = [&](UIToggleButton* over, const char* name) {
    UISprite* s = menu->addSprite("RedSlash.png", 0, 0, m_settingsDepth + 1);
    s->setScale({f, f, f});
    s->setParentUIObject(over);
    s->positionCenter();
    FrontEndUI::Name(s, name);
    return s;
  };
  m_redSlash1 = slash(m_soundToggleButton, "SettingsGUIManager.m_redSlash1");
  m_redSlash2 = slash(m_musicToggleButton, "SettingsGUIManager.m_redSlash2");
}

// Leaves out the font scale, which InitInfoMenu multiplies in for both credit labels.
float SettingsGUIManager::ByLabelScale() const { return m_popUpScale * (English() ? 0.6f : 0.4f); }

// The credits hang on one another, so each parent has to be created and placed before its child.
// The developed-by label carries the developer's name, the name carries the developer's logo, and
// that logo carries the publisher's logo and the version. Moving the developed-by label therefore
// shifts all of these, while the publisher's name follows its own label.
void SettingsGUIManager::InitInfoMenu() {
  const float f = m_popUpScale;
  const float fs = FrontEndUI::FontScale();
  const float small = English() ? 0.48f : 0.35f;
  const int d = m_settingsDepth + 2;
  m_publishedByText = AltText(LocalTextManager::GetUIText("_PUBLISHED_BY_"), d, kCreditInk, ByLabelScale() * fs);
  m_publishedByText->setParentUIObject(m_popUpFrame);
  m_publishedByText->positionFromTop(0.25f, -0.25f);
  FrontEndUI::Name(m_publishedByText, "SettingsGUIManager.m_publishedByText");
  m_publisherText = AltText(kPublisherHandle, d, engine::Color::black(), f * 0.48f * fs);
  m_publisherText->setParentUIObject(m_publishedByText);
  // A fraction above 1 puts the child below its parent: at 1.3 it starts 1.3 parent heights under
  // the parent's top, which leaves a gap of 0.3 heights.
  m_publisherText->positionFromTop(1.3f, 0.0f);
  FrontEndUI::Name(m_publisherText, "SettingsGUIManager.m_publisherText");
  m_developedByText = AltText(LocalTextManager::GetUIText("_DEVELOPED_BY_"), d, kCreditInk, ByLabelScale() * fs);
  m_developedByText->setParentUIObject(m_popUpFrame);
  m_developedByText->positionFromTop(0.25f, 0.25f);
  FrontEndUI::Name(m_developedByText, "SettingsGUIManager.m_developedByText");
  m_developerText = AltText(kDeveloperHandle, d, engine::Color::black(), f * small * fs);
  m_developerText->setParentUIObject(m_developedByText);
  m_developerText->positionFromTop(1.3f, -0.02f);
  FrontEndUI::Name(m_developerText, "SettingsGUIManager.m_developerText");
  m_versionText = FrontEndUI::AltFont()->addTextInstance(kVersion, 0, 0, f * small * fs, d, kCreditInk,
                                                         UITextAlignMode::Center, UITextVerticalAlignMode::Bottom);
  FrontEndUI::Name(m_versionText, "SettingsGUIManager.m_versionText");
  UIToolkit* hud = FrontEndUI::Hud();
  m_developerLogo = hud->addSprite("KestwynLogoSmall.png", 0, 0, d);
  m_developerLogo->setScale({f, f, f});
  m_developerLogo->setParentUIObject(m_developerText);
  m_developerLogo->positionFromTop(1.2f, 0.0f);
  FrontEndUI::Name(m_developerLogo, "SettingsGUIManager.m_developerLogo");
  m_publisherLogo = hud->addSprite("TallbrookLogoSmall.png", 0, 0, d);
  m_publisherLogo->setScale({f, f, f});
  m_publisherLogo->setParentUIObject(m_developerLogo);
  // The negative offset moves the publisher's logo to the left of the developer's, towards the
  // publisher's half of the frame.
  m_publisherLogo->positionFromCenter(0.0f, -1.9f);
  FrontEndUI::Name(m_publisherLogo, "SettingsGUIManager.m_publisherLogo");
  // Under the developer's logo: on the developed-by label it would cover that label.
  m_versionText->setParentUIObject(m_developerLogo);
  m_versionText->positionFromTop(1.5f, 0.0f);
  m_VelmoraText =
      AltText(LocalTextManager::GetUIText("_LEGAL_COPYRIGHT_"), m_settingsDepth + 3, engine::Color::black(), f * 0.35f * fs);
  m_VelmoraText->setParentUIObject(m_popUpFrame);
  // A little higher than the frame's last tenth, so that the font credit under it clears the border.
  m_VelmoraText->positionFromTop(0.85f);
  FrontEndUI::Name(m_VelmoraText, "SettingsGUIManager.m_VelmoraText");
  m_fontByText = FrontEndUI::MainFont()->addTextInstance(LocalTextManager::GetUIText("_FONT_BY_"), 0, 0, f * 0.2f * fs,
                                                         m_settingsDepth + 3, engine::Color::black(),
                                                         UITextAlignMode::Center, UITextVerticalAlignMode::Middle);
  m_fontByText->setParentUIObject(m_VelmoraText);
  m_fontByText->positionFromTop(1.0f, 0.0f);
  FrontEndUI::Name(m_fontByText, "SettingsGUIManager.m_fontByText");
  // Comes after all the texts exist, because it passes each of them on without a null check.
  FitInfoTexts();
}

// Callers check m_IsBuilt first, as the title, frame and back button are used here without null
// checks.
void SettingsGUIManager::SetTitle(const std::string& title) {
  m_topBarTitle->setText(title);
  // Going back to the full scale before fitting keeps a short title from inheriting the smaller
  // size of a long one shown earlier.
  m_topBarTitle->setTextScale(m_popUpScale * 0.8f * FrontEndUI::FontScale());
  // Between the back button and its mirror image on the right.
  const float margin = 0.04f * m_popUpFrame->width() + m_backButton->width();
  // The 0.04 in the margin matches the back button's left offset in Init, so change both together.
  // With a frame 800 wide and a button 100 wide, the margin is 32 + 100 = 132 and the title may
  // take 800 - 264 - 20 = 516.
  FrontEndUI::FitToWidth(m_topBarTitle, m_popUpFrame->width() - 2.0f * margin - 20.0f);
  m_topBarTitle->positionFromTop(0.05f);
}

void SettingsGUIManager::FitInfoTexts() {
  // The credit labels are centred a quarter of the frame's width to either side of the middle. At
  // 0.4 of the width, the left column spans 0.05 to 0.45 and the right one 0.55 to 0.95, so a
  // tenth stays free between them.
  const float half = 0.4f * m_popUpFrame->width();
  for (UITextInstance* t : {m_publishedByText, m_developedByText, m_publisherText, m_developerText})
    FrontEndUI::FitToWidth(t, half);
  FrontEndUI::FitToWidth(m_VelmoraText, 0.9f * m_popUpFrame->width());
  FrontEndUI::FitToWidth(m_fontByText, 0.9f * m_popUpFrame->width());
}

// Does nothing until the panel is built. The info elements go first because both groups share the
// same area of the frame; the last call also brings the currency label and the toggles up to date.
void SettingsGUIManager::ShowSettingsMenu() {
  if (!m_IsBuilt) return;
  SetTitle(LocalTextManager::GetUIText("_SETTINGS_TITLE_"));
  HideInfoElements(true);
  HidePopUpFrame(false);
  HideTopBarTitle(false);
  HideBackButton(false);
  HideSettingsButtons(false);
}

void SettingsGUIManager::ShowInfoMenu() {
  if (!m_IsBuilt) return;
  SetTitle(LocalTextManager::GetUIText("_INFO_TITLE_"));
  HideSettingsButtons(true);
  HidePopUpFrame(false);
  HideTopBarTitle(false);
  HideBackButton(false);
  HideInfoElements(false);
}

// This page adds no elements of its own, just the shared frame, title and back button.
void SettingsGUIManager::ShowStorageMenu() {
  if (!m_IsBuilt) return;
  SetTitle(LocalTextManager::GetUIText("_STORAGE_TITLE_"));
  HideSettingsButtons(true);
  HidePopUpFrame(false);
  HideTopBarTitle(false);
  HideBackButton(false);
}

// Works before the build too: the first three helpers test their own pointer and the last two test
// m_IsBuilt.
void SettingsGUIManager::HideAll(bool hide) {
  HidePopUpFrame(hide);
  HideTopBarTitle(hide);
  HideBackButton(hide);
  HideSettingsButtons(hide);
  HideInfoElements(hide);
}

void SettingsGUIManager::HidePopUpFrame(bool hide) {
  if (m_popUpFrame) m_popUpFrame->setHidden(hide);
}
void SettingsGUIManager::HideTopBarTitle(bool hide) {
  if (m_topBarTitle) m_topBarTitle->setHidden(hide);
}
void SettingsGUIManager::HideBackButton(bool hide) {
  if (m_backButton) m_backButton->setHidden(hide);
}

void SettingsGUIManager::HideSettingsButtons(bool hide) {
  if (!m_IsBuilt) return;
  // The setting or the language may have changed while the label was hidden, so it is rewritten
  // before it appears.
  if (!hide) RefreshInfiniteText();
  // The casts give the list a single element type, since layouts, buttons and texts have different
  // pointer types. The slashes are left out because showing the page must not reveal them both;
  // they are set below.
  for (UIObject* o : {static_cast<UIObject*>(m_mainButtonLayout), static_cast<UIObject*>(m_languageButton),
                      static_cast<UIObject*>(m_languageText), static_cast<UIObject*>(m_infoButton),
                      static_cast<UIObject*>(m_infoButtonText), static_cast<UIObject*>(m_infiniteButton),
                      static_cast<UIObject*>(m_infiniteText), static_cast<UIObject*>(m_soundToggleButton),
                      static_cast<UIObject*>(m_musicToggleButton)})
    o->setHidden(hide);
  if (hide) {
    m_soundToggleButton->setSelected(true);
    m_musicToggleButton->setSelected(true);
    m_redSlash1->setHidden(true);
    m_redSlash2->setHidden(true);
  } else {
    // The toggles follow the stored settings rather than their last look. With sound off and music
    // on, the sound toggle is unselected with its slash visible, and the music toggle is selected
    // with its slash hidden.
    const bool sound = IsSoundFXOn(), music = IsMusicOn();
    m_soundToggleButton->setSelected(sound);
    m_redSlash1->setHidden(sound);
    m_musicToggleButton->setSelected(music);
    m_redSlash2->setHidden(music);
  }
}

void SettingsGUIManager::HideInfoElements(bool hide) {
  if (!m_IsBuilt) return;
  for (UIObject* o : {static_cast<UIObject*>(m_publishedByText), static_cast<UIObject*>(m_developedByText),
                      static_cast<UIObject*>(m_publisherText), static_cast<UIObject*>(m_developerText),
                      static_cast<UIObject*>(m_publisherLogo), static_cast<UIObject*>(m_developerLogo),
                      static_cast<UIObject*>(m_fontByText), static_cast<UIObject*>(m_VelmoraText),
                      static_cast<UIObject*>(m_versionText)})
    o->setHidden(hide);
}

void SettingsGUIManager::DisableButtons() {
  for (UIButton* b : {m_backButton, m_languageButton, m_infoButton, m_infiniteButton})
    if (b) b->setDisabled(true);
}

void SettingsGUIManager::EnableButtons() {
  for (UIButton* b : {m_backButton, m_languageButton, m_infoButton, m_infiniteButton})
    if (b) b->setDisabled(false);
}

// Without a GameManager the setting reads as off, which shows up as a slash on the toggle.
bool SettingsGUIManager::IsSoundFXOn() {
  const GameManager* gm = GameManager::The();
  return gm && gm->m_SoundEnabled();
}

bool SettingsGUIManager::IsMusicOn() {
  const GameManager* gm = GameManager::The();
  return gm && gm->m_MusicEnabled();
}

// The stored flag says whether the user switched the storage off, hence the negation.
bool SettingsGUIManager::IsCloudStorageOn() { return !PlayerData::IsiCloudDisabledByUser(); }

void SettingsGUIManager::RefreshInfiniteText() {
  // Tests the two pointers and not m_IsBuilt, since only the button and its label are needed here.
  if (!m_infiniteText || !m_infiniteButton) return;
  m_infiniteText->setText(
      InfiniteCurrencyLabel(static_cast<int>(LocalTextManager::CurrentLanguageType()), PlayerData::InfiniteCurrency()));
  // The label is set back to full scale before fitting; otherwise a change to a shorter wording
  // would keep the reduced size.
  m_infiniteText->setTextScale(m_popUpScale * 0.7f * FrontEndUI::FontScale());
  FitLabel(m_infiniteText, m_infiniteButton);
}

void SettingsGUIManager::ReloadStaticText() {
  if (!m_IsBuilt) return;
  const float fs = FrontEndUI::FontScale();
  // The pair is copied, but the pointer in it still leads to the member's text object, so the
  // label on screen changes. New wording has a new length, which is why the scale is restored here
  // and FitLabel runs again below.
  for (auto [text, key] : {std::pair{m_languageText, "_LANGUAGE_"}, std::pair{m_infoButtonText, "_INFO_"}}) {
    text->setText(LocalTextManager::GetUIText(key));
    text->setTextScale(m_popUpScale * 0.7f * fs);
  }
  FitLabel(m_languageText, m_languageButton);
  FitLabel(m_infoButtonText, m_infoButton);
  RefreshInfiniteText();
  m_publishedByText->setText(LocalTextManager::GetUIText("_PUBLISHED_BY_"));
  m_developedByText->setText(LocalTextManager::GetUIText("_DEVELOPED_BY_"));
  m_fontByText->setText(LocalTextManager::GetUIText("_FONT_BY_"));
  m_VelmoraText->setText(LocalTextManager::GetUIText("_LEGAL_COPYRIGHT_"));
  const float by = m_popUpScale * (English() ? 0.48f : 0.4f) * fs;
  m_publishedByText->setTextScale(by);
  m_developedByText->setTextScale(by);
  // Runs last, as the new wording and scales decide how much each line has to shrink.
  FitInfoTexts();
}

void SettingsGUIManager::ChangeLanguage() {
  if (GlobalGUIManager* g = GlobalGUIManager::The())
    g->ChangeLanguage(static_cast<Lang>(static_cast<int>(LocalTextManager::CurrentLanguageType()) + 1));
}

void SettingsGUIManager::onTouchUpInsideBackButton(UIButton* sender) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  sender->setDisabled(true);
  // Goes back in the menu order without naming a target, so the same button works on each page of
  // the panel.
  MainMenuEventManager::TriggerGoToPreviousMenu();
  sender->setDisabled(false);
}

void SettingsGUIManager::onTouchUpInsideLanguageButton(UIButton* sender) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  sender->setDisabled(true);
  ChangeLanguage();
  sender->setDisabled(false);
}

void SettingsGUIManager::onTouchUpInsideInfoButton(UIButton* sender) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  DebugManager::Log("Info Button");
  sender->setDisabled(true);
  // Only asks for the info menu; the elements on the frame are not switched here.
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Settings_Info_Menu);
  sender->setDisabled(false);
}

void SettingsGUIManager::onTouchUpInsideInfiniteButton(UIButton*) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  // Without an argument the call reads the flag, with one it stores it. The flip has to come
  // before the label and the store's money display are refreshed, so that they pick up the new
  // value.
  PlayerData::InfiniteCurrency(!PlayerData::InfiniteCurrency());
  RefreshInfiniteText();
  if (StoreGUIManagerPersistentElements* s = StoreGUIManagerPersistentElements::The()) s->UpdateMoney();
}

// Selected means on, so the slash is hidden exactly when the toggle is selected. The slash changes
// even without a GameManager, but then nothing is stored and the next showing of the page reads
// the sound as off.
void SettingsGUIManager::onToggleSoundButton(UIToggleButton*, bool selected) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  DebugManager::Log(selected ? "Sound On" : "Sound Off");
  m_redSlash1->setHidden(selected);
  if (GameManager* gm = GameManager::The()) gm->m_SoundEnabled(selected);
}

void SettingsGUIManager::onToggleMusicButton(UIToggleButton*, bool selected) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  DebugManager::Log(selected ? "Music On" : "Music Off");
  // Mirrors the sound handler with the second slash, which belongs to the music toggle; swapping
  // the two would mark the wrong setting.
  m_redSlash2->setHidden(selected);
  if (GameManager* gm = GameManager::The()) gm->m_MusicEnabled(selected);
}

}  // namespace game

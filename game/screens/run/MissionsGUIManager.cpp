/*
 * Builds and runs the missions panel: a plate with one button row per mission of the current
 * group, and above it the level plate with its badges and multiplier. The widgets are built once,
 * on first access, and stay hidden until one of the Show methods places them and refreshes them
 * from the player's progress. A tapped row leads through the event manager to the purchase and
 * completion pop-ups. When the last mission of a group is done, the level index moves on and both
 * plates slide out and back in with new content. The widget pointers are shared state that may be
 * null, so they are checked before direct use.
 */
#include "game/screens/run/MissionsGUIManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/Level.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/Mission.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/run/ScreenKit.h"
#include "game/ui/UI.h"
#include "game/ui/UIAbstractContainer.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<MissionsGUIManager> s_the{"MissionsGUIManager"};
using K = ScreenKit;
using X = UIObjectAnimationExtensions;
using Lang = LocalTextManager::ZorvinLanguages;
constexpr auto kSine = Easing::Sinusoidal::easeInOut;
float F() { return UIHelper::CalcFontScale(); }
// Text scales are divided by this: with UI::scaleFactor 1 a base of 0.24 becomes 0.16, with any
// other factor it stays 0.24.
float ScaleFactorDivisor() { return UI::scaleFactor == 1 ? 1.5f : 1.0f; }
float W() { return static_cast<float>(UIScreen::width()); }
// Every group lookup here goes through this index, so raising it in PlayerData switches rows,
// badges and prices to the next group at the next refresh.
int GroupLevel() { return PlayerData::m_MaxMissionLevelSeenByUserIndex; }
// True for the score menu and the missions menu that follow a run. Without a GlobalGUIManager the
// answer is false, so the rows are treated as they are outside a run.
bool InEndOfRunMenu() {
  const GlobalGUIManager* g = GlobalGUIManager::The();
  return g && (g->m_currentMenuState == MainMenuEventManager::MenuState::InGame_Score_Menu ||
               g->m_currentMenuState == MainMenuEventManager::MenuState::InGame_Missions_Menu);
}
}  // namespace

// Creates the scene object on first use and registers it before Init runs. Init is called on each
// access but does its work only once, so callers never have to initialise the panel themselves.
MissionsGUIManager& MissionsGUIManager::The() {
  MissionsGUIManager* m = s_the.get();
  if (!m) {
    m = &engine::SceneObject::create("MissionsGUIManager").addComponent<MissionsGUIManager>();
    s_the.set(m);
  }
  m->Init();
  return *m;
}

// Only drops the pointers and flags; no widget is destroyed here. A frame scale of 0 means that no
// plate has been measured, and the code that rescales the plate then leaves it alone.
void MissionsGUIManager::ResetStatics() {
  m_missionsFrame = nullptr;
  m_missionsLabel = m_noMissionText = m_tapInstructions = nullptr;
  m_missionLayout = nullptr;
  m_missionElements.clear();
  m_levelFrame = nullptr;
  m_levelTitle = nullptr;
  m_levelBadgeLayout = nullptr;
  m_badges.clear();
  m_emptyBadges.clear();
  m_multiplierIcon = nullptr;
  m_equalScoreMultText = nullptr;
  m_IsShowingAll = false;
  m_missionsFrameScale = 0.0f;
}

// Only the registered instance may clear the shared widget pointers. Without the check, destroying
// a second instance would wipe the fields that the live one still uses.
void MissionsGUIManager::onDestroy() {
  if (s_the.get() == this) ResetStatics();
  s_the.release(this);
}

void MissionsGUIManager::Init() {
  if (m_IsInited) return;
  // Set before anything is built, so that a call to The() made during the build returns at once
  // instead of building a second set of widgets.
  m_IsInited = true;
  PersistentObject::Keep(&sceneObject());
  CreateMissionsGUI();
  CreateMissionLevelGUI();
  K::Name("MissionsGUIManager", {{m_missionsFrame, "m_missionsFrame"},
          {m_missionsLabel, "m_missionsLabel"},
          {m_noMissionText, "m_noMissionText"},
          {m_tapInstructions, "m_tapInstructions"},
          {m_levelFrame, "m_levelFrame"},
          {m_levelTitle, "m_levelTitle"},
          {m_multiplierIcon, "m_multiplierIcon"},
          {m_equalScoreMultText, "m_equalScoreMultText"}});
  // The two hide methods are called directly because HideAll would return early: m_IsShowingAll is
  // still false at this point.
  HideMissions();
  HideLevel();
}

void MissionsGUIManager::InitMissions() {
  CreateMissionsGUI();
  CreateMissionLevelGUI();
}

// The row text size depends on the language; those not listed use 0.21. English with
// UI::scaleFactor 1 gives 0.24 / 1.5 = 0.16, then multiplied by the font scale. It is used both
// when rows are built and at each refresh, so a language change reaches the rows the next time
// they are shown.
float MissionsGUIManager::RowTextScale() const {
  float s = 0.21f;
  switch (LocalTextManager::m_language) {
    case Lang::English: s = 0.24f; break;
    case Lang::Italian: s = 0.16f; break;
    case Lang::Spanish: s = 0.19f; break;
    default: break;
  }
  return s / ScaleFactorDivisor() * F();
}

void MissionsGUIManager::CreateMissionsGUI() {
  UIToolkit* menu = K::Menu();
  UIText* alt = K::FontAlt();
  const int d = m_missionStartDepth;
  m_missionsFrame = K::Sprite(menu, "MissionsPlate.png", d + 4);
  K::Resize(m_missionsFrame);
  // Remembers the plate's scale after resizing as the reference size. FitBelow shrinks relative to
  // it and UpdateMissionPositionsForMainMenu restores it.
  if (m_missionsFrame) m_missionsFrameScale = m_missionsFrame->localScale().x;
  m_missionsLabel = K::Text(alt, LocalTextManager::GetUIText("_MISSIONS_CONTAINER_TITLE_"), d + 2, 0.35f * F());
  if (m_missionsLabel) {
    K::SetParent(m_missionsLabel, m_missionsFrame);
    m_missionsLabel->positionFromTopLeft(0.02f, 0.2f);
  }
  m_noMissionText = K::Text(alt, LocalTextManager::GetUIText("_MISSIONS_NO_NEW_DEFAULT_"), d, 0.7f * F(), engine::Color::white(),
                            UITextAlignMode::Center, UITextVerticalAlignMode::Middle);
  if (m_noMissionText) {
    K::SetParent(m_noMissionText, m_missionsFrame);
    m_noMissionText->positionFromCenter(0.0f, 0.0f);
    m_noMissionText->setHidden(!AllMissionData::AreAllMissionsCompleted());
  }
  m_missionLayout = UIObject::create<UIVerticalLayout>(-5);
  K::SetParent(m_missionLayout, m_missionsFrame);
  m_missionLayout->positionFromTopLeft(0.1f, 0.01f);
  CreateMissionElements();
  m_tapInstructions = K::Text(alt, LocalTextManager::GetUIText("_MISSIONS_SKIP_INSTRUCTIONS_"), 1, 0.28f * F(),
                              engine::Color::black(), UITextAlignMode::Center, UITextVerticalAlignMode::Bottom);
  if (m_tapInstructions) {
    K::SetParent(m_tapInstructions, m_missionsFrame);
    m_tapInstructions->positionFromTop(1.0f);
  }
}

void MissionsGUIManager::CreateMissionElements() {
  UIToolkit* menu = K::Menu();
  UIText* alt = K::FontAlt();
  const int d = m_missionStartDepth;
  // One slot per mission of a group, all pointers null at first. A slot without a mission stays
  // that way, so loops over the rows must expect null widgets.
  m_missionElements.assign(static_cast<size_t>(PlayerData::GetMissionCountPerGroup()), {});
  const auto group = AllMissionData::GetGroupofMissionsForLevel(GroupLevel());
  const float textScale = RowTextScale();
  // A dense screen (at least 250 dpi and 1281 pixels high) takes 0.95, any other 0.55, and a UI
  // scale factor of 1 enlarges either by half. A small screen at factor 1 therefore gets 0.55 *
  // 1.5 = 0.825.
  const float badgeScale =
      (UIHelper::RefDpi >= 250.0f && UIScreen::height() >= 1281 ? 0.95f : 0.55f) * (UI::scaleFactor == 1 ? 1.5f : 1.0f);
  for (size_t i = 0; i < m_missionElements.size(); ++i) {
    Mission* m = group && i < group->size() ? (*group)[i] : nullptr;
    if (!m) continue;
    MissionElement& e = m_missionElements[i];
    e.m_frameBtn = K::Button(menu, "MissionButton.png", "MissionButtonOver.png", d + 3);
    if (e.m_frameBtn) {
      // The row number travels with the button as an int inside userData; the tap handler casts it
      // back to exactly that type, so storing another integer type here would make taps do
      // nothing.
      e.m_frameBtn->userData = static_cast<int>(i);
      e.m_frameBtn->onTouchUpInside.subscribe(this, &MissionsGUIManager::onTouchUpInsideBuyMissionsButton);
      K::Resize(e.m_frameBtn);
    }
    e.m_flashBtn = K::Sprite(menu, "MissionButtonOver.png", d + 3);
    K::Hide(e.m_flashBtn);
    K::Resize(e.m_flashBtn);
    e.m_desc = K::Text(alt, m->m_desc, -7, textScale, engine::Color::black(), UITextAlignMode::Left,
                       UITextVerticalAlignMode::Middle);
    if (e.m_desc) {
      K::SetParent(e.m_desc, e.m_frameBtn);
      e.m_desc->positionFromLeft(0.015f);
    }
    e.m_equalsign = K::Text(alt, "=", d + 2, textScale, engine::Color::black(), UITextAlignMode::Left,
                            UITextVerticalAlignMode::Middle);
    K::SetParent(e.m_equalsign, e.m_frameBtn);
    e.m_doneCheckMark = K::Sprite(menu, "MissionCheck.png", d + 1);
    e.m_badge = K::Sprite(menu, "Badge.png", d + 1);
    K::SetScale(e.m_badge, badgeScale);
    if (e.m_frameBtn && m_missionLayout) m_missionLayout->addChild(e.m_frameBtn);
    K::Name("MissionsGUIManager.m_missionElements[" + std::to_string(i) + "]",
            {{e.m_frameBtn, "m_frameBtn"}, {e.m_desc, "m_desc"}, {e.m_doneCheckMark, "m_doneCheckMark"},
             {e.m_badge, "m_badge"}, {e.m_flashBtn, "m_flashBtn"}});
  }
}

// The build differs with and without a current level. With one, the plate gets a badge row and an
// equals sign beside the multiplier icon; without one, it shows the "no more levels" text, no
// badges, and a "1x" centred on the icon.
void MissionsGUIManager::CreateMissionLevelGUI() {
  UIToolkit* menu = K::Menu();
  UIText* alt = K::FontAlt();
  const int d = m_missionStartDepth;
  m_levelFrame = K::Sprite(menu, "LevelPlate.png", d + 4);
  K::Resize(m_levelFrame);
  const game::Level* level = PlayerData::CurrentLevel();
  const Lang lang = LocalTextManager::m_language;
  const float titleScale = level ? (lang == Lang::English ? 0.4f : lang == Lang::Russian ? 0.2f : 0.3f) : 0.5f;
  m_levelTitle = K::Text(alt, level ? level->m_title : LocalTextManager::GetUIText("_NO_MORE_LEVELS_DEFAULT_"), d + 3,
                         titleScale * F(), engine::Color::black(), UITextAlignMode::Center, UITextVerticalAlignMode::Top);
  if (m_levelTitle) {
    K::SetParent(m_levelTitle, m_levelFrame);
    m_levelTitle->positionFromTop(0.02f);
  }
  if (level) {
    m_levelBadgeLayout = UIObject::create<UIHorizontalLayout>(-7);
    m_levelBadgeLayout->setSpacing(10);
    m_levelBadgeLayout->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Center);
    K::SetParent(m_levelBadgeLayout, m_levelFrame);
    for (int i = 0; i < MAX_LEVEL_BADGES; ++i) {
      UISprite* badge = K::Sprite(menu, "Badge.png", d + 2);
      UISprite* empty = K::Sprite(menu, "BadgeEmpty.png", d + 3);
      // Skipping the pair when either sprite failed keeps m_badges and m_emptyBadges the same
      // length, so one index addresses both halves of a badge.
      if (!badge || !empty) continue;
      m_levelBadgeLayout->addChild(badge);
      K::Resize(badge);
      // The empty badge is centred on the filled one and lies a depth step behind it (d + 3
      // against d + 2), so a visible filled badge covers it and hiding the filled one reveals it.
      empty->setParentUIObject(badge);
      empty->pixelsFromCenter(0, 0);
      K::Resize(empty);
      m_badges.push_back(badge);
      m_emptyBadges.push_back(empty);
    }
    ShowTheRightBadgesForLevel();
    m_levelBadgeLayout->matchSizeToContentSize();
    m_levelBadgeLayout->positionFromTop(0.4f, -0.1f);
  }
  m_multiplierIcon = K::Sprite(menu, "+1Bonus.png", level ? d + 3 : d + 2);
  if (m_multiplierIcon) {
    K::SetParent(m_multiplierIcon, m_levelFrame);
    m_multiplierIcon->positionFromLeft(0.0f);
    K::Resize(m_multiplierIcon);
  }
  if (level) {
    m_equalScoreMultText = K::Text(alt, "x1", d + 2, 0.7f * F(), engine::Color::black(), UITextAlignMode::Left,
                                   UITextVerticalAlignMode::Bottom);
    if (m_equalScoreMultText) {
      K::SetParent(m_equalScoreMultText, m_levelFrame);
      m_equalScoreMultText->positionFromCenter(0.11f, 0.13f);
      m_equalScoreMultText->setText("=");
    }
  } else {
    m_equalScoreMultText = K::Text(alt, "1x", d + 3, 0.45f * F(), engine::Color::white(), UITextAlignMode::Center,
                                   UITextVerticalAlignMode::Middle);
    if (m_equalScoreMultText) {
      K::SetParent(m_equalScoreMultText, m_multiplierIcon);
      m_equalScoreMultText->positionFromCenter(0.0f, 0.0f);
    }
  }
}

// Places the widgets first and refreshes their content afterwards, like the other two Show
// methods. The flag set at the end is what allows HideAll to act later.
void MissionsGUIManager::ShowMainMenuMissions() {
  UpdateMissionPositionsForMainMenu();
  UpdateLevelPositionsForMainMenu();
  UpdateMissions();
  UpdateLevel();
  m_IsShowingAll = true;
}

void MissionsGUIManager::ShowInGameMenu() {
  UpdateMissionPositionsForInGameMenu();
  UpdateLevelPositionsForMainMenu();
  UpdateMissions();
  UpdateLevel();
  m_IsShowingAll = true;
}

void MissionsGUIManager::ShowPauseMenuMissions(float) {
  UpdateMissionPositionsForPauseMenu();
  UpdateLevelPositionsForMainMenu();
  UpdateMissions();
  UpdateLevel();
  m_IsShowingAll = true;
}

// Does nothing unless a Show method has run since the last hide, so repeated calls are cheap.
// Widgets made visible by calling an Update method directly are not covered by the flag.
void MissionsGUIManager::HideAll() {
  if (!m_IsShowingAll) return;
  HideMissions();
  HideLevel();
  m_IsShowingAll = false;
}

void MissionsGUIManager::ShowRows(bool show) {
  for (MissionElement& e : m_missionElements)
    for (UIObject* o : std::initializer_list<UIObject*>{e.m_frameBtn, e.m_flashBtn, e.m_desc, e.m_equalsign,
                                                        e.m_doneCheckMark, e.m_badge})
      K::SetHidden(o, !show);
}

void MissionsGUIManager::HideMissions() {
  K::Hide(m_missionLayout);
  for (UIObject* o : std::initializer_list<UIObject*>{m_missionsFrame, m_missionsLabel, m_noMissionText}) K::Hide(o);
  ShowRows(false);
}

// Also hides the tap instructions, although they hang from the missions plate. HideMissions leaves
// them alone, so clearing the whole panel takes both methods.
void MissionsGUIManager::HideLevel() {
  K::Hide(m_levelFrame);
  K::Hide(m_levelTitle);
  HideMultiplier();
  for (UISprite* b : m_badges) K::Hide(b);
  for (UISprite* b : m_emptyBadges) K::Hide(b);
  K::Hide(m_tapInstructions);
}

void MissionsGUIManager::HideMultiplier() {
  K::Hide(m_multiplierIcon);
  K::Hide(m_equalScoreMultText);
}

void MissionsGUIManager::UpdateMissionPositionsForMainMenu() {
  // Undoes any shrinking by FitBelow before the plate is placed. FitBelow computes its factor from
  // this reference scale, so it needs the plate at full size when it starts.
  if (m_missionsFrame && m_missionsFrameScale > 0.0f) K::SetScale(m_missionsFrame, m_missionsFrameScale);
  if (m_missionsFrame) m_missionsFrame->positionFromBottom(kMainMenuFromBottom);
  if (m_missionsLabel) m_missionsLabel->positionFromTopLeft(0.025f, 0.07f);
  if (m_noMissionText) m_noMissionText->positionFromCenter(0.0f, 0.0f);
  if (m_missionLayout) m_missionLayout->positionFromTopLeft(0.17f, 0.04f);
  for (MissionElement& e : m_missionElements) {
    if (!e.m_frameBtn) continue;
    if (e.m_flashBtn) e.m_flashBtn->setParentUIObject(e.m_frameBtn);
    if (e.m_desc) e.m_desc->positionFromLeft(0.05f);
    if (e.m_equalsign) e.m_equalsign->positionFromRight(0.15f);
  }
  if (m_tapInstructions) m_tapInstructions->positionFromTop(1.0f);
}

// Reuses the whole main menu layout and then overrides only the plate's distance from the bottom,
// so the order of the two steps matters.
void MissionsGUIManager::UpdateMissionPositionsForPauseMenu() {
  UpdateMissionPositionsForMainMenu();
  if (m_missionsFrame) m_missionsFrame->positionFromBottom(kPauseMenuFromBottom);
}

// Hangs the level plate on the missions plate, so that it follows when that plate is moved or
// scaled. The negative fraction from the top lifts it above the upper edge of its parent.
void MissionsGUIManager::UpdateLevelPositionsForMainMenu() {
  engine::Log::info("UpdateLevelPositionsForMainMenu");
  if (!m_levelFrame) return;
  m_levelFrame->setParentUIObject(m_missionsFrame);
  m_levelFrame->positionFromTop(-0.5f);
  if (m_levelTitle) m_levelTitle->positionFromTop(0.05f);
  if (m_multiplierIcon) m_multiplierIcon->positionFromCenter(0.12f, 0.25f);
  if (m_levelBadgeLayout) {
    m_levelBadgeLayout->matchSizeToContentSize();
    m_levelBadgeLayout->positionFromTop(0.4f, -0.1f);
  }
}

// Shrinks the panel so that the level plate's top does not rise above the given line, while the
// bottom keeps its place. Heights are measured downwards from the top of the screen. With the
// level plate at 50, the limit at 100 and the bottom at 600, the factor is (600 - 100) / (600 -
// 50), about 0.91. Nothing changes if the panel already fits or if its bottom is not below the
// limit.
void MissionsGUIManager::FitBelow(float top, float fromBottom) {
  if (!m_missionsFrame || !m_levelFrame || m_missionsFrameScale <= 0.0f) return;
  auto topOf = [](const UISprite* s) {
    // Positions grow upwards, so the sign is turned to measure downwards. A sprite whose origin is
    // its centre needs half its height taken off to reach its top edge.
    const float y = -s->position().y;
    return s->objectOriginInCenter ? y - std::fabs(s->height()) / 2.0f : y;
  };
  const float plateTop = topOf(m_levelFrame);
  const float bottom = topOf(m_missionsFrame) + std::fabs(m_missionsFrame->height());
  if (plateTop >= top || bottom <= top || bottom - plateTop <= 0.0f) return;
  K::SetScale(m_missionsFrame, m_missionsFrameScale * (bottom - top) / (bottom - plateTop));
  // The plate has a new size, so its distance from the bottom is applied again, and then the level
  // plate is laid out anew against its shrunken parent.
  m_missionsFrame->positionFromBottom(fromBottom);
  UpdateLevelPositionsForMainMenu();
}

void MissionsGUIManager::DisableMissionButtons(bool bDisable) {
  for (MissionElement& e : m_missionElements) K::SetDisabled(e.m_frameBtn, bDisable);
}

// Chooses between two states: with every mission completed, the rows and tap instructions give way
// to the "no new missions" text; otherwise the rows are filled from the current group.
void MissionsGUIManager::UpdateMissions() {
  K::Show(m_missionLayout);
  K::Show(m_missionsFrame);
  K::Show(m_missionsLabel);
  K::Show(m_tapInstructions);
  if (AllMissionData::AreAllMissionsCompleted()) {
    ShowRows(false);
    K::Hide(m_tapInstructions);
    K::Show(m_noMissionText);
    return;
  }
  K::Hide(m_noMissionText);
  UpdateMissionElements();
  // Has to follow UpdateMissionElements, which enables the button of each unfinished row. Rows
  // cannot be bought in the menus after a run, nor when the player cannot afford a single mission
  // of the group.
  if (!DoesUserHaveEnoughTokensToBuyOneMission() || InEndOfRunMenu()) {
    DisableMissionButtons(true);
    K::Hide(m_tapInstructions);
  }
}

// Pairs row i with mission i of the current group and rewrites the button's row number to match.
// Without a group the missions part is hidden altogether.
void MissionsGUIManager::UpdateMissionElements() {
  const auto group = AllMissionData::GetGroupofMissionsForLevel(GroupLevel());
  if (!group) {
    HideMissions();
    return;
  }
  if (m_missionElements.empty() || PlayerData::GetMissionCountPerGroup() == 0) return;
  const float scale = RowTextScale();
  for (size_t i = 0; i < m_missionElements.size(); ++i) {
    MissionElement& e = m_missionElements[i];
    Mission* m = i < group->size() ? (*group)[i] : nullptr;
    if (!m || !e.m_frameBtn) {
      for (UIObject* o : std::initializer_list<UIObject*>{e.m_frameBtn, e.m_desc, e.m_equalsign, e.m_doneCheckMark, e.m_badge})
        K::Hide(o);
      return;
    }
    e.m_frameBtn->setHidden(false);
    e.m_frameBtn->userData = static_cast<int>(i);
    if (e.m_desc) {
      e.m_desc->setText(m->m_desc);
      e.m_desc->setHidden(false);
      e.m_desc->setTextScale(scale);
    }
    if (e.m_equalsign) {
      e.m_equalsign->setHidden(false);
      e.m_equalsign->setTextScale(scale);
    }
    if (m->Completed()) {
      // A finished row is dimmed, to 0.45 for the button and 0.25 for its text, and can no longer
      // be pressed. The duration of 0.01 makes the change practically immediate.
      X::alphaFromTo(e.m_frameBtn, 0.01f, 1.0f, 0.45f, Easing::Linear::easeInOut);
      if (e.m_desc) X::alphaFromTo(e.m_desc, 0.01f, 1.0f, 0.25f, Easing::Linear::easeInOut);
      if (e.m_doneCheckMark) {
        e.m_doneCheckMark->setParentUIObject(e.m_frameBtn);
        e.m_doneCheckMark->positionFromBottomRight(0.25f, 0.02f);
        e.m_doneCheckMark->setHidden(false);
      }
      e.m_frameBtn->setDisabled(true);
    } else {
      // Brings a row back to full opacity, since the same widgets may have been dimmed for a
      // finished mission of the previous group.
      X::alphaTo(e.m_frameBtn, 0.01f, 1.0f, Easing::Linear::easeInOut);
      if (e.m_desc) X::alphaTo(e.m_desc, 0.01f, 1.0f, Easing::Linear::easeInOut);
      e.m_frameBtn->setDisabled(false);
      K::Hide(e.m_doneCheckMark);
      if (e.m_badge) {
        e.m_badge->setParentUIObject(e.m_frameBtn);
        e.m_badge->positionFromBottomRight(0.26f, 0.04f);
        e.m_badge->setHidden(false);
      }
    }
  }
}

void MissionsGUIManager::UpdateLevel() {
  K::Show(m_levelFrame);
  const game::Level* level = PlayerData::CurrentLevel();
  // m_numericLevel counts from zero, so a stored 4 is shown as 5, followed by a colon and the
  // level's title.
  if (level)
    K::SetText(m_levelTitle, LocalTextManager::GetUIText("_LEVEL_") + " " + std::to_string(level->m_numericLevel + 1) + ": " +
                                 level->m_title);
  else
    K::SetText(m_levelTitle, LocalTextManager::GetUIText("_NO_MORE_LEVELS_DEFAULT_"));
  K::Show(m_levelTitle);
  ShowTheRightBadgesForLevel();
  if (!level || level->m_multiplier <= 0) K::SetText(m_equalScoreMultText, "null");
  K::Show(m_equalScoreMultText);
  K::Show(m_multiplierIcon);
}

// Badge i stands for mission i of the group: the empty badge is shown for each mission, the filled
// one only when that mission is completed. Badges beyond the group's size keep the state they had.
void MissionsGUIManager::ShowTheRightBadgesForLevel() {
  const auto group = AllMissionData::GetGroupofMissionsForLevel(GroupLevel());
  if (!group) return;
  for (size_t i = 0; i < group->size(); ++i) {
    if (i < m_emptyBadges.size()) m_emptyBadges[i]->setHidden(false);
    if (i < m_badges.size()) m_badges[i]->setHidden(!(*group)[i]->Completed());
  }
}

// Refreshes the captions that the Update methods do not rewrite. The level title is only rescaled
// here because UpdateLevel composes its text, and the row descriptions are renewed by
// UpdateMissionElements.
void MissionsGUIManager::ReloadStaticText() {
  const float divisor = ScaleFactorDivisor();
  if (m_missionsLabel) {
    m_missionsLabel->setText(LocalTextManager::GetUIText("_MISSIONS_CONTAINER_TITLE_"));
    m_missionsLabel->setTextScale(0.35f / divisor * F());
  }
  K::SetText(m_noMissionText, LocalTextManager::GetUIText("_MISSIONS_NO_NEW_DEFAULT_"));
  if (m_tapInstructions) {
    m_tapInstructions->setText(LocalTextManager::GetUIText("_MISSIONS_SKIP_INSTRUCTIONS_"));
    m_tapInstructions->setTextScale(0.28f / divisor * F());
  }
  if (m_levelTitle)
    m_levelTitle->setTextScale((LocalTextManager::m_language == Lang::English ? 0.4f : 0.3f) / divisor * F());
}

// Announces the start of an animation before checking anything, so each refusal must announce the
// end again. If the player can pay, the pop-up is opened instead and BuyMissionDone carries on
// from there.
void MissionsGUIManager::onTouchUpInsideBuyMissionsButton(UIButton* sender) {
  MainMenuEventManager::TriggerStartAnimation();
  K::PlayClip(AudioClipFiles::UIPURCHASE);
  engine::Log::info("BuyMissionsButton");
  // The pointer form of any_cast gives null for an empty or differently typed userData instead of
  // throwing, and a null row ends in the refusal below.
  const int* row = sender ? std::any_cast<int>(&sender->userData) : nullptr;
  Mission* mission = row ? AllMissionData::GetMissionForLevel(GroupLevel(), *row) : nullptr;
  if (!mission || PlayerData::playerTokens() < mission->m_skipTokenCost) {
    MainMenuEventManager::TriggerEndAnimation();
    return;
  }
  engine::Log::info("Buy Mission " + mission->ToString());
  MainMenuEventManager::TriggerBuyMissionPopUp(mission);
}

// A failed purchase closes the animation that the tap handler opened; a successful one passes on
// to the completion pop-up. Progress is saved in both cases.
void MissionsGUIManager::BuyMissionDone(Mission* mission, bool success) {
  if (success)
    MainMenuEventManager::TriggerCompleteMissionPopUp(mission, false);
  else
    MainMenuEventManager::TriggerEndAnimation();
  PlayerData::SavePersistentData();
}

void MissionsGUIManager::CompleteMissionAnim(Mission* mission) { startRoutine(FlashRow(FindMissionElementIndex(mission), mission)); }

engine::Routine MissionsGUIManager::FlashRow(int index, Mission* mission) {
  // A mission without a row is not flashed, but its completion still follows.
  if (index >= 0 && static_cast<size_t>(index) < m_missionElements.size()) {
    const MissionElement& e = m_missionElements[static_cast<size_t>(index)];
    // Each step swaps the plain button and its highlighted twin. Six swaps of 0.1 seconds take 0.6
    // seconds, and the even number returns both to the visibility they started with.
    for (int step = 0; step < 6; ++step) {
      if (e.m_flashBtn && e.m_frameBtn) {
        e.m_flashBtn->setPosition(e.m_frameBtn->position());
        e.m_flashBtn->setHidden(!e.m_flashBtn->hidden());
        e.m_frameBtn->setHidden(!e.m_frameBtn->hidden());
      }
      co_await engine::WaitForSeconds{0.1f};
    }
  }
  MainMenuEventManager::TriggerCompleteMissionPopUp(mission, false);
}

void MissionsGUIManager::CompleteMission(Mission* mission, OnDone onDone) {
  CompleteMission(FindMissionElementIndex(mission), std::move(onDone));
}

// Moves on to the next group once the current one is complete, and otherwise reports done at once.
// In the menus after a run only row index 2 triggers the change: a call for row 0 or 1 just
// returns through done, even if the group is complete. Outside those menus any index will do,
// including -1 for a mission without a row.
void MissionsGUIManager::CompleteMission(int elementIndex, OnDone onDone) {
  auto done = [&onDone] {
    if (onDone) onDone(true);
  };
  if (!((elementIndex == 2 || !InEndOfRunMenu()) && AllMissionData::IsMissionGroupCompleted(GroupLevel()))) return done();
  // Raised before the check for remaining missions, so it is also set when there is no further
  // group to show. None of the methods here lowers it again.
  if (GlobalGUIManager* g = GlobalGUIManager::The()) g->m_IsAnimatingInGameCompletedMissionGroup = true;
  if (AllMissionData::AreAllMissionsCompleted()) return done();
  // The level plate refreshes itself only after sliding out, by which time the index below has
  // been raised. CompleteAllMissions refreshes the rows immediately, so the index and the new
  // missions must be set before it is called.
  CompleteLevel();
  PlayerData::MaxMissionLevelSeenByUserIndex(GroupLevel() + 1);
  PlayerData::SetNewMissions();
  CompleteAllMissions(onDone);
}

// Slides the plate one screen width to the right, updates it while it is out of view, then brings
// it in from the left to the position it had at the start.
void MissionsGUIManager::CompleteLevel() {
  if (!m_levelFrame) return;
  const engine::Vector3 p = m_levelFrame->localPosition();
  UISprite* plate = m_levelFrame;
  auto out = X::positionTo(plate, 0.5f, p + engine::Vector3{W(), 0, 0}, kSine);
  out->onComplete = [this, plate, p] {
    // The pointers may have been reset while the plate was sliding out; a callback for a plate
    // that is no longer current must not touch it.
    if (plate != m_levelFrame) return;
    UpdateLevel();
    X::positionFromTo(plate, 0.5f, p - engine::Vector3{W(), 0, 0}, p, kSine);
  };
}

void MissionsGUIManager::CompleteAllMissions(const OnDone& onDone) {
  if (m_missionElements.empty()) {
    if (onDone) onDone(true);
    return;
  }
  for (size_t i = 0; i < m_missionElements.size(); ++i) {
    UIButton* frame = m_missionElements[i].m_frameBtn;
    if (!frame) {
      if (onDone) onDone(true);
      continue;
    }
    // The resting place is read before any slide starts, because both slides are computed from it.
    // With a width of 640 and x at 10, the row re-enters from -630 and stops at 10.
    const engine::Vector3 p = frame->localPosition();
    X::positionTo(frame, 0.5f, {p.x + 1.5f * W(), p.y, 0.0f}, kSine);
    UpdateMissions();
    // The second slide of the same frame replaces the first: the row comes in from the left
    // and ends in its own place with the new mission.
    auto in = X::positionFromTo(frame, 0.5f, {p.x - W(), p.y, 0.0f}, p, kSine);
    // The callback is copied into the lambda, as the reference passed in is gone by the time the
    // slide ends. It runs once for each row, so the receiver must tolerate repeated calls.
    in->onComplete = [onDone] {
      if (onDone) onDone(true);
    };
  }
}

// The offset is added to the current position, so successive moves add up and the opposite offset
// brings the panel back. onDone is called only for an animated move, when the slide ends.
void MissionsGUIManager::MoveMissions(float offset, bool bAnimate, OnDone onDone) {
  if (!m_missionsFrame) return;
  const engine::Vector3 p = m_missionsFrame->localPosition();
  if (bAnimate) {
    auto t = X::positionFromTo(m_missionsFrame, 0.5f, p, p + engine::Vector3{offset, 0, 0}, kSine);
    t->onComplete = [onDone] {
      if (onDone) onDone(true);
    };
  } else {
    m_missionsFrame->setLocalPosition(p + engine::Vector3{offset, 0, 0});
  }
  // A level plate hanging from the missions plate moves along with it; shifting it here as well
  // would move it twice. Only a plate with another parent is moved by itself.
  if (m_levelFrame && m_levelFrame->parentUIObject() != m_missionsFrame)
    m_levelFrame->setLocalPosition(m_levelFrame->localPosition() + engine::Vector3{offset, 0, 0});
}

// Drops the rows whose description is hidden and closes the gap. With rows at 0, -50 and -100 and
// the first one hidden, y0 becomes 0, the second row slides to 0 and the third to the second's old
// place at -50.
void MissionsGUIManager::ReshuffleMissions() {
  if (m_missionElements.empty()) return;
  std::vector<MissionElement> keep;
  bool previousHidden = false;
  float y0 = 0.0f;
  for (size_t i = 0; i < m_missionElements.size(); ++i) {
    MissionElement& e = m_missionElements[i];
    const bool hidden = !e.m_desc || e.m_desc->hidden();
    if (hidden) {
      // Only the first row of a hidden run sets the target height, so the next visible row moves
      // up past the entire gap.
      if (!previousHidden && e.m_frameBtn) y0 = e.m_frameBtn->localPosition().y;
    } else {
      keep.push_back(e);
      if (previousHidden && e.m_frameBtn) {
        const engine::Vector3 p = e.m_frameBtn->localPosition();
        X::positionTo(e.m_frameBtn, 0.5f, {p.x, y0, p.z}, kSine);
        if (i + 1 < m_missionElements.size() && m_missionElements[i + 1].m_frameBtn)
          X::positionTo(m_missionElements[i + 1].m_frameBtn, 0.5f, p, kSine);
      }
    }
    previousHidden = hidden;
  }
  for (MissionElement& e : m_missionElements) {
    if (e.m_desc && !e.m_desc->hidden()) continue;
    for (UIObject* o : std::initializer_list<UIObject*>{e.m_frameBtn, e.m_flashBtn, e.m_desc, e.m_equalsign,
                                                        e.m_doneCheckMark, e.m_badge})
      K::Hide(o);
    if (e.m_frameBtn && m_missionLayout) m_missionLayout->removeChild(e.m_frameBtn, false);
  }
  m_missionElements = std::move(keep);
}

// Finds a row by comparing the text it shows with the mission's description, so it works only
// while the row still carries that mission's text in the same language. Of two equal descriptions
// the first row wins; -1 means there is none.
int MissionsGUIManager::FindMissionElementIndex(const Mission* mission) const {
  if (!mission) return -1;
  for (size_t i = 0; i < m_missionElements.size(); ++i)
    if (m_missionElements[i].m_desc && m_missionElements[i].m_desc->text() == mission->m_desc) return static_cast<int>(i);
  return -1;
}

// One mission of the group costing no more than the player's tokens is enough, and an exact match
// counts. Without a group the answer is false, which leaves the buttons disabled.
bool MissionsGUIManager::DoesUserHaveEnoughTokensToBuyOneMission() const {
  const auto group = AllMissionData::GetGroupofMissionsForLevel(GroupLevel());
  if (!group) return false;
  for (const Mission* m : *group)
    if (m && m->m_skipTokenCost <= PlayerData::playerTokens()) return true;
  return false;
}

}  // namespace game

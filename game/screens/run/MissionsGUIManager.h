#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Mission;
class UIButton;
class UIHorizontalLayout;
class UISprite;
class UITextInstance;
class UIVerticalLayout;

// The player's current mission group: a row per mission (description, "=", badge, a check
// mark when done), the mission-level plate with its badges and the multiplier icon. Serves
// the main menu's missions view, the pause screen and the end-of-run menu. A tap on an open
// row offers to complete the mission for tokens; a completed mission's row flashes and is
// handed to the GUI root; a completed group slides out and comes back with the next one.
class MissionsGUIManager : public engine::Cloneable<MissionsGUIManager> {
 public:
  using OnDone = std::function<void(bool)>;

  struct MissionElement {
    UIButton* m_frameBtn = nullptr;
    UITextInstance* m_desc = nullptr;
    UITextInstance* m_equalsign = nullptr;
    UISprite* m_badge = nullptr;
    UISprite* m_flashBtn = nullptr;
    UISprite* m_doneCheckMark = nullptr;
  };

  static constexpr int MAX_LEVEL_BADGES = 3;

  static MissionsGUIManager& The();
  void Init();
  void CreateMissionsGUI();
  void CreateMissionLevelGUI();
  void InitMissions();

  void ShowMainMenuMissions();
  void ShowInGameMenu();
  void ShowPauseMenuMissions(float xExtent);
  void HideAll();
  void HideMissions();
  void HideLevel();
  void HideMultiplier();
  void UpdateMissionPositionsForMainMenu();
  void UpdateMissionPositionsForInGameMenu() { UpdateMissionPositionsForMainMenu(); }
  void UpdateMissionPositionsForPauseMenu();
  void UpdateLevelPositionsForMainMenu();
  // On a short screen, shrinks the missions panel with the level plate above it until the
  // plate's top is no higher than `top` (UI units from the top); the panel keeps its bottom
  // `fromBottom` of the screen's height above the screen's bottom edge (the main menu's place,
  // or the pause menu's).
  void FitBelow(float top, float fromBottom = kMainMenuFromBottom);
  static constexpr float kMainMenuFromBottom = 0.05f, kPauseMenuFromBottom = 0.25f;
  void EnableMissionButtons() { DisableMissionButtons(false); }
  void DisableMissionButtons() { DisableMissionButtons(true); }
  void DisableMissionButtons(bool bDisable);

  void UpdateMissions();
  void UpdateMissionElements();
  void UpdateLevel();
  void ShowTheRightBadgesForLevel();
  void ReloadStaticText();

  void BuyMissionDone(Mission* mission, bool success);
  // Flashes the mission's row, then hands the mission to the GUI root's completion step.
  void CompleteMissionAnim(Mission* mission);
  void CompleteMission(Mission* mission, OnDone onDone);
  void CompleteMission(int elementIndex, OnDone onDone);
  void MoveMissions(float offset, bool bAnimate, OnDone onDone);
  void ReshuffleMissions();
  // The first row showing the mission's description; -1 when none does.
  int FindMissionElementIndex(const Mission* mission) const;
  bool DoesUserHaveEnoughTokensToBuyOneMission() const;

  static inline UISprite* m_missionsFrame = nullptr;
  static inline UITextInstance* m_missionsLabel = nullptr;
  static inline UITextInstance* m_noMissionText = nullptr;
  static inline UITextInstance* m_tapInstructions = nullptr;
  static inline UIVerticalLayout* m_missionLayout = nullptr;
  static inline std::vector<MissionElement> m_missionElements;
  static inline UISprite* m_levelFrame = nullptr;
  static inline UITextInstance* m_levelTitle = nullptr;
  static inline UIHorizontalLayout* m_levelBadgeLayout = nullptr;
  static inline std::vector<UISprite*> m_badges;
  static inline std::vector<UISprite*> m_emptyBadges;
  static inline UISprite* m_multiplierIcon = nullptr;
  static inline UITextInstance* m_equalScoreMultText = nullptr;
  static inline int m_missionStartDepth = 4;
  static inline bool m_IsShowingAll = false;
  // The panel's scale as built, before any fit to a short screen.
  static inline float m_missionsFrameScale = 0.0f;
  // Forgets the class-wide elements (their objects go with the scene).
  static void ResetStatics();

  bool m_IsInited = false;

 protected:
  void onDestroy() override;

 private:
  void CreateMissionElements();
  void onTouchUpInsideBuyMissionsButton(UIButton* sender);
  void CompleteLevel();
  void CompleteAllMissions(const OnDone& onDone);
  void ShowRows(bool show);
  float RowTextScale() const;
  engine::Routine FlashRow(int index, Mission* mission);
};

}  // namespace game

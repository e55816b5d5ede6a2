#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/screens/front/GlobalGUIManager.h"

namespace engine {
class SceneObject;
}

namespace game {

class PlayableCharacterChooser;
class PurchasableItem;
class UIButton;
class UIHorizontalLayout;
class UISprite;
class UITextInstance;
class UIVerticalLayout;

// The character select over the menu stage: the menu camera glides from capsule to capsule
// (drag, flick or arrows; the row wraps without end), with the character's name, its price
// on a buy button when it is not owned and a column of its other costumes. Choosing a
// costume closes the capsule's doors, swaps the model and opens them; Play starts a run with
// the shown character, or goes back to the last one played when the shown one is not owned.
// In the end-of-run menu the overlay is smaller and the character stays put.
class CharSelectGUIManager : public engine::Cloneable<CharSelectGUIManager> {
 public:
  using Data = GlobalGUIManager::CharacterSelectData;
  using CostumeStates = void (CharSelectGUIManager::*)();

  // One capsule's costumes as the stage gives them (one entry per costume, same order).
  struct Capsule {
    std::vector<std::string> m_DisplayNames, m_ModelNames, m_UniqueIDs, m_CostumeThumbnail;
    int m_CurrentCostumeIndex = 0;
  };

  static CharSelectGUIManager& The();
  static CharSelectGUIManager* Existing();
  void Init();
  void HideAll() { HideMainMenuCharSelect(); }
  void HideMainMenuCharSelect();
  void ShowMainMenuCharSelect(std::vector<Data>& data);
  void ShowInGameMenuCharSelect(std::vector<Data>& data);
  void UpdateCharSelectButtons();
  void ShowCharSelectedGUI(int index);
  void ShowPrevAndNextButtons();
  void ShowCharSelect();
  void UpdateCharSelectName(PurchasableItem* item);
  void ResetCameraNow(bool isIngameMenu);
  void SetCameraPositionForStory();
  void EnableSelectControls() { m_ShouldDisableSelectControls = false; }
  void DisableSelectControls() { m_ShouldDisableSelectControls = true; }
  // The shown costume is owned (an item that the catalogue lacks is not).
  bool m_canPlay() const;
  bool IsNextCharAvailable() const;
  bool IsPrevCharAvailable() const { return m_currentCharIndex > 0; }
  void ReloadStaticText() {}
  void onTouchUpInsidePrevCharButton(UIButton* sender);
  void onTouchUpInsideNextCharButton(UIButton* sender);
  void GoToPrevChar();
  void GoToNextChar();

  // Costumes, buying and starting a run.
  void PlayNow();
  void GoToLastCharacterAndPlay();
  void DisableCostumeButtons();
  void EnableCostumeButtons();
  void DisableAllButtons();
  void EnableAllButtons();
  bool IsCurrentCostumeCharacterOwned() const { return m_canPlay(); }
  bool IsInChangingCostumeState() const { return m_CostumeState != nullptr; }
  void onTouchUpInsideCostume(UIButton* sender);
  void onTouchUpInsideBuyCharacterButton(UIButton* sender);
  void HideOffScreenCharacters();
  // The catalogue item of a character's worn costume; none when the catalogue lacks it.
  PurchasableItem* CurrentCostumeItem(int character) const;

  // What the stage gives: the costumes of capsule i (both rows share them).
  std::vector<Capsule> m_capsules;
  // The capsule's model for its worn costume, and its materials for the menu it stands in.
  void ChooseCapsuleModel(engine::SceneObject* capsule);
  void SwitchCapsuleMaterials(engine::SceneObject* capsule, int index);
  // Seconds the capsule's doors take to close or open, and its end animation to play.
  float m_DoorSeconds = 0.5f;
  float m_EndSeconds = 0.8f;

  UIButton* m_leftCharArrow = nullptr;
  UIButton* m_rightCharArrow = nullptr;
  UIHorizontalLayout* m_selectButtonsLayout = nullptr;
  UIHorizontalLayout* m_selectButtonsLayoutBottom = nullptr;
  std::vector<UISprite*> m_selectButtons;
  std::vector<UISprite*> m_selectButtonsOn;
  UIButton* m_buyCharacterButton = nullptr;
  UISprite* m_buyCharacterPlate = nullptr;
  UITextInstance* m_characterTokenCost = nullptr;
  UITextInstance* m_characterNameLabel = nullptr;
  UIVerticalLayout* m_costumesLayout = nullptr;
  std::vector<UIButton*> m_costumes;
  std::vector<UISprite*> m_costumesLock;
  std::vector<int> m_mainCharactersOrder;

  engine::Vector3 m_newCamPos;
  float m_cameraChangeSpeed = 7.0f;
  int m_currentCharIndex = 0;
  int m_lastCharIndex = 0;
  bool m_autoPlay = false;
  bool m_touchDown = false;
  bool m_touchMoved = false;
  float touchStartX = 0.0f;
  float m_swipeSpeedX = 0.0f;
  float m_swipeXThreshold = 1.0f;
  std::vector<Data>* m_currentCharData = nullptr;
  int m_charSelectDepthStart = 4;
  float m_currentScaleFactor = 1.0f;
  bool m_isCameraMoving = false;
  bool m_ShouldDisableSelectControls = false;
  bool m_isMainMenu = false;
  bool m_isInGame = false;
  bool m_IsWaitingOnEndCapsule = false;
  float m_CameraYOffsetMainMenu = 2.0f;
  CostumeStates m_CostumeState = nullptr;
  bool m_IsBuilt = false;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onUpdate() override;

 private:
  void BuildOverlay();
  void BuildCostumeColumn();
  void PositionUIElements();
  void UpdateAllCharSelectElements();
  void UpdateUI();
  void ShowCostumes();
  void UpdateCharSelectMouseControls() {}
  void UpdateTouchControls();
  bool InSelectionArea(engine::Vector2 screenPoint) const;
  void MoveCamera(float x);
  void SnapToClosest();
  void ResetCameraToCurrentCharacter();
  void StartCameraMove();
  void CameraMoveStep();
  void FinishCameraMove();
  void SwapCharacterOrder();
  void SetCurrentCharacter(int index);
  float CamX(int index) const;
  int NextIndex(int index) const;
  int PrevIndex(int index) const;
  const Data* CurrentData() const;
  // Capsule door and exit "animations" of a character: timers standing in for the clips.
  void TriggerCloseDoor();
  void CloseDoorCostumeState();
  void OpenDoorCostumeState();
  void ChooseFirstOwnedCostumeCharacter();
  void AutoPlay();
  void FinishedCapsuleEndAnimsListener();
  void SetCostume(int character, int costume);
  Capsule* CapsuleOf(int character);
  const Capsule* CapsuleOf(int character) const;
  bool Playing(float& until) const;
  // The capsule of a character in the main-menu or end-of-run row, and the one shown now.
  PlayableCharacterChooser* ChooserOf(int character, bool inGame) const;
  PlayableCharacterChooser* ShownChooser() const;
  // The doors of the shown capsule still close (or open).
  bool DoorsMoving(bool closing) const;

  engine::Vector3 m_moveStart;
  float m_moveStartTime = 0.0f;
  float m_moveTotal = 0.0f;
  float m_doorsUntil = -1.0f;
  float m_endUntil = -1.0f;
  bool m_subscribed = false;
};

}  // namespace game

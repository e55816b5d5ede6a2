#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class UIButton;
class UISprite;
class UITextInstance;

// The mission-giving commander: a TV monitor with his head and a moving mouth, the head
// button of the end-of-run menu that opens the missions screen, and the talk box in which
// his lines are typed out at one character every 0.035 s, in pages of four lines.
class TolliverGUIManager : public engine::Cloneable<TolliverGUIManager> {
 public:
  static constexpr float CharacterSeconds = 0.035f;
  static constexpr float PageHoldSeconds = 1.0f;
  static constexpr int LinesPerPage = 4;

  // The screen, made and built on a new object "TolliverGUIManager" on first use.
  static TolliverGUIManager& The();
  void Init();

  void ShowMainMenu();
  void ShowInGameMenu();
  void ShowStory();
  void ShowGameIntro();
  void ShowBossTutorial() { ShowGameIntro(); }
  void ShowTolliverMonitor();
  void ShowTolliverMonitorButton();
  void HideTolliverMonitor();
  void HideDialogueText();
  void ShowDialogueText();
  void HideAll();
  void EnableTolliverButton();
  void DisableTolliverButton();
  void StartTalking();
  void StopTalking();
  // Types `dialogue`, wrapped at charsPerLine; a text that does not wait for cancel asks the
  // talking handler to close it 1 s after its last character.
  void StartTalkBox(const std::string& dialogue, bool waitForCancel, int charsPerLine);
  void StartTalkBoxGameIntroPos(const std::string& dialogue, bool waitForCancel, int charsPerLine);
  void CancelTalkBox() { m_TalkBoxWaitForCancel = false; }
  void StopTalkBox();
  void MoveTolliver(float xOffset, float yOffset, bool bAnimate, std::function<void(bool)> onDone);

  UISprite* m_tolliverHead = nullptr;
  std::array<UISprite*, 5> m_tolliverMouths{};
  UISprite* m_tvMonitor = nullptr;
  UIButton* m_tolliverButton = nullptr;
  UISprite* m_storyBox = nullptr;
  UITextInstance* m_dialogueText = nullptr;
  int m_tolliverDepth = 3;
  bool m_TalkBoxWaitForCancel = false;

  static inline bool m_isMouthMoving = false;
  static inline bool m_isMouthOpen = false;
  static inline int m_lastMouthIndex = 2;
  static inline float m_mouthStateDuration = 0.0f;
  static constexpr float m_mouthChangeSpeedMin = 0.05f;
  static constexpr float m_mouthChangeSpeedMax = 0.2f;
  static inline float m_mouthChangeTime = 0.0f;
  static inline float m_timer = 0.0f;
  static inline std::string m_currentText;
  static inline std::string m_fullText;
  static inline int m_currentTextLineFeedCount = 0;
  // Back to the values of a fresh process.
  static void ResetStatics();

 protected:
  void onUpdate() override;
  void onDestroy() override;

 private:
  enum class Placement { MissionsMenu, Story, GameIntro };
  void PlaceMonitor(Placement p);
  void PlaceMouths(UISprite* parent, float fromBottom, float fromLeft, float scale, UISprite* finalParent);
  void ShowClosedMouth();
  void UpdateTyping(float dt);
  void UpdateMouth(float dt);
  void FitDialogueTextToScreenWidth(const std::string& wrappedText);
  void FitDialogueTextToBanner();
  // Moves the game-intro monitor, talk strip and text down to `inset` UI units below the
  // screen's top (the HUD's plates while they show), so that both read.
  void ApplyTopInset(float inset);
  void onTouchUpInsideTolliverButton(UIButton* sender);

  bool m_IsInited = false;
  Placement m_placement = Placement::MissionsMenu;
  float m_topInset = 0.0f;
};

}  // namespace game

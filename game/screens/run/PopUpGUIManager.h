#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class LegacyGUITexture;
class Mission;
class UIButton;
class UIHorizontalLayout;
class UISprite;
class UITextInstance;

// The game's one modal dialog: a window over a darkened screen with at most three buttons
// (OK, close, check mark). There is no queue: each show operation replaces the callbacks,
// texts and button set, and the latest call wins.
class PopUpGUIManager : public engine::Cloneable<PopUpGUIManager> {
 public:
  // A text's scale for a factor of the dialog's tables: the factor, the window's scale and
  // the screens' font scale.
  float TextScale(float factor) const;
  // What a button hands its callback: the button's user data (the mission of the mission
  // dialogs, else whatever it last held).
  using PopUpCallback = std::function<void(const std::any&)>;
  using DisplayCallback = std::function<void(bool)>;
  enum class PopUpType { ShowGameExitConfirmation = 0, Other = 1, None = 2 };

  static constexpr int m_popUpDepth = -9;
  static constexpr int MAX_MISSION_LEVEL = 6;

  // Whether the device can reach the internet at the moment. This game sends nothing over
  // the network: the answer is "reachable" unless a test puts another answer in.
  static inline std::function<bool()> ms_IsInternetReachable = [] { return true; };

  static PopUpGUIManager& The();
  void Init();

  // A dialog is up: the window is not hidden.
  bool isAPopupActive() const;

  void ShowMissionCompletePopUp(Mission* mission, bool getScoreBonus, PopUpCallback okButtonCallback,
                                DisplayCallback onGreyOutCallback = {});
  void ShowBuyMissionPopUp(Mission* mission, PopUpCallback okCallback, PopUpCallback cancelCallback,
                           DisplayCallback onGreyOutCallback = {});
  void ShowGameExitConfirmationPrompt(PopUpCallback CancelButtonCallback, PopUpCallback CheckMarkButtonCallback,
                                      DisplayCallback onDisplay = {});
  void ShowPurchaseOutcomeConfirmation(const std::string& PopupMessage, PopUpCallback CheckMarkButtonCallback,
                                       DisplayCallback onDisplay = {});
  void ShowNoInternetNotificationPopup(PopUpCallback cancelCallback, DisplayCallback onDisplay = {});
  // itemName is not shown.
  void ShowNeedMoreTokensPopUp(const std::string& itemName, int itemTokenCost, int itemFedoraCost, PopUpCallback okCallback,
                               PopUpCallback cancelCallback, DisplayCallback onDisplay = {});

  void HideAll();
  void JustDisplayOKButton();
  void DisplayOKandCancel();
  void DisplayCheckMarkandCancel();
  void FakeTouchUpOkButton();
  void FakeTouchUpCancelButton();
  void onTouchUpInsideDefaultClickOkButton(UIButton* sender);
  void onTouchUpInsideDefaultClickCancelButton(UIButton* sender);
  void onTouchUpInsideCheckMarkButton(UIButton* sender);
  void ReloadStaticText();

  UISprite* m_greyOutBG = nullptr;
  UISprite* m_popUpWindow = nullptr;
  UIButton* m_OKButton = nullptr;
  UIButton* m_CancelButton = nullptr;
  UIButton* m_CheckMarkButton = nullptr;
  std::vector<UISprite*> m_badges;
  UIHorizontalLayout* m_badgeLayout = nullptr;
  UISprite* m_multSprite = nullptr;
  UIHorizontalLayout* m_multiplierLayout = nullptr;
  UITextInstance* m_missionTitle = nullptr;
  UITextInstance* m_missionSubTitle = nullptr;
  UITextInstance* m_badgeEarnedText = nullptr;
  UITextInstance* m_multiplierEarnedTxt = nullptr;
  UITextInstance* m_scoreEarnedTxt = nullptr;
  UITextInstance* m_DefaultTitle = nullptr;
  UITextInstance* m_DefaultSubTitle = nullptr;
  UITextInstance* m_DefaultBodyText = nullptr;
  UITextInstance* m_DefaultCostText = nullptr;
  UITextInstance* m_notEnoughTokensTitle = nullptr;
  UITextInstance* m_TokenpurchaseSubText = nullptr;
  UITextInstance* m_tokenPackTitle = nullptr;
  UITextInstance* m_tokenPackSubTitle = nullptr;
  UITextInstance* m_tokenPackPrice = nullptr;
  UITextInstance* m_alternateCantConnectTxt = nullptr;
  UITextInstance* m_alternateCantConnectTitle = nullptr;
  UISprite* m_tokenPackIcon = nullptr;
  PopUpCallback m_okCallback;
  PopUpCallback m_cancelCallback;
  LegacyGUITexture* m_popUpBG = nullptr;
  PopUpType m_PopupType = PopUpType::None;

 protected:
  void onDestroy() override;

 private:
  void GreyOutBG(float windowFade);
  void DisplayCheckMarkButton();
  void DisplayCancelButton();
  void FitBodyTextClearOfCloseButton();
  // The share of the window's height between the close button's row and the bottom buttons.
  float BandAboveButtons() const;
  // The no-internet title and text, below the close button.
  void PlaceCantConnectTexts();
  // The mission-complete dialog's rows, top to bottom (title, mission, multiplier, badges and,
  // with `withScore`, the score bonus), stacked above its OK button at the bottom and made
  // smaller together where they would not fit.
  void LayOutMissionComplete(bool withScore);
  // Shrinks a text to at most `widthShare` of the window's width (and, when given, to at most
  // `heightShare` of its height), keeping its lines.
  void FitToWindow(UITextInstance* text, float widthShare, float heightShare = 0.0f);
  // Breaks a text into lines for `widthShare` of the window, then fits it.
  void WrapToWindow(UITextInstance* text, float widthShare, float heightShare);
  // Text scale = factor times the window's scale.
  void SetFactor(UITextInstance* text, float factor);
  void RunOk(UIButton* pressed);

  float m_windowScale = 1.0f;
  bool m_IsInited = false;
};

}  // namespace game

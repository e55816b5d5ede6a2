#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class LegacyGUITexture;
class UIButton;
class UISprite;
class UITextInstance;
class UIToggleButton;
class UIVerticalLayout;

// The settings panel (language, info, infinite currency, sound and music), the info page
// with the credits and the empty storage page, all on one frame with a title and a back
// button.
class SettingsGUIManager : public engine::Cloneable<SettingsGUIManager> {
 public:
  static SettingsGUIManager& The();
  static SettingsGUIManager* Existing();
  void Init();
  void ShowSettingsMenu();
  void ShowInfoMenu();
  void ShowStorageMenu();
  void HideAll(bool hide);
  void HidePopUpFrame(bool hide);
  void HideTopBarTitle(bool hide);
  void HideBackButton(bool hide);
  void HideSettingsButtons(bool hide);
  void HideInfoElements(bool hide);
  void DisableButtons();
  void EnableButtons();
  static bool IsSoundFXOn();
  static bool IsMusicOn();
  static bool IsDataSharingOn() { return true; }
  static bool IsCloudStorageOn();
  void ReloadStaticText();
  // Asks the GUI root for the next language (after Russian, English again).
  void ChangeLanguage();
  // The infinite-currency label of a language (values 1 to 10; others read as English).
  static std::string InfiniteCurrencyLabel(int language, bool on);
  void RefreshInfiniteText();
  void onTouchUpInsideBackButton(UIButton* sender);
  void onTouchUpInsideLanguageButton(UIButton* sender);
  void onTouchUpInsideInfoButton(UIButton* sender);
  void onTouchUpInsideInfiniteButton(UIButton* sender);
  void onToggleSoundButton(UIToggleButton* sender, bool selected);
  void onToggleMusicButton(UIToggleButton* sender, bool selected);

  static constexpr int m_settingsDepth = 0;
  // The two handles of the info page: plain texts, no account or address behind them.
  static constexpr const char* kPublisherHandle = "Tallbrook Games";
  static constexpr const char* kDeveloperHandle = "Kestwyn Studio";
  static constexpr const char* kVersion = "1.0.12";
  LegacyGUITexture* m_popUpBG = nullptr;
  UISprite* m_popUpFrame = nullptr;
  float m_popUpScale = 1.0f;
  UITextInstance* m_topBarTitle = nullptr;
  UIButton* m_backButton = nullptr;
  UIVerticalLayout* m_mainButtonLayout = nullptr;
  UIButton* m_languageButton = nullptr;
  UITextInstance* m_languageText = nullptr;
  UIButton* m_infoButton = nullptr;
  UITextInstance* m_infoButtonText = nullptr;
  UIButton* m_infiniteButton = nullptr;
  UITextInstance* m_infiniteText = nullptr;
  UIToggleButton* m_soundToggleButton = nullptr;
  UIToggleButton* m_musicToggleButton = nullptr;
  UISprite* m_redSlash1 = nullptr;
  UISprite* m_redSlash2 = nullptr;
  UITextInstance* m_publishedByText = nullptr;
  UITextInstance* m_publisherText = nullptr;
  UITextInstance* m_developedByText = nullptr;
  UITextInstance* m_developerText = nullptr;
  UITextInstance* m_versionText = nullptr;
  UISprite* m_publisherLogo = nullptr;
  UISprite* m_developerLogo = nullptr;
  UITextInstance* m_VelmoraText = nullptr;
  UITextInstance* m_fontByText = nullptr;
  bool m_IsBuilt = false;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void InitMainMenu();
  void InitInfoMenu();
  UIButton* MakeTextButton(const std::string& label, UITextInstance*& text, const char* name);
  float ByLabelScale() const;
  // The page title at its size, shrunk to fit between the back button and the far edge.
  void SetTitle(const std::string& title);
  // The credits shrunk to their half of the frame, the legal lines to the frame.
  void FitInfoTexts();
};

}  // namespace game

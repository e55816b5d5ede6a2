#pragma once
#include "engine/core/Component.h"

namespace game {

class UIButton;
class UITextInstance;

// The two large buttons at the bottom, Shop and Play, of the main menu, the end-of-run
// menu and the pause screen (where Play resumes the run).
class ShopPlayGUIManager : public engine::Cloneable<ShopPlayGUIManager> {
 public:
  static ShopPlayGUIManager& The();
  static ShopPlayGUIManager* Existing();
  void Init();
  void HideButtons();
  void DisableButtons(bool disable);
  void ShowMainMenu() { ShowButtons(); }
  void ShowInGameMenu() { ShowButtons(); }
  void ShowPauseMenu() { ShowButtons(); }
  void ShowStoreMenu() { ShowButtons(); }
  void ShowMissionsMainMenu() { HideButtons(); }
  void OnShopBtnTouchUpInside(UIButton* sender);
  void OnPlayBtnTouchUpInside(UIButton* sender);
  void ReloadStaticText();

  UIButton* m_shopBtn = nullptr;
  UIButton* m_playBtn = nullptr;
  UITextInstance* m_shopLabel = nullptr;
  UITextInstance* m_playLabel = nullptr;
  int m_startStoreDepth = 0;
  bool m_IsBuilt = false;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void ShowButtons();
  UIButton* MakeButton(const char* image, float fromLeft, const char* name);
  UITextInstance* MakeLabel(UIButton* button, const char* key, float scale, const char* name);
};

}  // namespace game

#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class UIButton;
class UITextInstance;
class UIToggleButton;

// The store's persistent frame: the money display at the top right (shown on many
// screens), the Gadgets and Upgrades tabs at the bottom and the back button.
class StoreGUIManagerPersistentElements : public engine::Cloneable<StoreGUIManagerPersistentElements> {
 public:
  // The registered frame, else the one on the object of the class's name, else none.
  static StoreGUIManagerPersistentElements* The();
  void Init();

  // Shows the player's current tokens and fedoras ("N0"); texts only.
  void UpdateMoney();
  void ShowMoney();
  void HideMoneySprites();
  void ShowMainMenu();
  void ShowInGameMenu();
  void ShowMissionsMainMenu() { ShowMoney(); }
  void ShowStoreMenu();
  void ShowPauseMenu();
  void HideAll();
  void HideBottomButtons();
  void HideBackButton();
  void DisableAllButtons(bool disable);
  void DisableBottomButtons(bool disable);
  void DisableMoneyButtons(bool disable);
  void SelectActiveStoreButton();
  void DeselectBottomButtons();
  void onToggleGadgetButton(UIToggleButton* sender, bool selected);
  void onToggleUpgradesButton(UIToggleButton* sender, bool selected);
  void onTouchUpInsideBackButton(UIButton* sender);
  UIToggleButton* GetBottomFrame() const { return m_upgradesBtn; }
  UIButton* GetBackButton() const { return m_backButton; }
  void ReloadStaticText();

  // What the counts show (kept also when the screens are not built).
  std::string m_TokensText;
  std::string m_FedorasText;
  UIToggleButton* m_gadgetsBtn = nullptr;
  UIToggleButton* m_upgradesBtn = nullptr;
  UITextInstance* m_gadgetsLabel = nullptr;
  UITextInstance* m_upgradesLabel = nullptr;
  UIButton* m_backButton = nullptr;
  UITextInstance* m_tokenText = nullptr;
  UITextInstance* m_fedoraText = nullptr;
  // Currency packs are not sold: the frames answer no touch.
  UIButton* m_tokenFrame = nullptr;
  UIButton* m_fedoraFrame = nullptr;
  int m_startStoreDepth = 0;
  bool m_disableBottomButtons = false;
  bool m_IsBuilt = false;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void InitBottomFrameButtons();
  void InitBackButton();
  void InitMoneySprites();
  void ApplyBottomLabelScale();
};

}  // namespace game

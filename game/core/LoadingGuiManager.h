#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace game {

class UIText;
class UITextInstance;
class UIToolkit;

// The loading scene's dotted "Loading" label, in the bitmap font "tamber".
class LoadingGuiManager : public engine::Cloneable<LoadingGuiManager> {
 public:
  static LoadingGuiManager* The();
  // Flips the label between hidden and shown.
  static void ToggleLoadingText();
  void HideAll(bool bHide);
  // One step of the dots: "Loading . . .", "Loading .", "Loading . .", ... while shown.
  void UpdateLoadText();

  UIToolkit* LoadingTextToolkit = nullptr;
  static inline UIText* loadText = nullptr;
  static inline UITextInstance* m_loadingLabel = nullptr;
  int m_loadingState = 3;

  LoadingGuiManager();
  LoadingGuiManager(const LoadingGuiManager& o);
  ~LoadingGuiManager() override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void remapReferences(const engine::CloneMap& map) override;

 private:
  std::unique_ptr<UIText> m_text;  // owns what loadText points at
};

}  // namespace game

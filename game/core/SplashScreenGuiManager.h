#pragma once
#include "engine/core/Component.h"

namespace game {

class UIToolkit;

// The splash scene's 2D layer: it holds the scene's toolkit and draws nothing of its own
// (the splash draws its logos itself).
class SplashScreenGuiManager : public engine::Cloneable<SplashScreenGuiManager> {
 public:
  static SplashScreenGuiManager* The();
  void InitSplashScreen() {}

  UIToolkit* splashToolkit = nullptr;

 protected:
  void onCreate() override;
  void remapReferences(const engine::CloneMap& map) override;
};

}  // namespace game

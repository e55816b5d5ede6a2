#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace game {

// The splash: the developer's logo over white for two timed stages, then the gameplay scene
// "MainGamePlay" loads asynchronously while the studio logo and a progress bar show. The
// layout is given in a 768 x 1366 reference area scaled to the screen height.
class SplashScreen : public engine::Cloneable<SplashScreen> {
 public:
  // The instance registered at creation.
  static SplashScreen* m_The();

  static constexpr int LOADING_TEXTURE_WIDTH = 768;
  static constexpr int LOADING_TEXTURE_HEIGHT = 1366;
  static constexpr float m_tallbrookLogoTime = 0.5f;
  static constexpr float m_kestwynLogoTime = 0.1f;
  static constexpr engine::Vector2 LOADING_BAR_FRONT_POS{314.0f, 1203.5f};
  static constexpr engine::Vector2 LOADING_BAR_BACK_POS{311.0f, 1200.0f};
  static constexpr const char* kGameplayScene = "MainGamePlay";

  engine::Camera* m_mainCam = nullptr;
  std::shared_ptr<engine::Texture> m_blankBackground;
  std::shared_ptr<engine::Texture> m_kestwynLogo;
  std::shared_ptr<engine::Texture> m_ondrelLogo;
  std::shared_ptr<engine::Texture> m_backLoadingBar;
  std::shared_ptr<engine::Texture> m_frontLoadingBar;

  std::shared_ptr<engine::AsyncOperation> m_loadingState;
  bool m_showedTallbrook = false;
  bool m_showedKestwyn = false;
  float m_currentTime = 0.0f;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onOverlay() override;
  void remapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine LoadRoutine();
};

}  // namespace game

#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

// The loading scene: the hero running in place on black with the dotted label, then the
// scene chosen by the gameplay state (the start: "MainMenu"; a run's intro: "MainGamePlay";
// the end of a run: "InGameMenu"). A scene the game lacks is logged and nothing loads.
class LoadingScreen : public engine::Cloneable<LoadingScreen> {
 public:
  static LoadingScreen* The();

  // Keeps the model and label hidden; the label is hidden whatever the value.
  void HideAll(bool value);

  engine::SceneObject* m_zorvin = nullptr;
  engine::Camera* m_mainCam = nullptr;
  engine::SceneObject* m_sceneCam = nullptr;
  engine::Animator* m_zorvinAnim = nullptr;
  bool m_showedLoading = false;
  bool m_showedZorvin = false;
  float m_currentTime = 0.0f;
  float m_minLoadingTime = 0.0f;
  std::string m_nextSceneToLoad = "MainMenu";
  bool m_hideAll = false;

 protected:
  void onCreate() override;
  void onStart() override;
  void onFixedUpdate() override;
  void remapReferences(const engine::CloneMap& map) override;

 private:
  void ShowZorvinLoad();
  engine::Routine LoadNextScene();
};

}  // namespace game

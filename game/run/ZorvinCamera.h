#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/content/MiniGameManager.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// The gameplay camera. It follows the runner at an offset in the runner's frame, looks at a
// point above the runner's base position, blends between placements over one second and
// between fields of view over m_FOVLerpTime, and holds fixed poses during the tube intro.
class ZorvinCamera : public engine::Cloneable<ZorvinCamera> {
 public:
  enum class CameraType : int32_t {
    BackCam = 0,
    FrontCam = 1,
    RightCam = 2,
    LeftCam = 3,
    BossBackCam = 4,
    BossFrontCam = 5,
    BossBackCinematicCam = 6,
    BackCamHangGlide = 7,
    BackCamEagle = 8,
  };

  // The registered camera, else the one on the object named "ZorvinCamera", else none.
  static ZorvinCamera* The();
  static engine::Camera* TheCamera();
  static void ShowGame();
  static void HideGame();

  // Starts a blend to a placement; a blend in progress is left from its goal.
  void ChangeCam(CameraType cameraType);
  // Snaps to the back placement behind the runner and leaves the intro.
  void ResetCameraPosition();

  engine::SceneObject* m_runnerTarget = nullptr;
  CameraType m_currentCam = CameraType::BackCam;

  // Placements in the runner's frame: behind and above it, so that the runner stands in the
  // lower third of the portrait screen with the lanes ahead in view.
  engine::Vector3 m_backCameraOffset{0.0f, 27.0f, -50.0f};
  engine::Vector3 m_frontCameraOffset{0.0f, 22.0f, 50.0f};
  engine::Vector3 m_rightCameraOffset{45.0f, 22.0f, -20.0f};
  engine::Vector3 m_leftCameraOffset{-45.0f, 22.0f, -20.0f};
  engine::Vector3 m_BackCameraOffsetHangGlide{0.0f, 18.0f, -40.0f};
  engine::Vector3 m_BackCameraOffsetEagle{0.0f, 55.0f, -70.0f};
  engine::Vector3 m_bossBackCameraOffset{0.0f, 24.0f, -58.0f};
  engine::Vector3 m_bossFrontCameraOffset{0.0f, 20.0f, 55.0f};
  engine::Vector3 m_bossBackCameraCinematicOffset{0.0f, 12.0f, -70.0f};

  float m_TargetYOffsetDefault = 18.0f;
  float m_TargetYOffsetHangGlide = 5.0f;
  float m_TargetYOffsetBoss = 14.5f;
  float m_TargetYOffsetEagle = 30.0f;
  float m_FOVDefault = 60.0f;
  float m_FOVHangGlide = 110.0f;
  float m_FOVEagle = 80.0f;
  float m_FOVLerpTime = 2.0f;
  float m_lookDamping = 3.5f;
  bool m_lookSmoothing = true;

  engine::Transform* m_target = nullptr;
  engine::Vector3 m_CameraOffsetCur;
  engine::Vector3 m_CameraOffsetStart;
  engine::Vector3 m_CameraOffsetDesired;
  float m_TargetYOffset = 18.0f;
  float m_TargetYOffsetStart = 18.0f;
  float m_TargetYOffsetDesired = 18.0f;
  float m_ChangeCamTime = 0.0f;
  float m_FOVStart = 60.0f;
  float m_FOVDesired = 60.0f;
  float m_FOVChangeTime = 0.0f;
  bool m_IsInIntro = false;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;
  void onDestroy() override;
  void remapReferences(const engine::CloneMap& map) override;

 private:
  void Init();
  void SubscribeAll(bool on);
  void ResetAll();
  void GameIntro();
  void GameIntroEndListener();
  void GameStart();
  void GameOver() {}
  void BossStartListener(MiniGameManager::BossType);
  void BossEndListener(MiniGameManager::BossType);
  void HangGlideStartListener();
  void LaunchZorvinListener() {}
  void CameraPositionUpdate();
  engine::Camera* camera() const;
  float CurrentFov() const;
};

}  // namespace game

#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

class Timer;

// One coin of a token group. It tests its own distance to the runner each frame once its
// piece has lifted the culling; while the magnet is on it flies to a point just ahead of
// the runner instead.
class Token : public engine::Cloneable<Token> {
 public:
  enum class TokenStates : int32_t { Single = 0, Double = 1, Triple = 2 };
  enum class MagneticStates : int32_t { Start = 0, Update = 1, None = 2 };

  Token() = default;
  Token(const Token& o);

  static void StartMagneticTokenState();
  static void EndMagneticTokenState();
  // Ends the magnet once its time is up, raising the magnet-off event; called by every
  // token and once a frame by the mini-game manager, so that the magnet ends on time even
  // when no token is in play.
  static void UpdateMagneticTokenStateExpiry();
  static void IncTokenState();
  static void DecTokenState();
  static void ResetTokenState() { ms_TokenStates = TokenStates::Single; }

  void StopCullingCollision() { m_ShouldCullCollision = false; }
  void StopCullingMagnet() { m_ShouldCullMagnet = false; }
  void StopCullingRotation() { m_ShouldCullRotation = false; }
  void StopCullingParticles() {}
  // Initial scale and place, spin out of phase by depth, all culling on.
  void TokenReset();
  void UnspawnHalo();
  void UnspawnParticles();
  void UnspawnHaloAndParticles();

  bool m_ShouldCullCollision = true;
  bool m_ShouldCullMagnet = true;
  bool m_ShouldCullRotation = true;
  engine::Vector3 m_InitialScale = engine::Vector3::one();
  engine::Vector3 m_InitialLocalPosition;
  float m_RotateYDelta = 90.0f;
  engine::SceneObject* m_HaloAndParticles = nullptr;
  engine::SceneObject* m_Halo = nullptr;
  engine::SceneObject* m_Particles = nullptr;
  bool m_IsOnPippetPlatform = false;
  bool m_IsOnBabyPlatform = false;

  static inline float m_CollideWithRunnerDist = 13.0f;
  static inline bool ms_IsInMagneticTokenState = false;
  static inline float ms_MagneticTokenStateDuration = 5.0f;
  static inline float ms_MoveCloserDistHangGliding = 200.0f;
  static inline float ms_MoveCloserDistNonHangGliding = 75.0f;
  static inline float ms_MoveCloserDist = 75.0f;
  static inline std::shared_ptr<Timer> ms_TokenTimer;
  static inline TokenStates ms_TokenStates = TokenStates::Single;

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  static Timer& TokenTimer();
  void UpdateMagnet(const engine::Vector3& runnerPos, const engine::Vector3& runnerForward);
  void OnHit();
};

}  // namespace game

#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class Token;

// The root of a token-group template: tokens laid out in a designed pattern. The track
// places pooled copies in lanes; an eagle group weaves from lane to lane.
class TokenGroup : public engine::Cloneable<TokenGroup> {
 public:
  enum class WeavyPathElement : int32_t { L = 0, M = 1, R = 2 };
  enum class WeavyPath : int32_t { L_To_M = 0, M_To_L, M_To_R, M_To_L_To_M, M_To_R_To_M, R_To_M, None };
  static constexpr int L = 0, M = 1, R = 2;

  TokenGroup() = default;
  TokenGroup(const TokenGroup& o);

  // A pooled copy on the piece `parent` in a lane (-1, 0, 1), raised and moved ahead by the
  // group's designed offset (scaled by the piece), ahead meaning along the piece's forward.
  static TokenGroup* Spawn(const TokenGroup& tokenGroup, engine::Transform& parent, float laneOffset, int lane);
  static TokenGroup* Spawn(const TokenGroup& tokenGroup, engine::Transform& parent, float laneOffset, int lane,
                           float offsetY, float offsetZ);
  // Upright at world height `yPos`, whatever the piece's tilt.
  static TokenGroup* SpawnIgnoreParentRotation(const TokenGroup& tokenGroup, engine::Transform& parent,
                                               float laneOffset, int lane, float yPos);
  // The first lane value 0, 1, 2 missing from the path; 0 when all occur.
  static int LaneNotIncluded(const std::vector<WeavyPathElement>& weavyPath);

  void Init() {}
  void Uninit();
  void StopCullingCollision();
  void StopCullingMagnet();
  void StopCullingRotation();
  void StopCullingParticles() {}
  // Every token active, upright and back at its designed place, all culling on.
  void ResetGroup();

  float m_Probability = 0.5f;
  std::vector<WeavyPathElement> m_WeavyPathElements;
  bool m_IsOverObstacle = false;
  std::vector<Token*> m_Tokens;
  engine::Vector3 m_LocalOffset;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;

 private:
  static TokenGroup* Take(const TokenGroup& tokenGroup);
};

}  // namespace game

#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

// Draws a tube through a list of points (in the object's own space) as a mesh of rings of
// `crossSegments` corners. The mesh is rebuilt after the frame's updates when the tube's ends
// have moved on the gameplay camera's screen, or when it is older than `maxRebuildTime`.
class TubeRenderer : public engine::Cloneable<TubeRenderer> {
 public:
  struct TubeVertex {
    engine::Vector3 point;
    float radius = 1.0f;
    engine::Color color = engine::Color::white();
  };

  // The points framed by one extra vertex at each end, a hundredth of the end segment further
  // out; fewer than two points change nothing.
  void SetPoints(std::span<const engine::Vector3> points, float radius, const engine::Color& color);
  void Rebuild();
  // The mesh it draws; each tube makes its own when it starts (a copy of a template too).
  const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

  std::vector<TubeVertex> vertices;
  std::shared_ptr<engine::Material> material;
  int crossSegments = 3;
  std::vector<engine::Vector3> crossPoints;
  int lastCrossSegments = 0;
  float flatAtDistance = -1.0f;
  engine::Vector3 lastCameraPosition1, lastCameraPosition2;
  // The ends' moves on screen, added together, that call for a rebuild.
  int movePixelsForRebuild = 6;
  float maxRebuildTime = 0.1f;
  float lastRebuildTime = 0.0f;

 protected:
  void onStart() override;
  void onLateUpdate() override;

 private:
  engine::MeshRenderer* renderer();
  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<engine::Vector3> meshVertices_;
  std::vector<engine::Vector2> meshUV_;
  std::vector<uint32_t> meshTriangles_;
};

}  // namespace game

/*
 * Chooses which mesh a renderer draws for a camera, trading detail for distance. The far queries
 * and meshFor() walk the levels from the back, so they rely on the finest-first order.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
  if (material) setSharedMaterial(std::move(material));
}

const std::shared_ptr<Mesh>& MeshRenderer::farMesh() const {
  static const std::shared_ptr<Mesh> none;
  // Levels with distance 0 are picked by error alone and are passed over here; farDistance()
  // searches the same way, so both describe one level.
  for (auto it = levels_.rbegin(); it != levels_.rend(); ++it)
    if (it->distance > 0.0f) return it->mesh;
  return none;
}

float MeshRenderer::farDistance() const {
  for (auto it = levels_.rbegin(); it != levels_.rend(); ++it)
    if (it->distance > 0.0f) return it->distance;
  return 0.0f;
}

const Mesh* MeshRenderer::meshFor(const Camera& camera) {
  if (levels_.empty() || !mesh_ || camera.orthographic()) return mesh_.get();
  const Matrix4x4 model = modelMatrix();
  const Vector3 middle = model.multiplyPoint3x4((mesh_->boundsMin() + mesh_->boundsMax()) * 0.5f);
  const float distance = (middle - camera.transform().position()).magnitude();
  // World units per mesh unit (the largest axis), and the distance to the nearest side.
  const float scale = std::sqrt(std::max({model.multiplyVector({1, 0, 0}).sqrMagnitude(),
                                          model.multiplyVector({0, 1, 0}).sqrMagnitude(),
                                          model.multiplyVector({0, 0, 1}).sqrMagnitude()}));
  // Subtracts the radius of a sphere around the bounds; the result is negative when the camera is
  // inside it, and then no level with a non-negative error passes.
  const float nearest = distance - 0.5f * (mesh_->boundsMax() - mesh_->boundsMin()).magnitude() * scale;
  // An error e seen from d spans e / d radians; a pixel spans 2 tan(fov / 2) / height of them.
  const float pixelsPerRadian =
      camera.pixelRect().height * 0.5f / std::tan(std::clamp(camera.fieldOfView(), 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad);
  constexpr float kHalfPixel = 0.5f;
  // Multiplying by nearest avoids dividing by zero. With a 90 degree view 720 pixels high,
  // pixelsPerRadian is 360, so an error of 0.04 at scale 1 needs nearest to be at least 28.8.
  for (auto it = levels_.rbegin(); it != levels_.rend(); ++it)
    if (distance > it->distance && it->error * scale * pixelsPerRadian <= kHalfPixel * nearest) return it->mesh.get();
  return mesh_.get();
}

}  // namespace engine

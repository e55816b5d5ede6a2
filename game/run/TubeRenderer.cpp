/*
 * Keeps a tube mesh in step with a list of points. SetPoints only stores vertices; onLateUpdate
 * decides whether the mesh is stale and calls Rebuild, which turns each vertex into a ring of
 * corners and stitches neighbouring rings together. The renderer receives the mesh in onStart, and
 * later rebuilds refill that same object.
 */
#include "game/run/TubeRenderer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/ZorvinCamera.h"

namespace game {

using engine::Vector3;

engine::MeshRenderer* TubeRenderer::renderer() { return sceneObject().getComponent<engine::MeshRenderer>(); }

// Two points are needed to give the extra ends a direction. Points at z 0 and 10 give four
// vertices, at z -0.1, 0, 10 and 10.1.
void TubeRenderer::SetPoints(std::span<const Vector3> points, float radius, const engine::Color& color) {
  const size_t n = points.size();
  if (n < 2) return;
  vertices.resize(n + 2);
  vertices[0] = {points[0] + (points[0] - points[1]) * 0.01f, radius, color};
  for (size_t i = 0; i < n; ++i) vertices[i + 1] = {points[i], radius, color};
  vertices[n + 1] = {points[n - 1] + (points[n - 1] - points[n - 2]) * 0.01f, radius, color};
}

void TubeRenderer::onStart() {
  mesh_ = std::make_shared<engine::Mesh>();
  engine::MeshRenderer* r = renderer();
  if (!r) r = &sceneObject().addComponent<engine::MeshRenderer>();
  r->setSharedMesh(mesh_);
  if (material) r->setSharedMaterial(material);
}

void TubeRenderer::onLateUpdate() {
  engine::MeshRenderer* r = renderer();
  if (!r) return;
  if (vertices.size() < 2) {
    r->setEnabled(false);
    return;
  }
  r->setEnabled(true);
  const float now = engine::Time::time();
  bool rebuild = now - lastRebuildTime > maxRebuildTime || !mesh_ || mesh_->vertexCount() == 0;
  Vector3 s1 = lastCameraPosition1, s2 = lastCameraPosition2;
  if (const engine::Camera* cam = ZorvinCamera::TheCamera()) {
    const engine::Transform& t = transform();
    s1 = cam->worldToScreenPoint(t.transformPoint(vertices.front().point));
    s2 = cam->worldToScreenPoint(t.transformPoint(vertices.back().point));
    auto moved = [](const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); };
    // Only the two ends are measured, so a change between them waits for the age limit. End moves
    // of 2 and 5 pixels add up to 7 and pass the default limit of 6.
    if (moved(s1, lastCameraPosition1) + moved(s2, lastCameraPosition2) > static_cast<float>(movePixelsForRebuild))
      rebuild = true;
  }
  if (!rebuild) return;
  // Stored only on a rebuild, so slow drift adds up against the last built view instead of being
  // lost frame by frame.
  lastCameraPosition1 = s1;
  lastCameraPosition2 = s2;
  lastRebuildTime = now;
  Rebuild();
}

void TubeRenderer::Rebuild() {
  if (!mesh_) mesh_ = std::make_shared<engine::Mesh>();
  const int segs = crossSegments < 3 ? 3 : crossSegments;
  // The unit circle is cached and recomputed only when the corner count changes; four corners lie
  // at 0, 90, 180 and 270 degrees.
  if (segs != lastCrossSegments || static_cast<int>(crossPoints.size()) != segs) {
    crossPoints.resize(static_cast<size_t>(segs));
    for (int j = 0; j < segs; ++j) {
      const float a = 6.2831853f * static_cast<float>(j) / static_cast<float>(segs);
      crossPoints[static_cast<size_t>(j)] = {std::cos(a), std::sin(a), 0.0f};
    }
    lastCrossSegments = segs;
  }
  const size_t count = vertices.size();
  const size_t ring = static_cast<size_t>(segs);
  meshVertices_.resize(count * ring);
  meshUV_.resize(count * ring);
  meshTriangles_.clear();
  engine::Quaternion turn = engine::Quaternion::identity();
  for (size_t i = 0; i < count; ++i) {
    // The last ring keeps the turn of the one before it.
    if (i + 1 < count) {
      const Vector3 d = vertices[i + 1].point - vertices[i].point;
      // Coinciding points give no direction, so the ring reuses the previous turn, or the identity
      // at the start.
      if (d.magnitude() > 1e-6f) turn = engine::Quaternion::fromToRotation(Vector3::forward(), d);
    }
    for (size_t j = 0; j < ring; ++j) {
      meshVertices_[i * ring + j] = vertices[i].point + turn * crossPoints[j] * vertices[i].radius;
      meshUV_[i * ring + j] = {static_cast<float>(j) / static_cast<float>(ring), static_cast<float>(i) / static_cast<float>(count)};
    }
    if (i == 0) continue;
    for (size_t j = 0; j < ring; ++j) {
      const auto a = static_cast<uint32_t>((i - 1) * ring), b = static_cast<uint32_t>(i * ring);
      // The modulo closes the ring: with three corners, the last two triangles between rings 0 and
      // 1 are 2, 0, 5 and 5, 0, 3.
      const auto j0 = static_cast<uint32_t>(j), j1 = static_cast<uint32_t>((j + 1) % ring);
      meshTriangles_.insert(meshTriangles_.end(), {a + j0, a + j1, b + j0, b + j0, a + j1, b + j1});
    }
  }
  mesh_->setVertices(meshVertices_);
  mesh_->setUV(meshUV_);
  mesh_->setTriangles(meshTriangles_);
  mesh_->recalculateNormals();
}

}  // namespace game

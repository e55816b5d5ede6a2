/*
 * Stores vertex arrays and per-submesh index lists, and derives normals and bounds from them.
 * Setters copy their input and end in markChanged(), which raises the version and drops the cached
 * bounds, so the next bounds query scans the vertices again. The triangle edit accessor skips that
 * step and leaves it to its caller.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"

namespace engine {

Mesh::~Mesh() {
  if (gpu_.id != 0) Graphics::backend().releaseMesh(gpu_);
}

const std::vector<uint32_t>& Mesh::triangles(int submesh) const {
  static const std::vector<uint32_t> none;
  if (submesh < 0 || submesh >= subMeshCount()) return none;
  return submeshes_[static_cast<size_t>(submesh)];
}

void Mesh::setVertices(std::span<const Vector3> v) {
  vertices_.assign(v.begin(), v.end());
  markChanged();
}
void Mesh::setUV(std::span<const Vector2> v) {
  uv_.assign(v.begin(), v.end());
  markChanged();
}
void Mesh::setColors(std::span<const Color> v) {
  colors_.assign(v.begin(), v.end());
  markChanged();
}
void Mesh::setNormals(std::span<const Vector3> v) {
  normals_.assign(v.begin(), v.end());
  markChanged();
}

void Mesh::setSubMeshCount(int n) {
  submeshes_.resize(static_cast<size_t>(std::max(1, n)));
  markChanged();
}

// A negative submesh is ignored and leaves the version as it was.
void Mesh::setTriangles(std::span<const uint32_t> indices, int submesh) {
  if (submesh < 0) return;
  if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)].assign(indices.begin(), indices.end());
  markChanged();
}

// Creating a missing submesh can reallocate the outer list, which invalidates index list
// references handed out earlier.
std::vector<uint32_t>& Mesh::editTriangles(int submesh) {
  if (submesh < 0) submesh = 0;
  if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  return submeshes_[static_cast<size_t>(submesh)];
}

void Mesh::clear() {
  vertices_.clear();
  uv_.clear();
  colors_.clear();
  normals_.clear();
  // The lists are emptied but not removed, so the submesh count survives.
  for (auto& s : submeshes_) s.clear();
  markChanged();
}

size_t Mesh::indexCount() const {
  size_t n = 0;
  for (const auto& s : submeshes_) n += s.size();
  return n;
}

void Mesh::recalculateNormals() {
  normals_.assign(vertices_.size(), Vector3{});
  for (const auto& tris : submeshes_)
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
      if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
      // The cross product is twice the triangle's area long, so adding it unnormalized gives big
      // faces more weight: perpendicular edges of 2 and 1 add a vector of length 2.
      Vector3 n = Vector3::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      normals_[a] += n;
      normals_[b] += n;
      normals_[c] += n;
    }
  for (auto& n : normals_) n = n.normalized();
  markChanged();
}

void Mesh::computeBounds() const {
  if (boundsValid_) return;
  // Starting from a vertex keeps the origin out of the box unless the mesh reaches it.
  boundsMin_ = boundsMax_ = vertices_.empty() ? Vector3{} : vertices_[0];
  for (const auto& v : vertices_) {
    boundsMin_ = Vector3::min(boundsMin_, v);
    boundsMax_ = Vector3::max(boundsMax_, v);
  }
  boundsValid_ = true;
}

Vector3 Mesh::boundsMin() const {
  computeBounds();
  return boundsMin_;
}
Vector3 Mesh::boundsMax() const {
  computeBounds();
  return boundsMax_;
}

}  // namespace engine

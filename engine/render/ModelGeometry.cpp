#include "engine/render/ModelGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelRecipe.h"

namespace engine {

void ModelGeometry::addTriangle(const Vector3& a, const Vector3& b, const Vector3& c, Vector2 ta, Vector2 tb,
                                Vector2 tc, const Color& color, int slot) {
  // The engine's triangles face where cross(b - a, c - a) points.
  Vector3 n = Vector3::cross(b - a, c - a);
  const float len = n.magnitude();
  if (len < 1e-9f) return;  // collapsed at a pole
  n = n / len;
  if (hidden(a, b, c, n)) return;
  if (slots_.size() <= static_cast<size_t>(slot)) slots_.resize(static_cast<size_t>(slot) + 1);
  auto& idx = slots_[static_cast<size_t>(slot)];
  // Corners are compared after rounding, so that corners computed along different paths meet.
  auto q = [](float v, float unit) { return static_cast<int32_t>(std::lround(v / unit)); };
  const std::array<int32_t, 3> face{q(n.x, 1e-4f), q(n.y, 1e-4f), q(n.z, 1e-4f)};
  const Vector3 p[3] = {a, b, c};
  const Vector2 t[3] = {ta, tb, tc};
  std::vector<uint32_t>* corners[3];
  for (int i = 0; i < 3; ++i) {
    const Key key{{q(p[i].x, 1e-3f), q(p[i].y, 1e-3f), q(p[i].z, 1e-3f), q(t[i].x, 1e-4f), q(t[i].y, 1e-4f),
                   q(color.r, 1e-3f), q(color.g, 1e-3f), q(color.b, 1e-3f), q(color.a, 1e-3f)}};
    corners[i] = &index_[key];
  }
  auto add = [&](int i, bool owned) {
    const auto id = static_cast<uint32_t>(positions_.size());
    positions_.push_back(p[i]);
    normals_.push_back(n);
    uv_.push_back(t[i]);
    colors_.push_back(color);
    owner_.push_back(owned ? face : std::array<int32_t, 3>{});
    owned_.push_back(owned);
    corners[i]->push_back(id);
    return id;
  };
  // The face's light comes from its last corner (the provoking vertex of flat shading), so
  // that corner must carry the face's normal: one that already does, else one that carries
  // none yet, else a copy. The other two corners may be any vertex at their place.
  int last = -1;
  uint32_t lastId = 0;
  for (int i = 0; i < 3 && last < 0; ++i)
    for (uint32_t id : *corners[i])
      if (owned_[id] && owner_[id] == face) {
        last = i;
        lastId = id;
        break;
      }
  for (int i = 0; i < 3 && last < 0; ++i)
    for (uint32_t id : *corners[i])
      if (!owned_[id]) {
        owned_[id] = true;
        owner_[id] = face;
        normals_[id] = n;
        last = i;
        lastId = id;
        break;
      }
  if (last < 0) {
    last = 0;
    lastId = add(0, true);
  }
  // Turning the corners round keeps the winding.
  for (int k = 1; k <= 2; ++k) {
    const int i = (last + k) % 3;
    idx.push_back(corners[i]->empty() ? add(i, false) : corners[i]->front());
  }
  idx.push_back(lastId);
}

void ModelGeometry::addHider(const Quaternion& rotation, const Vector3& position, const Vector3& size) {
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) return;
  hiders_.push_back({Quaternion::inverse(rotation), position, size * 0.5f});
}

bool ModelGeometry::hidden(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal) const {
  // The corners are nudged off the front by more than the slack of the inside test, so that a
  // box's own faces (and a face flush with the outside of another) stay.
  constexpr float kNudge = 4e-3f, kSlack = 1e-3f;
  const Vector3 corners[3] = {a + normal * kNudge, b + normal * kNudge, c + normal * kNudge};
  for (const Hider& h : hiders_) {
    bool inside = true;
    for (const Vector3& p : corners) {
      const Vector3 l = h.inverse * (p - h.position);
      if (std::fabs(l.x) > h.half.x + kSlack || std::fabs(l.y) > h.half.y + kSlack || std::fabs(l.z) > h.half.z + kSlack) {
        inside = false;
        break;
      }
    }
    if (inside) return true;
  }
  return false;
}

size_t ModelGeometry::KeyHash::operator()(const Key& k) const {
  uint64_t h = 1469598103934665603ull;
  for (int32_t x : k.v) h = (h ^ static_cast<uint32_t>(x)) * 1099511628211ull;
  return static_cast<size_t>(h);
}

int ModelGeometry::segmentsFor(const ModelPart& part, float tolerance) {
  constexpr int kFewest = 6;
  const bool round = part.shape == ModelShape::Cylinder || part.shape == ModelShape::Sphere ||
                     part.shape == ModelShape::Capsule;
  if (!round || tolerance <= 0.0f || part.segments <= kFewest) return part.segments;
  const Vector3 s = part.size;
  const float r = 0.5f * (part.shape == ModelShape::Sphere ? std::max({s.x, s.y, s.z}) : std::max(s.x, s.z));
  if (r <= tolerance) return kFewest;
  // A polygon of n sides inside a circle of radius r strays r * (1 - cos(pi / n)) from it.
  const float n = Mathf::PI / std::acos(1.0f - tolerance / r);
  return std::clamp(static_cast<int>(std::ceil(n - 1e-3f)), kFewest, part.segments);
}

void ModelGeometry::addPart(const ModelPart& part, const Quaternion& rot, const Vector3& pos, const Color& color,
                            int slot, float tolerance) {
  if (part.shape == ModelShape::Arc) return addArc(part, rot, pos, color, slot);
  // An untextured part has no use for texture coordinates: without them its faces share corners.
  const float uvScale = part.texture.empty() ? 0.0f : 1.0f;
  const Vector3 s = part.size;
  const int seg = segmentsFor(part, tolerance);
  std::shared_ptr<Mesh> unit;
  Vector3 scale = s, shift{0, 0, 0};
  switch (part.shape) {
    case ModelShape::Box: unit = MeshBuilder::box({1, 1, 1}); break;
    case ModelShape::Cylinder: unit = MeshBuilder::cylinder(0.5f, 1.0f, seg); break;
    case ModelShape::Sphere: unit = MeshBuilder::sphere(0.5f, seg, std::max(2, seg * 2 / 3)); break;
    case ModelShape::Capsule: {
      // Round caps on the narrower side; the wider side is stretched.
      const float r = 0.5f * std::min(s.x, s.z);
      unit = MeshBuilder::capsule(r, s.y, seg);
      scale = {s.x / (2 * r), 1, s.z / (2 * r)};
      break;
    }
    case ModelShape::Wedge:
      unit = MeshBuilder::wedge({1, 1, 1});
      shift = {0, -0.5f, 0};
      break;
    case ModelShape::Arc: break;
  }
  const auto& v = unit->vertices();
  const auto& uv = unit->uv();
  const auto& idx = unit->triangles();
  auto place = [&](uint32_t i) { return pos + rot * Vector3::scale(v[i] + shift, scale); };
  for (size_t k = 0; k + 2 < idx.size(); k += 3)
    addTriangle(place(idx[k]), place(idx[k + 1]), place(idx[k + 2]), uv[idx[k]] * uvScale, uv[idx[k + 1]] * uvScale,
                uv[idx[k + 2]] * uvScale, color, slot);
}

void ModelGeometry::addArc(const ModelPart& part, const Quaternion& rot, const Vector3& pos, const Color& color,
                           int slot) {
  const float R = part.arcRadius, half = part.arcWidth * 0.5f, depth = part.size.y;
  const float uvScale = part.texture.empty() ? 0.0f : 1.0f;
  const float side = part.arcAngle > 0 ? 1.0f : -1.0f;
  const float total = std::fabs(part.arcAngle) * Mathf::Deg2Rad;
  // Segments: the part's count per 90 degrees, at least one.
  const int n = std::max(1, static_cast<int>(std::ceil(static_cast<float>(part.segments) * std::fabs(part.arcAngle) / 90.0f)));
  const Vector3 centre{side * R, 0, 0};
  // Radial direction (from the centre towards the strip) at angle t along the arc.
  auto radial = [&](float t) { return Vector3{-side * std::cos(t), 0, std::sin(t)}; };
  auto at = [&](float t, float across, float y) { return pos + rot * (centre + radial(t) * (R + across) + Vector3{0, y, 0}); };
  // A quad wound to face `outward` (in the part's space).
  auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, const Vector3& outward, Vector2 ta, Vector2 tb,
                  Vector2 tc, Vector2 td) {
    const Vector3 out = rot * outward;
    if (Vector3::dot(Vector3::cross(b - a, c - a), out) < 0) {
      std::swap(b, d);
      std::swap(tb, td);
    }
    addTriangle(a, b, c, ta * uvScale, tb * uvScale, tc * uvScale, color, slot);
    addTriangle(a, c, d, ta * uvScale, tc * uvScale, td * uvScale, color, slot);
  };
  const float arcLen = R * total;
  for (int i = 0; i < n; ++i) {
    const float t0 = total * static_cast<float>(i) / static_cast<float>(n);
    const float t1 = total * static_cast<float>(i + 1) / static_cast<float>(n);
    const float v0 = arcLen * static_cast<float>(i) / static_cast<float>(n) / part.arcWidth;
    const float v1 = arcLen * static_cast<float>(i + 1) / static_cast<float>(n) / part.arcWidth;
    // The outer edge is the one away from the centre (across > 0 along the radial).
    quad(at(t0, -half, 0), at(t0, half, 0), at(t1, half, 0), at(t1, -half, 0), {0, 1, 0}, {0, v0}, {1, v0}, {1, v1},
         {0, v1});
    if (depth <= 0) continue;
    quad(at(t0, -half, -depth), at(t0, half, -depth), at(t1, half, -depth), at(t1, -half, -depth), {0, -1, 0},
         {0, v0}, {1, v0}, {1, v1}, {0, v1});
    const Vector3 mid = radial((t0 + t1) * 0.5f);
    quad(at(t0, half, 0), at(t1, half, 0), at(t1, half, -depth), at(t0, half, -depth), mid, {v0, 1}, {v1, 1}, {v1, 0},
         {v0, 0});
    quad(at(t0, -half, 0), at(t1, -half, 0), at(t1, -half, -depth), at(t0, -half, -depth), mid * -1.0f, {v0, 1},
         {v1, 1}, {v1, 0}, {v0, 0});
  }
  if (depth > 0) {
    // End caps face back along the arc at its start and forward at its end.
    const Vector3 back{0, 0, -1};
    const Vector3 fwd{side * std::sin(total), 0, std::cos(total)};
    quad(at(0, -half, 0), at(0, half, 0), at(0, half, -depth), at(0, -half, -depth), back, {0, 1}, {1, 1}, {1, 0},
         {0, 0});
    quad(at(total, -half, 0), at(total, half, 0), at(total, half, -depth), at(total, -half, -depth), fwd, {0, 1},
         {1, 1}, {1, 0}, {0, 0});
  }
}

std::shared_ptr<Mesh> ModelGeometry::build() const {
  auto m = std::make_shared<Mesh>();
  m->setVertices(positions_);
  m->setNormals(normals_);
  m->setUV(uv_);
  m->setColors(colors_);
  m->setSubMeshCount(static_cast<int>(std::max<size_t>(1, slots_.size())));
  for (size_t i = 0; i < slots_.size(); ++i) m->setTriangles(slots_[i], static_cast<int>(i));
  return m;
}

}  // namespace engine

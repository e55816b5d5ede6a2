/*
 * Generates primitive shapes by appending vertices and triangles to a local Builder, whose
 * finish() copies them into a new single-submesh Mesh. Round solids describe a profile that
 * revolve() sweeps around y, while flat faces go through flat(), disc() or single triangles.
 * Winding is settled in tri() from the vertex normals, so shapes must supply outward normals but
 * need not care about corner order.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Collects geometry; every triangle is wound clockwise as seen from its outside (the
// engine's front-face rule), whatever order the caller gives.
struct Builder {
  // These arrays grow together in vert(), so one index addresses position, normal and UV alike.
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<uint32_t> idx;

  uint32_t vert(const Vector3& p, const Vector3& normal, Vector2 t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return static_cast<uint32_t>(v.size() - 1);
  }
  void tri(uint32_t a, uint32_t b, uint32_t c) {
    Vector3 face = Vector3::cross(v[b] - v[a], v[c] - v[a]);
    // The summed normals stand for the outside. For (0,0,0), (1,0,0), (0,0,1) with normals +y the
    // cross product is (0,-1,0), the dot product is negative and b and c are swapped.
    Vector3 out = n[a] + n[b] + n[c];
    if (Vector3::dot(face, out) < 0) std::swap(b, c);
    idx.insert(idx.end(), {a, b, c});
  }
  // Splits along the a-c diagonal, so the corners must follow the outline, in either direction.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    tri(a, b, c);
    tri(a, c, d);
  }
  // A flat quad from four corners in order around it.
  void flat(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& normal) {
    uint32_t a = vert(p0, normal, {0, 0}), b = vert(p1, normal, {0, 1}), c = vert(p2, normal, {1, 1}),
             d = vert(p3, normal, {1, 0});
    quad(a, b, c, d);
  }
  std::shared_ptr<Mesh> finish() {
    auto m = std::make_shared<Mesh>();
    m->setVertices(v);
    m->setNormals(n);
    m->setUV(uv);
    std::vector<Color> white(v.size(), Color::white());
    m->setColors(white);
    m->setTriangles(idx);
    return m;
  }
};

// A surface of revolution around y: rings of (radius, y, normal) profile points.
struct ProfilePoint {
  float r, y;
  Vector2 normal;  // (radial, y)
};
void revolve(Builder& b, const std::vector<ProfilePoint>& prof, int segments) {
  const uint32_t base = static_cast<uint32_t>(b.v.size());
  // One extra column repeats the first position at the seam, because u must be 0 on one side and 1
  // on the other. With 4 segments a ring has 5 vertices, and c below lies 5 after a.
  const uint32_t cols = static_cast<uint32_t>(segments) + 1;
  for (size_t i = 0; i < prof.size(); ++i)
    for (int s = 0; s <= segments; ++s) {
      float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      float cx = std::sin(a), cz = std::cos(a);
      const ProfilePoint& p = prof[i];
      Vector3 nrm = Vector3{cx * p.normal.x, p.normal.y, cz * p.normal.x}.normalized();
      b.vert({cx * p.r, p.y, cz * p.r}, nrm,
             {static_cast<float>(s) / static_cast<float>(segments),
              prof.size() > 1 ? static_cast<float>(i) / static_cast<float>(prof.size() - 1) : 0.0f});
    }
  for (uint32_t i = 0; i + 1 < prof.size(); ++i)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      uint32_t a = base + i * cols + s, c = a + cols;
      // Skip triangles that collapse at a pole.
      if (prof[i].r > 1e-6f) b.tri(a, a + 1, c + 1);
      // This triangle has its edge on ring i + 1, the one above on ring i, so each tests its own
      // ring. The threshold stands in for zero because a float cosine at a pole is not exactly 0.
      if (prof[i + 1].r > 1e-6f) b.tri(a, c + 1, c);
    }
}

// The rim gets its own vertices, since a cap's normal differs from the side's. ny is 1 or -1 and
// also decides the winding through tri().
void disc(Builder& b, float r, float y, float ny, int segments) {
  uint32_t c = b.vert({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
  uint32_t first = 0;
  for (int s = 0; s <= segments; ++s) {
    float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    uint32_t k = b.vert({std::sin(a) * r, y, std::cos(a) * r}, {0, ny, 0},
                        {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    if (s > 0) b.tri(c, first, k);
    // Despite its name, this holds the previous rim vertex; the pass at s = 0 only sets it.
    first = k;
  }
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::box(const Vector3& size) {
  Builder b;
  Vector3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      Vector3 nrm{};
      nrm[axis] = static_cast<float>(sign);
      int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      Vector3 c{}, u{}, w{};
      // c is the face's centre, u and w its half edges. For size (2,4,6), axis 0 and sign 1 they
      // are (1,0,0), (0,2,0) and (0,0,3), so the first corner is (1,-2,-3).
      c[axis] = h[axis] * static_cast<float>(sign);
      u[ua] = h[ua];
      w[va] = h[va];
      b.flat(c - u - w, c - u + w, c + u + w, c + u - w, nrm);
    }
  return b.finish();
}

std::shared_ptr<Mesh> MeshBuilder::cylinder(float radius, float height, int segments) {
  segments = std::max(3, segments);
  Builder b;
  float h = height * 0.5f;
  revolve(b, {{radius, -h, {1, 0}}, {radius, h, {1, 0}}}, segments);
  disc(b, radius, h, 1, segments);
  disc(b, radius, -h, -1, segments);
  return b.finish();
}

std::shared_ptr<Mesh> MeshBuilder::sphere(float radius, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  Builder b;
  std::vector<ProfilePoint> prof;
  for (int i = 0; i <= rings; ++i) {
    // Latitude runs from the bottom pole at -90 degrees to the top one at +90, so rings bands need
    // rings + 1 profile points.
    float t = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings) - Mathf::PI * 0.5f;
    prof.push_back({radius * std::cos(t), radius * std::sin(t), {std::cos(t), std::sin(t)}});
  }
  revolve(b, prof, segments);
  return b.finish();
}

std::shared_ptr<Mesh> MeshBuilder::capsule(float radius, float height, int segments) {
  segments = std::max(3, segments);
  const int capRings = std::max(2, segments / 4);
  // Half the straight section. The defaults give 0.5, with poles at y = -1 and 1; a height below
  // twice the radius gives 0, so the result is a sphere taller than asked.
  float half = std::max(0.0f, height * 0.5f - radius);
  Builder b;
  std::vector<ProfilePoint> prof;
  for (int i = 0; i <= capRings; ++i) {
    float t = -Mathf::PI * 0.5f + Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(capRings);
    prof.push_back({radius * std::cos(t), -half + radius * std::sin(t), {std::cos(t), std::sin(t)}});
  }
  // Starts at the equator again, this time at +half; the band between the two equator rings is the
  // straight side.
  for (int i = 0; i <= capRings; ++i) {
    float t = Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(capRings);
    prof.push_back({radius * std::cos(t), half + radius * std::sin(t), {std::cos(t), std::sin(t)}});
  }
  revolve(b, prof, segments);
  return b.finish();
}

std::shared_ptr<Mesh> MeshBuilder::wedge(const Vector3& size) {
  Builder b;
  float x = size.x * 0.5f, y = size.y, z = size.z * 0.5f;
  Vector3 bl{-x, 0, -z}, br{x, 0, -z}, fl{-x, 0, z}, fr{x, 0, z}, tl{-x, y, z}, tr{x, y, z};
  b.flat(bl, fl, fr, br, {0, -1, 0});                                   // bottom
  b.flat(fl, tl, tr, fr, {0, 0, 1});                                    // back (high end)
  // Perpendicular to the slope direction (0, size.y, size.z): for size (1,3,4) the normal is (0,
  // 0.8, -0.6).
  b.flat(bl, tl, tr, br, Vector3{0, size.z, -size.y}.normalized());     // slope
  uint32_t a = b.vert(bl, {-1, 0, 0}, {0, 0}), c = b.vert(fl, {-1, 0, 0}, {1, 0}), d = b.vert(tl, {-1, 0, 0}, {1, 1});
  b.tri(a, c, d);
  a = b.vert(br, {1, 0, 0}, {0, 0});
  c = b.vert(fr, {1, 0, 0}, {1, 0});
  d = b.vert(tr, {1, 0, 0}, {1, 1});
  b.tri(a, c, d);
  return b.finish();
}

std::shared_ptr<Mesh> MeshBuilder::arcStrip(float innerRadius, float outerRadius, float startDeg, float endDeg,
                                            int segments) {
  segments = std::max(1, segments);
  Builder b;
  uint32_t prevIn = 0, prevOut = 0;
  for (int s = 0; s <= segments; ++s) {
    float t = static_cast<float>(s) / static_cast<float>(segments);
    // The sweep may run backwards (endDeg below startDeg), as tri() still turns the faces to +y.
    // From 0 to 90 in 2 segments it stops at 0, 45 and 90 degrees.
    float a = (startDeg + (endDeg - startDeg) * t) * Mathf::Deg2Rad;
    Vector3 dir{std::sin(a), 0, std::cos(a)};
    uint32_t in = b.vert(dir * innerRadius, {0, 1, 0}, {0, t});
    uint32_t out = b.vert(dir * outerRadius, {0, 1, 0}, {1, t});
    if (s > 0) b.quad(prevIn, prevOut, out, in);
    prevIn = in;
    prevOut = out;
  }
  return b.finish();
}

std::shared_ptr<Mesh> MeshBuilder::quad(float width, float height) {
  Builder b;
  float x = width * 0.5f, y = height * 0.5f;
  b.flat({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, {0, 0, -1});
  return b.finish();
}

}  // namespace engine

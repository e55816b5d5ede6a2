#include "engine/render/BlobShadow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kLevels = 16;        // darkness steps, one shared material each
constexpr float kLift = 0.08f;     // above the ground, so the disc never fights it for depth

struct Shared {
  std::shared_ptr<Mesh> mesh;
  std::array<std::shared_ptr<Material>, kLevels + 1> levels;
};

const Shared& shared() {
  static const Shared s = [] {
    Shared out;
    // A unit square in the ground plane, facing up.
    out.mesh = std::make_shared<Mesh>();
    const Vector3 v[4] = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vector3 n[4] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    const Color c[4] = {Color::white(), Color::white(), Color::white(), Color::white()};
    const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    out.mesh->setVertices(v);
    out.mesh->setUV(uv);
    out.mesh->setNormals(n);
    out.mesh->setColors(c);
    out.mesh->setTriangles(idx);
    // Black, with an alpha that falls smoothly from the middle to nothing at the rim.
    const int size = 64;
    std::vector<uint8_t> px(static_cast<size_t>(size * size * 4), 0);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
        const float r2 = std::min(1.0f, dx * dx + dy * dy);
        const float a = (1 - r2) * (1 - r2);
        px[static_cast<size_t>((y * size + x) * 4 + 3)] = static_cast<uint8_t>(a * 255.0f + 0.5f);
      }
    auto tex = std::make_shared<Texture>(size, size, std::move(px), "Blob shadow");
    for (int i = 1; i <= kLevels; ++i) {
      auto m = Material::create("Unlit/Transparent", "Blob shadow");
      m->setMainTexture(tex);
      m->setColor({0, 0, 0, static_cast<float>(i) / kLevels});
      m->setFog(true);  // far away it melts into the fog with the ground under it
      m->setRenderQueue(2900);  // before the other transparent things
      out.levels[static_cast<size_t>(i)] = m;
    }
    return out;
  }();
  return s;
}

}  // namespace

BlobShadow::BlobShadow() { setSharedMaterial(shared().levels[kLevels]); }

float BlobShadow::groundY() const { return follow_ ? transform().position().y : ground_; }

float BlobShadow::currentStrength() const {
  const float height = std::max(0.0f, transform().position().y - groundY());
  const float fade = fadeHeight_ > 0 ? std::clamp(1.0f - height / fadeHeight_, 0.0f, 1.0f) : 1.0f;
  return std::clamp(strength_, 0.0f, 1.0f) * fade;
}

const Mesh* BlobShadow::meshFor(const Camera&) {
  const int level = static_cast<int>(std::lround(currentStrength() * kLevels));
  if (level <= 0 || radius_ <= 0) return nullptr;
  const auto& m = shared().levels[static_cast<size_t>(level)];
  if (sharedMaterial() != m) setSharedMaterial(m);
  return shared().mesh.get();
}

Matrix4x4 BlobShadow::modelMatrix() const {
  const Vector3 p = transform().position();
  const float d = radius_ * 2;
  return Matrix4x4::TRS({p.x, groundY() + kLift, p.z}, Quaternion::identity(), {d, 1, d});
}

}  // namespace engine

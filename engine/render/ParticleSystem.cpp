/*
 * Simulates particles on the CPU and builds quads for whichever camera asks. Each update moves the
 * live particles, drops the expired ones, then turns elapsed time into bursts and a steady rate;
 * both go through spawn(), which applies the particle cap. meshFor() writes the result into one
 * reused mesh, turned towards the given camera. cycleTime_ and emitAccumulator_ carry the emission
 * state from one update to the next.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

ParticleSystem::ParticleSystem() : mesh_(std::make_shared<Mesh>()) {
  auto material = Material::create("Particles/Alpha", "Particles");
  // create() may give no material; the renderer then holds a null first slot.
  if (material) material->setMainTexture(roundSprite());
  setSharedMaterial(std::move(material));
}

const std::shared_ptr<Texture>& ParticleSystem::roundSprite() {
  static const std::shared_ptr<Texture> sprite = [] {
    const int size = 64;
    std::vector<uint8_t> px(static_cast<size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Samples at texel centres, mapped to -1..1, so the dot is symmetric: column 0 gives
        // -0.984 and column 63 gives +0.984.
        const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
        // A full core over the middle third, then a smooth fall to the rim.
        const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
        // Smoothstep from radius 0.3 to 1. At r = 0.65, t is 0.5 and the alpha about one half; the
        // corners have r clamped to 1 and end at alpha 0.
        const float t = std::clamp((r - 0.3f) / 0.7f, 0.0f, 1.0f);
        const float a = 1.0f - t * t * (3.0f - 2.0f * t);
        px[static_cast<size_t>((y * size + x) * 4 + 3)] = static_cast<uint8_t>(a * 255.0f + 0.5f);
      }
    return std::make_shared<Texture>(size, size, std::move(px), "Particle dot");
  }();
  return sprite;
}

// Copies the settings but not the run state: the copy has no particles, is not emitting and starts
// from the default seed. It needs a mesh of its own, since meshFor() overwrites the mesh's
// contents.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Cloneable<ParticleSystem, Renderer>(o),
      duration(o.duration),
      loop(o.loop),
      playOnEnable(o.playOnEnable),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      endSizeFactor(o.endSizeFactor),
      startColor(o.startColor),
      endColor(o.endColor),
      emissionRate(o.emissionRate),
      bursts(o.bursts),
      maxParticles(o.maxParticles),
      gravity(o.gravity),
      coneAngle(o.coneAngle),
      shapeRadius(o.shapeRadius),
      mesh_(std::make_shared<Mesh>()) {}

ParticleSystem::~ParticleSystem() = default;

float ParticleSystem::random01() {
  // The 32-bit state wraps on overflow by design. The top 24 bits fit a float exactly, so the
  // result is in [0, 1) and never rounds up to 1.
  seed_ = seed_ * 1664525u + 1013904223u;
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::play() {
  // Resuming from a pause keeps the place in the cycle; otherwise the cycle restarts, so bursts at
  // time 0 fire again. Live particles are kept either way.
  if (!paused_) {
    cycleTime_ = 0.0f;
    emitAccumulator_ = 0.0f;
  }
  emitting_ = true;
  paused_ = false;
}

void ParticleSystem::stop(bool clearParticles) {
  emitting_ = false;
  paused_ = false;
  if (clearParticles) clear();
}

void ParticleSystem::pause() { paused_ = true; }

void ParticleSystem::clear() { particles_.clear(); }

bool ParticleSystem::isPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawn();
}

void ParticleSystem::spawn() {
  // Spawns over the cap are dropped, not queued.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const Transform& t = transform();
  // A direction inside the cone around +z, uniform over the cap.
  float maxAngle = std::clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
  // Equal steps of the cosine cover equal areas of a sphere, so drawing the cosine evenly avoids
  // crowding at the axis. At 180 degrees it runs from 1 to -1, the whole sphere.
  float cosT = 1.0f - random01() * (1.0f - std::cos(maxAngle));
  float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
  float phi = random01() * 2.0f * Mathf::PI;
  Vector3 local{sinT * std::cos(phi), sinT * std::sin(phi), cosT};
  Vector3 dir = t.transformDirection(local);
  Particle p;
  // The start point is moved along the particle's own direction by up to shapeRadius.
  p.position = t.position() + dir * (shapeRadius * random01());
  p.velocity = dir * startSpeed;
  // Keeps the lifetime above zero, because meshFor() divides the age by it.
  p.lifetime = std::max(0.001f, startLifetime);
  particles_.push_back(p);
}

void ParticleSystem::onEnable() {
  Renderer::onEnable();
  if (playOnEnable) play();
}

void ParticleSystem::onUpdate() { simulate(Time::deltaTime()); }

void ParticleSystem::simulate(float dt) {
  if (paused_ || dt <= 0.0f) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, which frees room under the cap. Particles born below
  // start at age 0 and first move in the next update.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  float before = cycleTime_;
  cycleTime_ += dt;
  for (const Burst& b : bursts)
    if (b.time >= before && b.time < cycleTime_) emit(b.count);
  emitAccumulator_ += emissionRate * dt;
  // Whole particles are emitted and the fraction is carried over. At 10 per second and 0.016 s
  // frames, the sum reaches 1.12 in the seventh frame: one particle, 0.12 kept.
  int n = static_cast<int>(emitAccumulator_);
  emitAccumulator_ -= static_cast<float>(n);
  emit(n);
  if (cycleTime_ >= duration) {
    if (loop) {
      // Fires the bursts at the start of the new cycle too. With duration 1, a step from 0.95 to
      // 1.05 wraps to 0.05, and a burst at time 0 fires here.
      cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
      for (const Burst& b : bursts)
        if (b.time < cycleTime_) emit(b.count);
    } else {
      emitting_ = false;
    }
  }
}

const Mesh* ParticleSystem::meshFor(const Camera& camera) {
  if (particles_.empty()) return nullptr;
  const Transform& ct = camera.transform();
  Vector3 right = ct.right(), up = ct.up();
  const size_t n = particles_.size();
  auto& v = mesh_->editVertices();
  auto& uv = mesh_->editUV();
  auto& col = mesh_->editColors();
  auto& idx = mesh_->editTriangles(0);
  v.resize(n * 4);
  uv.resize(n * 4);
  col.resize(n * 4);
  idx.resize(n * 6);
  // Quads carry no normals; the GL backend fills in an upward one.
  mesh_->editNormals().clear();
  for (size_t i = 0; i < n; ++i) {
    const Particle& p = particles_[i];
    float life = p.age / p.lifetime;
    // Size runs linearly over the life: with startSize 1 and endSizeFactor 0, the half extent is
    // 0.25 at mid-life.
    float half = 0.5f * startSize * (1.0f + (endSizeFactor - 1.0f) * life);
    Color c = startColor * Color::lerp(Color::white(), endColor, life);
    Vector3 r = right * half, u = up * half;
    v[i * 4 + 0] = p.position - r - u;
    v[i * 4 + 1] = p.position + r - u;
    v[i * 4 + 2] = p.position + r + u;
    v[i * 4 + 3] = p.position - r + u;
    uv[i * 4 + 0] = {0, 0};
    uv[i * 4 + 1] = {1, 0};
    uv[i * 4 + 2] = {1, 1};
    uv[i * 4 + 3] = {0, 1};
    for (int k = 0; k < 4; ++k) col[i * 4 + static_cast<size_t>(k)] = c;
    uint32_t b = static_cast<uint32_t>(i * 4);
    uint32_t* q = &idx[i * 6];
    // Corners run bottom left, bottom right, top right, top left; both triangles are wound
    // clockwise as the camera sees them, which is the front side for the GL backend.
    q[0] = b;
    q[1] = b + 2;
    q[2] = b + 1;
    q[3] = b;
    q[4] = b + 3;
    q[5] = b + 2;
  }
  mesh_->markChanged();
  return mesh_.get();
}

}  // namespace engine

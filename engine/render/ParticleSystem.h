#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Texture;

// CPU particles drawn as camera-facing quads with the renderer's first material (a
// "Particles/..." shader, usually). The default material draws each quad as a soft round dot
// (roundSprite()). Particles live in world space. Emission is a rate per second plus bursts at
// times within each cycle of `duration` seconds.
class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
 public:
  struct Burst {
    float time = 0.0f;
    int count = 0;
  };
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
  };

  ParticleSystem();
  ParticleSystem(const ParticleSystem& o);
  ~ParticleSystem() override;

  // Settings.
  float duration = 1.0f;
  bool loop = true;
  bool playOnEnable = true;
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  float endSizeFactor = 1.0f;  // size at the end of life = startSize * endSizeFactor
  Color startColor = Color::white();
  Color endColor = Color::white();  // colour at the end of life (multiplied with startColor)
  float emissionRate = 10.0f;       // particles per second
  std::vector<Burst> bursts;
  int maxParticles = 1000;
  Vector3 gravity{0, 0, 0};
  float coneAngle = 25.0f;  // degrees around the transform's +z; 180 = every direction
  float shapeRadius = 0.0f;

  void play();
  // Stops emitting; live particles finish their lives unless `clearParticles`.
  void stop(bool clearParticles = false);
  void pause();
  void clear();
  void emit(int count);
  // Emitting, or with live particles.
  bool isPlaying() const;
  bool isEmitting() const { return emitting_; }
  bool isPaused() const { return paused_; }
  size_t particleCount() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation (called once a frame while enabled; tests may call it).
  void simulate(float dt);

  // White, opaque in the middle and fading smoothly to nothing at the rim; shared by every
  // system, for materials of their own too.
  static const std::shared_ptr<Texture>& roundSprite();

  const Mesh* meshFor(const Camera& camera) override;
  Matrix4x4 modelMatrix() const override { return Matrix4x4::identity(); }

 protected:
  void onEnable() override;
  void onUpdate() override;

 private:
  void spawn();
  std::vector<Particle> particles_;
  std::shared_ptr<Mesh> mesh_;
  float cycleTime_ = 0.0f;
  float emitAccumulator_ = 0.0f;
  uint32_t seed_ = 0x9e3779b9u;
  float random01();
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace engine

#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// The scene's directional light: it shines along its transform's +z. With several enabled
// lights, the most recently enabled one lights the scene.
class Light : public Cloneable<Light> {
 public:
  Light() = default;
  Light(const Light& o) : Cloneable<Light>(o), color_(o.color_), intensity_(o.intensity_) {}
  ~Light() override;

  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void setIntensity(float i) { intensity_ = i; }
  Vector3 direction() const;

  // The light in use (nullptr when none).
  static Light* active();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Color color_ = Color::white();
  float intensity_ = 1.0f;
};

}  // namespace engine

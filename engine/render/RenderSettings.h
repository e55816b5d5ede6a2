#pragma once
#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Global look of the 3D scene: fog and ambient light. Reset with reset() (tests, scene loads).
class RenderSettings {
 public:
  static bool fog() { return s_.fog; }
  static void setFog(bool on) { s_.fog = on; }
  static Color fogColor() { return s_.fogColor; }
  static void setFogColor(const Color& c) { s_.fogColor = c; }
  static FogMode fogMode() { return s_.fogMode; }
  static void setFogMode(FogMode m) { s_.fogMode = m; }
  static float fogDensity() { return s_.fogDensity; }
  static void setFogDensity(float d) { s_.fogDensity = d; }
  static float fogStartDistance() { return s_.fogStart; }
  static void setFogStartDistance(float d) { s_.fogStart = d; }
  static float fogEndDistance() { return s_.fogEnd; }
  static void setFogEndDistance(float d) { s_.fogEnd = d; }
  static Color ambientLight() { return s_.ambient; }
  static void setAmbientLight(const Color& c) { s_.ambient = c; }
  // Fog amount 0..1 at a distance in front of the camera, along its view axis (1 = fully fogged).
  static float fogFactor(float distance);
  static void reset() { s_ = State{}; }

 private:
  struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
  };
  static State s_;
};

}  // namespace engine

#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Global look of the 3D scene: sky, fog and ambient light. Reset with reset() (tests, scene loads).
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
  // One ambient colour for every face (both hemisphere colours).
  static Color ambientLight() { return s_.ambient; }
  static void setAmbientLight(const Color& c) { s_.ambient = s_.ambientGround = c; }
  // Hemisphere ambient: faces turned up get `sky`, faces turned down `ground`, blended by the
  // normal's height in between.
  static void setHemisphereAmbient(const Color& sky, const Color& ground) {
    s_.ambient = sky;
    s_.ambientGround = ground;
  }
  static Color ambientSkyColor() { return s_.ambient; }
  static Color ambientGroundColor() { return s_.ambientGround; }
  // What a camera with ClearFlags::Sky shows where nothing is drawn: a vertical gradient from
  // `horizon` at eye level (and below) to `top` at `topElevation` degrees above it and higher.
  // Setting it gives the fog the horizon colour, so distant things melt into the sky.
  static void setSky(const Color& top, const Color& horizon, float topElevation = 35.0f) {
    s_.skyTop = top;
    s_.skyHorizon = horizon;
    s_.skyTopElevation = topElevation;
    s_.fogColor = horizon;
  }
  static Color skyTopColor() { return s_.skyTop; }
  static Color skyHorizonColor() { return s_.skyHorizon; }
  static float skyTopElevation() { return s_.skyTopElevation; }
  // The sky colour seen along a direction (what the sky pass draws there).
  static Color skyColor(const Vector3& direction);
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
    Color ambientGround{0.2f, 0.2f, 0.2f, 1.0f};
    Color skyTop{0.16f, 0.36f, 0.78f, 1.0f};
    Color skyHorizon{0.93f, 0.86f, 0.76f, 1.0f};
    float skyTopElevation = 35.0f;
  };
  static State s_;
};

}  // namespace engine

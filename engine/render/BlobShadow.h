#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// A soft round shadow lying on the ground under its object: a dark disc that fades as the
// object rises. The ground is the object's own height, unless the game gives one with
// setGroundHeight() (a jumping runner's roof, say). Every blob shares one mesh, one texture
// and a small set of materials, so a blob costs nothing per frame but its draw.
class BlobShadow : public Cloneable<BlobShadow, Renderer> {
 public:
  BlobShadow();

  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; }
  // Darkness at the middle when the object stands on the ground, 0..1.
  float strength() const { return strength_; }
  void setStrength(float s) { strength_ = s; }
  // Height above the ground at which the shadow has faded away.
  float fadeHeight() const { return fadeHeight_; }
  void setFadeHeight(float h) { fadeHeight_ = h; }
  // The ground's world height, from now on; followObject() goes back to the object's own.
  void setGroundHeight(float y) {
    ground_ = y;
    follow_ = false;
  }
  void followObject() { follow_ = true; }
  bool followsObject() const { return follow_; }

  // The darkness drawn now (strength faded by height), 0 when nothing is drawn.
  float currentStrength() const;

  const Mesh* meshFor(const Camera& camera) override;
  Matrix4x4 modelMatrix() const override;

 private:
  float groundY() const;
  float radius_ = 3.0f;
  float strength_ = 0.5f;
  float fadeHeight_ = 24.0f;
  float ground_ = 0.0f;
  bool follow_ = true;
};

}  // namespace engine

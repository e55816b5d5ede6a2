#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
class Mesh;
class SceneObject;
class Texture;
}  // namespace engine

namespace rrtest {

// The media layer's known scene: a fogged ground reaching far ahead, `boxes` lit boxes in 7
// columns, and 300 textured quads from one atlas mesh drawn by an orthographic UI camera.
// Quad 0 is red and covers kRedQuad (screen pixels, top-left origin); the sky is kSky.
struct TestScene {
  static constexpr engine::Color kSky{0.10f, 0.15f, 0.35f, 1.0f};
  static constexpr engine::Color kFog{0.80f, 0.75f, 0.60f, 1.0f};
  static constexpr engine::Rect kRedQuad{40, 40, 100, 100};
  static constexpr int kUiLayer = 5;

  engine::SceneObject* root = nullptr;
  engine::Camera* worldCamera = nullptr;
  engine::Camera* uiCamera = nullptr;
  std::shared_ptr<engine::Mesh> atlasMesh;
  std::shared_ptr<engine::Texture> atlas;
  std::vector<engine::SceneObject*> boxes;

  // Builds the scene for a screen of the current Screen size. `spin` turns the boxes every frame.
  static TestScene build(int boxCount, bool spin = false);
};

}  // namespace rrtest

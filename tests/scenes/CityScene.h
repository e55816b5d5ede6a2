#pragma once
#include <cstddef>

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace rrtest {

// A scene shaped like the run, for the render benchmark: `pieces` roof pieces laid along +z
// (merged roof and building meshes from model recipes, four variants shared by the copies),
// each with side buildings, coins and obstacles with blob shadows, a runner, a sun, a
// hemisphere ambient, the sky gradient and fog of the horizon colour, seen by the gameplay
// camera from behind and above.
struct CityScene {
  engine::SceneObject* root = nullptr;
  engine::Camera* camera = nullptr;
  size_t triangles = 0;  // of everything placed, seen or not

  static CityScene build(int pieces = 12);
};

}  // namespace rrtest

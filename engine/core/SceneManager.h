#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class SceneObject;

// Progress of an asynchronous scene load: 0..1, done once the scene is active.
// A routine can co_await it.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  // When false the load stops at 0.9 until it is set again.
  bool allowSceneActivation = true;

 private:
  friend class World;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scenes are registered by name as code that builds them. Loading one replaces the
// active scene; objects kept across loads survive in a scene of their own.
class SceneManager {
 public:
  static void registerScene(std::string name, SceneBuilder builder);
  static bool isRegistered(std::string_view name);
  static void unregisterAll();

  // Replaces the active scene. Inside a frame this takes effect at the end of the frame;
  // outside one, at once. An unregistered name logs a line and changes nothing.
  static bool loadScene(std::string_view name);
  // Loads over a few frames with progress; nullptr and a log line for an unknown name.
  static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);

  static Scene* activeScene();
  static Scene* persistentScene();
  // Keeps a root object across scene loads.
  static void keepAcrossLoads(SceneObject& object);
};

}  // namespace engine

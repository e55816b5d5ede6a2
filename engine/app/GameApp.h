#pragma once
#include <functional>
#include <string>

#include "engine/app/LaunchOptions.h"

namespace engine {

struct GameDescription {
  std::string title = "Rooftop Runner";
  std::string startScene;
  // Registers the game's scenes with SceneManager (called once the platform is up).
  std::function<void(const LaunchOptions&)> registerScenes;
};

// The whole process: command line, resources, preference store, platform driver, the frame
// loop, and the quit path. Returns the exit code.
int runGame(int argc, const char* const* argv, const GameDescription& game);

// The preference store's folder when --profile-dir does not name one.
std::string defaultProfileDir();

}  // namespace engine

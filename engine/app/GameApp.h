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
// loop, and the quit path. Returns the exit code: 0, 1 when the game cannot start (another
// copy holds the profile, no window), 2 for a bad command line.
//
// Each frame: the driver polls platform events and input (a quit request ends the loop
// here), the world runs one frame of the driver's delta (World.h has its order), the
// screenshot is taken after the last of --frames, then the driver presents and paces.
// On leaving: the quit path (components' onApplicationQuit, then the store is saved), every
// scene ends with its hooks, the driver shuts down and the store closes.
int runGame(int argc, const char* const* argv, const GameDescription& game);

// The preference store's folder when --profile-dir does not name one.
std::string defaultProfileDir();

}  // namespace engine

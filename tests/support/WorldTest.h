#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {
class Scene;
}

namespace rrtest {

// A fresh directory under the system's temp folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The source tree (for data files) and the build tree (for generated assets).
std::filesystem::path sourceDir();
std::filesystem::path binaryDir();

// A headless world for one test: every scene, hub, singleton, time and random state is
// reset before and after; the preference store lives in a temp folder; log lines are
// captured in `log`. Teardown fails the test when a singleton slot or an event still holds
// something after every scene is gone.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs frames of `dt` seconds.
  void step(int frames = 1, double dt = 1.0 / 60.0);
  // Runs frames until `seconds` of game time have passed.
  void runFor(double seconds, double dt = 1.0 / 60.0);
  // Registers a scene built by `builder` and loads it now.
  void loadScene(const std::string& name, std::function<void(engine::Scene&)> builder);
  // The system suspends (true) or resumes (false) the application.
  void pauseApp(bool paused);
  // Reseeds the game's one random source (every test starts on seed 1).
  void seedRandom(uint64_t seed);
  // Ends every scene now, so that slots and hubs can be checked.
  void tearDownWorld();
  // Points Resources at the source data folder and the generated assets (and extra roots).
  void useGameResources();
  // Reopens the preference store on the same file (a new launch).
  void relaunchStore();
  const std::filesystem::path& storeDir() const { return temp_->path(); }

  // What still holds something once every scene has ended (singleton slots, event
  // listeners), for the teardown check; empty when clean.
  static std::string leftovers();

  engine::LogCapture log;
  // Set to false in a test whose subject deliberately leaves listeners behind.
  bool checkCleanTeardown = true;

 private:
  std::unique_ptr<TempDir> temp_;
};

}  // namespace rrtest

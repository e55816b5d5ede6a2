/*
 * Takes the process from the command line to an exit code in one pass. The options, input script,
 * random seed, resource roots and preference store are dealt with before a driver is made, and
 * scenes are registered and loaded only once that driver has started. The loop then alternates
 * between driver and world until a quit request, a signal or the frame limit ends it. Teardown
 * keeps a fixed order in which the preference store closes last.
 */
#include "engine/app/GameApp.h"

#include "engine/app/InputScript.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <random>

#include "engine/app/InputScript.h"
#include "engine/app/PlatformDriver.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"

#ifndef RR_DATA_DIR
#define RR_DATA_DIR "data"
#endif
#ifndef RR_ASSET_DIR
#define RR_ASSET_DIR "assets"
#endif

namespace engine {
namespace {
// The handler does nothing but this store, since little else may be done inside a signal handler;
// the frame loop reads the flag and the normal teardown follows.
volatile std::sig_atomic_t g_terminate = 0;
void onSignal(int) { g_terminate = 1; }
}  // namespace

// SDL_GetPrefPath gives null on failure, which selects the folder below HOME, or below the current
// directory when HOME is unset too.
std::string defaultProfileDir() {
  char* p = SDL_GetPrefPath("RooftopRunner", "RooftopRunner");
  std::string dir = p ? p : "";
  SDL_free(p);
  if (dir.empty()) {
    const char* home = std::getenv("HOME");
    dir = std::string(home ? home : ".") + "/.local/share/RooftopRunner/";
  }
  return dir;
}

int runGame(int argc, const char* const* argv, const GameDescription& game) {
  LaunchOptions opts;
  std::string message;
  switch (parseCommandLine(argc, argv, opts, message)) {
    case ParseOutcome::ExitOk: std::fputs(message.c_str(), stdout); return 0;
    case ParseOutcome::ExitUsage: std::fputs(message.c_str(), stderr); return 2;
    case ParseOutcome::Run: break;
  }

  // Checked up front so that a wrong path ends the run with code 1; InputScript::load alone would
  // log it and carry on with an empty script.
  if (!opts.script.empty()) {
    if (std::string why = InputScript::problemWith(opts.script); !why.empty()) {
      Log::error("could not read the input script " + opts.script + ": " + why);
      return 1;
    }
  }

  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  Application::setHeadless(opts.headless);

  // The optional is tested rather than its value, so --seed 0 counts as a given seed.
  uint64_t seed = opts.seed ? *opts.seed : std::random_device{}();
  Random::setSeed(seed);
  Resources::setRoots({opts.dataDir.empty() ? std::string(RR_DATA_DIR) : opts.dataDir, std::string(RR_ASSET_DIR)});
  if (!opts.lang.empty()) SystemInfo::setLanguageOverride(opts.lang);

  std::string profileDir = opts.profileDir.empty() ? defaultProfileDir() : opts.profileDir;
  switch (PreferenceStore::open(profileDir)) {
    case PreferenceStore::OpenResult::Locked:
      std::fprintf(stderr, "Rooftop Runner is already running with the profile in %s; close it first.\n",
                   profileDir.c_str());
      return 1;
    case PreferenceStore::OpenResult::Failed:
      Log::warning("playing without a saved profile");
      break;
    default: break;
  }
  Application::setFlushHandler([] { PreferenceStore::save(); });

  std::unique_ptr<PlatformDriver> driver = opts.headless ? makeHeadlessDriver() : makeWindowDriver();
  if (!driver || !driver->start(opts)) {
    std::fprintf(stderr, "Could not start the game's window. Try --headless, or check DISPLAY.\n");
    PreferenceStore::close();
    return 1;
  }

  if (game.registerScenes) game.registerScenes(opts);
  if (!game.startScene.empty() && !SceneManager::loadScene(game.startScene)) {
    driver->shutdown();
    PreferenceStore::close();
    return 1;
  }

  World& world = World::get();
  long frame = 0;
  // A negative limit never ends the loop. --frames 0 runs no frame, and --frames 3 runs frames 0,
  // 1 and 2.
  while (!Application::quitRequested() && !g_terminate && (opts.frames < 0 || frame < opts.frames)) {
    driver->pollEvents();
    if (Application::quitRequested() || g_terminate) break;
    world.runFrame(driver->frameDelta());
    ++frame;
    // frame has already been counted up, so with --frames 3 this holds when it reaches 3. A run
    // that quits earlier, or has no limit, writes no screenshot.
    if (!opts.screenshot.empty() && opts.frames >= 0 && frame == opts.frames) driver->screenshot(opts.screenshot);
    driver->endFrame();
  }

  Application::runQuitPath();
  World::reset();
  EventBase::clearAll();
  driver->shutdown();
  PreferenceStore::close();
  return 0;
}

}  // namespace engine

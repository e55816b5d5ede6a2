/*
 * Keeps the pause and quit state in statics and passes a pause or quit to World and then to the
 * flush handler; quit() only raises a flag, and runQuitPath() does the work.
 */
#include "engine/platform/Application.h"

#include "engine/core/World.h"

#ifndef RR_VERSION
#define RR_VERSION "0.0.0"
#endif

namespace engine {

bool Application::paused_ = false;
bool Application::quitRequested_ = false;
bool Application::quitDone_ = false;
bool Application::headless_ = false;
std::function<void()> Application::flush_;

void Application::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  World::get().applicationPause(paused);
  // After the components: what they write as the application goes to sleep is kept too.
  if (paused && flush_) flush_();
}

void Application::quit() { quitRequested_ = true; }

void Application::runQuitPath() {
  if (quitDone_) return;
  // Set before the handlers run, so that a handler which calls back in here returns at once.
  quitDone_ = true;
  World::get().applicationQuit();
  if (flush_) flush_();
}

const std::string& Application::version() {
  static const std::string v = RR_VERSION;
  return v;
}

void Application::reset() {
  paused_ = false;
  quitRequested_ = false;
  quitDone_ = false;
  flush_ = nullptr;
}

}  // namespace engine

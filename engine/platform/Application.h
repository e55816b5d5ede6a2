#pragma once
#include <functional>
#include <string>

namespace engine {

// The running application: pause and focus, quitting, and the places things are kept.
class Application {
 public:
  // The system suspended (true) or resumed (false) the application, or it lost or regained
  // focus. Calls every live component's onApplicationPause; nothing resumes by itself.
  static void setPaused(bool paused);
  static bool isPaused() { return paused_; }
  static bool isFocused() { return !paused_; }

  // Asks the frame loop to stop after this frame. The quit path runs the quit handlers
  // (which save the preference store) and every component's onApplicationQuit.
  static void quit();
  static bool quitRequested() { return quitRequested_; }
  // Frame loop only: runs the quit path once.
  static void runQuitPath();

  // Called on every suspend and on quit, after the components have heard of it, so that
  // what they write then is kept.
  static void setFlushHandler(std::function<void()> fn) { flush_ = std::move(fn); }

  static bool isHeadless() { return headless_; }
  static void setHeadless(bool h) { headless_ = h; }
  static const std::string& version();
  static void reset();

 private:
  static bool paused_;
  static bool quitRequested_;
  static bool quitDone_;
  static bool headless_;
  static std::function<void()> flush_;
};

}  // namespace engine

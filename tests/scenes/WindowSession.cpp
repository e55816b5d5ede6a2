/*
 * Starts the X server before the window driver and stops them in reverse, because the window lives
 * on that server.
 */
#include "tests/scenes/WindowSession.h"

#include <cstdlib>

namespace rrtest {

bool WindowSession::open(std::string& why) {
  // An inherited value could make SDL choose a video driver other than X11.
  unsetenv("SDL_VIDEODRIVER");
  if (!xvfb_.start(why)) return false;
  engine::LaunchOptions o;
  o.mute = true;
  driver_ = engine::makeWindowDriver();
  if (!driver_ || !driver_->start(o)) {
    driver_.reset();
    why = "the window did not open under Xvfb";
    return false;
  }
  return true;
}

void WindowSession::close() {
  if (driver_) driver_->shutdown();
  driver_.reset();
  xvfb_.stop();
}

}  // namespace rrtest

#pragma once
#include <memory>
#include <string>

#include "engine/app/PlatformDriver.h"
#include "tests/scenes/XvfbServer.h"

namespace rrtest {

// A muted game window on a private Xvfb, shared by the tests of one suite.
class WindowSession {
 public:
  ~WindowSession() { close(); }
  // False, with the reason in `why`, when no server or no window could be had.
  bool open(std::string& why);
  void close();
  engine::PlatformDriver& driver() { return *driver_; }

 private:
  XvfbServer xvfb_;
  std::unique_ptr<engine::PlatformDriver> driver_;
};

}  // namespace rrtest

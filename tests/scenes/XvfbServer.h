#pragma once
#include <sys/types.h>

#include <string>

namespace rrtest {

// A private X server for one test process: Xvfb on a free display number, started by its
// process id and stopped by it. start() points DISPLAY at it.
class XvfbServer {
 public:
  XvfbServer() = default;
  ~XvfbServer() { stop(); }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // False, with the reason in `why`, when no Xvfb binary is installed or none would start.
  bool start(std::string& why);
  void stop();
  int display() const { return display_; }
  static bool installed();

 private:
  pid_t pid_ = -1;
  int display_ = -1;
};

}  // namespace rrtest

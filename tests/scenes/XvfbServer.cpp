/*
 * Looks for an Xvfb executable along PATH, runs it as a child process on a random display number
 * and waits until its Unix socket takes a connection. Only then are the child's pid and display
 * number stored and DISPLAY pointed at it, so a failed start changes neither. Stopping goes by the
 * stored pid: it signals the child and reaps it.
 */
#include "tests/scenes/XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

namespace rrtest {
namespace {

std::string findXvfb() {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // With `<=`, an empty last entry still gets its turn: for "/bin:" start reaches 5, the size, and
  // the entry is read as the current directory.
  while (start <= p.size()) {
    size_t end = p.find(':', start);
    std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string cand = (dir.empty() ? "." : dir) + "/Xvfb";
    if (access(cand.c_str(), X_OK) == 0) return cand;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

bool accepts(int display) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "/tmp/.X11-unix/X%d", display);
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

bool taken(int display) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Either file rules the number out. With `ec` a failed lookup counts as absent instead of
  // throwing.
  return fs::exists("/tmp/.X11-unix/X" + std::to_string(display), ec) ||
         fs::exists("/tmp/.X" + std::to_string(display) + "-lock", ec);
}

}  // namespace

bool XvfbServer::installed() { return !findXvfb().empty(); }

bool XvfbServer::start(std::string& why) {
  std::string bin = findXvfb();
  if (bin.empty()) {
    why = "Xvfb is not installed (it is in scripts/debian-packages)";
    return false;
  }
  std::mt19937 rng(std::random_device{}() ^ static_cast<unsigned>(getpid()));
  for (int attempt = 0; attempt < 12; ++attempt) {
    // Gives 100 to 5099, clear of the low numbers desktop sessions use.
    int n = 100 + static_cast<int>(rng() % 5000);
    if (taken(n)) continue;
    std::string disp = std::to_string(n);
    disp.insert(0, 1, ':');
    const char* argv[] = {bin.c_str(), disp.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp", nullptr};
    pid_t pid = fork();
    if (pid < 0) {
      why = std::string("could not start Xvfb: ") + std::strerror(errno);
      return false;
    }
    if (pid == 0) {
      // The server ends with this process, even when a test crashes.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, 1);
        dup2(null, 2);
      }
      execv(bin.c_str(), const_cast<char* const*>(argv));
      // _exit skips the exit handlers and stdio buffers copied from the parent; the parent sees an
      // early death and tries another number.
      _exit(127);
    }
    // Ready when its socket accepts; gone early means the number was taken after all.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool up = false, died = false;
    while (std::chrono::steady_clock::now() < deadline) {
      int status;
      // WNOHANG returns 0 while the child runs. A match has already reaped it, so `died` keeps the
      // code below from signalling a pid that may be reused.
      if (waitpid(pid, &status, WNOHANG) == pid) {
        died = true;
        break;
      }
      if (accepts(n)) {
        up = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (up) {
      pid_ = pid;
      display_ = n;
      setenv("DISPLAY", disp.c_str(), 1);
      return true;
    }
    if (!died) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  why = "no Xvfb display could be started";
  return false;
}

void XvfbServer::stop() {
  // Makes repeated calls harmless, and kill() with -1 would signal every process it may reach.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  display_ = -1;
}

}  // namespace rrtest

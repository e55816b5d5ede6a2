#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the command line asked for.
struct LaunchOptions {
  bool headless = false;
  long frames = -1;  // -1: until quit
  std::optional<uint64_t> seed;
  std::string screenshot;
  std::string profileDir;
  std::string dataDir;
  std::string lang;
  std::string script;  // scripted input for headless runs
  bool mute = false;
  bool fullscreen = false;
  int width = 540;
  int height = 960;
  // Off: frames go out as fast as they are drawn whatever the target frame rate (benchmarks).
  bool paced = true;
};

enum class ParseOutcome { Run, ExitOk, ExitUsage };

// Fills `out`; for --help, --version and bad arguments `message` holds what to print.
ParseOutcome parseCommandLine(int argc, const char* const* argv, LaunchOptions& out, std::string& message);
std::string usageText(std::string_view program);

}  // namespace engine

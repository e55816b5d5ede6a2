#include "engine/app/PlatformDriver.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
class HeadlessDriver final : public PlatformDriver {
 public:
  bool start(const LaunchOptions&) override { return true; }
  void pollEvents() override {}
  double frameDelta() override { return 1.0 / 60.0; }
  void endFrame() override {}
  bool screenshot(const std::string& file) override {
    Log::warning("no screenshot of a headless run without a renderer: " + file);
    return false;
  }
  void shutdown() override {}
};
}  // namespace

std::unique_ptr<PlatformDriver> makeHeadlessDriver() { return std::make_unique<HeadlessDriver>(); }

}  // namespace engine

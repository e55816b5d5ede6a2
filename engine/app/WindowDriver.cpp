#include "engine/app/PlatformDriver.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<PlatformDriver> makeWindowDriver() {
  Log::error("this build has no window support yet; run with --headless");
  return nullptr;
}

}  // namespace engine

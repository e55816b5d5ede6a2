#pragma once
#include <memory>
#include <string>

#include "engine/app/LaunchOptions.h"

namespace engine {

// The frame loop's link to the platform: events and input in, pacing and presentation out.
class PlatformDriver {
 public:
  virtual ~PlatformDriver() = default;
  // False (with a logged reason) when the platform cannot start.
  virtual bool start(const LaunchOptions& options) = 0;
  // Platform events and input for the coming frame (may request quit or pause).
  virtual void pollEvents() = 0;
  // Seconds since the previous frame began (a fixed step when headless).
  virtual double frameDelta() = 0;
  // After the world's frame: present it and hold the target frame rate.
  virtual void endFrame() = 0;
  virtual bool screenshot(const std::string& pngFile) = 0;
  virtual void shutdown() = 0;
};

// No window, no sound device; every frame lasts 1/60 s.
std::unique_ptr<PlatformDriver> makeHeadlessDriver();
// A window with GL rendering, sound and input; nullptr (logged) where none can open.
std::unique_ptr<PlatformDriver> makeWindowDriver();

}  // namespace engine

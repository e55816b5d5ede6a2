/*
 * Drives the frame loop without a display or sound device. Starting clears both backends and sizes
 * the screen from the options, and each poll plays the script's commands before Input begins its
 * frame. Game time advances by a constant step, whatever the real speed of the machine.
 */
#include "engine/app/InputScript.h"
#include "engine/app/PlatformDriver.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
// No window and no sound device: null backends, a fixed 1/60 s step, and input from
// --script when given.
class HeadlessDriver final : public PlatformDriver {
 public:
  bool start(const LaunchOptions& o) override {
    Screen::setSize(o.width, o.height);
    Screen::setNativeWidth(o.width);
    Graphics::setBackend(nullptr);
    Graphics::setSurface(o.width, o.height, Rect(0, 0, static_cast<float>(o.width), static_cast<float>(o.height)));
    Graphics::ensureHook();
    Audio::setBackend(nullptr);
    Audio::setMuted(o.mute);
    Audio::ensureHook();
    // Held for the whole run and given back in shutdown.
    Input::setDriverOwned(true);
    if (!o.script.empty()) script_ = InputScript::load(o.script);
    return true;
  }
  void pollEvents() override {
    // The script goes before beginFrame so that its events are already injected when Input starts
    // the frame. The counter is passed before it is raised, so the first poll is frame 0.
    script_.run(frame_++, Screen::width(), Screen::height());
    Input::beginFrame(static_cast<float>(frameDelta()));
    Graphics::ensureHook();
    Audio::ensureHook();
  }
  double frameDelta() override { return 1.0 / 60.0; }
  void endFrame() override {}
  bool screenshot(const std::string& file) override {
    Log::warning("no screenshot of a headless run without a renderer: " + file);
    return false;
  }
  void shutdown() override { Input::setDriverOwned(false); }

 private:
  InputScript script_;
  long frame_ = 0;
};
}  // namespace

std::unique_ptr<PlatformDriver> makeHeadlessDriver() { return std::make_unique<HeadlessDriver>(); }

}  // namespace engine

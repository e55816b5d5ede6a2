/*
 * Runs the game in an SDL window, joining SDL to the engine's graphics, sound, input and screen
 * state. start() opens everything, a frame runs from pollEvents() to endFrame(), and shutdown()
 * takes it all down. pollEvents() stamps the start of the frame, which gives both the delta and
 * the moment endFrame() sleeps until. Resize events and resolution requests both end in
 * updateLayout(), so drawing and touch positions share one letterboxed rectangle.
 */
#include <SDL.h>

#include <chrono>
#include <fmt/format.h>
#include <thread>
#include <vector>

#include "engine/app/Letterbox.h"
#include "engine/app/InputScript.h"
#include "engine/app/PlatformDriver.h"
#include "engine/app/SdlInput.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace engine {
namespace {

// A 32x32 icon: a dark roof line under an orange sky with a yellow token.
SDL_Surface* makeIcon(std::vector<uint32_t>& px) {
  constexpr int n = 32;
  px.assign(n * n, 0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      uint32_t c = 0xff2a7bf0;  // ABGR: orange
      // Rows count downwards, so the dark part starts at row 21 in column 16 and at row 13 in
      // column 0.
      int roof = 20 - std::abs(x - 16) / 2;
      if (y > roof) c = 0xff3a2a22;
      int dx = x - 16, dy = y - 9;
      if (dx * dx + dy * dy < 20) c = 0xff30e0ff;
      px[static_cast<size_t>(y * n + x)] = c;
    }
  return SDL_CreateRGBSurfaceFrom(px.data(), n, n, 32, n * 4, 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000);
}

// Holds the window, context and controllers as raw handles; a new handle needs its release in
// shutdown().
class WindowDriver final : public PlatformDriver {
 public:
  // Returns false only when the video system or the window fails; without a GL context, a renderer
  // or a sound device the game still runs. shutdown() releases whatever a failed start had opened.
  bool start(const LaunchOptions& o) override {
    // Keeps SDL from making touches out of the mouse, since SdlInput already turns the left button
    // into one.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
      Log::error(fmt::format("could not start the video system: {}", SDL_GetError()));
      return false;
    }
    videoUp_ = true;
    // The attributes must be set before SDL_CreateWindow(), which picks the window's pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int w = o.width, h = o.height;
    if (o.fullscreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      desktopSize(w, h);  // without a window manager the window keeps the size it is made with
    }
    window_ = SDL_CreateWindow("Rooftop Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
      Log::error(fmt::format("could not open the window: {}", SDL_GetError()));
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    // Declared outside the if because the icon surface only borrows these pixels, so they must
    // outlive SDL_FreeSurface().
    std::vector<uint32_t> iconPixels;
    if (SDL_Surface* icon = makeIcon(iconPixels)) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
    context_ = SDL_GL_CreateContext(window_);
    std::unique_ptr<RenderBackend> gl;
    if (context_) {
      SDL_GL_MakeCurrent(window_, context_);
      gl = makeGlRenderBackend();
    } else {
      Log::warning(fmt::format("no OpenGL 3.3 context ({}); running without drawing", SDL_GetError()));
    }
    if (context_ && !gl) Log::warning("the OpenGL renderer did not start; running without drawing");
    Graphics::setBackend(std::move(gl));
    paced_ = o.paced;
    applySwapInterval();

    float ddpi = 0;
    Screen::setDpi(SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 ? ddpi : 96.0f);
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) Screen::setNativeWidth(mode.w);
    Screen::setFullScreenFlag(o.fullscreen);
    updateLayout();

    Audio::openDevice();  // logs one line and stays silent when there is no device
    Audio::setMuted(o.mute);
    Audio::ensureHook();
    Graphics::ensureHook();
    Input::setDriverOwned(true);
    Input::setTouchSupported(true);
    Input::setMousePresent(true);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
    if (!o.script.empty()) script_ = InputScript::load(o.script);
    // The first delta counts from here, which keeps the start-up time above out of it.
    last_ = Clock::now();
    return true;
  }

  // Drains SDL's queue, applies a pending resolution or rate change, then measures the delta. The
  // script runs after the real events and before Input::beginFrame(), so both kinds of input reach
  // the same frame.
  void pollEvents() override {
    frameStart_ = Clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (input_.handle(e)) continue;
      switch (e.type) {
        case SDL_QUIT: Application::quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
        // `which` is a device index when a controller is added but an instance ID when one is
        // removed, so the two handlers take different numbers.
        case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: closeController(e.cdevice.which); break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: setPaused(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: updateLayout(); break;
            case SDL_WINDOWEVENT_CLOSE: Application::quit(); break;
            default: break;
          }
          break;
        default: break;
      }
    }
    int w, h;
    bool full;
    if (Screen::takeResolutionRequest(w, h, full)) {
      // For fullscreen the desktop size replaces the requested one if SDL knows it. A zero width
      // or height skips the resize but not the mode switch.
      if (full) desktopSize(w, h);
      if (w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
      SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      Screen::setFullScreenFlag(full);
      updateLayout();
    }
    if (Time::targetFrameRate() != appliedRate_) applySwapInterval();
    script_.run(frame_++, Screen::width(), Screen::height());
    delta_ = std::chrono::duration<double>(frameStart_ - last_).count();
    // Two clock reads can give the same time; this keeps the delta handed on above zero.
    if (delta_ <= 0) delta_ = 1.0 / 60.0;
    last_ = frameStart_;
    Input::beginFrame(static_cast<float>(delta_));
    // A World reset drops every hook; the frame must still be drawn and the mixer serviced.
    Graphics::ensureHook();
    Audio::ensureHook();
  }

  double frameDelta() override { return delta_; }

  // Sleeps out the rest of the frame, counted from frameStart_: at 60 fps it is due after about
  // 16.7 ms, so 5 ms of work leaves 11.7 ms. A late frame does not sleep, and the next one does
  // not catch up.
  void endFrame() override {
    if (window_ && context_) SDL_GL_SwapWindow(window_);
    // vsync does not block everywhere (Xvfb, some compositors): hold the rate by sleeping.
    int fps = paced_ ? Time::targetFrameRate() : 0;
    if (fps > 0) {
      auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
  }

  bool screenshot(const std::string& file) override { return Graphics::writeScreenshot(file); }

  // The order matters: GL objects go before the context, the context before the window, and
  // controllers before their subsystem quits. Handles are cleared as they go, so the destructor
  // can run this a second time.
  void shutdown() override {
    Input::setDriverOwned(false);
    Audio::closeDevice();
    Graphics::setBackend(nullptr);  // frees the GL objects while the context lives
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    videoUp_ = false;
  }

  ~WindowDriver() override { shutdown(); }

 private:
  using Clock = std::chrono::steady_clock;

  // Losing focus and minimising can arrive together, so a repeat is ignored. Touches are cancelled
  // on the way in because their release may never reach this window.
  static void setPaused(bool p) {
    if (Application::isPaused() == p) return;
    if (p) Input::cancelAllTouches();
    Application::setPaused(p);
  }

  static void desktopSize(int& w, int& h) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
      w = mode.w;
      h = mode.h;
    }
  }

  void applySwapInterval() {
    // Stored before the context check; otherwise pollEvents() would see a changed rate every frame
    // when there is no context.
    appliedRate_ = Time::targetFrameRate();
    if (!context_) return;
    const int interval = paced_ && appliedRate_ > 0 ? 1 : 0;
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval == 1 && !swapWarned_) {
      Log::info(fmt::format("swap interval not available ({}); pacing by sleeping", SDL_GetError()));
      swapWarned_ = true;
    }
  }

  // Gives the screen size, the renderer and the input mapping the same letterbox; if one were left
  // out, touches would miss what is drawn. On a high-DPI display the drawable outgrows the window,
  // for example 1080x1920 pixels for 540x960 units.
  void updateLayout() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (dw <= 0 || dh <= 0) {
      dw = ww;
      dh = wh;
    }
    Rect screen = letterbox(dw, dh);
    Screen::setSize(static_cast<int>(screen.width), static_cast<int>(screen.height));
    Graphics::setSurface(dw, dh, screen);
    input_.setLayout(ww, wh, dw, dh, screen);
  }

  void openController(int index) {
    if (!SDL_IsGameController(index)) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(index)) {
      // SDL counts references, so a controller opened twice gets two entries, and
      // closeController() closes both.
      controllers_.emplace_back(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)), c);
      Input::setGamepadConnected(true);
    }
  }
  void closeController(SDL_JoystickID id) {
    std::erase_if(controllers_, [&](auto& p) {
      if (p.first != id) return false;
      SDL_GameControllerClose(p.second);
      return true;
    });
    Input::setGamepadConnected(!controllers_.empty());
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool videoUp_ = false;
  bool swapWarned_ = false;
  bool paced_ = true;
  int appliedRate_ = -2;
  SdlInput input_;
  InputScript script_;  // --script: the same scripted input as a headless run, by frame
  long frame_ = 0;
  std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> controllers_;
  Clock::time_point last_, frameStart_;
  double delta_ = 1.0 / 60.0;
};

}  // namespace

std::unique_ptr<PlatformDriver> makeWindowDriver() { return std::make_unique<WindowDriver>(); }

}  // namespace engine

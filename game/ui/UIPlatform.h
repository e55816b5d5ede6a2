#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "game/ui/UITypes.h"

namespace game {


// An atlas or overlay image as the toolkit sees it: its pixel size and the engine's
// texture behind it (none in headless runs without a renderer).
struct UITexture {
  int width = 0;
  int height = 0;
  std::shared_ptr<void> native;
};

// The narrow seam through which the toolkit reaches the device: screen size, safe area,
// density, this frame's touches, textures and UI sounds. Each source is a replaceable
// function so that the engine's screen and input (or a test) can feed it.
class UIPlatform {
 public:
  struct Sources {
    std::function<int()> pixelWidth;
    std::function<int()> pixelHeight;
    // Pixels, origin bottom-left, y up; an empty rectangle means the whole screen.
    std::function<engine::Rect()> safeArea;
    std::function<float()> dpi;
    std::function<int()> nativeDisplayWidth;
    std::function<void(int, int, bool)> setResolution;
    // Replaces the list's contents with the touches of the current frame, device pixels
    // (the caller keeps the list, so that a frame's touches need no allocation).
    std::function<void(std::vector<UITouch>&)> touches;
    std::function<std::optional<UITexture>(std::string_view)> loadTexture;
    // Told of every UI sound (tests listen here; the root plays it on its audio source).
    std::function<void(const std::string&)> playSound;
  };

  static int pixelWidth();
  static int pixelHeight();
  static engine::Rect safeArea();
  static float dpi();
  static int nativeDisplayWidth();
  static void setResolution(int width, int height, bool fullScreenWindow);
  static std::vector<UITouch> touches();
  static void touches(std::vector<UITouch>& out);
  static std::optional<UITexture> loadTexture(std::string_view name);
  static void playSound(const std::string& clip);

  static Sources& sources();
  // Back to the defaults: the engine's screen, the game's input facade, and atlas textures
  // loaded from the resources.
  static void reset();

  // A headless screen for tests and tools: size, safe area and density.
  static void useFixedScreen(int width, int height, engine::Rect safeArea = {}, float dpi = 0.0f);
  // Touches handed out until replaced (a test's scripted frame).
  static void setTouches(std::vector<UITouch> touches);
};

// The pixel size of a PNG file from its header; nothing for a file that is not one.
std::optional<UITexture> readPngSize(const std::string& bytes);

}  // namespace game

#include "game/ui/UIPlatform.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Resources.h"

namespace game {

namespace {
struct State {
  UIPlatform::Sources sources;
  int width = 1080;
  int height = 1920;
  engine::Rect safe;
  float dpi = 0.0f;
  std::vector<UITouch> touches;
  State() { install(); }
  void install();
};

State& state() {
  static State s;
  return s;
}

std::optional<UITexture> pngFromResources(std::string_view name) {
  auto file = engine::Resources::find(name, {"png"});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  std::string head(32, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  return readPngSize(head);
}

void State::install() {
  sources.pixelWidth = [] { return state().width; };
  sources.pixelHeight = [] { return state().height; };
  sources.safeArea = [] { return state().safe; };
  sources.dpi = [] { return state().dpi; };
  sources.nativeDisplayWidth = [] { return 0; };
  sources.setResolution = [](int w, int h, bool) {
    state().width = w;
    state().height = h;
  };
  sources.touches = [] { return state().touches; };
  sources.loadTexture = pngFromResources;
  sources.playSound = [](const std::string&) {};
}
}  // namespace

std::optional<UITexture> readPngSize(const std::string& b) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  if (b.size() < 24) return std::nullopt;
  for (int i = 0; i < 8; ++i)
    if (static_cast<unsigned char>(b[i]) != sig[i]) return std::nullopt;
  if (b.compare(12, 4, "IHDR") != 0) return std::nullopt;
  auto be = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
  };
  uint32_t w = be(16), h = be(20);
  if (w == 0 || h == 0 || w > 65536 || h > 65536) return std::nullopt;
  return UITexture{static_cast<int>(w), static_cast<int>(h), nullptr};
}

UIPlatform::Sources& UIPlatform::sources() { return state().sources; }

void UIPlatform::reset() {
  State& s = state();
  s.width = 1080;
  s.height = 1920;
  s.safe = {};
  s.dpi = 0.0f;
  s.touches.clear();
  s.install();
}

void UIPlatform::useFixedScreen(int width, int height, engine::Rect safe, float dpi) {
  State& s = state();
  s.width = width;
  s.height = height;
  s.safe = safe;
  s.dpi = dpi;
  s.sources.pixelWidth = [] { return state().width; };
  s.sources.pixelHeight = [] { return state().height; };
  s.sources.safeArea = [] { return state().safe; };
  s.sources.dpi = [] { return state().dpi; };
}

void UIPlatform::setTouches(std::vector<UITouch> touches) {
  state().touches = std::move(touches);
  state().sources.touches = [] { return state().touches; };
}

int UIPlatform::pixelWidth() { return sources().pixelWidth ? sources().pixelWidth() : 0; }
int UIPlatform::pixelHeight() { return sources().pixelHeight ? sources().pixelHeight() : 0; }
engine::Rect UIPlatform::safeArea() { return sources().safeArea ? sources().safeArea() : engine::Rect{}; }
float UIPlatform::dpi() { return sources().dpi ? sources().dpi() : 0.0f; }
int UIPlatform::nativeDisplayWidth() { return sources().nativeDisplayWidth ? sources().nativeDisplayWidth() : 0; }
void UIPlatform::setResolution(int w, int h, bool fsw) {
  if (sources().setResolution) sources().setResolution(w, h, fsw);
}
std::vector<UITouch> UIPlatform::touches() { return sources().touches ? sources().touches() : std::vector<UITouch>{}; }
std::optional<UITexture> UIPlatform::loadTexture(std::string_view name) {
  return sources().loadTexture ? sources().loadTexture(name) : std::nullopt;
}
void UIPlatform::playSound(const std::string& clip) {
  if (sources().playSound) sources().playSound(clip);
}

}  // namespace game

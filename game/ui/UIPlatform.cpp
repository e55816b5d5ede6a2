/*
 * Answers the toolkit's questions about screen, touches, textures and sounds through a table of
 * replaceable functions held in one static state, which fills itself with the engine-backed
 * defaults on first use. The accessors at the end look their function up at call time, so a
 * replacement takes effect from the next call. useFixedScreen and setTouches store plain values in
 * the same state and swap in functions that read them back; reset undoes both. The state has no
 * lock.
 */
#include "game/ui/UIPlatform.h"


#include "engine/input/Screen.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "game/core/GameInput.h"

namespace game {

namespace {
struct State {
  UIPlatform::Sources sources;
  int width = 1080;
  int height = 1920;
  engine::Rect safe;
  float dpi = 0.0f;
  std::vector<UITouch> touches;
  // Runs while state() is still building its static, so install may only fill the member directly;
  // a call to state() from there would re-enter that initialisation.
  State() { install(); }
  void install();
};

State& state() {
  static State s;
  return s;
}

// The atlas image as an engine texture (decoded once, cached by the resources).
std::optional<UITexture> textureFromResources(std::string_view name) {
  auto tex = engine::Resources::load<engine::Texture>(name);
  if (!tex || tex->width() <= 0 || tex->height() <= 0) return std::nullopt;
  // The void pointer still shares ownership, so the texture lives at least as long as a copy of
  // this struct does.
  return UITexture{tex->width(), tex->height(), tex};
}

UITouchPhase phaseOf(GameInput::TouchPhase p) {
  switch (p) {
    case GameInput::TouchPhase::Began: return UITouchPhase::Began;
    case GameInput::TouchPhase::Moved: return UITouchPhase::Moved;
    case GameInput::TouchPhase::Stationary: return UITouchPhase::Stationary;
    case GameInput::TouchPhase::Ended: return UITouchPhase::Ended;
    // A phase not listed above counts as canceled too.
    default: return UITouchPhase::Canceled;
  }
}

// The frame's touches from the game's input facade.
void facadeTouches(std::vector<UITouch>& out) {
  out.clear();
  for (const GameInput::Touch& t : GameInput::touches()) {
    UITouch u;
    u.fingerId = t.fingerId;
    u.position = t.position;
    u.rawPosition = t.rawPosition;
    u.deltaPosition = t.deltaPosition;
    u.deltaTime = t.deltaTime;
    u.phase = phaseOf(t.phase);
    out.push_back(u);
  }
}

void State::install() {
  sources.pixelWidth = [] { return engine::Screen::width(); };
  sources.pixelHeight = [] { return engine::Screen::height(); };
  sources.safeArea = [] { return engine::Screen::safeArea(); };
  sources.dpi = [] { return engine::Screen::dpi(); };
  sources.nativeDisplayWidth = [] { return engine::Screen::nativeWidth(); };
  sources.setResolution = [](int w, int h, bool fsw) { engine::Screen::setResolution(w, h, fsw); };
  sources.touches = facadeTouches;
  sources.loadTexture = textureFromResources;
  sources.playSound = [](const std::string&) {};
}
}  // namespace

std::optional<UITexture> readPngSize(const std::string& b) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  // 24 bytes cover the 8 signature bytes, the chunk's 4-byte length and 4-byte type, and two
  // 4-byte sizes, so the fixed offsets below stay inside the string.
  if (b.size() < 24) return std::nullopt;
  // The cast matters where char is signed: 0x89 would read as a negative number and never match.
  for (int i = 0; i < 8; ++i)
    if (static_cast<unsigned char>(b[i]) != sig[i]) return std::nullopt;
  if (b.compare(12, 4, "IHDR") != 0) return std::nullopt;
  // Reads big-endian: the bytes 00 00 04 38 give 4 * 256 + 56 = 1080.
  auto be = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
  };
  uint32_t w = be(16), h = be(20);
  // The upper bound also keeps both values within int for the casts below.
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
  s.sources.nativeDisplayWidth = [] { return 0; };
  // Stores the new size, so pixelWidth and pixelHeight report it afterwards; the safe area and
  // density stay as given.
  s.sources.setResolution = [](int w, int h, bool) {
    state().width = w;
    state().height = h;
  };
}

void UIPlatform::setTouches(std::vector<UITouch> touches) {
  state().touches = std::move(touches);
  state().sources.touches = [](std::vector<UITouch>& out) {
    out.assign(state().touches.begin(), state().touches.end());
  };
}

// An unset source gives a neutral value here and in the accessors below, because calling an empty
// std::function throws.
int UIPlatform::pixelWidth() { return sources().pixelWidth ? sources().pixelWidth() : 0; }
int UIPlatform::pixelHeight() { return sources().pixelHeight ? sources().pixelHeight() : 0; }
engine::Rect UIPlatform::safeArea() { return sources().safeArea ? sources().safeArea() : engine::Rect{}; }
float UIPlatform::dpi() { return sources().dpi ? sources().dpi() : 0.0f; }
int UIPlatform::nativeDisplayWidth() { return sources().nativeDisplayWidth ? sources().nativeDisplayWidth() : 0; }
void UIPlatform::setResolution(int w, int h, bool fsw) {
  if (sources().setResolution) sources().setResolution(w, h, fsw);
}
std::vector<UITouch> UIPlatform::touches() {
  std::vector<UITouch> out;
  touches(out);
  return out;
}
void UIPlatform::touches(std::vector<UITouch>& out) {
  // Without a source the list is emptied, or the caller would keep the previous frame's touches.
  if (sources().touches) sources().touches(out);
  else out.clear();
}
std::optional<UITexture> UIPlatform::loadTexture(std::string_view name) {
  return sources().loadTexture ? sources().loadTexture(name) : std::nullopt;
}
void UIPlatform::playSound(const std::string& clip) {
  if (sources().playSound) sources().playSound(clip);
}

}  // namespace game

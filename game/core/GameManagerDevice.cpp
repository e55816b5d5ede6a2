// GameManager: device and screen queries, the language billboards and the scene look.
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameManager.h"
#include "game/progression/LocalTextManager.h"

namespace game {

// Euclid's method on absolute values: for 1136 and 640 the remainders run 496, 144, 64, 16, 0,
// giving 16. With one argument zero the result is the other; it is 0 only when both are zero.
int GameManager::GetGreaterCommonDivisor(int a, int b) {
  a = std::abs(a);
  b = std::abs(b);
  while (b != 0) {
    const int r = a % b;
    a = b;
    b = r;
  }
  return a;
}

engine::Vector2 GameManager::aspectRatio() {
  // The first ratio found is kept, so a later change of screen size has no effect while
  // g_aspectratio is non-zero.
  if (g_aspectratio.x != 0.0f || g_aspectratio.y != 0.0f) return g_aspectratio;
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  const int g = GetGreaterCommonDivisor(h, w);
  // A screen with no size yet (a window not shown) has no ratio; ask again later.
  if (g == 0) return {0.0f, 0.0f};
  // 1080 x 1920 has divisor 120 and gives 9:16. 768 x 1024 reduces to 3:4 and is reported as 2:3.
  const int x = w / g;
  const int y = h / g;
  g_aspectratio = (x == 3 || y == 4) ? engine::Vector2{2.0f, 3.0f}
                                     : engine::Vector2{static_cast<float>(x), static_cast<float>(y)};
  return g_aspectratio;
}

void GameManager::DoLanguageBillboards() {
  const bool english = LocalTextManager::m_language == LocalTextManager::ZorvinLanguages::English;
  const auto& textures = english ? bannerImages : bannerTextFree;
  for (size_t i = 0; i < bannerMats.size(); ++i) {
    if (i >= textures.size()) {
      // A short texture list ends the whole pass: billboards before this one already have their
      // texture, later ones keep what they had.
      engine::Log::error("DoLanguageBillboards: billboard " + std::to_string(i) + " has no texture");
      return;
    }
    if (bannerMats[i]) bannerMats[i]->setMainTexture(textures[i]);
  }
}

void GameManager::ApplyFogColour() {
  engine::RenderSettings::setFogColor(engine::Color{0.3764f, 0.7843f, 0.98039f, 1.0f});
}

}  // namespace game

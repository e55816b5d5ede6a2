/*
 * Runs two timed stages from onUpdate, then starts the scene load in a routine, while onOverlay
 * draws from the same flags. The second flag ends the logo stages and the loading operation
 * switches on the next picture, so the overlay follows the update without a state of its own. Both
 * timed stages show the same logo.
 */
#include "game/core/SplashScreen.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace game {

namespace {
engine::Singleton<SplashScreen> s_the{"SplashScreen"};

// An unassigned texture is simply not drawn.
void draw(const engine::Rect& r, const std::shared_ptr<engine::Texture>& t) {
  if (t) engine::Graphics::drawTexture(r, *t);
}
}  // namespace

SplashScreen* SplashScreen::m_The() { return s_the.get(); }

void SplashScreen::onCreate() { s_the.claim(this); }

void SplashScreen::remapReferences(const engine::CloneMap& map) { map.remapInPlace(m_mainCam); }

void SplashScreen::onStart() {
  if (m_mainCam) m_mainCam->setBackgroundColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void SplashScreen::onUpdate() {
  m_currentTime += engine::Time::deltaTime();
  if (!m_showedTallbrook) {
    if (m_currentTime > m_tallbrookLogoTime) {
      m_currentTime = 0.0f;
      m_showedTallbrook = true;
    }
    // Returning here makes the second stage start counting on the next frame, from zero.
    return;
  }
  // The flag set below also keeps the load from being started twice.
  if (!m_showedKestwyn && m_currentTime > m_kestwynLogoTime) {
    m_currentTime = 0.0f;
    m_showedKestwyn = true;
    startRoutine(LoadRoutine());
  }
}

engine::Routine SplashScreen::LoadRoutine() {
  m_loadingState = engine::SceneManager::loadSceneAsync(kGameplayScene);
  // Without an operation there is nothing to await, and the overlay keeps showing only the
  // background.
  if (!m_loadingState) co_return;
  co_await m_loadingState;
}

void SplashScreen::onOverlay() {
  const float W = static_cast<float>(engine::Screen::width());
  const int H = engine::Screen::height();
  if (H <= 0 || W <= 0.0f) return;
  const float h = static_cast<float>(H);
  draw(engine::Rect(0.0f, 0.0f, W, h), m_blankBackground);

  // Multiplies before dividing, since 768 / 1366 alone is 0 in integers. A height of 1920 gives
  // 1079; on a screen 1080 wide, B is then 0.5.
  const int A = LOADING_TEXTURE_WIDTH * H / LOADING_TEXTURE_HEIGHT;
  const float a = static_cast<float>(A);
  const float B = (W - a) * 0.5f;
  const float S = h / static_cast<float>(LOADING_TEXTURE_HEIGHT);
  const engine::Rect logoArea(B, 0.0f, a, h);
  if (!m_showedKestwyn) draw(logoArea, m_kestwynLogo);
  else if (m_loadingState) draw(logoArea, m_ondrelLogo);
  else return;  // between the stages and the load only the background shows

  // The bar's x scales with the logo area: a real division, not an integer one.
  const float toLayout = a / static_cast<float>(LOADING_TEXTURE_WIDTH);
  if (m_backLoadingBar) {
    draw(engine::Rect(B + toLayout * LOADING_BAR_BACK_POS.x, S * LOADING_BAR_BACK_POS.y,
                      S * static_cast<float>(m_backLoadingBar->width()), S * static_cast<float>(m_backLoadingBar->height())),
         m_backLoadingBar);
  }
  if (m_frontLoadingBar) {
    // Progress scales only the width, so the bar grows rightward from a fixed left edge; before
    // loading starts its width is 0.
    const float p = m_loadingState ? m_loadingState->progress() : 0.0f;
    draw(engine::Rect(B + toLayout * LOADING_BAR_FRONT_POS.x, S * LOADING_BAR_FRONT_POS.y,
                      S * static_cast<float>(m_frontLoadingBar->width()) * p,
                      S * static_cast<float>(m_frontLoadingBar->height())),
         m_frontLoadingBar);
  }
}

}  // namespace game

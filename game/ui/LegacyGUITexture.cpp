/*
 * Draws the enabled overlay textures in one pass per frame. Enabling puts a texture on a shared
 * list, and the first overlay callback of a frame draws the whole list by z, while the frame
 * number stored then turns the later callbacks into no-ops.
 */
#include "game/ui/LegacyGUITexture.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace game {

std::vector<LegacyGUITexture*> LegacyGUITexture::s_Active;
bool LegacyGUITexture::s_Hooked = false;

namespace {
int64_t drawnFrame = -1;
}

void LegacyGUITexture::onEnable() {
  if (s_Active.empty()) drawnFrame = -1;
  if (std::find(s_Active.begin(), s_Active.end(), this) == s_Active.end()) s_Active.push_back(this);
  s_Hooked = true;
}

// The list holds raw pointers, so a texture has to leave it before it dies; erasing twice does no
// harm.
void LegacyGUITexture::onDisable() { std::erase(s_Active, this); }
void LegacyGUITexture::onDestroy() { std::erase(s_Active, this); }

// Position is the lower-left corner, not the centre. On an 800 by 600 screen, position 0.5, scale
// 0 and inset (-50, -20, 100, 40) give a centred 100 by 40 box at (350, 280).
engine::Rect LegacyGUITexture::GetScreenRect() const {
  const engine::Vector3 p = transform().position();
  const engine::Vector3 s = transform().lossyScale();
  const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
  return {p.x * W + pixelInset.x, p.y * H + pixelInset.y, s.x * W + pixelInset.width, s.y * H + pixelInset.height};
}

bool LegacyGUITexture::HitTest(engine::Vector2 q) const {
  const engine::Rect r = GetScreenRect();
  // The far edges are excluded, so two touching rectangles never both claim a point.
  return r.x <= q.x && q.x < r.x + r.width && r.y <= q.y && q.y < r.y + r.height;
}

void LegacyGUITexture::onOverlay() { DrawAll(); }

void LegacyGUITexture::DrawAll() {
  if (s_Active.empty() || drawnFrame == engine::Time::frameCount()) return;
  drawnFrame = engine::Time::frameCount();
  uint32_t mask = 0;
  for (engine::Camera* c : engine::Camera::allCameras())
    if (c->sceneObject().getComponent<LegacyGUILayer>()) mask |= c->cullingMask();
  if (mask == 0) return;
  std::vector<LegacyGUITexture*> order = s_Active;
  // Being stable, the sort keeps textures of equal z in the order they were enabled.
  std::stable_sort(order.begin(), order.end(), [](LegacyGUITexture* a, LegacyGUITexture* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  const float H = static_cast<float>(engine::Screen::height());
  for (LegacyGUITexture* t : order) {
    if (!t->texture || !(mask & (1u << t->sceneObject().layer()))) continue;
    const engine::Rect r = t->GetScreenRect();
    const engine::Color c = t->color;
    const engine::Color tint{std::min(1.0f, c.r * 2), std::min(1.0f, c.g * 2), std::min(1.0f, c.b * 2),
                             std::min(1.0f, c.a * 2)};
    // Flips y for drawing from the top: with H 600, y 100 and height 200 the top edge is at 300.
    const engine::Rect topLeft{r.x, H - r.y - r.height, r.width, r.height};
    if (t->leftBorder || t->rightBorder || t->topBorder || t->bottomBorder)
      engine::Graphics::drawTextureBordered(topLeft, *t->texture, t->leftBorder, t->rightBorder, t->topBorder,
                                            t->bottomBorder, tint);
    else
      engine::Graphics::drawTexture(topLeft, *t->texture, tint);
  }
}

}  // namespace game

/*
 * Gives the front-end screens access to the GUI root's toolkits and fonts that tolerates a missing
 * root, with helpers for element names, sounds, scaling and text fitting. It keeps no state: each
 * toolkit or font call asks GlobalGUIManager afresh.
 */
#include "game/screens/front/FrontEndUI.h"

#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIObject.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

UIToolkit* FrontEndUI::Menu() {
  const GlobalGUIManager* g = GlobalGUIManager::The();
  return g ? g->m_menuToolkit : nullptr;
}

UIToolkit* FrontEndUI::Hud() {
  const GlobalGUIManager* g = GlobalGUIManager::The();
  return g ? g->m_hudToolkit : nullptr;
}

UIText* FrontEndUI::MainFont() { return GlobalGUIManager::defaultText(); }
UIText* FrontEndUI::AltFont() { return GlobalGUIManager::defaultTextAlt(); }

void FrontEndUI::Name(UIObject* element, const std::string& name) {
  if (element && element->client()) element->client()->setName(name);
}

void FrontEndUI::Play(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->PlayClip(clip);
}

float FrontEndUI::ScaleToMatchPauseButton(const std::string& spriteName) {
  UIToolkit* hud = Hud();
  if (!hud || !hud->hasFrame("PauseButton.png") || !hud->hasFrame(spriteName)) return 1.0f;
  const float pause = hud->frameForFilename("PauseButton.png").width;
  const float own = hud->frameForFilename(spriteName).width;
  // Rules out a division by zero. With a pause frame 100 wide and a sprite 90 wide, the result is
  // 100 x 1.8 / 90 = 2.
  if (pause <= 0.0f || own <= 0.0f) return 1.0f;
  return pause * 1.8f / own;
}

float FrontEndUI::FontScale() { return UIHelper::CalcFontScale(); }

void FrontEndUI::FitToWidth(UITextInstance* text, float width) {
  if (!text || width <= 0.0f) return;
  const float w = text->width();
  // A text 400 wide at scale 1 in a width of 300 goes to scale 0.75; one that already fits keeps
  // its scale.
  if (w > width) text->setTextScale(text->textScale() * width / w);
}

void FrontEndUI::FitToBox(UITextInstance* text, float width, float height) {
  // Width is fitted first and height measured afterwards, so the second step works on the already
  // reduced text and can only shrink it further, which keeps the width within its limit.
  FitToWidth(text, width);
  if (!text || height <= 0.0f) return;
  const float h = text->height();
  if (h > height) text->setTextScale(text->textScale() * height / h);
}

}  // namespace game

/*
 * Wraps the GUI root, toolkits, fonts and element calls so that a screen can be built and driven
 * even when parts of it are absent. A null toolkit, font or missing atlas image turns into a null
 * element at creation, and most of the later operations here skip a null element. The class holds
 * no state: toolkits and fonts are looked up anew on each call.
 */
#include "game/screens/run/ScreenKit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

UIToolkit* ScreenKit::Menu() {
  // Without a GUI root the result is null, which Sprite and Button pass on as a null element.
  GlobalGUIManager* g = GlobalGUIManager::The();
  return g ? g->m_menuToolkit : nullptr;
}

UIToolkit* ScreenKit::Hud() {
  GlobalGUIManager* g = GlobalGUIManager::The();
  return g ? g->m_hudToolkit : nullptr;
}

UIText* ScreenKit::Font() { return GlobalGUIManager::defaultText(); }
UIText* ScreenKit::FontAlt() { return GlobalGUIManager::defaultTextAlt(); }

UISprite* ScreenKit::Sprite(UIToolkit* toolkit, const std::string& image, int depth, bool originInCenter) {
  if (!toolkit) return nullptr;
  // Checked before addSprite so that a missing image costs one log line and one absent element,
  // and the rest of the screen is still built.
  if (!toolkit->hasFrame(image)) {
    engine::Log::warning("Screen image " + image + " is not in its atlas");
    return nullptr;
  }
  return toolkit->addSprite(image, 0, 0, depth, originInCenter);
}

UIButton* ScreenKit::Button(UIToolkit* toolkit, const std::string& image, const std::string& over, int depth) {
  if (!toolkit) return nullptr;
  // Both images must exist. The warning names the normal image even when only the pressed one is
  // absent.
  if (!toolkit->hasFrame(image) || !toolkit->hasFrame(over)) {
    engine::Log::warning("Screen button " + image + " is not in its atlas");
    return nullptr;
  }
  UIButton* b = UIButton::create(toolkit, image, over, 0, 0, depth);
  if (b) b->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  return b;
}

UITextInstance* ScreenKit::Text(UIText* font, const std::string& text, int depth, float scale,
                                const engine::Color& color, UITextAlignMode align, UITextVerticalAlignMode valign) {
  if (!font) return nullptr;
  return font->addTextInstance(text, 0, 0, scale, depth, color, align, valign);
}

void ScreenKit::SetHidden(UIObject* element, bool hidden) {
  if (element) element->setHidden(hidden);
}

// A null element counts as not shown.
bool ScreenKit::IsShown(const UIObject* element) { return element && !element->hidden(); }

void ScreenKit::SetParent(UIObject* element, UIObject* parent) {
  if (element) element->setParentUIObject(parent);
}

void ScreenKit::SetDisabled(UIButton* button, bool disabled) {
  if (button) button->setDisabled(disabled);
}

void ScreenKit::Resize(UIObject* element) { GlobalGUIManager::ResizeUIElementToProperAspectRatio(element); }

void ScreenKit::SetScale(UIObject* element, float s) {
  // Only x and y are scaled; z stays 1.
  if (element) element->setScale({s, s, 1.0f});
}

void ScreenKit::SetAlpha(UIObject* element, float alpha) {
  if (!element) return;
  // Reads the colour back first, so a tint survives the change of alpha.
  engine::Color c = element->color();
  c.a = alpha;
  element->setColor(c);
}

void ScreenKit::SetText(UITextInstance* text, const std::string& value) {
  if (text) text->setText(value);
}

// An absent element and an empty text give the same result.
std::string ScreenKit::TextOf(const UITextInstance* text) { return text ? text->text() : std::string(); }

void ScreenKit::Name(const std::string& screen, std::initializer_list<std::pair<UIObject*, const char*>> fields) {
  // Elements that are null or have no client are skipped, so a screen can list its fields
  // unchecked.
  for (const auto& [element, field] : fields)
    if (element && element->client()) element->client()->setName(screen + "." + field);
}

void ScreenKit::PlayClip(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->PlayClip(clip);
}

}  // namespace game

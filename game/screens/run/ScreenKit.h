#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "game/ui/UIText.h"

namespace game {

class UIButton;
class UIObject;
class UISprite;
class UITextInstance;
class UIToolkit;

// What the in-run screens share to build and drive their elements: the GUI root's toolkits
// and fonts, element makers that log and give none when a toolkit or an image is missing, and
// show and hide operations that accept none.
class ScreenKit {
 public:
  ScreenKit() = delete;

  static UIToolkit* Menu();
  static UIToolkit* Hud();
  static UIText* Font();
  static UIText* FontAlt();

  static UISprite* Sprite(UIToolkit* toolkit, const std::string& image, int depth, bool originInCenter = false);
  // A button with the highlighted touch offsets of every screen (30 on each side).
  static UIButton* Button(UIToolkit* toolkit, const std::string& image, const std::string& over, int depth);
  static UITextInstance* Text(UIText* font, const std::string& text, int depth, float scale,
                              const engine::Color& color = engine::Color::white(),
                              UITextAlignMode align = UITextAlignMode::Left,
                              UITextVerticalAlignMode valign = UITextVerticalAlignMode::Top);

  static void SetHidden(UIObject* element, bool hidden);
  static void Show(UIObject* element) { SetHidden(element, false); }
  static void Hide(UIObject* element) { SetHidden(element, true); }
  static bool IsShown(const UIObject* element);
  static void SetParent(UIObject* element, UIObject* parent);
  static void SetDisabled(UIButton* button, bool disabled);
  static void Resize(UIObject* element);
  static void SetScale(UIObject* element, float s);
  static void SetAlpha(UIObject* element, float alpha);
  // The text, when the element exists.
  static void SetText(UITextInstance* text, const std::string& value);
  static std::string TextOf(const UITextInstance* text);
  // Names elements' scene objects "<screen>.<field>" (tests and tools find them so).
  static void Name(const std::string& screen, std::initializer_list<std::pair<UIObject*, const char*>> fields);
  // Plays a button sound through the game manager.
  static void PlayClip(const std::string& clip);
};

}  // namespace game

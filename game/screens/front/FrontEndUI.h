#pragma once
#include <string>

namespace game {

class UIObject;
class UIText;
class UITextInstance;
class UIToolkit;

// What the front-end screens share: the GUI root's toolkits and fonts, element names for
// tests and tools, the click sounds and the back buttons' size.
struct FrontEndUI {
  static UIToolkit* Menu();
  static UIToolkit* Hud();
  static UIText* MainFont();
  static UIText* AltFont();
  // Gives the element the stable name "Class.m_field" by which tests find it.
  static void Name(UIObject* element, const std::string& name);
  // Plays a clip through the game manager (nothing without one).
  static void Play(const std::string& clip);
  // The scale that gives a HUD sprite the on-screen width of the pause button (1.8 times its
  // frame): the pause button's frame width x 1.8 / the sprite's, 1 when either is missing.
  static float ScaleToMatchPauseButton(const std::string& spriteName);
  // The shared font scale of every screen text.
  static float FontScale();
  // Shrinks a text (never grows it) until it is at most `width` UI units wide, so that a
  // long translation stays inside its button or frame.
  static void FitToWidth(UITextInstance* text, float width);
  // The same within a box: at most `width` wide and `height` tall.
  static void FitToBox(UITextInstance* text, float width, float height);
};

}  // namespace game

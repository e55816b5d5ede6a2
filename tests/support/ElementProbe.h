#pragma once
// Reads the live screens by element name and taps them through the real input path.
//
// Naming: a screen names an element by giving its scene object a name with a dot in it,
// the class and the field: `button->client()->setName("ShopPlayGUIManager.m_playBtn")`;
// list rows add an index, "StoreGUIManagerShop.m_gadgetShop.m_shopItemButtons[1]". Letters
// and other unnamed objects are ignored. Names must be unique while both exist.
//
// Use (in a WorldTest with the gameplay scene loaded):
//   rrtest::ElementProbe probe;                   // reads every named element now
//   EXPECT_TRUE(probe.visible("ShopPlayGUIManager.m_playBtn"));
//   EXPECT_EQ(probe.text("StoreGUIManagerPersistentElements.m_tokenText"), "250");
//   rrtest::ScriptedTaps taps([this] { step(); });
//   ASSERT_TRUE(taps.tap("ShopPlayGUIManager.m_shopBtn")) << taps.error();
//   taps.key(engine::KeyCode::Escape);
//   std::string a = rrtest::ElementProbe::dump(); // one line per element, sorted by name
// Taps inject touches into engine::Input at the element's centre (screen pixels, origin at
// the bottom left), so they go through the input facade and the toolkit's touch dispatch as
// a finger would. For the real binary, scriptTap() gives the same tap as a --script line.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace game {
class UIObject;
}

namespace rrtest {

struct ProbedElement {
  std::string name;
  std::string kind;  // sprite, button, toggle, text, container, object
  // Drawn: not hidden, not clipped away by its list, and on the screen with a size.
  bool visible = false;
  // A touchable that does not react (disabled); false for others.
  bool disabled = false;
  // Toggle buttons: selected.
  bool selected = false;
  std::string text;   // texts: the shown string
  std::string image;  // sprites: the atlas frame drawn now ("" when none matches)
  // UI units of the virtual screen, origin top-left, y down.
  engine::Rect rect;
  // Screen pixels, origin top-left, y down (for screenshots).
  engine::Rect pixels;
};

class ElementProbe {
 public:
  // Reads every named element of every scene now.
  ElementProbe();

  const std::vector<ProbedElement>& elements() const { return elements_; }
  const ProbedElement* find(const std::string& name) const;
  bool exists(const std::string& name) const { return find(name) != nullptr; }
  bool visible(const std::string& name) const;
  // "" for a missing element.
  std::string text(const std::string& name) const;
  std::string image(const std::string& name) const;
  // Names of the visible elements whose name starts with `prefix`, sorted.
  std::vector<std::string> visibleNames(const std::string& prefix = "") const;

  // What is wrong with the shown texts' layout, one line each (none when all is well): a
  // visible, non-blank text that leaves the screen, or two that overlap. While the element
  // named `modal` (a dialog's window) is visible, the texts of other screens under it are left
  // out: the dialog covers them.
  std::vector<std::string> textLayoutFaults(const std::string& modal = "") const;

  // Every element, one line each, sorted by name; rectangles rounded to whole units.
  static std::string dump();
  // The element's centre in screen pixels, origin bottom-left (what a finger would touch);
  // nothing when the element is missing or has no size.
  static std::optional<engine::Vector2> tapPoint(const std::string& name);
  // "<frame> tap X Y" for a --script file of the real binary.
  static std::string scriptTap(const std::string& name, long frame);
  // What the probe reads of any element, named or not.
  static ProbedElement read(game::UIObject* element);

 private:
  std::vector<ProbedElement> elements_;
};

// Taps, drags and keys through engine::Input; `step` runs one frame of the world.
class ScriptedTaps {
 public:
  // Makes sure engine::Input gets its frames from the world (runs without a driver).
  explicit ScriptedTaps(std::function<void()> step);

  // Touch-down on the element's centre, a frame, touch-up, a frame. False (see error())
  // when the element is missing or not visible; a disabled element is still touched.
  bool tap(const std::string& name);
  // The same on an element that has no name (another screen's), by its drawn rectangle.
  bool tap(game::UIObject* element);
  // A finger from `from` moved by (dx, dy) pixels in `frames` equal steps, then lifted one
  // step further (the next frame); positions in screen pixels, origin bottom-left.
  void drag(engine::Vector2 from, engine::Vector2 delta, int frames);
  // A key pressed for one frame, then released.
  void key(engine::KeyCode k);
  void frames(int n);
  const std::string& error() const { return error_; }

 private:
  std::function<void()> step_;
  std::string error_;
  int64_t nextSource_ = 9000;
};

}  // namespace rrtest

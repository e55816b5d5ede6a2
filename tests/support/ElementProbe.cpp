/*
 * Turns the scene objects whose name holds a dot into plain records, and drives the UI with
 * injected touches and keys. The constructor walks the scenes once and sorts the records, so
 * queries on a probe answer from that moment and do not follow later frames. The static helpers
 * that look up by name build a fresh probe per call. ScriptedTaps uses the same reading to aim a
 * touch at an element's centre, then runs the caller's step so the world can take in the input.
 */
#include "tests/support/ElementProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/ui/UIAbstractContainer.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIObject.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISprite.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"
#include "game/ui/UITouchableSprite.h"

namespace rrtest {

namespace {

// Depth-first, parent before children. An object that is not live ends the walk there, so its
// whole subtree stays out of the probe. An object without a usable UIObject adds nothing, but its
// children are still searched.
void collect(engine::SceneObject* o, std::vector<game::UIObject*>& out) {
  if (!o || !o->isLive()) return;
  if (o->name().find('.') != std::string::npos)
    if (auto* e = o->getComponent<game::UIElement>(); e && e->uiObject && !e->uiObject->destroyed())
      out.push_back(e->uiObject);
  for (size_t i = 0; i < o->childCount(); ++i) collect(o->child(i), out);
}

// The active scene comes first. With the stable sort in the constructor, this makes its element
// win in find() when the persistent scene holds the same name.
std::vector<game::UIObject*> namedObjects() {
  std::vector<game::UIObject*> out;
  for (engine::Scene* s : {engine::SceneManager::activeScene(), engine::SceneManager::persistentScene()}) {
    if (!s) continue;
    for (size_t i = 0; i < s->rootCount(); ++i) collect(s->root(i), out);
  }
  return out;
}

// A sprite's drawn rectangle in UI units (y down), from its position, scaled size and origin.
engine::Rect spriteRect(const game::UISprite& s) {
  // UI objects are placed with y up, so y is negated to make it grow downwards. Sizes can be
  // negative, hence fabs. A centred sprite at (100, -50) sized 40 by 20 gives the rectangle (80,
  // 40, 40, 20).
  const engine::Vector3 p = s.position();
  const float w = std::fabs(s.width()), h = std::fabs(s.height());
  engine::Rect r{p.x, -p.y, w, h};
  if (s.objectOriginInCenter) {
    r.x -= w / 2;
    r.y -= h / 2;
  }
  return r;
}

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
  // An empty `a` is the starting value and not a real area. Merging it would stretch the result to
  // the origin: a first letter at x 100 to 110 would yield 0 to 110.
  if (a.width <= 0 && a.height <= 0) return b;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// The frame of the manager's atlas whose rectangle the sprite draws now; the first by name
// when several share it.
std::string frameName(const game::UISprite& s) {
  // Taking the smallest matching name keeps the answer the same whatever order textureDetails is
  // walked in.
  if (!s.manager) return "";
  const game::UIIntRect f = s.uvFrame().frame;
  std::string best;
  for (const auto& [name, info] : s.manager->textureDetails)
    if (info.uvRect.frame == f && (best.empty() || name < best)) best = name;
  return best;
}

// A partial overlap is enough, but a rectangle without width or height never counts.
bool onScreen(const engine::Rect& r) {
  const engine::Rect screen{0, 0, static_cast<float>(game::UIScreen::width()),
                            static_cast<float>(game::UIScreen::height())};
  return r.width > 0 && r.height > 0 && screen.overlaps(r);
}

// The first cast that fits decides the kind, so a toggle is reported as "toggle" even if it would
// also pass as a button. The object needs a client, since its name and active state come from
// there.
ProbedElement probe(game::UIObject* o) {
  ProbedElement e;
  e.name = o->client()->name();
  bool hidden = o->hidden();
  if (auto* t = dynamic_cast<game::UITextInstance*>(o)) {
    e.kind = "text";
    e.text = t->text();
    for (game::UISprite* letter : t->textSprites)
      if (letter && !letter->hidden() && letter->width() > 0) e.rect = unite(e.rect, spriteRect(*letter));
    // No letter is drawn, as with an empty string. The record keeps the text's position with zero
    // size, which makes it count as not visible below.
    if (e.rect.width <= 0) {
      const engine::Vector3 p = t->position();
      e.rect = {p.x, -p.y, 0, 0};
    }
  } else if (auto* s = dynamic_cast<game::UISprite*>(o)) {
    e.rect = spriteRect(*s);
    e.image = frameName(*s);
    // A sprite can be unhidden itself and yet lie outside the part its layout container shows.
    hidden = hidden || s->hiddenOutsideOfLayoutContainer();
    if (auto* tg = dynamic_cast<game::UIToggleButton*>(s)) {
      e.kind = "toggle";
      e.selected = tg->selected();
    } else if (dynamic_cast<game::UIButton*>(s)) {
      e.kind = "button";
    } else {
      e.kind = "sprite";
    }
    if (auto* ts = dynamic_cast<game::UITouchableSprite*>(s)) e.disabled = ts->disabled();
  } else if (auto* c = dynamic_cast<game::UIAbstractContainer*>(o)) {
    e.kind = "container";
    const engine::Vector3 p = c->position();
    e.rect = {p.x, -p.y, c->width(), c->height()};
  } else {
    e.kind = "object";
    const engine::Vector3 p = o->position();
    e.rect = {p.x, -p.y, o->width(), o->height()};
  }
  // Containers skip the on-screen test, so one with no size or outside the screen can still be
  // visible. The other kinds need a drawn area that touches the screen.
  e.visible = !hidden && o->client()->activeInHierarchy() && (e.kind == "container" || onScreen(e.rect));
  const float s = game::UIScreen::Scale();
  e.pixels = {e.rect.x * s, e.rect.y * s, e.rect.width * s, e.rect.height * s};
  return e;
}

// Rounds to nearest with halves away from zero, where a plain cast would cut 2.9 down to 2.
int whole(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

ElementProbe::ElementProbe() {
  for (game::UIObject* o : namedObjects()) elements_.push_back(probe(o));
  // Equal names keep their walk order, so lookups by name are repeatable.
  std::stable_sort(elements_.begin(), elements_.end(),
                   [](const ProbedElement& a, const ProbedElement& b) { return a.name < b.name; });
}

std::vector<std::string> ElementProbe::textLayoutFaults(const std::string& modal) const {
  const float W = static_cast<float>(game::UIScreen::width()), H = static_cast<float>(game::UIScreen::height());
  const ProbedElement* window = modal.empty() ? nullptr : find(modal);
  // A hidden window covers nothing, so the check goes on as if no modal had been named.
  if (window && !window->visible) window = nullptr;
  // The owner's part of the name with its dot: "Shop.m_window" gives "Shop.". Keeping the dot
  // stops "ShopExtra.m_title" from passing as the dialog's own text.
  const std::string dialog = window ? window->name.substr(0, window->name.find('.') + 1) : std::string();
  auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    // Rectangles must share more than one unit on both axes. With one ending at x 100, a neighbour
    // starting at 99 passes, while one starting at 98 overlaps if their heights do too.
    return a.x < b.xMax() - 1 && b.x < a.xMax() - 1 && a.y < b.yMax() - 1 && b.y < a.yMax() - 1;
  };
  auto say = [](const ProbedElement& e) { return e.name + " \"" + e.text + "\""; };
  std::vector<const ProbedElement*> texts;
  std::vector<std::string> faults;
  for (const ProbedElement& e : elements_) {
    if (!e.visible || e.kind != "text" || e.text.find_first_not_of(" \n") == std::string::npos) continue;
    // Foreign texts are dropped just where the window's rectangle overlaps them; those beside it
    // are still checked.
    if (window && e.name.rfind(dialog, 0) != 0 && overlap(e.rect, window->rect)) continue;
    // One unit of slack per edge absorbs rounding. The text still joins the overlap check, so it
    // can be reported twice.
    if (e.rect.x < -1 || e.rect.y < -1 || e.rect.xMax() > W + 1 || e.rect.yMax() > H + 1) faults.push_back(say(e) + " leaves the screen");
    texts.push_back(&e);
  }
  // Starting at i + 1 reports a pair once and never compares a text with itself.
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      if (overlap(texts[i]->rect, texts[j]->rect)) faults.push_back(say(*texts[i]) + " overlaps " + say(*texts[j]));
  return faults;
}

// The pointer leads into this probe's own list, so it must not outlive the probe.
const ProbedElement* ElementProbe::find(const std::string& name) const {
  for (const ProbedElement& e : elements_)
    if (e.name == name) return &e;
  return nullptr;
}

bool ElementProbe::visible(const std::string& name) const {
  const ProbedElement* e = find(name);
  return e && e->visible;
}

std::string ElementProbe::text(const std::string& name) const {
  const ProbedElement* e = find(name);
  return e ? e->text : "";
}

std::string ElementProbe::image(const std::string& name) const {
  const ProbedElement* e = find(name);
  return e ? e->image : "";
}

// Keeps the sorted order of the list; an empty prefix matches all names.
std::vector<std::string> ElementProbe::visibleNames(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const ProbedElement& e : elements_)
    if (e.visible && e.name.compare(0, prefix.size(), prefix) == 0) out.push_back(e.name);
  return out;
}

std::string ElementProbe::dump() {
  std::string out;
  // Holds just the flags and four numbers. Names and texts of unknown length go straight into the
  // string, so they cannot be cut off here.
  char buf[160];
  const ElementProbe probe;
  for (const ProbedElement& e : probe.elements()) {
    std::snprintf(buf, sizeof buf, " %s%s%s [%d %d %d %d]", e.visible ? "shown" : "hidden",
                  e.disabled ? " disabled" : "", e.selected ? " selected" : "", whole(e.rect.x), whole(e.rect.y),
                  whole(e.rect.width), whole(e.rect.height));
    out += e.name + " " + e.kind + buf;
    if (!e.image.empty()) out += " image=" + e.image;
    if (e.kind == "text") out += " text=\"" + e.text + "\"";
    out += "\n";
  }
  return out;
}

// Does not look at visibility: a hidden element with a size still gets a point.
std::optional<engine::Vector2> ElementProbe::tapPoint(const std::string& name) {
  ElementProbe p;
  const ProbedElement* e = p.find(name);
  if (!e || e->rect.width <= 0 || e->rect.height <= 0) return std::nullopt;
  const float s = game::UIScreen::Scale();
  const engine::Vector2 c = e->rect.center();
  // Scales to pixels, then flips y. With scale 2 and a height of 1280 pixels, a centre of (100,
  // 50) becomes (200, 1180).
  return engine::Vector2{c.x * s, static_cast<float>(game::UIPlatform::pixelHeight()) - c.y * s};
}

std::string ElementProbe::scriptTap(const std::string& name, long frame) {
  const std::optional<engine::Vector2> p = tapPoint(name);
  if (!p) return "# no element " + name + "\n";
  return std::to_string(frame) + " tap " + std::to_string(whole(p->x)) + " " + std::to_string(whole(p->y)) + "\n";
}

ScriptedTaps::ScriptedTaps(std::function<void()> step) : step_(std::move(step)) { engine::Input::ensureHook(); }

ProbedElement ElementProbe::read(game::UIObject* element) { return probe(element); }

bool ScriptedTaps::tap(game::UIObject* element) {
  error_.clear();
  if (!element) {
    error_ = "no element";
    return false;
  }
  const ProbedElement e = probe(element);
  if (!e.visible) {
    error_ = e.name + " is not visible";
    return false;
  }
  const float s = game::UIScreen::Scale();
  const engine::Vector2 c = e.rect.center();
  const engine::Vector2 p{c.x * s, static_cast<float>(game::UIPlatform::pixelHeight()) - c.y * s};
  // A new source id per gesture keeps its down and up paired and apart from earlier touches.
  const int64_t src = nextSource_++;
  engine::Input::injectTouchDown(src, p);
  // The frame between down and up lets the UI see the finger held before it lifts.
  step_();
  engine::Input::injectTouchUp(src, p);
  step_();
  return true;
}

bool ScriptedTaps::tap(const std::string& name) {
  error_.clear();
  ElementProbe probe;
  const ProbedElement* e = probe.find(name);
  if (!e) {
    error_ = "no element named " + name;
    return false;
  }
  if (!e->visible) {
    error_ = name + " is not visible";
    return false;
  }
  const std::optional<engine::Vector2> p = ElementProbe::tapPoint(name);
  const int64_t src = nextSource_++;
  engine::Input::injectTouchDown(src, *p);
  step_();
  engine::Input::injectTouchUp(src, *p);
  step_();
  return true;
}

void ScriptedTaps::drag(engine::Vector2 from, engine::Vector2 delta, int frames) {
  const int64_t src = nextSource_++;
  engine::Input::injectTouchDown(src, from);
  step_();
  // At least one move, which also keeps the divisions by n valid.
  const int n = std::max(frames, 1);
  engine::Vector2 at = from;
  // Positions are computed from the start, so rounding does not pile up. A delta of 100 over 4
  // frames moves to 25, 50, 75 and 100, then lifts at 125; with the touch-down that makes six
  // steps.
  for (int i = 1; i <= n; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(n);
    at = engine::Vector2{from.x + delta.x * f, from.y + delta.y * f};
    engine::Input::injectTouchMove(src, at);
    step_();
  }
  // The finger leaves still moving: the lift carries one more step of travel.
  at = engine::Vector2{at.x + delta.x / static_cast<float>(n), at.y + delta.y / static_cast<float>(n)};
  engine::Input::injectTouchUp(src, at);
  step_();
}

void ScriptedTaps::key(engine::KeyCode k) {
  engine::Input::injectKey(k, true);
  step_();
  engine::Input::injectKey(k, false);
  step_();
}

void ScriptedTaps::frames(int n) {
  for (int i = 0; i < n; ++i) step_();
}

}  // namespace rrtest

#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/ui/UITypes.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class UIObject;

// Put on every UI object's scene object: leads from the scene object back to the element,
// and owns it, so the element goes when its scene object goes.
class UIElement : public engine::Cloneable<UIElement> {
 public:
  UIElement() = default;
  UIElement(const UIElement&) : engine::Cloneable<UIElement>() {}
  ~UIElement() override;
  UIObject* uiObject = nullptr;

 private:
  friend class UIObject;
  std::unique_ptr<UIObject> owned_;
};

// A node of the 2D UI: its own scene object below the UI root, a transform, an optional
// parent UI object and an anchoring record that positions it against the parent or the
// safe area. Elements are made with create<T>() and destroyed through their manager.
class UIObject : public engine::Lifetime {
 public:
  template <class T, class... A>
  static T* create(A&&... args) {
    std::unique_ptr<T> p(new T(std::forward<A>(args)...));
    T* raw = p.get();
    raw->adopt(std::move(p));
    return raw;
  }

  virtual ~UIObject();
  UIObject(const UIObject&) = delete;
  UIObject& operator=(const UIObject&) = delete;

  engine::SceneObject* client() const { return _client; }
  engine::Transform* clientTransform() const;

  UIObject* parentUIObject() const { return _parentUIObject; }
  void setParentUIObject(UIObject* parent);

  virtual UIAnchorInfo anchorInfo() const { return _anchorInfo; }
  virtual void setAnchorInfo(const UIAnchorInfo& info) { _anchorInfo = info; }
  virtual engine::Color color() const { return _color; }
  virtual void setColor(const engine::Color& c) { _color = c; }
  virtual float zIndex() const;
  // Replaces the world z only and raises nothing.
  virtual void setZIndex(float z);
  virtual engine::Vector3 position() const;
  virtual void setPosition(const engine::Vector3& p);
  virtual engine::Vector3 localPosition() const;
  virtual void setLocalPosition(const engine::Vector3& p);
  // Kept as written (not normalised to 0..360), so a tween toward -1.5 degrees stays short.
  virtual engine::Vector3 eulerAngles() const;
  virtual void setEulerAngles(const engine::Vector3& e);
  // Local scale times the parent UI objects' scales.
  virtual engine::Vector3 scale() const;
  virtual void setScale(const engine::Vector3& s);
  virtual engine::Vector3 localScale() const;
  virtual void setLocalScale(const engine::Vector3& s);
  virtual engine::Transform* parent() const;
  virtual void setParent(engine::Transform* p);
  virtual float width() const { return _width; }
  virtual float height() const { return _height; }
  virtual void transformChanged() {}
  // Told by a child that is being destroyed (containers drop it from their list).
  virtual void childGone(UIObject*) {}
  // Elements that draw override these; a bare node has nothing to hide.
  virtual bool hidden() const { return false; }
  virtual void setHidden(bool) {}
  // Shared cell that holds this element until it is destroyed, then nothing: routines and
  // callbacks that outlive the element check it instead of holding a raw pointer.
  std::shared_ptr<UIObject*> handle() const { return handle_; }
  // Whether the element has been destroyed (its scene object goes at the end of the frame).
  bool destroyed() const { return destroyed_; }

  // Positioning against the parent (or the safe area). "position…" forms take fractions of
  // the parent's size, "pixels…" forms take points (doubled into UI units).
  void positionFromTopLeft(float percentFromTop, float percentFromLeft);
  void positionFromTopLeft(float percentFromTop, float percentFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void positionFromTopRight(float percentFromTop, float percentFromRight);
  void positionFromTopRight(float percentFromTop, float percentFromRight, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void positionFromBottomLeft(float percentFromBottom, float percentFromLeft);
  void positionFromBottomLeft(float percentFromBottom, float percentFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void positionFromBottomRight(float percentFromBottom, float percentFromRight);
  void positionFromBottomRight(float percentFromBottom, float percentFromRight, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void positionFromTop(float percentFromTop, float percentFromLeft = 0.0f);
  void positionFromTop(float percentFromTop, float percentFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void positionFromBottom(float percentFromBottom, float percentFromLeft = 0.0f);
  void positionFromBottom(float percentFromBottom, float percentFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void positionFromLeft(float percentFromTop, float percentFromLeft);
  void positionFromLeft(float percentFromTop, float percentFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void positionFromLeft(float percentFromLeft) { positionFromLeft(0.0f, percentFromLeft); }
  void positionFromRight(float percentFromTop, float percentFromRight);
  void positionFromRight(float percentFromTop, float percentFromRight, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void positionFromRight(float percentFromRight) { positionFromRight(0.0f, percentFromRight); }
  void positionFromCenter(float percentFromTop, float percentFromLeft);
  void positionFromCenter(float percentFromTop, float percentFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);

  void pixelsFromTopLeft(int pixelsFromTop, int pixelsFromLeft);
  void pixelsFromTopLeft(int pixelsFromTop, int pixelsFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void pixelsFromTopRight(int pixelsFromTop, int pixelsFromRight);
  void pixelsFromTopRight(int pixelsFromTop, int pixelsFromRight, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void pixelsFromBottomLeft(int pixelsFromBottom, int pixelsFromLeft);
  void pixelsFromBottomLeft(int pixelsFromBottom, int pixelsFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void pixelsFromBottomRight(int pixelsFromBottom, int pixelsFromRight);
  void pixelsFromBottomRight(int pixelsFromBottom, int pixelsFromRight, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void pixelsFromTop(int pixelsFromTop, int pixelsFromLeft = 0);
  void pixelsFromTop(int pixelsFromTop, int pixelsFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void pixelsFromBottom(int pixelsFromBottom, int pixelsFromLeft = 0);
  void pixelsFromBottom(int pixelsFromBottom, int pixelsFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void pixelsFromLeft(int pixelsFromTop, int pixelsFromLeft);
  void pixelsFromLeft(int pixelsFromTop, int pixelsFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void pixelsFromLeft(int fromLeft) { pixelsFromLeft(0, fromLeft); }
  void pixelsFromRight(int pixelsFromTop, int pixelsFromRight);
  void pixelsFromRight(int pixelsFromTop, int pixelsFromRight, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void pixelsFromRight(int fromRight) { pixelsFromRight(0, fromRight); }
  void pixelsFromCenter(int pixelsFromTop, int pixelsFromLeft);
  void pixelsFromCenter(int pixelsFromTop, int pixelsFromLeft, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  void positionCenter() { pixelsFromCenter(0, 0); }

  // Re-applies the anchoring record.
  void refreshPosition();
  // Where the anchoring record puts the element (refreshPosition moves it there).
  engine::Vector3 anchoredPosition() const;
  // Recomputes the offsets from the current position so that refreshPosition keeps it.
  void refreshAnchorInformation();

  // adjust(anchor, origin, size) = a(anchor) - a(origin).
  static float adjust(int anchor, int origin, float size);
  // The parent's reference point for the anchors (the safe area's when parent is none).
  static engine::Vector3 parentAnchorPosition(const UIObject* parent, game::UIyAnchor yAnchor, game::UIxAnchor xAnchor);
  static float parentWidth(const UIObject* parent);
  static float parentHeight(const UIObject* parent);

  engine::Event<> onTransformChanged;
  bool autoRefreshPositionOnScaling = true;
  float _width = 0.0f;
  float _height = 0.0f;
  std::any userData;

 protected:
  explicit UIObject(const std::string& name = "UIObject");
  // Where the transform goes when the parent UI object is cleared (the manager's object
  // for sprites and texts).
  virtual engine::Transform* defaultParentTransform() const { return nullptr; }
  // Ends the element's life: detaches it and destroys its scene object at the end of the frame.
  void destroyClient();
  void afterScaleChange();
  void leaveParentList() {
    if (_parentUIObject) _parentUIObject->childGone(this);
  }

  engine::SceneObject* _client = nullptr;
  UIObject* _parentUIObject = nullptr;
  UIAnchorInfo _anchorInfo;
  engine::Color _color = engine::Color::white();

 private:
  friend class UIElement;
  void adopt(std::unique_ptr<UIObject> self);
  void applyPositioning(game::UIxAnchor parentX, game::UIyAnchor parentY, game::UIxAnchor ownX, game::UIyAnchor ownY,
                        UIPrecision precision, float offsetX, float offsetY);
  UIElement* element_ = nullptr;
  std::shared_ptr<UIObject*> handle_;
  std::vector<UIObject*> uiChildren_;
  engine::Vector3 eulerWritten_;
  bool eulerValid_ = false;
  bool destroyed_ = false;
};

}  // namespace game

/*
 * Declares a base that arranges UI objects, thin subclasses that start with a given layout type,
 * and a panel with a strip background. The setters for layout state trigger a new pass, and
 * layoutChildren is virtual so that a subclass can add its own steps to it. To make many changes
 * in one pass, call beginUpdates first and endUpdates last.
 */
#pragma once
#include <vector>

#include "game/ui/UIObject.h"

namespace game {

class UISprite;

// Rows and columns that re-lay out their children on every add, remove, setting change or
// move of the container. They write each child's anchoring record and let positioning
// place the child against the container.
class UIAbstractContainer : public UIObject {
 public:
  // BackgroundLayout has no branch in layoutChildren: its children are refreshed but neither
  // anchored nor measured.
  enum class UILayoutType { Horizontal = 0, Vertical = 1, BackgroundLayout = 2, AbsoluteLayout = 3 };
  enum class UIContainerAlignMode { Left = 0, Center = 1, Right = 2 };
  enum class UIContainerVerticalAlignMode { Top = 0, Middle = 1, Bottom = 2 };

  explicit UIAbstractContainer(UILayoutType layoutType = UILayoutType::Vertical,
                               const std::string& name = "UIAbstractContainer");
  ~UIAbstractContainer() override;

  UIContainerAlignMode alignMode() const { return _alignMode; }
  void setAlignMode(UIContainerAlignMode m);
  UIContainerVerticalAlignMode verticalAlignMode() const { return _verticalAlignMode; }
  void setVerticalAlignMode(UIContainerVerticalAlignMode m);
  UILayoutType layoutType() const { return _layoutType; }
  void setLayoutType(UILayoutType t);
  int spacing() const { return _spacing; }
  void setSpacing(int s);
  UIEdgeInsets edgeInsets() const { return _edgeInsets; }
  void setEdgeInsets(const UIEdgeInsets& e);
  bool hidden() const override { return _hidden; }
  void setHidden(bool value) override;

  virtual void addChild(std::initializer_list<UIObject*> children);
  // Forwards to the virtual list version, so an override sees single children as well.
  void addChild(UIObject* child) { addChild({child}); }
  void removeChild(UIObject* child, bool removeFromManager);
  // Later changes are stored but not placed until endUpdates is called.
  void beginUpdates() { _suspendUpdates = true; }
  virtual void endUpdates();
  // Copies the size found by the last layout, so it is only as fresh as that pass.
  void matchSizeToContentSize();
  void transformChanged() override { layoutChildren(); }
  void childGone(UIObject* child) override;
  virtual void layoutChildren();

  const std::vector<UIObject*>& children() const { return _children; }
  float contentWidth() const { return _contentWidth; }
  float contentHeight() const { return _contentHeight; }
  float scrollPosition() const { return _scrollPosition; }

 protected:
  UIContainerAlignMode _alignMode = UIContainerAlignMode::Left;
  UIContainerVerticalAlignMode _verticalAlignMode = UIContainerVerticalAlignMode::Top;
  UILayoutType _layoutType;
  int _spacing = 0;
  UIEdgeInsets _edgeInsets;
  // Added to the running offset of a row or column: 0 is the unscrolled state, and negative values
  // move the children towards the start.
  float _scrollPosition = 0.0f;
  // Raw pointers in layout order. A child that goes away has to leave through removeChild or
  // childGone, or the next layout would use a dangling pointer.
  std::vector<UIObject*> _children;
  bool _suspendUpdates = false;
  float _contentWidth = 0.0f;
  float _contentHeight = 0.0f;
  bool _hidden = false;
};

class UIHorizontalLayout : public UIAbstractContainer {
 public:
  explicit UIHorizontalLayout(int spacing);
};

class UIVerticalLayout : public UIAbstractContainer {
 public:
  explicit UIVerticalLayout(int spacing);
};

class UIAbsoluteLayout : public UIAbstractContainer {
 public:
  UIAbsoluteLayout();
};

class UIToolkit;

// A vertical layout framed by a three-strip background (top, stretched middle, bottom).
class UIVerticalPanel : public UIAbstractContainer {
 public:
  static UIVerticalPanel* create(const std::string& topStrip, const std::string& middleStrip,
                                 const std::string& bottomStrip);
  static UIVerticalPanel* create(UIToolkit* manager, const std::string& topStrip, const std::string& middleStrip,
                                 const std::string& bottomStrip);
  // The manager must not be null; create checks that before it gets here.
  UIVerticalPanel(UIToolkit* manager, const std::string& topStrip, const std::string& middleStrip,
                  const std::string& bottomStrip);

  UISprite* _topStrip = nullptr;
  UISprite* _middleStrip = nullptr;
  UISprite* _bottomStrip = nullptr;
  int _topStripHeight = 0;
  int _bottomStripHeight = 0;
  bool _sizeToFit = true;
  bool sizeToFit() const { return _sizeToFit; }
  void setSizeToFit(bool v);

  // This declaration hides the base overloads, so the using line below brings the single-pointer
  // one back.
  void addChild(std::initializer_list<UIObject*> children) override;
  using UIAbstractContainer::addChild;
  void setPosition(const engine::Vector3& p) override;
  void setHidden(bool value) override;
  // Runs the base pass first, because the strips are fitted to the content size it measures.
  void layoutChildren() override;
};

}  // namespace game

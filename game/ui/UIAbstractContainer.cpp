#include "game/ui/UIAbstractContainer.h"

#include <algorithm>

#include "game/ui/UI.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIToolkit.h"

namespace game {

UIAbstractContainer::UIAbstractContainer(UILayoutType t, const std::string& name) : UIObject(name), _layoutType(t) {
  onTransformChanged.subscribe(static_cast<UIObject*>(this), &UIObject::transformChanged);
}

UIAbstractContainer::~UIAbstractContainer() = default;

void UIAbstractContainer::setAlignMode(UIContainerAlignMode m) {
  _alignMode = m;
  layoutChildren();
}
void UIAbstractContainer::setVerticalAlignMode(UIContainerVerticalAlignMode m) {
  _verticalAlignMode = m;
  layoutChildren();
}
void UIAbstractContainer::setLayoutType(UILayoutType t) {
  _layoutType = t;
  layoutChildren();
}
void UIAbstractContainer::setSpacing(int s) {
  _spacing = s;
  layoutChildren();
}
void UIAbstractContainer::setEdgeInsets(const UIEdgeInsets& e) {
  _edgeInsets = e;
  layoutChildren();
}

void UIAbstractContainer::setHidden(bool value) {
  if (value == _hidden) return;
  _hidden = value;
  for (UIObject* c : _children) c->setHidden(value);
}

void UIAbstractContainer::addChild(std::initializer_list<UIObject*> children) {
  for (UIObject* c : children) {
    if (!c) continue;
    c->setParentUIObject(this);
    _children.push_back(c);
  }
  layoutChildren();
}

void UIAbstractContainer::removeChild(UIObject* child, bool removeFromManager) {
  std::erase(_children, child);
  layoutChildren();
  if (removeFromManager)
    if (auto* s = dynamic_cast<UISprite*>(child); s && s->manager) s->manager->removeElement(s);
}

void UIAbstractContainer::childGone(UIObject* child) { std::erase(_children, child); }

void UIAbstractContainer::endUpdates() {
  _suspendUpdates = false;
  layoutChildren();
}

void UIAbstractContainer::matchSizeToContentSize() {
  _width = _contentWidth;
  _height = _contentHeight;
}

void UIAbstractContainer::layoutChildren() {
  if (_suspendUpdates) return;
  if (_layoutType == UILayoutType::Horizontal || _layoutType == UILayoutType::Vertical) {
    const float k = 1.0f / static_cast<float>(UI::scaleFactor);
    _contentWidth = static_cast<float>(_edgeInsets.left);
    _contentHeight = static_cast<float>(_edgeInsets.top);
    UIAnchorInfo tpl;
    tpl.ParentUIObject = this;
    tpl.UIPrecision = UIPrecision::Pixel;
    if (_layoutType == UILayoutType::Horizontal) {
      switch (_verticalAlignMode) {
        case UIContainerVerticalAlignMode::Top:
          tpl.ParentUIyAnchor = tpl.UIyAnchor = game::UIyAnchor::Top;
          tpl.OffsetY = k * static_cast<float>(_edgeInsets.top);
          break;
        case UIContainerVerticalAlignMode::Middle:
          tpl.ParentUIyAnchor = tpl.UIyAnchor = game::UIyAnchor::Center;
          tpl.OffsetY = 0.0f;
          break;
        case UIContainerVerticalAlignMode::Bottom:
          tpl.ParentUIyAnchor = tpl.UIyAnchor = game::UIyAnchor::Bottom;
          tpl.OffsetY = k * static_cast<float>(_edgeInsets.bottom);
          break;
      }
      for (size_t i = 0; i < _children.size(); ++i) {
        UIObject* c = _children[i];
        if (i > 0) _contentWidth += static_cast<float>(_spacing);
        UIAnchorInfo a = tpl;
        a.OffsetX = k * (_contentWidth + _scrollPosition);
        const UIAnchorInfo own = c->anchorInfo();
        a.OriginUIxAnchor = own.OriginUIxAnchor;
        a.OriginUIyAnchor = own.OriginUIyAnchor;
        c->setAnchorInfo(a);
        _contentWidth += c->width();
        _contentHeight = std::max(_contentHeight, c->height());
      }
    } else {
      switch (_alignMode) {
        case UIContainerAlignMode::Left:
          tpl.ParentUIxAnchor = tpl.UIxAnchor = game::UIxAnchor::Left;
          tpl.OffsetX = k * static_cast<float>(_edgeInsets.left);
          break;
        case UIContainerAlignMode::Center:
          tpl.ParentUIxAnchor = tpl.UIxAnchor = game::UIxAnchor::Center;
          tpl.OffsetX = 0.0f;
          break;
        case UIContainerAlignMode::Right:
          tpl.ParentUIxAnchor = tpl.UIxAnchor = game::UIxAnchor::Right;
          tpl.OffsetX = k * static_cast<float>(_edgeInsets.right);
          break;
      }
      for (size_t i = 0; i < _children.size(); ++i) {
        UIObject* c = _children[i];
        if (i > 0) _contentHeight += static_cast<float>(_spacing);
        UIAnchorInfo a = tpl;
        a.OffsetY = k * (_contentHeight + _scrollPosition);
        const UIAnchorInfo own = c->anchorInfo();
        a.OriginUIxAnchor = own.OriginUIxAnchor;
        a.OriginUIyAnchor = own.OriginUIyAnchor;
        c->setAnchorInfo(a);
        _contentHeight += c->height();
        _contentWidth = std::max(_contentWidth, c->width());
      }
    }
    _contentWidth += static_cast<float>(_edgeInsets.right);
    _contentHeight += static_cast<float>(_edgeInsets.bottom);
  } else if (_layoutType == UILayoutType::AbsoluteLayout) {
    for (UIObject* c : _children) {
      if (c->hidden()) continue;
      c->setLocalPosition(c->localPosition());
      const engine::Vector3 lp = c->localPosition();
      _contentWidth = std::max(_contentWidth, lp.x + c->width());
      _contentHeight = std::max(_contentHeight, -lp.y + c->height());
    }
  }
  for (UIObject* c : _children) c->refreshPosition();
}

UIHorizontalLayout::UIHorizontalLayout(int spacing) : UIAbstractContainer(UILayoutType::Horizontal, "UIHorizontalLayout") {
  _spacing = spacing;
}
UIVerticalLayout::UIVerticalLayout(int spacing) : UIAbstractContainer(UILayoutType::Vertical, "UIVerticalLayout") {
  _spacing = spacing;
}
UIAbsoluteLayout::UIAbsoluteLayout() : UIAbstractContainer(UILayoutType::AbsoluteLayout, "UIAbsoluteLayout") {}

}  // namespace game

/*
 * Arranges children in a row, a column or at their own positions, and measures the space they
 * take. Layout setters, adding, removing and transform events all end in layoutChildren, which
 * writes an anchor record to the children of a row or column and then refreshes positions. Between
 * beginUpdates and endUpdates it returns at once, so many changes cost one pass. The panel builds
 * on that pass: it takes the measured content size as its own, then stretches its middle strip and
 * moves its bottom strip to suit.
 */
#include "game/ui/UIAbstractContainer.h"

#include <algorithm>

#include "game/ui/UI.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIToolkit.h"

namespace game {

UIAbstractContainer::UIAbstractContainer(UILayoutType t, const std::string& name) : UIObject(name), _layoutType(t) {
  // The handler is virtual, so a move reaches the override of a derived class; the one in this
  // class runs layoutChildren.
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
  // An unchanged value stops here, so children hidden one by one keep their state until the
  // container's own state flips.
  if (value == _hidden) return;
  _hidden = value;
  for (UIObject* c : _children) c->setHidden(value);
}

void UIAbstractContainer::addChild(std::initializer_list<UIObject*> children) {
  // Null entries are skipped, and the layout runs once after the whole list instead of once for
  // each child.
  for (UIObject* c : children) {
    if (!c) continue;
    c->setParentUIObject(this);
    _children.push_back(c);
  }
  layoutChildren();
}

void UIAbstractContainer::removeChild(UIObject* child, bool removeFromManager) {
  // Erases every entry equal to the child, so one added twice goes completely, and does so before
  // the toolkit drops the sprite.
  std::erase(_children, child);
  layoutChildren();
  if (removeFromManager)
    if (auto* s = dynamic_cast<UISprite*>(child); s && s->manager) s->manager->removeElement(s);
}

// Drops the pointer without a layout, so the measured content size keeps its old value until the
// next pass.
void UIAbstractContainer::childGone(UIObject* child) { std::erase(_children, child); }

void UIAbstractContainer::endUpdates() {
  // The flag must be cleared first or layoutChildren would return at once. It is not a counter, so
  // the first endUpdates also ends any nested beginUpdates.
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
    // Content sizes add up in scaled units, while anchor offsets are divided by the scale. With
    // scale 2, left inset 10, spacing 4 and widths 100 and 50, the children of a row get offsets 5
    // and 57, and the content measures 164 before the right inset.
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
        // The offset is taken before this child's width is added. The scroll position shifts the
        // child without entering the measured size.
        a.OffsetX = k * (_contentWidth + _scrollPosition);
        // Only the origin anchors survive from the child's own record; the rest comes from the
        // template and the offset above.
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
      // The same running sum as in a row, but downwards: heights add up and the widest child sets
      // the width.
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
    // Hidden children do not count towards the content size. Y falls downwards, so a child at y
    // -30 with height 20 reaches 50.
    for (UIObject* c : _children) {
      if (c->hidden()) continue;
      c->setLocalPosition(c->localPosition());
      const engine::Vector3 lp = c->localPosition();
      _contentWidth = std::max(_contentWidth, lp.x + c->width());
      _contentHeight = std::max(_contentHeight, -lp.y + c->height());
    }
  }
  // Runs for every layout type; for BackgroundLayout it is the only step.
  for (UIObject* c : _children) c->refreshPosition();
}

UIHorizontalLayout::UIHorizontalLayout(int spacing) : UIAbstractContainer(UILayoutType::Horizontal, "UIHorizontalLayout") {
  _spacing = spacing;
}
UIVerticalLayout::UIVerticalLayout(int spacing) : UIAbstractContainer(UILayoutType::Vertical, "UIVerticalLayout") {
  _spacing = spacing;
}
UIAbsoluteLayout::UIAbsoluteLayout() : UIAbstractContainer(UILayoutType::AbsoluteLayout, "UIAbsoluteLayout") {}

UIVerticalPanel* UIVerticalPanel::create(const std::string& t, const std::string& m, const std::string& b) {
  return create(UI::firstToolkit, t, m, b);
}

UIVerticalPanel* UIVerticalPanel::create(UIToolkit* manager, const std::string& t, const std::string& m,
                                         const std::string& b) {
  if (!manager) manager = UI::firstToolkit;
  // Without a root there is no toolkit to fall back on, and the constructor uses its manager
  // unchecked, so the caller gets null.
  if (!manager) return nullptr;
  return UIObject::create<UIVerticalPanel>(manager, t, m, b);
}

UIVerticalPanel::UIVerticalPanel(UIToolkit* manager, const std::string& t, const std::string& m, const std::string& b)
    : UIAbstractContainer(UILayoutType::Vertical, "UIVerticalPanel") {
  const UITextureInfo& top = manager->textureInfoForFilename(t);
  const UITextureInfo& mid = manager->textureInfoForFilename(m);
  manager->textureInfoForFilename(b);
  _width = top.frame.width;
  _topStripHeight = static_cast<int>(top.frame.height);
  // The strips are parented to the panel but kept out of _children, so the column does not count
  // them as rows. That is why setHidden and layoutChildren handle them separately.
  _topStrip = manager->addSprite(t, 0, 0, 5);
  _middleStrip = manager->addSprite(m, 0, _topStripHeight, 5);
  _bottomStrip = manager->addSprite(b, 0, 0, 5);
  for (UISprite* s : {_topStrip, _middleStrip, _bottomStrip}) s->setParentUIObject(this);
  // Built for a one-unit middle image that is stretched: its height stands for the bottom's.
  _bottomStripHeight = static_cast<int>(mid.frame.height);
}

void UIVerticalPanel::setSizeToFit(bool v) {
  _sizeToFit = v;
  layoutChildren();
}

void UIVerticalPanel::addChild(std::initializer_list<UIObject*> children) {
  // The z index is set before the base class places the children, one step from the panel's own.
  for (UIObject* c : children)
    if (c) c->setZIndex(zIndex() + 1);
  UIAbstractContainer::addChild(children);
}

void UIVerticalPanel::setPosition(const engine::Vector3& p) {
  UIObject::setPosition(p);
  layoutChildren();
}

void UIVerticalPanel::setHidden(bool value) {
  if (value == _hidden) return;
  UIAbstractContainer::setHidden(value);
  for (UISprite* s : {_topStrip, _middleStrip, _bottomStrip})
    if (s) s->setHidden(value);
}

void UIVerticalPanel::layoutChildren() {
  UIAbstractContainer::layoutChildren();
  // Covers a suspended layout as well as one that runs before the strips exist.
  if (_suspendUpdates || !_middleStrip || !_bottomStrip) return;
  matchSizeToContentSize();
  // The floor keeps the middle strip at least 4 high: with strips of 20 and 10, no insets and no
  // content, h is 31 and the middle gets 31 - 20 - 10 + 3 = 4. Content of 100 gives 73.
  const int minimum = _topStripHeight + _bottomStripHeight + _edgeInsets.top + _edgeInsets.bottom + 1;
  const int h = _contentHeight > static_cast<float>(minimum) ? static_cast<int>(_contentHeight) : minimum;
  // The stored (unscaled) width: multiplying by the scale here would compound on every layout.
  _middleStrip->setSize(_middleStrip->_width, static_cast<float>(h - _topStripHeight - _bottomStripHeight + 3));
  const engine::Vector3 lp = _bottomStrip->localPosition();
  _bottomStrip->setLocalPosition({lp.x, -_contentHeight - static_cast<float>(_bottomStripHeight), lp.z});
}

}  // namespace game

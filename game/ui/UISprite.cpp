/*
 * Keeps one quad of a manager's shared buffers in step with a sprite's size, clipping, transform,
 * atlas rectangle and colour. Geometry goes in two steps: updateVertPositions works out four local
 * corners, then updateTransform multiplies them by a matrix and writes them into the manager's
 * vertices. UVs and colours go through updateUV and updateColors instead. A sprite without an
 * index is not drawn. A hidden or suspended one keeps its state but skips corner writes, so
 * whoever lifts either condition must call updateTransform.
 */
#include "game/ui/UISprite.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ui/UI.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/ui/UIToolkit.h"

namespace game {

UISprite::UISprite(const std::string& name) : UIObject(name) {}

UISprite::UISprite(const engine::Rect& frame, int depth, const UIUVRect& uvFrame, bool originInCenter,
                   const std::string& name)
    : UIObject(name) {
  objectOriginInCenter = originInCenter;
  if (originInCenter) {
    _anchorInfo.OriginUIxAnchor = UIxAnchor::Center;
    _anchorInfo.OriginUIyAnchor = UIyAnchor::Center;
  }
  // Frame y runs down and world y up, hence the minus: a frame at y = 20 sits at -20.
  _client->transform().setPosition({frame.x, -frame.y, static_cast<float>(depth)});
  _width = frame.width;
  _height = frame.height;
  _uvFrame = uvFrame;
}

UISprite::~UISprite() {
  // The manager holds raw pointers, so it must drop this one before the memory goes.
  if (manager) manager->forgetSprite(this);
}

engine::Transform* UISprite::defaultParentTransform() const {
  return manager ? &manager->sceneObject().transform() : nullptr;
}

void UISprite::setUvFrame(const UIUVRect& value) {
  if (value == _uvFrame) return;
  _uvFrame = value;
  // The visible part is cut again from the new image at the old clipped pixel size, since uvFrame
  // returns the clipped rectangle.
  if (_clipped && manager) {
    _uvFrameClipped = value.rectClippedToBounds(manager->textureSize.x * _uvFrameClipped.uvDimensions.x,
                                                manager->textureSize.y * _uvFrameClipped.uvDimensions.y,
                                                _uvFrameClipped.clippingPlane, manager->textureSize);
  }
  if (manager) manager->updateUV(this);
}

void UISprite::setUvFrameClipped(const UIUVRect& value) {
  _uvFrameClipped = value;
  // A zero rectangle switches clipping off. Only the flag and the UVs change here; the corners
  // wait for setClippedSize.
  _clipped = value != UIUVRect::zero();
  if (manager) manager->updateUV(this);
}

void UISprite::setClipped(bool value) {
  if (value == _clipped) return;
  _clipped = value;
  _clippedTopYOffset = 0.0f;
  _clippedLeftXOffset = 0.0f;
  updateVertPositions();
  // The quad takes its new corners now: the layout that moved it ran before the clip pass.
  updateTransform();
  if (manager) manager->updateUV(this);
}

void UISprite::setHidden(bool value) {
  if (value == ___hidden) return;
  if (!manager) {
    ___hidden = value;
    return;
  }
  if (value) {
    setHiddenOutsideOfLayoutContainer(true);
    manager->hideSprite(this);
  } else {
    manager->showSprite(this);
  }
}

void UISprite::setSpriteImage(const std::string& filename) {
  if (!manager) return;
  setUvFrame(manager->uvRectForFilename(filename));
}

void UISprite::setSize(float w, float h) {
  _width = w;
  _height = h;
  updateVertPositions();
  updateTransform();
}

void UISprite::initializeSize() {
  const engine::Vector3 s = scale();
  setSize(_width * s.x, _height * s.y);
  if (manager) manager->updateUV(this);
}

void UISprite::setClippedSize(float w, float h, UIClippingPlane plane) {
  _clippedWidth = w;
  _clippedHeight = h;
  // With a corner origin, cutting the top moves the remaining part down: height 100 clipped to h =
  // 60 gives an offset of 40, so the corners run from -40 to -100. Cutting the bottom keeps the
  // top edge, so its offset is 0.
  switch (plane) {
    case UIClippingPlane::Top: _clippedTopYOffset = _height - h; break;
    case UIClippingPlane::Left: _clippedLeftXOffset = _width - w; break;
    case UIClippingPlane::Bottom: _clippedTopYOffset = 0.0f; break;
    case UIClippingPlane::Right: _clippedLeftXOffset = 0.0f; break;
    case UIClippingPlane::None: break;
  }
  updateVertPositions();
  updateTransform();
}

// Corners go top left, bottom left, bottom right, top right, the order updateUV uses. Call it
// after a change of size, clipping or origin and before updateTransform, which only reads the
// result.
void UISprite::updateVertPositions() {
  const float w = _clipped ? _clippedWidth : _width;
  const float h = _clipped ? _clippedHeight : _height;
  const float a = _clippedLeftXOffset, b = _clippedTopYOffset;
  if (!objectOriginInCenter) {
    v1 = {a, -b, 0};
    v2 = {a, -h - b, 0};
    v3 = {w + a, -h - b, 0};
    v4 = {w + a, -b, 0};
  } else {
    v1 = {a - w / 2, h / 2 - b, 0};
    v2 = {a - w / 2, -h / 2 - b, 0};
    v3 = {a + w / 2, -h / 2 - b, 0};
    v4 = {a + w / 2, h / 2 - b, 0};
  }
}

void UISprite::updateTransform() {
  // A removed sprite has index -1 but still holds its old vertexIndices, so without this test it
  // could overwrite the slot's next owner.
  if (___hidden || _suspendUpdates || !manager || !_client || index < 0) return;
  writeCorners(_client->transform().localToWorldMatrix());
}

void UISprite::writeCorners(const engine::Matrix4x4& m) {
  auto& verts = manager->vertices;
  if (static_cast<size_t>(vertexIndices.mv.four) >= verts.size()) return;
  verts[vertexIndices.mv.one] = m.multiplyPoint3x4(v1);
  verts[vertexIndices.mv.two] = m.multiplyPoint3x4(v2);
  verts[vertexIndices.mv.three] = m.multiplyPoint3x4(v3);
  verts[vertexIndices.mv.four] = m.multiplyPoint3x4(v4);
  manager->vertsChanged = true;
  manager->meshIsDirty = true;
}

void UISprite::updateTransformUnder(const engine::Matrix4x4& parentWorld) {
  if (___hidden || _suspendUpdates || !manager || !_client || index < 0) return;
  const engine::Transform& t = _client->transform();
  // Gives the same corners as updateTransform as long as parentWorld is the parent's current
  // matrix.
  writeCorners(parentWorld * engine::Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale()));
}

void UISprite::prefetchLetterTransform() const {
  const char* t = reinterpret_cast<const char*>(&_client->transform());
  // The first and last bytes are both fetched because a transform can span more than one cache
  // line; the 1 announces a write.
  __builtin_prefetch(t, 1);
  __builtin_prefetch(t + sizeof(engine::Transform) - 1, 1);
}

// Stands in for separate setUvFrame, setSize, setHidden and transform calls, with the final
// corners worked out inline. The letter's own rotation is left out of the arithmetic, so it must
// be unrotated within its parent.
void UISprite::placeLetter(const UIUVRect& uv, float w, float h, bool hide, const engine::Matrix4x4& parentWorld,
                           const engine::Vector3& lp, const engine::Vector3& ls) {
  // Letters are plain sprites: the calls are bound here so that they inline.
  UISprite::setUvFrame(uv);
  autoRefreshPositionOnScaling = false;
  _width = w;
  _height = h;
  updateVertPositions();
  // Showing the letter may write corners from the old transform here; the stores below replace
  // them.
  if (hide != ___hidden) UISprite::setHidden(hide);
  engine::Transform& t = _client->transform();
  t.setLocalPosition(lp);
  t.setLocalScale(ls);
  if (___hidden || _suspendUpdates || !manager || index < 0) return;
  auto& verts = manager->vertices;
  if (static_cast<size_t>(vertexIndices.mv.four) >= verts.size()) return;
  // updateVertPositions made an upright rectangle (v1, v2 share x; v1, v4 share y; z is 0),
  // so each world corner sums column terms worked out once per letter, four lanes at a time
  // (the same roundings as one coordinate at a time; the fourth lane is unused).
  using Lane4 = float __attribute__((vector_size(16)));
  static_assert(sizeof(engine::Vector3) == 3 * sizeof(float));
  auto column = [&](int c) {
    Lane4 v;
    std::memcpy(&v, parentWorld.data() + 4 * c, sizeof v);
    return v;
  };
  auto splat = [](float f) { return Lane4{f, f, f, f}; };
  // A world corner is column 0 * x + column 1 * y + column 2 * z + column 3, where x is lp.x + v.x
  // * ls.x: 10 + 8 * 0.5 = 14.
  const Lane4 ax0 = column(0) * splat(lp.x + v1.x * ls.x), ax1 = column(0) * splat(lp.x + v3.x * ls.x);
  const Lane4 by0 = column(1) * splat(lp.y + v1.y * ls.y), by1 = column(1) * splat(lp.y + v2.y * ls.y);
  const Lane4 cz = column(2) * splat(lp.z + v1.z * ls.z), d = column(3);
  auto store = [&](int k, Lane4 v) { verts[k] = {v[0], v[1], v[2]}; };
  store(vertexIndices.mv.one, ax0 + by0 + cz + d);
  store(vertexIndices.mv.two, ax0 + by1 + cz + d);
  store(vertexIndices.mv.three, ax1 + by1 + cz + d);
  store(vertexIndices.mv.four, ax1 + by0 + cz + d);
  manager->vertsChanged = true;
  manager->meshIsDirty = true;
}

void UISprite::centerize() {
  if (objectOriginInCenter) return;
  engine::Vector3 p = position();
  // Half the size is added so that the image stays put as its origin moves: 100 by 40 at (10, -20)
  // goes to (60, -40).
  p.x += _width / 2;
  p.y -= _height / 2;
  UIObject::setPosition(p);
  objectOriginInCenter = true;
  _anchorInfo.OriginUIxAnchor = UIxAnchor::Center;
  _anchorInfo.OriginUIyAnchor = UIyAnchor::Center;
  setSize(_width, _height);
}

void UISprite::endUpdates() {
  _suspendUpdates = false;
  updateVertPositions();
  updateTransform();
}

void UISprite::destroy() {
  if (manager)
    manager->removeElement(this);
  else
    destroyClient();
}

void UISprite::setColor(const engine::Color& c) {
  _color = c;
  if (manager) manager->updateColors(this);
}

void UISprite::setPosition(const engine::Vector3& p) {
  UIObject::setPosition(p);
  updateTransform();
}
void UISprite::setLocalPosition(const engine::Vector3& p) {
  UIObject::setLocalPosition(p);
  updateTransform();
}
void UISprite::setEulerAngles(const engine::Vector3& e) {
  UIObject::setEulerAngles(e);
  updateTransform();
}
void UISprite::setScale(const engine::Vector3& s) {
  UIObject::setScale(s);
  updateTransform();
}
void UISprite::setLocalScale(const engine::Vector3& s) {
  UIObject::setLocalScale(s);
  updateTransform();
}

float UISprite::width() const { return _width * scale().x; }
float UISprite::height() const { return _height * scale().y; }

std::shared_ptr<UISpriteAnimation> UISprite::addSpriteAnimation(const std::string& name, float frameTime,
                                                                const std::vector<std::string>& filenames) {
  std::vector<UIUVRect> frames;
  frames.reserve(filenames.size());
  // Names are resolved now, so playback needs no lookup. Without a manager each frame becomes a
  // default rectangle and the count stays the same.
  for (const auto& f : filenames) frames.push_back(manager ? manager->uvRectForFilename(f) : UIUVRect{});
  auto anim = std::make_shared<UISpriteAnimation>(frameTime, std::move(frames));
  spriteAnimations[name] = anim;
  return anim;
}

void UISprite::playSpriteAnimation(const std::string& name, int loopCount) {
  auto it = spriteAnimations.find(name);
  if (it == spriteAnimations.end()) throw UIFrameNotFound("The sprite animation " + name + " was not found");
  playSpriteAnimation(it->second, loopCount);
}

void UISprite::playSpriteAnimation(const std::shared_ptr<UISpriteAnimation>& anim, int loopCount) {
  // A null animation or a missing UI instance plays nothing and reports nothing.
  if (!anim || !UI::instance) return;
  UI::instance->startRoutine(UISpriteAnimation::play(anim, this, loopCount));
}

}  // namespace game

#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "game/ui/UIObject.h"

namespace game {

class UIToolkit;
class UISpriteAnimation;

// An atlas image drawn as one quad of its manager's mesh. Its corners, UVs and colour are
// four entries of the manager's buffers; changes rewrite only those.
class UISprite : public UIObject {
  friend class UISpriteManager;

 public:
  UIToolkit* manager = nullptr;
  bool ___hidden = false;
  bool _suspendUpdates = false;
  float _clippedWidth = 0.0f, _clippedHeight = 0.0f;
  bool objectOriginInCenter = false;
  int index = -1;
  UIVertexIndices vertexIndices;
  engine::Vector3 v1, v2, v3, v4;
  UIUVRect _uvFrame;
  UIUVRect _uvFrameClipped;
  bool _clipped = false;
  float _clippedTopYOffset = 0.0f, _clippedLeftXOffset = 0.0f;
  std::map<std::string, std::shared_ptr<UISpriteAnimation>> spriteAnimations;
  bool ___hiddenOutsideOfLayoutContainer = false;

  ~UISprite() override;

  virtual UIUVRect uvFrame() const { return _clipped ? _uvFrameClipped : _uvFrame; }
  virtual void setUvFrame(const UIUVRect& value);
  virtual UIUVRect uvFrameClipped() const { return _uvFrameClipped; }
  virtual void setUvFrameClipped(const UIUVRect& value);
  bool clipped() const { return _clipped; }
  void setClipped(bool value);
  virtual bool hiddenOutsideOfLayoutContainer() const { return ___hiddenOutsideOfLayoutContainer; }
  virtual void setHiddenOutsideOfLayoutContainer(bool v) { ___hiddenOutsideOfLayoutContainer = v; }
  bool hidden() const override { return ___hidden; }
  void setHidden(bool value) override;
  virtual void setSpriteImage(const std::string& filename);
  virtual void setSize(float width, float height);
  void initializeSize();
  void setClippedSize(float width, float height, UIClippingPlane clippingPlane);
  void updateVertPositions();
  virtual void updateTransform();
  // The same with the parent's world matrix already known (bulk updates of letters).
  void updateTransformUnder(const engine::Matrix4x4& parentWorld);
  // A letter's whole redraw: atlas rectangle, size, visibility and its place in the parent.
  void placeLetter(const UIUVRect& uv, float width, float height, bool hide, const engine::Matrix4x4& parentWorld,
                   const engine::Vector3& localPosition, const engine::Vector3& localScale);
  // Cache hints for a letter's redraw a few letters ahead (no effect on state): the
  // sprite's own fields first, its transform once the sprite has arrived.
  void prefetchLetterFields() const {
    for (const void* f : {static_cast<const void*>(&_width), static_cast<const void*>(&manager),
                          static_cast<const void*>(&v1), static_cast<const void*>(&_uvFrame),
                          static_cast<const void*>(&_clipped)})
      __builtin_prefetch(f, 1);
  }
  void prefetchLetterTransform() const;
  virtual void centerize();
  void beginUpdates() { _suspendUpdates = true; }
  void endUpdates();
  // Removes the sprite from its manager and destroys it.
  virtual void destroy();

  engine::Color color() const override { return _color; }
  void setColor(const engine::Color& c) override;
  void setPosition(const engine::Vector3& p) override;
  void setLocalPosition(const engine::Vector3& p) override;
  void setEulerAngles(const engine::Vector3& e) override;
  void setScale(const engine::Vector3& s) override;
  void setLocalScale(const engine::Vector3& s) override;
  void transformChanged() override { updateTransform(); }
  // Scaled size.
  float width() const override;
  float height() const override;

  // Named frame animations (atlas images played at a fixed frame time).
  std::shared_ptr<UISpriteAnimation> addSpriteAnimation(const std::string& name, float frameTime,
                                                        const std::vector<std::string>& filenames);
  void playSpriteAnimation(const std::string& name, int loopCount);
  void playSpriteAnimation(const std::shared_ptr<UISpriteAnimation>& anim, int loopCount);

  // Made through UIObject::create; a constructed sprite is drawn once a manager adds it.
  UISprite(const engine::Rect& frame, int depth, const UIUVRect& uvFrame, bool objectOriginInCenter = false,
           const std::string& name = "UISprite");
  explicit UISprite(const std::string& name);

 protected:
  void writeCorners(const engine::Matrix4x4& world);
  engine::Transform* defaultParentTransform() const override;
};

}  // namespace game

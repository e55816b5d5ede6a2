#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UITypes.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

class UISprite;
class UIToolkit;

// Raised to the caller when an image name is not in a manager's frame table; the caller's
// operation is abandoned.
class UIFrameNotFound : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};


// One atlas, its frame table, a private material and one mesh of quads: each manager is
// one batch. Sprites are four entries of the shared buffers; the mesh is rebuilt once at
// the end of a frame in which something changed.
class UISpriteManager : public engine::Component {
 public:
  std::string texturePackerConfigName;
  // The configured material (the transparent unlit one when none); replaced at start by a
  // private copy whose main texture is the atlas.
  std::shared_ptr<engine::Material> material;
  int layer = 0;
  bool meshIsDirty = false;
  bool vertsChanged = false, uvsChanged = false, colorsChanged = false, vertCountChanged = false, updateBounds = false;
  UISpriteWindowOrder winding = UISpriteWindowOrder::CCW;
  int meshIndex = 0;
  engine::Vector2 textureSize;
  std::vector<engine::Vector3> vertices;
  std::vector<int> triIndices;
  std::vector<engine::Vector2> UVs;
  std::vector<engine::Color> colors;
  std::unordered_map<std::string, UITextureInfo> textureDetails;
  std::vector<UISprite*> _sprites;
  std::shared_ptr<engine::Mesh> _mesh[2];
  engine::MeshRenderer* _meshRenderer = nullptr;
  std::shared_ptr<UITexture> texture;
  // Number of rebuilds so far (each uploads the whole buffers once).
  int64_t meshRebuilds = 0;

  void loadTextureAndPrepareForUse();
  // Reads a TexturePacker "hash" frame table. Bad rows are skipped with a log line; bad
  // files give an empty table.
  static std::unordered_map<std::string, UITextureInfo> loadTexturesFromTexturePackerJSON(const std::string& filename,
                                                                                         engine::Vector2 textureSize);
  static std::unordered_map<std::string, UITextureInfo> parseTexturePackerJSON(const std::string& text,
                                                                              const std::string& filename,
                                                                              engine::Vector2 textureSize);
  const UITextureInfo& textureInfoForFilename(const std::string& filename) const;
  UIUVRect uvRectForFilename(const std::string& filename) const { return textureInfoForFilename(filename).uvRect; }
  engine::Rect frameForFilename(const std::string& filename) const { return textureInfoForFilename(filename).frame; }
  bool hasFrame(const std::string& filename) const { return textureDetails.count(filename) != 0; }

  UISprite* addSprite(const std::string& name, int xPos, int yPos, int depth = 1, bool objectOriginInCenter = false);
  UISprite* addSprite(const engine::Rect& frame, const UIUVRect& uvFrame, int depth, bool objectOriginInCenter);
  UISprite* addSprite(UISprite* sprite);
  virtual void removeSprite(UISprite* sprite);
  void hideSprite(UISprite* sprite);
  void showSprite(UISprite* sprite);
  void updateUV(UISprite* sprite);
  void updateColors(UISprite* sprite);
  void updatePositions();
  int expandMaxSpriteLimit(int count);
  void updateMeshProperties();
  // Number of occupied slots.
  int spriteCount() const;

  UISpriteManager() = default;
  // Copies the settings only: a copy starts with no sprites and no atlas.
  UISpriteManager(const UISpriteManager& o)
      : engine::Component(o), texturePackerConfigName(o.texturePackerConfigName), material(o.material), layer(o.layer),
        winding(o.winding) {}

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onLateUpdate() override;
  void releaseSprites();
};

}  // namespace game

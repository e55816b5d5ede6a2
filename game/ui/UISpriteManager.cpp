/*
 * Draws many sprites as one mesh, with four vertices and six triangle indices for each slot.
 * loadTextureAndPrepareForUse reads the atlas and its JSON table, which name lookups then use.
 * addSprite gives a sprite a slot, and the sprite's corners, UVs and colour are written into that
 * slot's part of the buffers. Changes raise meshIsDirty, and onLateUpdate then rebuilds the mesh
 * once for them all. A slot number must stay fixed while its sprite holds it, because the sprite
 * keeps indices worked out from it, so removed slots are emptied and reused rather than closed up.
 */
#include "game/ui/UISpriteManager.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/ui/UI.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
// The batch's corners are written in world coordinates, so the mesh is drawn as it stands.
class UIBatchRenderer : public engine::Cloneable<UIBatchRenderer, engine::MeshRenderer> {
 public:
  engine::Matrix4x4 modelMatrix() const override { return engine::Matrix4x4::identity(); }
};
}  // namespace

void UISpriteManager::onCreate() {
  _mesh[0] = std::make_shared<engine::Mesh>();
  _mesh[1] = std::make_shared<engine::Mesh>();
  // A given material is cloned, so the settings below do not reach other users of it.
  std::shared_ptr<engine::Material> own =
      material ? material->clone() : engine::Material::create("Unlit/Transparent", "UI " + sceneObject().name());
  // Depth-tested quads: a nearer sprite hides a farther one whatever their slot order; the
  // cut-off keeps fully transparent texels out of the depth buffer. No culling: mirrored
  // quads (a sprite turned about y, a negative width) stay visible.
  own->setDepthWrite(true);
  own->setDepthTest(true);
  own->setAlphaCutoff(0.01f);
  own->setCull(engine::CullMode::Off);
  material = own;
  auto& r = sceneObject().addComponent<UIBatchRenderer>();
  r.setSharedMesh(_mesh[0]);
  r.setSharedMaterial(material);
  _meshRenderer = &r;
  sceneObject().transform().setPosition({0.0f, 0.0f, static_cast<float>(layer)});
  sceneObject().transform().setRotation(engine::Quaternion::identity());
}

void UISpriteManager::onDestroy() { releaseSprites(); }

void UISpriteManager::releaseSprites() {
  // The sprites themselves are not destroyed, so their back pointers are cleared: ~UISprite would
  // otherwise call forgetSprite on a manager that may be gone.
  for (UISprite* s : _sprites)
    if (s) {
      s->manager = nullptr;
      s->index = -1;
    }
  _sprites.clear();
  texture.reset();
  if (material) material->setMainTexture(nullptr);
}

void UISpriteManager::loadTextureAndPrepareForUse() {
  // The suffix is added to the stored name itself, so in HD this must run only once for each
  // config name. Run it after onCreate, which makes the material and renderer it fills in.
  if (UI::isHD) texturePackerConfigName += UI::instance ? UI::instance->hdExtension : std::string("2x");
  const std::string& name = texturePackerConfigName;
  auto tex = UIPlatform::loadTexture(name);
  if (!tex) {
    engine::Log::warning("UI texture is being autoloaded and it doesn't exist.  Cannot find texturePackerConfigName: " +
                         name);
    texture.reset();
    textureSize = {0.0f, 0.0f};
  } else {
    texture = std::make_shared<UITexture>(*tex);
    textureSize = {static_cast<float>(tex->width), static_cast<float>(tex->height)};
  }
  if (material) material->setMainTexture(texture ? std::static_pointer_cast<engine::Texture>(texture->native) : nullptr);
  // Without an atlas the batch is not drawn at all.
  if (_meshRenderer) _meshRenderer->setEnabled(texture && texture->native);
  // Replaces the table, which ends the life of references returned earlier by
  // textureInfoForFilename.
  textureDetails = loadTexturesFromTexturePackerJSON(name, textureSize);
}

namespace {

// A number read through its text form as a 32-bit integer; nothing for anything else.
std::optional<int32_t> readInt(const nlohmann::json& v) {
  // 12, 12.0 and "12" all give 12; 12.5, "12px", " 12" and 3000000000 give nothing.
  std::string text;
  if (v.is_string()) {
    text = v.get<std::string>();
  } else if (v.is_number_integer() || v.is_number_unsigned()) {
    text = v.dump();
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    // Only what an int32 holds may be converted (NaN fails the test too).
    if (!(d >= -2147483648.0 && d <= 2147483647.0) || d != static_cast<double>(static_cast<int64_t>(d)))
      return std::nullopt;
    text = std::to_string(static_cast<int64_t>(d));
  } else {
    return std::nullopt;
  }
  int32_t out = 0;
  const char* b = text.data();
  const char* e = b + text.size();
  auto [p, ec] = std::from_chars(b, e, out);
  // from_chars reports overflow through ec and stops at the first character that is not a digit,
  // so p must also reach the end.
  if (ec != std::errc() || p != e) return std::nullopt;
  return out;
}

// Reads an object of whole numbers into out, and returns false if a field is missing or unreadable
// or if w or h is negative; x and y may be negative. out is written only on success, so callers
// can keep or set a fallback. Without withXY, x and y are 0.
bool readRect(const nlohmann::json& o, const char* key, bool withXY, engine::Rect& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_object()) return false;
  std::optional<int32_t> x = 0, y = 0;
  if (withXY) {
    auto ix = it->find("x"), iy = it->find("y");
    if (ix == it->end() || iy == it->end()) return false;
    x = readInt(*ix);
    y = readInt(*iy);
  }
  auto iw = it->find("w"), ih = it->find("h");
  if (iw == it->end() || ih == it->end()) return false;
  auto w = readInt(*iw), h = readInt(*ih);
  if (!x || !y || !w || !h || *w < 0 || *h < 0) return false;
  out = {static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*w), static_cast<float>(*h)};
  return true;
}

}  // namespace

std::unordered_map<std::string, UITextureInfo> UISpriteManager::loadTexturesFromTexturePackerJSON(
    const std::string& filename, engine::Vector2 ts) {
  auto text = engine::Resources::loadText(filename, {"json", "txt"});
  if (!text) {
    engine::Log::error("Could not find Texture Packer json config file in Resources folder: " + filename);
    return {};
  }
  return parseTexturePackerJSON(*text, filename, ts);
}

std::unordered_map<std::string, UITextureInfo> UISpriteManager::parseTexturePackerJSON(const std::string& text,
                                                                                      const std::string& filename,
                                                                                      engine::Vector2 ts) {
  std::unordered_map<std::string, UITextureInfo> table;
  // The last argument turns exceptions off; bad text comes back as a discarded value.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::error("Texture Packer json config file is not valid JSON: " + filename);
    return table;
  }
  auto frames = root.find("frames");
  if (frames == root.end() || !frames->is_object()) {
    engine::Log::error("Texture Packer json config file has no \"frames\" table: " + filename);
    return table;
  }
  int skipped = 0;
  for (auto it = frames->begin(); it != frames->end(); ++it) {
    const nlohmann::json& f = it.value();
    UITextureInfo info;
    // One bad entry costs only that image; the rest of the atlas still loads.
    if (!f.is_object() || !readRect(f, "frame", true, info.frame)) {
      ++skipped;
      engine::Log::error("Texture Packer json config file " + filename + ": bad frame entry skipped: " + it.key());
      continue;
    }
    // Only "frame" is required. Without the optional sizes the source is taken to be the frame
    // itself at offset 0: a 32 by 16 frame gets sourceSize 32 by 16.
    if (!readRect(f, "spriteSourceSize", true, info.spriteSourceSize))
      info.spriteSourceSize = {0.0f, 0.0f, info.frame.width, info.frame.height};
    engine::Rect source;
    if (readRect(f, "sourceSize", false, source))
      info.sourceSize = {source.width, source.height};
    else
      info.sourceSize = {info.frame.width, info.frame.height};
    auto tr = f.find("trimmed");
    info.trimmed = tr != f.end() && tr->is_boolean() && tr->get<bool>();
    auto ro = f.find("rotated");
    info.rotated = ro != f.end() && ro->is_boolean() && ro->get<bool>();
    info.uvRect = UIUVRect(static_cast<int>(info.frame.x), static_cast<int>(info.frame.y),
                           static_cast<int>(info.frame.width), static_cast<int>(info.frame.height), ts);
    table[it.key()] = info;
  }
  (void)skipped;
  return table;
}

// The reference points into textureDetails. An unknown name throws, so callers need no null test.
const UITextureInfo& UISpriteManager::textureInfoForFilename(const std::string& filename) const {
  auto it = textureDetails.find(filename);
  if (it == textureDetails.end()) {
    engine::Log::error("The given key was not present in the frame table of " + texturePackerConfigName + ": " +
                       filename);
    throw UIFrameNotFound("The given key was not present in the dictionary: " + filename);
  }
  return it->second;
}

UISprite* UISpriteManager::addSprite(const std::string& name, int xPos, int yPos, int depth, bool center) {
  const UITextureInfo& r = textureInfoForFilename(name);
  return addSprite(engine::Rect(static_cast<float>(xPos), static_cast<float>(yPos), r.frame.width, r.frame.height),
                   r.uvRect, depth, center);
}

UISprite* UISpriteManager::addSprite(const engine::Rect& frame, const UIUVRect& uvFrame, int depth, bool center) {
  UISprite* s = UIObject::create<UISprite>(frame, depth, uvFrame, center);
  return addSprite(s);
}

// Takes the first empty slot, or the first of five new ones. The manager must really be a
// UIToolkit, because of the static_cast. A colour set earlier is replaced by white.
UISprite* UISpriteManager::addSprite(UISprite* sprite) {
  if (!sprite) return nullptr;
  int i = -1;
  for (size_t k = 0; k < _sprites.size(); ++k)
    if (!_sprites[k]) {
      i = static_cast<int>(k);
      break;
    }
  if (i < 0) i = expandMaxSpriteLimit(5);
  _sprites[i] = sprite;
  sprite->index = i;
  sprite->manager = static_cast<UIToolkit*>(this);
  if (sprite->client() && !sprite->parentUIObject()) sprite->client()->transform().setParent(&sceneObject().transform(), true);
  // index, manager and vertexIndices must be set before initializeSize, whose redraw needs all
  // three.
  sprite->vertexIndices.initializeVertsWithIndex(i);
  sprite->initializeSize();
  sprite->setColor(engine::Color::white());
  meshIsDirty = true;
  return sprite;
}

void UISpriteManager::removeSprite(UISprite* sprite) {
  if (!sprite) return;
  const int i = sprite->index;
  // Only the sprite that holds the slot may empty it (a second removal must not clear another).
  if (i < 0 || i >= static_cast<int>(_sprites.size()) || _sprites[i] != sprite) return;
  // Four equal corners make an empty quad, so the slot draws nothing until it is reused.
  for (int k = 0; k < 4; ++k) vertices[4 * i + k] = {};
  _sprites[i] = nullptr;
  // With index at -1, an updateTransform during the rest of the teardown returns early and cannot
  // refill the slot. manager is cleared last, so defaultParentTransform still has one while the
  // parent is dropped.
  sprite->index = -1;
  sprite->leaveParentList();
  sprite->setParentUIObject(nullptr);
  sprite->destroyClient();
  sprite->manager = nullptr;
  vertsChanged = true;
  meshIsDirty = true;
}

// The slot is kept, and so are the sprite's size, place and colour; showSprite works the corners
// out again from them.
void UISpriteManager::hideSprite(UISprite* sprite) {
  sprite->___hidden = true;
  const int i = sprite->index;
  if (i >= 0 && i < static_cast<int>(_sprites.size()) && _sprites[i] == sprite)
    for (int k = 0; k < 4; ++k) vertices[4 * i + k] = {};
  vertsChanged = true;
  meshIsDirty = true;
}

void UISpriteManager::showSprite(UISprite* sprite) {
  if (!sprite->___hidden) return;
  sprite->___hiddenOutsideOfLayoutContainer = false;
  // Cleared first, since updateTransform does nothing for a hidden sprite.
  sprite->___hidden = false;
  sprite->updateTransform();
}

void UISpriteManager::updateUV(UISprite* sprite) {
  const int i = sprite->index;
  if (i < 0 || i >= static_cast<int>(_sprites.size())) return;
  const UIUVRect r = sprite->uvFrame();
  const engine::Vector2 ll = r.lowerLeftUV, d = r.uvDimensions;
  // Same corner order as updateVertPositions: lower left (0.25, 0.5) and size (0.25, 0.25) give
  // (0.25, 0.75), (0.25, 0.5), (0.5, 0.5) and (0.5, 0.75).
  UVs[sprite->vertexIndices.uv.one] = {ll.x, ll.y + d.y};
  UVs[sprite->vertexIndices.uv.two] = ll;
  UVs[sprite->vertexIndices.uv.three] = {ll.x + d.x, ll.y};
  UVs[sprite->vertexIndices.uv.four] = ll + d;
  uvsChanged = true;
  meshIsDirty = true;
}

void UISpriteManager::updateColors(UISprite* sprite) {
  const int i = sprite->index;
  if (i < 0 || i >= static_cast<int>(_sprites.size())) return;
  const engine::Color c = sprite->color();
  colors[sprite->vertexIndices.cv.one] = c;
  colors[sprite->vertexIndices.cv.two] = c;
  colors[sprite->vertexIndices.cv.three] = c;
  colors[sprite->vertexIndices.cv.four] = c;
  colorsChanged = true;
  meshIsDirty = true;
}

void UISpriteManager::updatePositions() {
  for (UISprite* s : _sprites)
    if (s) s->updateTransform();
}

// Adds count empty slots at the end and returns the number of the first. Existing slots do not
// move: growing from 5 to 10 returns 5 and leaves 40 vertices and 60 indices.
int UISpriteManager::expandMaxSpriteLimit(int count) {
  const int f = static_cast<int>(_sprites.size());
  _sprites.resize(f + count, nullptr);
  vertices.resize(4 * (f + count));
  UVs.resize(4 * (f + count));
  colors.resize(4 * (f + count), engine::Color::white());
  triIndices.resize(6 * (f + count));
  for (int i = f; i < f + count; ++i) {
    const int v = 4 * i;
    int* t = &triIndices[6 * i];
    // The two triangles share the edge between corners two and four; in the first branch slot 1
    // gives 4, 5, 7 and 7, 5, 6. The other branch swaps the last two of each triangle to turn the
    // winding round.
    if (winding == UISpriteWindowOrder::CCW) {
      t[0] = v; t[1] = v + 1; t[2] = v + 3;
      t[3] = v + 3; t[4] = v + 1; t[5] = v + 2;
    } else {
      t[0] = v; t[1] = v + 3; t[2] = v + 1;
      t[3] = v + 3; t[4] = v + 2; t[5] = v + 1;
    }
  }
  vertsChanged = uvsChanged = colorsChanged = vertCountChanged = updateBounds = true;
  meshIsDirty = true;
  return f;
}

void UISpriteManager::updateMeshProperties() {
  // The two meshes take turns, so the one shown last is left unchanged while the other is filled.
  meshIndex = (meshIndex + 1) % 2;
  // The buffers are handed over whole, whichever flag was raised.
  vertsChanged = uvsChanged = colorsChanged = vertCountChanged = updateBounds = false;
  engine::Mesh& m = *_mesh[meshIndex];
  m.setVertices(vertices);
  m.setUV(UVs);
  m.setColors(colors);
  std::vector<uint32_t>& tri = m.editTriangles(0);
  tri.assign(triIndices.begin(), triIndices.end());
  m.markChanged();
  if (_meshRenderer) _meshRenderer->setSharedMesh(_mesh[meshIndex]);
  ++meshRebuilds;
  meshIsDirty = false;
}

void UISpriteManager::onLateUpdate() {
  if (meshIsDirty) updateMeshProperties();
}

int UISpriteManager::spriteCount() const {
  int n = 0;
  // Hidden sprites count too, since they keep their slots.
  for (UISprite* s : _sprites) n += s != nullptr;
  return n;
}

}  // namespace game

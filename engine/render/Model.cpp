#include "engine/render/Model.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelGeometry.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A rotation then a translation.
struct Rigid {
  Quaternion q = Quaternion::identity();
  Vector3 t;
  Rigid operator*(const Rigid& o) const { return {q * o.q, t + q * o.t}; }
};

// Joints first, then parts, as one list of nodes of the tree.
struct Nodes {
  std::vector<int> parent;
  std::vector<bool> host;  // gets an object of its own
  std::vector<Rigid> place;
  std::vector<std::string> names;
  size_t joints = 0;

  explicit Nodes(const ModelRecipe& r) {
    joints = r.joints.size();
    std::unordered_map<std::string, int> index;
    for (const auto& j : r.joints) add(j.name, j.position, j.rotation, true, index);
    for (const auto& p : r.parts) add(p.name, p.position, p.rotation, !p.isStatic, index);
    parent.resize(names.size(), -1);
    for (size_t i = 0; i < r.joints.size(); ++i) parent[i] = lookup(index, r.joints[i].parent);
    for (size_t i = 0; i < r.parts.size(); ++i) parent[joints + i] = lookup(index, r.parts[i].parent);
  }
  void add(const std::string& n, const Vector3& pos, const Vector3& rot, bool isHost,
           std::unordered_map<std::string, int>& index) {
    index[n] = static_cast<int>(names.size());
    names.push_back(n);
    host.push_back(isHost);
    place.push_back({Quaternion::euler(rot), pos});
  }
  static int lookup(const std::unordered_map<std::string, int>& index, const std::string& n) {
    auto it = index.find(n);
    return n.empty() || it == index.end() ? -1 : it->second;
  }
  // The placement of node i in the space of the host it hangs from, and that host (-1: root).
  Rigid relative(int i, int& hostOut) const {
    Rigid r = place[static_cast<size_t>(i)];
    int p = parent[static_cast<size_t>(i)];
    // Bounded: parse() refuses loops, this guards a recipe built in code.
    for (size_t steps = 0; p >= 0 && !host[static_cast<size_t>(p)] && steps < names.size(); ++steps) {
      r = place[static_cast<size_t>(p)] * r;
      p = parent[static_cast<size_t>(p)];
    }
    hostOut = p;
    return r;
  }
};

// Lit materials shared by every model: one per texture and transparency.
std::shared_ptr<Material> sharedMaterial(const std::string& texture, bool transparent) {
  static std::unordered_map<std::string, std::shared_ptr<Material>> cache;
  const std::string key = texture + (transparent ? "|alpha" : "|opaque");
  auto& m = cache[key];
  if (m) return m;
  m = Material::create("Lit/Diffuse", "Model " + key);
  if (!texture.empty()) {
    if (auto t = Resources::load<Texture>(texture))
      m->setMainTexture(t);
    else
      Log::warning("model texture not found: " + texture);
  }
  if (transparent) {
    m->setBlend(BlendMode::Alpha);
    m->setDepthWrite(false);
    m->setRenderQueue(3000);
  }
  return m;
}

}  // namespace

std::shared_ptr<Model> Model::fromText(std::string_view text, std::string_view label) {
  ModelRecipe r;
  std::string error;
  if (!ModelRecipe::parse(text, label, r, error)) {
    Log::error("bad model file " + error);
    r = ModelRecipe{};
    r.name = std::filesystem::path(std::string(label)).stem().string();
  }
  return std::make_shared<Model>(std::move(r));
}

std::shared_ptr<Model> Model::loadFromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  if (!in) {
    Log::error("could not read model file " + file.string());
    ModelRecipe r;
    r.name = file.stem().string();
    return std::make_shared<Model>(std::move(r));
  }
  return fromText(ss.str(), file.string());
}

std::shared_ptr<Model> Model::load(std::string_view path) {
  if (auto m = Resources::load<Model>(path)) return m;
  Log::error("model not found: " + std::string(path));
  ModelRecipe r;
  const auto slash = path.rfind('/');
  r.name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  return std::make_shared<Model>(std::move(r));
}

size_t Model::triangleCount() const {
  size_t n = 0;
  for (const auto& [host, h] : built({}).hosts)
    for (int k = 0; k < h.mesh->subMeshCount(); ++k) n += h.mesh->triangles(k).size() / 3;
  return n;
}

const Model::Built& Model::built(std::string_view palette) const {
  if (auto it = built_.find(palette); it != built_.end()) return *it->second;
  auto b = std::make_unique<Built>();
  const Nodes nodes(recipe_);
  struct Pending {
    ModelGeometry geometry;
    std::vector<std::string> keys;  // material key per slot
    struct Placed {
      const ModelPart* part;
      Rigid at;
      Color color;
      int slot;
    };
    std::vector<Placed> parts;
  };
  std::map<int, Pending> pending;
  for (size_t i = 0; i < recipe_.parts.size(); ++i) {
    const ModelPart& part = recipe_.parts[i];
    const int node = static_cast<int>(nodes.joints + i);
    int host = node;
    Rigid at;
    if (part.isStatic) at = nodes.relative(node, host);
    const Color c = recipe_.colorOf(part, palette);
    const bool transparent = c.a < 0.999f;
    const std::string key = part.texture + (transparent ? "|alpha" : "|opaque");
    Pending& p = pending[host];
    int slot = 0;
    while (slot < static_cast<int>(p.keys.size()) && p.keys[static_cast<size_t>(slot)] != key) ++slot;
    if (slot == static_cast<int>(p.keys.size())) p.keys.push_back(key);
    p.parts.push_back({&part, at, c, slot});
  }
  // Opaque boxes of one mesh hide its faces that lie against or inside them.
  auto fill = [](ModelGeometry& g, const std::vector<Pending::Placed>& parts, float tolerance, auto&& keep) {
    for (const auto& placed : parts)
      if (keep(placed) && placed.part->shape == ModelShape::Box && placed.color.a >= 0.999f)
        g.addHider(placed.at.q, placed.at.t, placed.part->size);
    for (const auto& placed : parts)
      if (keep(placed)) g.addPart(*placed.part, placed.at.q, placed.at.t, placed.color, placed.slot, tolerance);
  };
  auto tris = [](const Mesh& m) {
    size_t n = 0;
    for (int k = 0; k < m.subMeshCount(); ++k) n += m.triangles(k).size() / 3;
    return n;
  };
  auto all = [](const Pending::Placed&) { return true; };
  for (auto& [host, p] : pending) {
    fill(p.geometry, p.parts, 0.0f, all);
    if (p.geometry.empty()) continue;
    Built::Host h;
    h.mesh = p.geometry.build();
    // Round parts with fewer segments, each level straying up to four times as far as the one
    // before, kept where it saves a tenth of the triangles: seen from where the stray is under
    // half a pixel they look the same.
    size_t last = tris(*h.mesh);
    float tolerance = 0.0f;
    for (const float t : {0.04f, 0.16f, 0.64f}) {
      ModelGeometry g;
      fill(g, p.parts, t, all);
      auto mesh = g.build();
      if (tris(*mesh) * 10 > last * 9) continue;
      last = tris(*mesh);
      tolerance = t;
      h.levels.push_back({std::move(mesh), 0.0f, t});
    }
    // The far mesh leaves out parts under a twentieth of the mesh's size (with the coarsest
    // round parts).
    const float size = (h.mesh->boundsMax() - h.mesh->boundsMin()).magnitude();
    ModelGeometry far;
    fill(far, p.parts, tolerance, [size](const Pending::Placed& placed) {
      const Vector3 s = placed.part->size;
      const float extent = placed.part->shape == ModelShape::Arc ? size : std::max({s.x, s.y, s.z});
      return extent >= size * 0.05f;
    });
    // Worth it when it saves at least 30% of the triangles; from four sizes away, a dropped
    // part is a few pixels high and half in the fog.
    if (!far.empty()) {
      auto farMesh = far.build();
      if (tris(*farMesh) * 10 < last * 7) h.levels.push_back({std::move(farMesh), size * 4.0f, tolerance});
    }
    for (const auto& key : p.keys) {
      const auto bar = key.rfind('|');
      h.materials.push_back(sharedMaterial(key.substr(0, bar), key.substr(bar + 1) == "alpha"));
    }
    b->hosts.emplace(host, std::move(h));
  }
  return *built_.emplace(std::string(palette), std::move(b)).first->second;
}

SceneObject& Model::instantiate(SceneObject* parent, std::string_view palette) const {
  SceneObject& root = SceneObject::create(recipe_.name, parent);
  const Built& b = built(palette);
  const Nodes nodes(recipe_);
  std::vector<SceneObject*> objects(nodes.names.size(), nullptr);
  auto attachMesh = [&](int host, SceneObject& obj) {
    auto it = b.hosts.find(host);
    if (it == b.hosts.end()) return;
    auto& r = obj.addComponent<MeshRenderer>(it->second.mesh);
    r.setSharedMaterials(it->second.materials);
    r.setDetailLevels(it->second.levels);
  };
  // Objects in file order; a host's own host is made first.
  std::function<SceneObject&(int)> objectFor = [&](int i) -> SceneObject& {
    if (i < 0) return root;
    if (objects[static_cast<size_t>(i)]) return *objects[static_cast<size_t>(i)];
    int host = -1;
    const Rigid at = nodes.relative(i, host);
    SceneObject& under = objectFor(host);
    SceneObject& obj = SceneObject::create(nodes.names[static_cast<size_t>(i)], &under);
    obj.transform().setLocalPosition(at.t);
    obj.transform().setLocalRotation(at.q);
    objects[static_cast<size_t>(i)] = &obj;
    attachMesh(i, obj);
    return obj;
  };
  attachMesh(-1, root);
  for (size_t i = 0; i < nodes.names.size(); ++i)
    if (nodes.host[i]) objectFor(static_cast<int>(i));
  return root;
}

}  // namespace engine

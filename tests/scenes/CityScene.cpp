/*
 * Builds a long city street for rendering out of JSON recipes. Each recipe is a list of parts
 * dumped to text and turned into a Model by Model::fromText. The build function makes every model
 * once, then instantiates copies along +z under one root, adding each copy's triangles to the
 * total as it goes. Sky, fog and ambient light go into the global RenderSettings, so they outlast
 * the returned struct, which holds only plain pointers and the count.
 */
#include "tests/scenes/CityScene.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"

using namespace engine;
using Json = nlohmann::json;

namespace rrtest {
namespace {

// Makes one recipe entry. A braced list of pairs that start with strings becomes a JSON object,
// and the float vectors become arrays. The colour is either a palette name or a direct hex value,
// as both are used below.
Json part(const std::string& name, const char* shape, std::vector<float> size, std::vector<float> pos,
          const char* color, int segments = 12) {
  return {{"name", name}, {"shape", shape}, {"size", size}, {"position", pos}, {"color", color}, {"segments", segments}};
}

// A roof piece of three lanes on a building with window bands, and scenery on its edges:
// about 2,900 triangles, one material.
std::shared_ptr<Model> roofModel(int variant) {
  Json parts = Json::array();
  const float height = 90.0f + 25.0f * static_cast<float>(variant);
  // The deck is 2 high and centred at y = -1, so its walking surface is y = 0. It is centred at z
  // = 62.5 and so spans 0 to 125, which lets pieces placed 125 apart meet without a gap.
  parts.push_back(part("deck", "box", {58.5f, 2, 125}, {0, -1, 62.5f}, variant % 2 ? "terracotta" : "tar"));
  parts.push_back(part("building", "box", {58.5f, height, 125}, {0, -2 - height / 2, 62.5f}, "wall"));
  // Mirrors the edge parts through the sign of side. The parapet's outer face, 28.25 + 1 = 29.25,
  // is flush with the deck's edge, while the windows reach 29.7 and so stand out from the wall.
  for (int side = -1; side <= 1; side += 2) {
    const std::string s = side < 0 ? "L" : "R";
    parts.push_back(part("parapet" + s, "box", {2, 3, 125}, {side * 28.25f, 1.5f, 62.5f}, "parapet"));
    // Band centres go from y = -10 to -80. The lowest reaches -82.5, still on the shortest
    // building, whose wall ends at -92.
    for (int band = 0; band < 8; ++band)
      parts.push_back(part("windows" + s + std::to_string(band), "box", {0.6f, 5, 118},
                           {side * 29.4f, -10.0f - 10.0f * static_cast<float>(band), 62.5f}, "window"));
    for (int k = 0; k < 5; ++k) {
      const float z = 12.0f + 24.0f * static_cast<float>(k);
      parts.push_back(part("vent" + s + std::to_string(k), "cylinder", {2.5f, 4, 2.5f}, {side * 25.5f, 2, z}, "metal", 24));
      parts.push_back(part("cap" + s + std::to_string(k), "sphere", {3, 2, 3}, {side * 25.5f, 4.2f, z}, "metal", 10));
      parts.push_back(part("ac" + s + std::to_string(k), "box", {3, 3, 4}, {side * 25.5f, 1.5f, z + 10}, "metal"));
    }
  }
  parts.push_back(part("tank", "cylinder", {10, 12, 10}, {-35, 8, 90}, "wood", 32));
  parts.push_back(part("tankRoof", "capsule", {10, 6, 10}, {-35, 14, 90}, "wood", 24));
  // The two bits of k pick the corner: k = 1 gives x = -31.5, z = 86.5, and k = 2 gives x = -38.5,
  // z = 93.5.
  for (int k = 0; k < 4; ++k)
    parts.push_back(part("leg" + std::to_string(k), "box", {0.8f, 4, 0.8f},
                         {-35 + (k % 2 ? 3.5f : -3.5f), 0, 90 + (k / 2 ? 3.5f : -3.5f)}, "metal"));
  const Json recipe = {{"name", "CityRoof" + std::to_string(variant)},
                       {"palette",
                        {{"tar", "#5b6068"}, {"terracotta", "#c8643c"}, {"wall", "#c9b79c"}, {"window", "#3a5a7a"},
                         {"parapet", "#8a8f98"}, {"metal", "#b8c0c8"}, {"wood", "#a0703c"}}},
                       {"parts", parts}};
  return Model::fromText(recipe.dump(), "");
}

// The roof of the body is at y = 0 and the building hangs below it, 140 to 230 deep by variant.
// The bands are wider than the body but shorter in z, so they show only on the two faces that look
// along x.
std::shared_ptr<Model> sideBuildingModel(int variant) {
  Json parts = Json::array();
  const float h = 140.0f + 30.0f * static_cast<float>(variant);
  parts.push_back(part("body", "box", {40, h, 60}, {0, -h / 2, 0}, "wall"));
  for (int band = 0; band < 12; ++band)
    parts.push_back(part("band" + std::to_string(band), "box", {40.6f, 4, 50}, {0, -8.0f - 9.0f * static_cast<float>(band), 0},
                         "window"));
  parts.push_back(part("antenna", "cylinder", {0.6f, 14, 0.6f}, {8, 7, 8}, "metal", 8));
  parts.push_back(part("dish", "sphere", {5, 2, 5}, {-8, 1, -8}, "metal", 16));
  const Json recipe = {{"name", "CitySide" + std::to_string(variant)},
                       {"palette", {{"wall", variant % 2 ? "#d8c8a8" : "#a8b4c0"}, {"window", "#34506c"}, {"metal", "#b8c0c8"}}},
                       {"parts", parts}};
  return Model::fromText(recipe.dump(), "");
}

// A coin: a thin gold cylinder standing on its edge.
std::shared_ptr<Model> coinModel() {
  // The quarter turn about x lays the cylinder's axis along z, so the flat face looks down the
  // street.
  const Json recipe = {{"name", "CityCoin"},
                       {"parts", Json::array({{{"name", "coin"}, {"shape", "cylinder"}, {"size", {3, 0.6, 3}},
                                              {"rotation", {90, 0, 0}}, {"color", "#ffc83c"}, {"segments", 16}}})}};
  return Model::fromText(recipe.dump(), "");
}

// A barrier with a red band and a lamp of its own (two draws).
std::shared_ptr<Model> barrierModel() {
  Json parts = Json::array();
  parts.push_back(part("board", "box", {17, 4, 1.5f}, {0, 3.5f, 0}, "wood"));
  // Slightly larger than the board in width and depth, so the faces stand 0.1 apart instead of
  // sharing a plane and flickering.
  parts.push_back(part("band", "box", {17.2f, 1, 1.7f}, {0, 3.5f, 0}, "red"));
  parts.push_back(part("legL", "box", {1, 5.5f, 1}, {-7, 2.75f, 0}, "wood"));
  parts.push_back(part("legR", "box", {1, 5.5f, 1}, {7, 2.75f, 0}, "wood"));
  Json lamp = part("lamp", "sphere", {1.4f, 1.4f, 1.4f}, {7, 6.2f, 0}, "lamp", 8);
  // Has to be set before push_back, which stores a copy of the entry.
  lamp["static"] = false;
  parts.push_back(lamp);
  const Json recipe = {{"name", "CityBarrier"},
                       {"palette", {{"wood", "#a0703c"}, {"red", "#e8452c"}, {"lamp", "#ffd23f"}}},
                       {"parts", parts}};
  return Model::fromText(recipe.dump(), "");
}

void shadow(SceneObject& o, float radius) { o.addComponent<BlobShadow>().setRadius(radius); }

}  // namespace

// With zero pieces the result still has its root, sun, camera and runner.
CityScene CityScene::build(int pieces) {
  CityScene s;
  RenderSettings::setSky({0.16f, 0.36f, 0.78f, 1}, {0.93f, 0.86f, 0.76f, 1}, 35);
  RenderSettings::setFog(true);
  RenderSettings::setFogMode(FogMode::Linear);
  RenderSettings::setFogStartDistance(250);
  // Fog is complete at 1450, before the far clip plane at 1500, so geometry has faded out by the
  // time it is cut off.
  RenderSettings::setFogEndDistance(1450);
  RenderSettings::setHemisphereAmbient({0.42f, 0.46f, 0.56f, 1}, {0.50f, 0.42f, 0.34f, 1});

  s.root = &SceneObject::create("City");
  SceneObject& sun = SceneObject::create("Sun", s.root);
  sun.transform().setForward(Vector3{0.45f, -0.75f, 0.5f}.normalized());
  sun.addComponent<Light>().setColor({0.85f, 0.78f, 0.66f, 1});

  SceneObject& cam = SceneObject::create("GameplayCamera", s.root);
  cam.transform().setPosition({0, 32, -38});
  cam.transform().setEulerAngles({14, 0, 0});
  s.camera = &cam.addComponent<Camera>();
  s.camera->setFieldOfView(60);
  s.camera->setNearClipPlane(1);
  s.camera->setFarClipPlane(1500);
  s.camera->setClearFlags(ClearFlags::Sky);

  std::vector<std::shared_ptr<Model>> roofs, sides;
  for (int v = 0; v < 4; ++v) {
    roofs.push_back(roofModel(v));
    sides.push_back(sideBuildingModel(v));
  }
  const auto coin = coinModel();
  const auto barrier = barrierModel();
  // Counts a model's full triangles for every copy, although copies share the model: twelve pieces
  // add the coin 108 times.
  auto count = [&](const Model& m) { s.triangles += m.triangleCount(); };
  for (int i = 0; i < pieces; ++i) {
    const float z0 = 125.0f * static_cast<float>(i);
    SceneObject& piece = roofs[static_cast<size_t>(i % 4)]->instantiate(s.root);
    piece.transform().setPosition({0, 0, z0});
    count(*roofs[static_cast<size_t>(i % 4)]);
    for (int side = -1; side <= 1; side += 2) {
      // The offsets keep the three variants of a piece different: piece 0 has roof 0, side model 1
      // on the right and 2 on the left.
      const auto& m = sides[static_cast<size_t>((i + (side > 0 ? 1 : 2)) % 4)];
      SceneObject& b = m->instantiate(s.root);
      // The inner face stands at x = 42, just clear of the roof's tank, which reaches 40. The drop
      // varies from -14, for piece 0 on the left where the remainder is -1, down to -32.
      b.transform().setPosition({side * 62.0f, -20.0f - 6.0f * static_cast<float>((i + side) % 3), z0 + 60});
      count(*m);
    }
    for (int k = 0; k < 9; ++k) {
      SceneObject& c = coin->instantiate(s.root);
      // The coins step across the three lanes as they advance, 11 apart: k = 4 is in the middle
      // lane at z0 + 64, and k = 8 in the right one at z0 + 108, just before the barrier line at
      // 110.
      c.transform().setPosition({19.5f * static_cast<float>(k % 3 - 1), 3, z0 + 20 + 11.0f * static_cast<float>(k)});
      shadow(c, 1.6f);
      count(*coin);
    }
    SceneObject& b = barrier->instantiate(s.root);
    b.transform().setPosition({19.5f * static_cast<float>(i % 3 - 1), 0, z0 + 110});
    shadow(b, 9);
    count(*barrier);
  }
  // A runner-sized figure on the middle lane, with its shadow.
  const Json figure = {{"name", "CityRunner"},
                       {"parts", Json::array({part("body", "capsule", {2.2f, 5, 1.6f}, {0, 3.5f, 0}, "#3fa9f5", 12),
                                              part("head", "sphere", {1.6f, 1.8f, 1.6f}, {0, 7, 0}, "#f2c29b", 12)})}};
  const auto runnerModel = Model::fromText(figure.dump(), "");
  SceneObject& runner = runnerModel->instantiate(s.root);
  runner.transform().setPosition({0, 0, 10});
  shadow(runner, 3.5f);
  count(*runnerModel);
  return s;
}

}  // namespace rrtest

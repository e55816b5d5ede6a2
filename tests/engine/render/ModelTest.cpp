/*
 * Checks the way from a JSON recipe to the mesh a camera draws. ModelRecipe parses and validates
 * the text, Model builds meshes and scene objects from it, and MeshRenderer chooses between the
 * full mesh and cheaper ones by distance. Positions, bounds and triangle counts are worked out by
 * hand from the recipes, so a change to a recipe here means working its numbers out again. A bad
 * recipe surfaces as an error text from the parser, and one step up as an empty model with one
 * logged error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelGeometry.h"
#include "engine/render/ModelRecipe.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// The graphics state is static and outlives a test, so it is put back before each one.
class ModelTest : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Graphics::setBackend(nullptr);
    Graphics::reset();
  }
};

// A roof with a rotated static stand whose children are a lamp of its own and a joint.
const char* kRoof = R"({
  "name": "Roof",
  "palette": { "tar": "#5b6068", "red": "#ff0000" },
  "parts": [
    { "name": "deck", "shape": "box", "size": [10, 2, 20], "position": [0, -1, 10], "color": "tar" },
    { "name": "stand", "parent": "deck", "shape": "box", "size": [1, 4, 1], "position": [3, 3, 0],
      "rotation": [0, 90, 0], "color": "red" },
    { "name": "lamp", "parent": "stand", "shape": "sphere", "size": [1, 1, 1], "position": [0, 2, 1],
      "color": "#ffd23f", "static": false, "segments": 6 },
    { "name": "glass", "parent": "lamp", "shape": "box", "size": [1, 1, 1], "color": "#ffffff80" }
  ],
  "joints": [ { "name": "Attach", "parent": "stand", "position": [0, 0, 2] },
              { "name": "Tip", "parent": "Attach", "position": [0, 1, 0] } ]
})";

// Compares axis by axis, so a failure shows which one is off. Callers that measure curved shapes
// pass a wider tolerance.
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Looks for fragments rather than whole messages: the wording may change, but the file, part or
// field and the reason must stay in it.
TEST(ModelRecipe, BadRecipesNameFilePartAndField) {
  struct Case {
    const char* text;
    std::vector<const char*> says;
  };
  // Apart from the first two, each recipe is meant to break one rule, so the error can only be
  // about that. The second one is valid but for its name, which has to match the file's, here
  // "Bad". In the size case 1e300 is valid JSON but too large for a float, hence "range".
  const std::vector<Case> cases = {
      {"{", {"Bad.json", "not valid JSON"}},
      {R"({"name":"Other","parts":[]})", {"Bad.json", "\"name\"", "differs"}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"cone","size":[1,1,1]}]})", {"part \"a\"", "\"shape\"", "cone"}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1,0,1]}]})", {"part \"a\"", "\"size\"", "above zero"}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1,1]}]})", {"part \"a\"", "\"size\""}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1,1,1],"postion":[0,0,0]}]})",
       {"part \"a\"", "\"postion\"", "unknown"}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1,1,1],"color":"nope"}]})",
       {"part \"a\"", "\"color\"", "palette"}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1,1,1],"color":"#12345"}]})", {"\"color\""}},
      {R"({"name":"Bad","parts":[{"name":"a","parent":"ghost","shape":"box","size":[1,1,1]}]})",
       {"part \"a\"", "\"parent\"", "ghost"}},
      {R"({"name":"Bad","parts":[{"name":"a","parent":"b","shape":"box","size":[1,1,1]},
                                {"name":"b","parent":"a","shape":"box","size":[1,1,1]}]})",
       {"\"parent\"", "loop"}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1,1,1]}],"joints":[{"name":"a"}]})",
       {"part \"a\"", "\"name\"", "another"}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"arc","arc":{"radius":10,"angle":0,"width":4}}]})",
       {"part \"a\"", "arc.angle"}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"arc"}]})", {"part \"a\"", "\"arc\"", "missing"}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1,1,1],"texture":"../../etc/passwd"}]})",
       {"part \"a\"", "\"texture\""}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1,1,1],"segments":1000}]})", {"\"segments\""}},
      {R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1e300,1,1]}]})", {"\"size\"", "range"}},
      {R"({"name":"Bad","joints":[{"name":"j","position":[0,"x",0]}]})", {"joint \"j\"", "\"position\""}},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so that no text from an earlier error is found again.
    ModelRecipe r;
    std::string error;
    EXPECT_FALSE(ModelRecipe::parse(c.text, "assets/models/Pieces/Bad.json", r, error)) << c.text;
    for (const char* s : c.says) EXPECT_NE(error.find(s), std::string::npos) << error << "  lacks  " << s;
  }
}

TEST(ModelRecipe, ReadsDefaultsCommentsAndPalettes) {
  ModelRecipe r;
  std::string error;
  // The empty path below gives no file name to hold the recipe's name against, so "Guy" is
  // accepted.
  ASSERT_TRUE(ModelRecipe::parse(R"({
    // authors may comment their recipes
    "name": "Guy", "palettes": { "a": { "skin": "#ff0000" }, "b": { "skin": "#0000ff" } },
    "parts": [ { "name": "body", "shape": "capsule", "size": [1, 3, 1], "color": "skin" } ] })",
                                 "", r, error))
      << error;
  ASSERT_EQ(r.parts.size(), 1u);
  const ModelPart& p = r.parts[0];
  EXPECT_TRUE(p.isStatic);
  // An empty parent means the part hangs directly on the model's root.
  EXPECT_EQ(p.parent, "");
  expectNear(p.position, {0, 0, 0});
  // The part stores the palette key "skin", not a colour; the colour is settled only when a
  // palette is named. One recipe can so serve several costumes.
  EXPECT_EQ(r.colorOf(p, "b"), Color(0, 0, 1, 1));
  EXPECT_EQ(r.colorOf(p, "a"), Color(1, 0, 0, 1));
  EXPECT_EQ(r.colorOf(p, "unknown"), Color(1, 0, 0, 1));  // the first palette stands in
}

TEST_F(ModelTest, StaticPartsMergePerMaterialAndJointsBecomeNamedObjects) {
  auto model = Model::fromText(kRoof, "Roof.json");
  ASSERT_FALSE(model->empty());
  SceneObject& root = model->instantiate(nullptr);
  EXPECT_EQ(root.name(), "Roof");

  // deck and stand (two colours, one material) are one submesh of the root's one mesh.
  auto* merged = root.getComponent<MeshRenderer>();
  ASSERT_NE(merged, nullptr);
  // Parts of different colours can share a material because the colour is kept in the mesh's
  // vertices.
  EXPECT_EQ(merged->sharedMesh()->subMeshCount(), 1);
  EXPECT_EQ(merged->sharedMaterials().size(), 1u);
  // Two boxes have 24 triangles. The deck's top is at -1 + 1 = 0, and the stand, 4 high with its
  // centre at -1 + 3 = 2, starts at 0 too. Its foot is hidden and loses 2 triangles, which leaves
  // 22. The deck's top stays whole, since the stand covers only a little of it.
  EXPECT_EQ(merged->sharedMesh()->triangles(0).size() / 3, 22u);  // two boxes, less the stand's foot on the deck
  EXPECT_EQ(root.transform().find("deck"), nullptr);             // static parts have no objects

  // The lamp is its own object below the root (its static parents are folded into its place);
  // the joint chain nests, placed through the rotated stand.
  Transform* lamp = root.transform().find("lamp");
  ASSERT_NE(lamp, nullptr);
  // stand at (3, 2, 10) turned 90 degrees about y: its local (0, 2, 1) is (1, 2, 0) in the roof.
  expectNear(lamp->position(), {4, 4, 10});
  auto* lampRenderer = lamp->sceneObject().getComponent<MeshRenderer>();
  ASSERT_NE(lampRenderer, nullptr);
  // The lamp's opaque sphere and its half-transparent glass: two materials, two submeshes.
  ASSERT_EQ(lampRenderer->sharedMaterials().size(), 2u);
  // The opaque submesh comes before the transparent one. The glass is a static child of the lamp,
  // so it is merged into the lamp's mesh and not into the root's.
  EXPECT_FALSE(lampRenderer->sharedMaterials()[0]->isTransparent());
  EXPECT_TRUE(lampRenderer->sharedMaterials()[1]->isTransparent());
  EXPECT_EQ(lampRenderer->sharedMaterials()[0], merged->sharedMaterials()[0]);  // shared across models too

  // Attach is declared under the stand, but the stand has no object, so the path starts at Attach.
  Transform* tip = root.transform().find("Attach/Tip");
  ASSERT_NE(tip, nullptr);
  // Attach at (0, 0, 2) turns into (2, 0, 0) and lands at (3, 2, 10) + (2, 0, 0) = (5, 2, 10); Tip
  // is 1 above it.
  expectNear(tip->position(), {5, 3, 10});
  // find needs the path from the object it is called on, while findDeep takes the bare name at any
  // depth.
  EXPECT_EQ(root.transform().findDeep("Tip"), tip);
}

// Guards the agreement between index order and normals. Anything that reorders a triangle's
// corners, or shares a vertex between two faces as their last corner, breaks flat shading.
TEST_F(ModelTest, EveryTrianglesLastCornerCarriesItsFacesNormal) {
  auto model = Model::fromText(R"({"name":"Shapes","parts":[
    {"name":"c","shape":"cylinder","size":[2,3,2],"segments":7},
    {"name":"s","shape":"sphere","size":[2,2,2],"position":[5,0,0]},
    {"name":"k","shape":"capsule","size":[1,4,1],"position":[-5,0,0]},
    {"name":"w","shape":"wedge","size":[2,1,3],"position":[0,0,5]},
    {"name":"a","shape":"arc","size":[0,1,0],"arc":{"radius":10,"angle":-45,"width":4},"position":[0,0,-9]}]})",
                               "Shapes.json");
  SceneObject& root = model->instantiate(nullptr);
  const Mesh& m = *root.getComponent<MeshRenderer>()->sharedMesh();
  const auto& v = m.vertices();
  const auto& n = m.normals();
  const auto& idx = m.triangles(0);
  // Makes sure the loop below has real work to do, as it would pass on an empty mesh.
  ASSERT_GT(idx.size(), 100u);
  // Flat shading lights a face by its last corner's normal.
  for (size_t k = 0; k < idx.size(); k += 3) {
    // The cross product of two edges gives the face's direction from its winding. A dot product of
    // 1 means the stored normal points the same way; a triangle wound backwards would give -1.
    const Vector3 face = Vector3::cross(v[idx[k + 1]] - v[idx[k]], v[idx[k + 2]] - v[idx[k]]).normalized();
    ASSERT_NEAR(Vector3::dot(face, n[idx[k + 2]]), 1.0f, 1e-3f) << "triangle " << k / 3;
  }
  // Faces share the corners they meet at: fewer vertices than three corners per triangle.
  EXPECT_LT(m.vertexCount() * 2, idx.size());
}

// Compares the bounds of the built mesh with the box that size and position describe.
TEST_F(ModelTest, ShapesFillTheirBoxAndArcsBendTheWayTheySay) {
  struct Case {
    const char* part;
    Vector3 min, max;
  };
  // Sixteen segments divide by four, so the cylinder has corners on both axes and reaches its full
  // width. The right-hand arc turns about (10, 0, 0) with radii 8 to 12: it starts between x = -2
  // and 2 and ends between z = 8 and 12, giving x from -2 to 10 and z from 0 to 12. Its top lies
  // at y = 0 and its thickness goes down. The left-hand arc mirrors x and, without a size, has no
  // thickness.
  const std::vector<Case> cases = {
      {R"({"name":"p","shape":"box","size":[2,4,6],"position":[1,2,3]})", {0, 0, 0}, {2, 4, 6}},
      {R"({"name":"p","shape":"cylinder","size":[2,4,2],"segments":16})", {-1, -2, -1}, {1, 2, 1}},
      {R"({"name":"p","shape":"capsule","size":[2,6,4]})", {-1, -3, -2}, {1, 3, 2}},
      {R"({"name":"p","shape":"wedge","size":[2,2,4],"position":[0,1,0]})", {-1, 0, -2}, {1, 2, 2}},
      // A right turn of 90 degrees, radius 10 and 4 wide, 1 thick: from the origin to (10, 0, 10).
      {R"({"name":"p","shape":"arc","size":[0,1,0],"arc":{"radius":10,"angle":90,"width":4}})", {-2, -1, 0},
       {10, 0, 12}},
      {R"({"name":"p","shape":"arc","arc":{"radius":10,"angle":-90,"width":4}})", {-10, 0, 0}, {2, 0, 12}},
  };
  for (const auto& c : cases) {
    auto model = Model::fromText(std::string(R"({"name":"S","parts":[)") + c.part + "]}", "S.json");
    ASSERT_FALSE(model->empty()) << c.part;
    SceneObject& root = model->instantiate(nullptr);
    const Mesh& m = *root.getComponent<MeshRenderer>()->sharedMesh();
    expectNear(m.boundsMin(), c.min, 2e-3f);
    expectNear(m.boundsMax(), c.max, 2e-3f);
    // The mesh above is only borrowed from the root's renderer, so the root goes after the bounds
    // have been read.
    SceneObject::destroy(&root);
  }
}

// Checks sharing by comparing pointers, both for a second instance of the model and for a clone of
// a template that contains one.
TEST_F(ModelTest, CopiesShareMeshesAndMaterials) {
  auto model = Model::fromText(kRoof, "Roof.json");
  SceneObject& tmpl = TemplateLibrary::create("RoofTemplate");
  // Built under a template, so this instance is a pattern to copy and not part of the running
  // scene.
  SceneObject& a = model->instantiate(&tmpl);
  SceneObject& b = model->instantiate(nullptr);
  SceneObject* clone = SceneObject::instantiate(tmpl);
  ASSERT_NE(clone, nullptr);
  Transform* cloned = clone->transform().find("Roof");
  ASSERT_NE(cloned, nullptr);
  for (const SceneObject* o : {&b, &cloned->sceneObject()}) {
    EXPECT_EQ(o->getComponent<MeshRenderer>()->sharedMesh(), a.getComponent<MeshRenderer>()->sharedMesh());
    EXPECT_EQ(o->getComponent<MeshRenderer>()->sharedMaterials(), a.getComponent<MeshRenderer>()->sharedMaterials());
    const Transform* lamp = o->transform().find("lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->sceneObject().getComponent<MeshRenderer>()->sharedMesh(),
              a.transform().find("lamp")->sceneObject().getComponent<MeshRenderer>()->sharedMesh());
  }
  // Being under a template keeps an object from being live, and a clone does not inherit that.
  EXPECT_FALSE(a.isLive());
  EXPECT_TRUE(cloned->sceneObject().isLive());
}

// Hidden faces are dropped when static parts are merged. The rule has to be cautious: a face goes
// only when it is wholly covered by opaque geometry that cannot move away.
TEST_F(ModelTest, FacesAgainstOrInsideAnotherBoxAreLeftOut) {
  struct Case {
    const char* what;
    const char* parts;
    size_t triangles;
  };
  // A box has 12 triangles, so two start at 24. The body's top at -12 + 10 = -2 meets the deck's
  // underside and is narrower, so only its own 2 go. Flush neighbours of equal size hide one face
  // each: 24 - 4 = 20. A box fully inside another loses all 12. A see-through box hides nothing,
  // and neither does a static box hide a part with an object of its own, as that part may move.
  const Case cases[] = {
      {"apart", R"({"name":"a","shape":"box","size":[2,2,2]},{"name":"b","shape":"box","size":[2,2,2],"position":[5,0,0]})", 24},
      {"a body's top under a wider deck",
       R"({"name":"deck","shape":"box","size":[10,2,10],"position":[0,-1,0]},
          {"name":"body","shape":"box","size":[8,20,8],"position":[0,-12,0]})", 22},
      {"flush neighbours", R"({"name":"a","shape":"box","size":[2,2,2]},{"name":"b","shape":"box","size":[2,2,2],"position":[2,0,0]})", 20},
      {"a box inside another", R"({"name":"a","shape":"box","size":[4,4,4]},{"name":"b","shape":"box","size":[1,1,1],"rotation":[0,30,0]})", 12},
      {"a turned box only touching at an edge",
       R"({"name":"a","shape":"box","size":[2,2,2]},{"name":"b","shape":"box","size":[2,2,2],"position":[2.5,0,0],"rotation":[0,45,0]})", 24},
      {"a box inside a see-through one",
       R"({"name":"a","shape":"box","size":[4,4,4],"color":"#ffffff80"},{"name":"b","shape":"box","size":[1,1,1]})", 24},
      {"a part of its own", R"({"name":"a","shape":"box","size":[4,4,4]},{"name":"b","shape":"box","size":[1,1,1],"static":false})", 24},
  };
  for (const Case& c : cases) {
    auto model = Model::fromText(std::string(R"({"name":"M","parts":[)") + c.parts + "]}", "M.json");
    size_t n = 0;
    std::vector<MeshRenderer*> rs;
    // Children are included because a part that is not static has its own renderer, and submeshes
    // are summed because transparent parts sit in one of their own.
    model->instantiate(nullptr).getComponentsInChildren(rs, true);
    for (MeshRenderer* r : rs)
      for (int k = 0; k < r->sharedMesh()->subMeshCount(); ++k) n += r->sharedMesh()->triangles(k).size() / 3;
    EXPECT_EQ(n, c.triangles) << c.what;
  }
}

// The far mesh leaves out parts too small to matter at a distance. It is shared between copies
// like the full mesh, so it costs memory once per model.
TEST_F(ModelTest, FarAwayASharedMeshWithoutTheSmallPartsIsDrawn) {
  // A deck 100 long with twenty small round vents: far away, only the deck is worth drawing.
  std::string parts = R"({"name":"deck","shape":"box","size":[40,2,100]})";
  // Part names must be unique within a recipe, hence the number in each.
  for (int i = 0; i < 20; ++i)
    parts += R"(,{"name":"vent)" + std::to_string(i) + R"(","shape":"sphere","size":[2,2,2],"position":[15,2,)" +
             std::to_string(i * 4) + "]}";
  auto model = Model::fromText(R"({"name":"Deck","parts":[)" + parts + "]}", "Deck.json");
  SceneObject& a = model->instantiate(nullptr);
  SceneObject* b = SceneObject::instantiate(a);
  auto* ra = a.getComponent<MeshRenderer>();
  auto* rb = b->getComponent<MeshRenderer>();
  ASSERT_NE(ra->farMesh(), nullptr);
  EXPECT_EQ(ra->farMesh(), rb->farMesh());
  // 12 triangles are the deck's box alone; not one vent is left.
  EXPECT_EQ(ra->farMesh()->triangles(0).size() / 3, 12u);

  SceneObject& camObj = SceneObject::create("cam");
  Camera& cam = camObj.addComponent<Camera>();
  struct Case {
    float distance;
    bool far;
  };
  // The switching distance is read from the renderer and tried 10 percent to either side, so the
  // test does not depend on how it is worked out.
  for (const Case& c : std::vector<Case>{{50, false}, {ra->farDistance() * 0.9f, false}, {ra->farDistance() * 1.1f, true}}) {
    camObj.transform().setPosition({0, 0, -c.distance});
    EXPECT_EQ(ra->meshFor(cam) == ra->farMesh().get(), c.far) << c.distance;
  }
  // Distance does not shrink things in an orthographic view, so being far away is no reason to
  // draw less.
  cam.setOrthographic(true);  // sheets and UI always see the whole thing
  EXPECT_EQ(ra->meshFor(cam), ra->sharedMesh().get());

  // A model of small parts only keeps one mesh.
  auto coin = Model::fromText(R"({"name":"Coin","parts":[{"name":"c","shape":"cylinder","size":[3,0.5,3]}]})", "Coin.json");
  EXPECT_EQ(coin->instantiate(nullptr).getComponent<MeshRenderer>()->farMesh(), nullptr);
}

// The count is the smallest n whose polygon stays within the tolerance. With radius 5 and
// tolerance 0.16, n = 12 strays 5 * (1 - cos(pi / 12)) = 0.170, too much, and n = 13 strays 0.145,
// so 13 is the answer. With 0.64, n = 6 strays 0.670 and n = 7 strays 0.495, so it is 7.
TEST_F(ModelTest, RoundPartsTakeTheFewestSegmentsThatStayWithinATolerance) {
  struct Case {
    ModelShape shape;
    Vector3 size;
    // The part's own count, which is also the upper limit of the result. Below six it is returned
    // unchanged, so the minimum of six never adds segments.
    int segments;
    // Largest allowed distance from the true circle, in the units of size. Zero turns the
    // reduction off.
    float tolerance;
    int expected;
  };
  // A polygon of n sides strays r * (1 - cos(pi / n)) from its circle.
  const Case cases[] = {
      {ModelShape::Cylinder, {10, 12, 10}, 32, 0.0f, 32},    // no tolerance: its own count
      {ModelShape::Cylinder, {10, 12, 10}, 32, 0.04f, 25},   // 5 * (1 - cos(pi / 25)) = 0.039
      {ModelShape::Cylinder, {10, 12, 10}, 32, 0.16f, 13},
      {ModelShape::Cylinder, {10, 1, 4}, 32, 0.16f, 13},     // the wider side rules
      {ModelShape::Sphere, {2, 10, 2}, 24, 0.16f, 13},       // a sphere's largest side
      {ModelShape::Capsule, {10, 20, 10}, 24, 0.64f, 7},
      {ModelShape::Cylinder, {2.5f, 4, 2.5f}, 24, 5.0f, 6},  // never fewer than six
      {ModelShape::Cylinder, {10, 12, 10}, 8, 0.01f, 8},     // never more than its own
      {ModelShape::Cylinder, {10, 12, 10}, 4, 0.64f, 4},     // a few already: kept
      {ModelShape::Box, {10, 12, 10}, 12, 0.64f, 12},        // not round
      {ModelShape::Arc, {10, 2, 10}, 12, 0.64f, 12},         // a strip of track keeps its curve
  };
  for (const Case& c : cases) {
    // Only shape, size and segments are set; the result must not depend on the part's other
    // fields.
    ModelPart part;
    part.shape = c.shape;
    part.size = c.size;
    part.segments = c.segments;
    EXPECT_EQ(ModelGeometry::segmentsFor(part, c.tolerance), c.expected)
        << static_cast<int>(c.shape) << " " << c.segments << " at " << c.tolerance;
  }
}

// Checks the choice of detail level from the outside: whatever level the renderer picks, its
// recorded error must be too small to see at that distance and window height.
TEST_F(ModelTest, FewerSegmentsAreDrawnOnlyWhereTheDifferenceIsUnderHalfAPixel) {
  auto model = Model::fromText(
      R"({"name":"Tank","parts":[{"name":"t","shape":"cylinder","size":[10,12,10],"segments":32}]})", "Tank.json");
  SceneObject& a = model->instantiate(nullptr);
  auto* r = a.getComponent<MeshRenderer>();
  const auto& levels = r->detailLevels();
  ASSERT_EQ(levels.size(), 3u);
  auto tris = [](const Mesh* m) { return m->triangles(0).size() / 3; };
  size_t before = tris(r->sharedMesh().get());
  // Levels run from finer to coarser, and each must save triangles over the one before, starting
  // from the full mesh. The index comparisons further down rely on this order.
  for (const auto& level : levels) {
    EXPECT_LT(tris(level.mesh.get()), before);
    before = tris(level.mesh.get());
  }
  EXPECT_EQ(SceneObject::instantiate(a)->getComponent<MeshRenderer>()->detailLevels()[0].mesh, levels[0].mesh);

  SceneObject& camObj = SceneObject::create("cam");
  Camera& cam = camObj.addComponent<Camera>();
  cam.setFieldOfView(60);
  // Half a pixel of a window `height` high, seen from `distance`, in world units.
  auto halfPixel = [](float distance, int height) { return 0.5f * distance * 2.0f * std::tan(0.5236f) / height; };
  // Doubling the height halves the size of a pixel, and with it the error that may go unseen.
  for (const int height : {960, 1920}) {
    Screen::setSize(height / 2, height);
    // -1 stands for the full mesh, which is finer than level 0, so levels can be compared as plain
    // numbers.
    int lastLevel = -1;
    for (const float distance : {15.0f, 40.0f, 80.0f, 160.0f, 320.0f, 640.0f, 1280.0f, 2560.0f}) {
      camObj.transform().setPosition({0, 0, -distance});
      // The mesh is recognised by its address among the levels; a mesh that is none of them leaves
      // level at -1.
      const Mesh* drawn = r->meshFor(cam);
      int level = -1;
      for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].mesh.get() == drawn) level = static_cast<int>(i);
      // From the nearest side of the bounds (at most the half diagonal nearer), the level's
      // stray from the full mesh is under half a pixel.
      const float nearest = distance - 0.5f * (r->sharedMesh()->boundsMax() - r->sharedMesh()->boundsMin()).magnitude();
      // The full mesh has no error to check.
      if (level >= 0) {
        EXPECT_LE(levels[static_cast<size_t>(level)].error, halfPixel(nearest, height)) << distance;
      }
      EXPECT_GE(level, lastLevel) << "further away never draws finer, at " << distance;
      lastLevel = level;
    }
    // Index 2 is the last of the three levels.
    EXPECT_EQ(lastLevel, 2) << "far away, the coarsest";
  }
  // Same camera, two windows: at distance 200 half a pixel is 0.241 units in a window 480 high,
  // but 0.060 in one 1920 high.
  camObj.transform().setPosition({0, 0, -200});
  Screen::setSize(270, 480);
  const Mesh* small = r->meshFor(cam);
  Screen::setSize(1080, 1920);
  EXPECT_LT(tris(small), tris(r->meshFor(cam))) << "a larger window keeps finer detail at the same distance";
  // The screen size is static state and would otherwise carry over into later tests.
  Screen::reset();
  cam.setOrthographic(true);
  EXPECT_EQ(r->meshFor(cam), r->sharedMesh().get());
}

// Covers the second recipe layout: joints name their parent by its full path, and parts name a
// joint and an offset in place of a parent and a position.
TEST_F(ModelTest, RigFormatLoadsWithJointPathsAndCostumes) {
  auto model = Model::fromText(R"({"name":"Guy",
    "joints":[{"name":"X:hip","parent":"","position":[0,4,0]},
              {"name":"X:spine","parent":"X:hip","position":[0,1,0]},
              {"name":"X:hand","parent":"X:hip/X:spine","position":[1,0,0]}],
    "parts":[{"joint":"X:hip/X:spine","shape":"box","size":[1,1,1],"offset":[0,0.5,0],"color":"shirt"}],
    "palettes":{"red":{"shirt":"#ff0000"},"blue":{"shirt":"#0000ff"}}})",
                               "Guy.json");
  ASSERT_FALSE(model->empty());
  SceneObject& red = model->instantiate(nullptr, "red");
  SceneObject& blue = model->instantiate(nullptr, "blue");
  Transform* hand = red.transform().find("X:hip/X:spine/X:hand");
  ASSERT_NE(hand, nullptr);
  // The joints' offsets add up along the chain: 4 + 1 = 5 high, then 1 to the side.
  expectNear(hand->position(), {1, 5, 0});
  // The part rides on its joint, in the costume's colour; costumes build meshes of their own.
  auto* r = red.transform().find("X:hip/X:spine")->sceneObject().getComponent<MeshRenderer>();
  auto* b = blue.transform().find("X:hip/X:spine")->sceneObject().getComponent<MeshRenderer>();
  ASSERT_TRUE(r && b);
  // The costume's colour is written into the vertices, so two costumes cannot share a mesh.
  EXPECT_EQ(r->sharedMesh()->colors()[0], Color(1, 0, 0, 1));
  EXPECT_EQ(b->sharedMesh()->colors()[0], Color(0, 0, 1, 1));
}

// Loading never returns null, so callers can instantiate the result without a check and get a bare
// object.
TEST_F(ModelTest, BadOrMissingFilesGiveAnEmptyModelAndOneLogLine) {
  // The three fail in different ways: no JSON at all, valid JSON that is not an object, and a box
  // without its size.
  for (const char* text : {"", "[1,2]", R"({"name":"Broken","parts":[{"name":"x","shape":"box"}]})"}) {
    // A new capture for each text, so the count of one covers this load only.
    LogCapture log;
    auto model = Model::fromText(text, "Broken.json");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->empty());
    EXPECT_EQ(log.count(LogLevel::Error), 1u) << log.dump();
    SceneObject& root = model->instantiate(nullptr);
    // Two of the texts contain no name, so it comes from the file name without its extension.
    EXPECT_EQ(root.name(), "Broken");
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(root.getComponent<MeshRenderer>(), nullptr);
  }
  LogCapture log;
  auto missing = Model::load("Models/Pieces/NoSuchModel");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->empty());
  // For a file that does not exist, the last piece of the path serves as the name.
  EXPECT_EQ(missing->name(), "NoSuchModel");
  EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

}  // namespace

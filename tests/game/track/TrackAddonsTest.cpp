// The small track-side components: the distance checker, the rope and the tube it is drawn as.
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/Rope.h"
#include "game/run/RunnerDistanceChecker.h"
#include "game/run/TubeRenderer.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using engine::Vector3;

class TrackAddonsTest : public rrtest::TrackTest {};

TEST_F(TrackAddonsTest, TheDistanceCheckerFinishesStrictlyPastItsDistanceAndNeedsARunner) {
  // Started while the scene has no runner, the checker must report unfinished.
  game::RunnerDistanceChecker alone;
  alone.Start(100.0f);
  EXPECT_FALSE(alone.IsFinished()) << "no runner";

  auto& runner = engine::SceneObject::create("Runner").addComponent<game::Runner>();
  // The distances are written by hand below, so the runner component itself is switched off.
  runner.setEnabled(false);
  runner.m_distance = 250.0f;
  game::RunnerDistanceChecker c;
  c.Start(100.0f);
  EXPECT_EQ(c.m_StartDistance, 250.0f);
  // Start was called at 250 with a length of 100, so the mark is 350. Exactly 350 is still
  // unfinished and 350.01 is the first case that finishes, which pins the comparison as strictly
  // greater.
  const struct {
    float distance;
    bool finished;
  } cases[] = {{250.0f, false}, {349.9f, false}, {350.0f, false}, {350.01f, true}, {1000.0f, true}};
  for (const auto& k : cases) {
    runner.m_distance = k.distance;
    EXPECT_EQ(c.IsFinished(), k.finished) << k.distance;
  }
}

TEST_F(TrackAddonsTest, SetPointsFramesThePointsWithAHundredthOfTheEndSegments) {
  auto& tube = engine::SceneObject::create("Tube").addComponent<game::TubeRenderer>();
  const Vector3 one[] = {{1, 2, 3}};
  tube.SetPoints(one, 0.5f, engine::Color::white());
  EXPECT_TRUE(tube.vertices.empty()) << "one point is no tube";

  const Vector3 two[] = {{0, 0, 0}, {0, 0, 10}};
  tube.SetPoints(two, 0.5f, engine::Color::red());
  ASSERT_EQ(tube.vertices.size(), 4u);
  // The segment is 10 long, so a hundredth of it is 0.1: one extra point lies that far before the
  // start, at z -0.1, and one that far past the end, at z 10.1.
  const Vector3 expected[] = {{0, 0, -0.1f}, {0, 0, 0}, {0, 0, 10}, {0, 0, 10.1f}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR((tube.vertices[i].point - expected[i]).magnitude(), 0.0f, 1e-5f) << i;
    EXPECT_EQ(tube.vertices[i].radius, 0.5f);
  }
  // A call with too few points is ignored and does not clear the tube, so the four vertices from
  // the call before remain.
  tube.SetPoints(one, 0.5f, engine::Color::white());
  EXPECT_EQ(tube.vertices.size(), 4u) << "unchanged by a single point";
}

TEST_F(TrackAddonsTest, ATubeIsRingsOfItsCornersAroundEachPointJoinedByTwoTrianglesPerCorner) {
  auto& o = engine::SceneObject::create("Tube");
  auto& tube = o.addComponent<game::TubeRenderer>();
  step();  // starts: the tube makes its mesh and renderer
  ASSERT_NE(tube.mesh(), nullptr);
  auto* renderer = o.getComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_FALSE(renderer->enabled()) << "nothing to draw yet";

  // The path bends by a right angle at its middle point, so the rings must follow two different
  // directions.
  const Vector3 pts[] = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
  for (int corners : {3, 6}) {
    SCOPED_TRACE(corners);
    // Both rounds use the same tube, so the second also checks that an existing mesh grows from 15
    // to 30 vertices.
    tube.crossSegments = corners;
    tube.SetPoints(pts, 2.0f, engine::Color::white());
    runFor(0.12);  // without a gameplay camera the tube rebuilds on its timer
    EXPECT_TRUE(renderer->enabled());
    const engine::Mesh& m = *tube.mesh();
    // Three points plus the two framing ones give 5 rings, with 4 gaps between them. Each gap
    // takes two triangles, or 6 indices, per corner: 3 corners make 15 vertices and 72 indices, 6
    // corners make 30 and 144.
    ASSERT_EQ(m.vertexCount(), 5u * static_cast<size_t>(corners));
    EXPECT_EQ(m.indexCount(), 4u * static_cast<size_t>(corners) * 6u);
    EXPECT_EQ(m.normals().size(), m.vertexCount());
    // Each ring lies on its point's circle of the radius, square to the segment it starts.
    for (size_t i = 1; i < 4; ++i)
      for (size_t j = 0; j < static_cast<size_t>(corners); ++j) {
        const Vector3 d = m.vertices()[i * static_cast<size_t>(corners) + j] - tube.vertices[i].point;
        EXPECT_NEAR(d.magnitude(), 2.0f, 1e-4f);
        // Rings 1 to 3 belong to the given points. Ring 1 is measured against the first segment
        // and ring 2 against the second; at ring 3 the clamps give points 3 and 2, so the last
        // ring reuses the second segment.
        const Vector3 along = tube.vertices[std::min<size_t>(i + 1, 3)].point - tube.vertices[std::min<size_t>(i, 2)].point;
        EXPECT_NEAR(Vector3::dot(d, along.normalized()), 0.0f, 1e-3f) << i << "," << j;
      }
    // This is corner 1 of ring 1: x is the corner over the corner count and y the ring over the 5
    // rings, so 3 corners give (1/3, 0.2).
    EXPECT_FLOAT_EQ(m.uv()[static_cast<size_t>(corners) + 1].x, 1.0f / static_cast<float>(corners));
    EXPECT_FLOAT_EQ(m.uv()[static_cast<size_t>(corners) + 1].y, 1.0f / 5.0f);
  }
}

TEST_F(TrackAddonsTest, ARopeDrawsItsJointsAsATubeAndACopyDrawsItsOwn) {
  auto& o = engine::SceneObject::create("Rope");
  // The joints are made before the rope is added, since ropeJoints is expected to hold all three
  // before any step. They lie at (0, 0, 0), (0, -2, 5) and (0, -4, 10).
  for (int i = 0; i < 3; ++i)
    engine::SceneObject::create("Joint" + std::to_string(i), &o).transform().setLocalPosition({0, -2.0f * i, 5.0f * i});
  o.addComponent<game::TubeRenderer>();
  auto& rope = o.addComponent<game::Rope>();
  ASSERT_EQ(rope.ropeJoints.size(), 3u);
  step();
  auto* tube = o.getComponent<game::TubeRenderer>();
  ASSERT_EQ(tube->vertices.size(), 5u);
  // Vertices 0 and 4 are the framing points, so vertex 3 is the last joint.
  EXPECT_NEAR((tube->vertices[3].point - Vector3{0, -4, 10}).magnitude(), 0.0f, 1e-5f);
  EXPECT_EQ(tube->vertices[2].radius, 0.1f);

  // The copy is taken after the original has run, then only its last joint is moved. A copy still
  // tied to the original's joints would end at (0, -4, 10) instead of z 30.
  engine::SceneObject& copy = *engine::SceneObject::instantiate(o);
  copy.child(2)->transform().setLocalPosition({0, 0, 30});
  step();
  auto* copyTube = copy.getComponent<game::TubeRenderer>();
  EXPECT_NEAR((copyTube->vertices[3].point - Vector3{0, 0, 30}).magnitude(), 0.0f, 1e-5f) << "the copy follows its own joints";
  EXPECT_NEAR((tube->vertices[3].point - Vector3{0, -4, 10}).magnitude(), 0.0f, 1e-5f);
  // Each tube needs a mesh of its own, or rebuilding one would change what the other draws.
  EXPECT_NE(copyTube->mesh(), tube->mesh());
}

}  // namespace

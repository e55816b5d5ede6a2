/*
 * Runs three frames of an empty world and expects no live components.
 */
#include "engine/core/World.h"
#include "tests/support/WorldTest.h"

namespace {
using Smoke = rrtest::WorldTest;

TEST_F(Smoke, AnEmptyWorldRunsFrames) {
  step(3);
  EXPECT_EQ(engine::World::get().liveComponentCount(), 0u);
}
}  // namespace

// Ten minutes of play take several minutes of wall time under the sanitizers, so this soak is
// left out of the default run; `ctest --preset soak` (or RR_SOAK=1) runs it.
#include <cstdlib>

#include "tests/game/fullrun/WholeRunFixture.h"

namespace {

using MG = game::MiniGameManager::MiniGameNames;
using rrtest::WholeRunTest;

// The track's seed for each soak; each runs as its own test, so they can run side by side.
// Without RR_SOAK nothing is loaded, so the default run skips them at once.
class TenMinuteRun : public WholeRunTest, public ::testing::WithParamInterface<uint64_t> {
 protected:
  void SetUp() override {
    if (!std::getenv("RR_SOAK")) GTEST_SKIP() << "the ten-minute run soaks with RR_SOAK=1 (ctest --preset soak)";
    WholeRunTest::SetUp();
    loaded_ = true;
  }
  void TearDown() override {
    if (loaded_) WholeRunTest::TearDown();
  }
  bool loaded_ = false;
};

TEST_P(TenMinuteRun, SoakVisitEveryStretchAndBonusCollectEveryPickUpAndKeepTheProfileExact) {
  // RR_SOAK_SEED plays another seed in the first case's place, for trying seeds by hand.
  const char* other = std::getenv("RR_SOAK_SEED");
  startRun(other ? std::strtoull(other, nullptr, 10) : GetParam());
  playRun(600.0, 5);
  EXPECT_GE(playedSeconds, 590.0) << "the pilot did not last the ten minutes";
  EXPECT_EQ(tally.deaths, 2);
  EXPECT_EQ(tally.continues, 1);
  for (MG m : {MG::Rooftop, MG::EvilInterior, MG::HangGliding})
    EXPECT_TRUE(tally.stretches.count(m)) << game::MiniGameManager::NameOf(m) << " was never reached";
  EXPECT_TRUE(tally.pieces.count("StartBabyHead") || tally.pieces.count("BabyHeadRoof")) << "no baby-head piece";
  EXPECT_TRUE(tally.pieces.count("PippetRoof")) << "no toy-duck piece";
  EXPECT_TRUE(tally.pieces.count("BossIdle")) << "the run never met the cruiser";
  EXPECT_TRUE(tally.glided) << "the runner never took to its hang glider";
  EXPECT_GT(tally.tokens, 0);
  EXPECT_GT(tally.fedoras, 0);
  EXPECT_GT(tally.multipliers, 0);
  EXPECT_GT(tally.invincibility, 0);
  EXPECT_GT(tally.magnets, 0);
  EXPECT_GT(tally.feathers, 0);
  ExpectProfileMatchesTheRun();
}

// Each seed is one run. The power-ups are drawn at random (about fifteen in ten minutes), so a
// run can go without one kind by chance: of seeds 1 to 20, 16 meet every kind in release; these
// four pass under the sanitizers too (as do 5, 6, 9 and 10). The log lists what was laid and
// collected, and what the runner died on.
INSTANTIATE_TEST_SUITE_P(Seeds, TenMinuteRun, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace

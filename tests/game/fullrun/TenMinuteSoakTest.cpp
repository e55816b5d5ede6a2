// Ten minutes of play take several minutes of wall time under the sanitizers, so this soak is
// left out of the default run; `ctest --preset soak` (or RR_SOAK=1) runs it.
#include <cstdlib>

#include "tests/game/fullrun/WholeRunFixture.h"

namespace {

using MG = game::MiniGameManager::MiniGameNames;
using rrtest::WholeRunTest;

TEST_F(WholeRunTest, SoakTenMinutesVisitEveryStretchAndBonusCollectEveryPickUpAndKeepTheProfileExact) {
  if (!std::getenv("RR_SOAK")) GTEST_SKIP() << "the ten-minute run soaks with RR_SOAK=1 (ctest --preset soak)";
  startRun(11);
  playRun(600.0, 5);
  EXPECT_GE(playedSeconds, 590.0) << "the pilot did not last the ten minutes";
  EXPECT_EQ(tally.deaths, 2);
  EXPECT_EQ(tally.continues, 1);
  for (MG m : {MG::Rooftop, MG::EvilInterior, MG::HangGliding})
    EXPECT_TRUE(tally.stretches.count(m)) << game::MiniGameManager::NameOf(m) << " was never reached";
  EXPECT_TRUE(tally.pieces.count("StartBabyHead") || tally.pieces.count("BabyHeadRoof")) << "no baby-head piece";
  EXPECT_TRUE(tally.pieces.count("PippetRoof")) << "no toy-duck piece";
  EXPECT_TRUE(tally.glided) << "the runner never took to its hang glider";
  EXPECT_GT(tally.tokens, 0);
  EXPECT_GT(tally.fedoras, 0);
  EXPECT_GT(tally.multipliers, 0);
  EXPECT_GT(tally.invincibility, 0);
  EXPECT_GT(tally.magnets, 0);
  EXPECT_GT(tally.feathers, 0);
  ExpectProfileMatchesTheRun();
}

}  // namespace

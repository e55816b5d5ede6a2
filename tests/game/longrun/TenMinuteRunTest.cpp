// Ten minutes of play: several minutes of wall time under the sanitizers, so this program runs
// only when asked for (ctest label "long": ctest --preset long).
#include "tests/game/fullrun/WholeRunFixture.h"

namespace {

using MG = game::MiniGameManager::MiniGameNames;
using rrtest::WholeRunTest;

TEST_F(WholeRunTest, TenMinutesVisitEveryStretchAndBonusCollectEveryPickUpAndKeepTheProfileExact) {
  startRun(11);
  playRun(600.0, 5);
  EXPECT_GE(playedSeconds, 590.0) << "the pilot did not last the ten minutes";
  EXPECT_EQ(tally.deaths, 2);
  EXPECT_EQ(tally.continues, 1);
  for (MG m : {MG::Rooftop, MG::EvilInterior, MG::HangGliding})
    EXPECT_TRUE(tally.stretches.count(m)) << game::MiniGameManager::NameOf(m) << " was never reached";
  EXPECT_TRUE(tally.pieces.count("StartBabyHead") || tally.pieces.count("BabyHeadRoof")) << "no baby-head piece";
  EXPECT_TRUE(tally.pieces.count("PippetRoof")) << "no toy-duck piece";
  EXPECT_GT(tally.tokens, 0);
  EXPECT_GT(tally.fedoras, 0);
  EXPECT_GT(tally.multipliers, 0);
  EXPECT_GT(tally.invincibility, 0);
  EXPECT_GT(tally.magnets, 0);
  EXPECT_GT(tally.feathers, 0);
  ExpectProfileMatchesTheRun();
}

}  // namespace

#include "tests/game/fullrun/WholeRunFixture.h"

namespace {

using rrtest::WholeRunTest;
using State = game::GameManager::GameplayState;

// A run of a few minutes with a death, a paid continue and a second death: every counter of
// the profile moves by what the run collected and passed.
TEST_F(WholeRunTest, ARunWithAContinueMovesTheProfileByExactlyWhatItCollectedAndPassed) {
  startRun(7);
  playRun(70.0, 3);
  EXPECT_GE(tally.deaths, 2);
  EXPECT_GE(tally.continues, 1);
  EXPECT_GT(tally.tokens, 0);
  ExpectProfileMatchesTheRun();
}

}  // namespace

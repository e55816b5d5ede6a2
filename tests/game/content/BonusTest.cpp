/*
 * Checks when the two bonus appearances are granted and how they play out once spawned. The rules
 * tests set profile flags and a roof count by hand, recalculate and read the decision, with no
 * world running. The fixture tests spawn through a trigger and follow the copy by the trigger's
 * playing flag and by the pool's counts, where copies in use are CountOf minus FreeCountOf.
 * Pausing must hold the clocks of both appearances.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/content/BabyAndPippetRules.h"
#include "game/content/BabyHead.h"
#include "game/content/DoubleScoreMultiplier.h"
#include "game/content/PippetLulo.h"
#include "game/core/AudioClipFiles.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using engine::SceneObject;
using game::BabyAndPippetRules;
using game::PlayerData;

// Steps the roof count through each case and compares every decision. After the yes at count 0,
// the next ones come at 1 plus a multiple of the period: 4 and 7 for a period of 3, and 11 for a
// period of 10.
TEST(BonusRules, FirstRoofCoinTossThenEveryPeriod) {
  struct Case {
    BabyAndPippetRules::Type type;
    bool unlocked;
    bool seenBefore;
    std::vector<bool> byRoof;  // the decision at roof counts 0, 1, 2, ...
  };
  using T = BabyAndPippetRules::Type;
  const Case cases[] = {
      {T::Baby, false, false, {false, false, false, false, false}},
      {T::Baby, true, false, {true, false, false, false, true, false, false, true}},
      {T::Pippet, true, false, {true, false, false, false, false, false, false, false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    // The seen flags live in the profile and outlast the rules object, so they are cleared before
    // each case sets its own.
    PlayerData::Reset();
    PlayerData::m_babyUnlocked = PlayerData::m_luloUnlocked = c.unlocked;
    PlayerData::m_HasBabyBeenSeen = PlayerData::m_HasLuloBeenSeen = c.seenBefore;
    BabyAndPippetRules rules(c.type, c.type == T::Baby ? 3 : 10);
    for (size_t roof = 0; roof < c.byRoof.size(); ++roof) {
      rules.m_RoofPlayedCount = static_cast<int>(roof);
      // Setting the count alone is not enough; the decision is worked out again here for the new
      // roof.
      rules.ReCalcShouldSpawn();
      EXPECT_EQ(rules.ShouldSpawn(), c.byRoof[roof]) << static_cast<int>(c.type) << " roof " << roof;
    }
    // No case starts out as seen, so the flag must end up equal to unlocked: a granted bonus marks
    // itself seen, a locked one does not.
    EXPECT_EQ(c.type == T::Baby ? PlayerData::HasBabyBeenSeen() : PlayerData::HasLuloBeenSeen(), c.unlocked);
  }
}

// Plays each seed twice, the second time with extra questions, to show that the toss is drawn once
// and then kept.
TEST(BonusRules, ASeenBonusGetsOnlyTheCoinTossOnTheSecondRoof) {
  PlayerData::Reset();
  PlayerData::m_babyUnlocked = true;
  PlayerData::m_HasBabyBeenSeen = true;
  int yes = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::setSeed(seed);
    BabyAndPippetRules rules(BabyAndPippetRules::Type::Baby, 3);
    // At count 0 a bonus that was seen before is refused whatever the seed; the toss belongs to
    // count 1.
    EXPECT_FALSE(rules.ShouldSpawn());
    rules.m_RoofPlayedCount = 1;
    rules.ReCalcShouldSpawn();
    const bool first = rules.ShouldSpawn();
    // Asking again draws nothing new and gives the same answer.
    const uint32_t next = engine::Random::nextU32();
    // Rewinds the generator. If the extra ShouldSpawn calls below drew numbers, the next value
    // would no longer match the one kept from the first pass.
    engine::Random::setSeed(seed);
    BabyAndPippetRules again(BabyAndPippetRules::Type::Baby, 3);
    again.ShouldSpawn();
    again.m_RoofPlayedCount = 1;
    again.ReCalcShouldSpawn();
    again.ShouldSpawn();
    again.ShouldSpawn();
    EXPECT_EQ(engine::Random::nextU32(), next);
    EXPECT_EQ(again.ShouldSpawn(), first);
    yes += first ? 1 : 0;
  }
  // A fair coin gives about 100 yeses in 200 tosses with a spread of about 7, so these bounds are
  // wide. The seeds are fixed, so the total doesn't vary from run to run.
  EXPECT_GT(yes, 70);
  EXPECT_LT(yes, 130);
}

// The roof count stays at 0 throughout, so only the seen flag can turn the answer from yes to no.
// ResetCalculationsAll does not clear that flag.
TEST(BonusRules, ARecalculationOnTheFirstRoofAfterAYesSaysNo) {
  PlayerData::Reset();
  PlayerData::m_luloUnlocked = true;
  BabyAndPippetRules rules(BabyAndPippetRules::Type::Pippet, 10);
  EXPECT_TRUE(rules.ShouldSpawn());
  rules.ReCalcShouldSpawn();
  EXPECT_FALSE(rules.ShouldSpawn());
  rules.ResetCalculationsAll();
  EXPECT_FALSE(rules.ShouldSpawn());  // seen now, stored in the profile
}

class BonusTest : public rrtest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    chooser = &SceneObject::create("BabyChooser").addComponent<game::PowerUpChooser>();
    // With a single entry in the list the drop can only be this item, so the tests can count it in
    // the pool by name.
    chooser->m_PowerUpList = {&makeTemplate<game::DoubleScoreMultiplier>("Multiplier")};
    auto& head = makeTemplate<game::BabyHead>("BabyHead");
    head.m_PowerUpChooser = chooser;
    // The drop is expected by 2.5 s, shortly after this half length, and the whole appearance is
    // over by 10.5 s.
    head.m_HalfAnimationLength = 2.0f;
    trigger = &SceneObject::create("BabyPiece").addComponent<game::BabyHeadTrigger>();
    trigger->m_BabyHeadToSpawn = &head.sceneObject();
    runner.distance = 10.0f;
    runner.position = {0, 0, -500};  // far from the dropped item
  }
  game::PowerUpChooser* chooser = nullptr;
  game::BabyHeadTrigger* trigger = nullptr;
};

TEST_F(BonusTest, TheBabyHeadDropsOneItemAndTakesItAwayWhenItLeaves) {
  auto* pool = game::CacheManager::The();
  trigger->SpawnBabyHead();
  trigger->SpawnBabyHead();  // already playing: nothing, no second sighting
  EXPECT_EQ(PlayerData::RoundBabyHeadSeenCount(), 1);
  EXPECT_EQ(pool->CountOf("BabyHead") - pool->FreeCountOf("BabyHead"), 1u);
  runFor(2.5);
  EXPECT_EQ(pool->CountOf("Multiplier") - pool->FreeCountOf("Multiplier"), 1u);
  EXPECT_FALSE(game::PowerUpChooser::CanSpawnPowerUp());  // the drop restarted the spacing
  runFor(5.0);
  // CountOf includes free copies as well, so it would also reveal a second copy that had been made
  // and already returned.
  EXPECT_EQ(pool->CountOf("Multiplier"), 1u);  // still one: no second drop
  runFor(3.0);
  EXPECT_FALSE(game::BabyHeadTrigger::ms_IsBabyPlaying);
  EXPECT_EQ(pool->FreeCountOf("Multiplier"), 1u);
  EXPECT_EQ(pool->FreeCountOf("BabyHead"), 1u);
}

TEST_F(BonusTest, PauseStopsTheBonusClocks) {
  trigger->SpawnBabyHead();
  game::GameManager::m_isPaused = true;
  // Far longer than the 10.5 s an appearance needs, so a clock that ignored the pause would have
  // ended it by now.
  runFor(30.0);
  EXPECT_TRUE(game::BabyHeadTrigger::ms_IsBabyPlaying);
  game::GameManager::m_isPaused = false;
  runFor(10.5);
  EXPECT_FALSE(game::BabyHeadTrigger::ms_IsBabyPlaying);
}

class ToyDuckTest : public rrtest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // The base fixture creates no GameManager, and these tests read the current music track from
    // one. The step at the end gives the new components a frame before a test spawns anything.
    gm = &SceneObject::create("GameManager").addComponent<game::GameManager>();
    auto& duck = makeTemplate<game::PippetLulo>("ToyDuck");
    trigger = &SceneObject::create("DuckPiece").addComponent<game::PippetLuloTrigger>();
    trigger->m_PippetToSpawn = &duck.sceneObject();
    step();
  }
  game::GameManager* gm = nullptr;
  game::PippetLuloTrigger* trigger = nullptr;
};

// Every appearance plays the theme, not only the first copy's.
TEST_F(ToyDuckTest, EachAppearancePlaysTheThemeAndTheStretchMusicFollows) {
  for (int appearance = 0; appearance < 3; ++appearance) {
    // Sets a known stretch track first, so the switch to the duck's theme and the return from it
    // both show.
    gm->g_CurrentMusicTrack = game::AudioClipFiles::ROOFTOPTHEME;
    trigger->InstantiatePippet();
    step();
    EXPECT_EQ(gm->g_CurrentMusicTrack, game::AudioClipFiles::PIPPETTHEME) << appearance;
    game::GameManager::m_isPaused = true;
    // Longer than the 13.1 s that end the appearance below, so only the pause can keep it playing.
    runFor(20.0);
    EXPECT_TRUE(game::PippetLuloTrigger::ms_IsPippetPlaying);
    game::GameManager::m_isPaused = false;
    runFor(13.1);
    EXPECT_FALSE(game::PippetLuloTrigger::ms_IsPippetPlaying);
    EXPECT_EQ(gm->g_CurrentMusicTrack, game::AudioClipFiles::ROOFTOPTHEME);
  }
  EXPECT_EQ(PlayerData::RoundPippetSeenCount(), 3);
  // Three appearances but one copy: the duck goes back to the pool after each and is used again.
  EXPECT_EQ(game::CacheManager::The()->CountOf("ToyDuck"), 1u);
}

TEST_F(ToyDuckTest, ACutOffEndsItAtOnce) {
  trigger->InstantiatePippet();
  step();
  game::PippetLulo::TriggerCutOffPippet();
  step();
  EXPECT_FALSE(game::PippetLuloTrigger::ms_IsPippetPlaying);
  // The request is a shared static, so it must be cleared once carried out or it would cut off the
  // next appearance too.
  EXPECT_FALSE(game::PippetLulo::ms_ShouldCutOffPippet);
  EXPECT_EQ(game::CacheManager::The()->FreeCountOf("ToyDuck"), 1u);
}

}  // namespace

/*
 * Checks how power-ups are chosen, how far apart they may come, what touching each kind sets off,
 * and how copies are placed and reused. The fixture builds one template of each kind, a chooser
 * listing them and a mini-game manager, and the tests steer the choice through the runner's
 * distance and flags. Exact shares are checked by handing ChooseForDraw a fixed draw, while
 * ChooseRandom draws for itself and also marks the distance from which the spacing is counted. The
 * contact tests spawn a copy onto a piece and then step, because the hit is found during the step.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/content/ContentPack.h"

#include "game/content/DoubleScoreMultiplier.h"
#include "game/content/Fedora.h"
#include "game/content/InvincibilityPowerup.h"
#include "game/content/MiniGameManager.h"
#include "game/content/PowerUpFeather.h"
#include "game/content/PowerUpMagneticTokens.h"
#include "game/core/GameEventManager.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/MathExpect.h"

namespace {

using engine::SceneObject;
using game::PowerUp;
using game::PowerUpChooser;
using MG = game::MiniGameManager::MiniGameNames;

class PowerUpTest : public rrtest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    fedora = &makeTemplate<game::Fedora>("Fedora");
    mult = &makeTemplate<game::DoubleScoreMultiplier>("Multiplier");
    inv = &makeTemplate<game::InvincibilityPowerup>("Invincibility");
    magnet = &makeTemplate<game::PowerUpMagneticTokens>("Magnet");
    feather = &makeTemplate<game::PowerUpFeather>("Feather");
    // The order of this list is the order of the draw intervals. With 5 percent for the fedora it
    // takes [0, 5) and the other four share 95, so 23.75 each: multiplier up to 28.75,
    // invincibility to 52.5, magnet to 76.25, feather to 100. Reordering it changes the names the
    // draw table expects.
    chooser.m_PowerUpList = {fedora, mult, inv, magnet, feather};
    mgm = &SceneObject::create("MiniGameManager").addComponent<game::MiniGameManager>();
    // Equal minimum and maximum leave no spread in the length of a stretch, so a test can put the
    // eagle out of reach by distance alone. Both are set before GameStartListener runs.
    mgm->m_DistanceToNextMiniGameMin.fill(1000.0f);
    mgm->m_DistanceToNextMiniGameMax.fill(1000.0f);
    mgm->GameStartListener();
  }
  // These point at the templates themselves and are not deleted here. The chooser hands back a
  // template from its list, not a copy, so tests can compare its answer with them directly.
  PowerUp *fedora, *mult, *inv, *magnet, *feather;
  PowerUpChooser chooser;
  game::MiniGameManager* mgm = nullptr;
};

TEST_F(PowerUpTest, TheChooserWeighsFedorasAndLeavesTheFeatherOutWhereItMayNotAppear) {
  struct Case {
    float fedoraPct;
    float runnerDistance;  // metres into the 1000 m rooftop stretch; past 800 the eagle is out
    float draw;
    std::string expected;
  };
  // The draws sit close to the interval limits. With the eagle out, three kinds share 95, so 31.67
  // each: multiplier up to 36.67, invincibility to 68.33, magnet to 100. A limit belongs to the
  // interval above it, so 5.0 is already past the fedora, yet exactly 100 still gives the last
  // candidate. At 0 percent the fedora has no width and even a draw of 0 passes it by.
  const Case cases[] = {
      {5, 0, 0.0f, "Fedora"},          {5, 0, 4.99f, "Fedora"},        {5, 0, 5.0f, "Multiplier"},
      {5, 0, 28.74f, "Multiplier"},    {5, 0, 28.76f, "Invincibility"}, {5, 0, 76.26f, "Feather"},
      {5, 0, 100.0f, "Feather"},       {5, 900, 5.0f, "Multiplier"},   {5, 900, 36.67f, "Invincibility"},
      {5, 900, 68.4f, "Magnet"},       {5, 900, 100.0f, "Magnet"},     {0, 0, 0.0f, "Multiplier"},
      {100, 0, 99.9f, "Fedora"},
  };
  for (const Case& c : cases) {
    runner.distance = c.runnerDistance;
    PowerUp* p = chooser.ChooseForDraw(c.fedoraPct, c.draw);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sceneObject().name(), c.expected) << c.fedoraPct << " " << c.runnerDistance << " " << c.draw;
  }
}

TEST_F(PowerUpTest, ListsWithoutOrWithSeveralFedorasShareTheRestEvenly) {
  PowerUpChooser noFedora;
  noFedora.m_PowerUpList = {mult, inv, magnet, feather};
  runner.distance = 900;  // no eagle: three candidates share 100
  // Each share is 33.33 wide, with limits at 33.33 and 66.67. The 5 percent plays no part, since
  // the list has no fedora to take it.
  EXPECT_EQ(noFedora.ChooseForDraw(5, 33.0f), mult);
  EXPECT_EQ(noFedora.ChooseForDraw(5, 34.0f), inv);
  EXPECT_EQ(noFedora.ChooseForDraw(5, 67.0f), magnet);
  PowerUpChooser onlyFeather;
  onlyFeather.m_PowerUpList = {feather};
  EXPECT_EQ(onlyFeather.ChooseForDraw(5, 50.0f), nullptr);  // the eagle is out: nothing
  // An empty list gives null, so a caller has to test the result before it spawns anything.
  EXPECT_EQ(PowerUpChooser{}.ChooseRandom(5), nullptr);
}

TEST_F(PowerUpTest, TheEagleIsOutsideTheRooftopNever) {
  // Starts from a known stretch, so that the loop leaves the rooftop by the game's own step and
  // stops at whichever stretch follows.
  mgm->MoveToMiniGameDebug(MG::Rooftop, MG::Rooftop);
  while (game::MiniGameManager::RetrieveMiniGameCur() == MG::Rooftop) mgm->MoveToNextMiniGame();
  // The feather is last in the list and would own the top of the range, so 99 and 100 are the
  // draws that would show it if it were still a candidate.
  for (float draw : {0.0f, 50.0f, 99.0f, 100.0f}) EXPECT_NE(chooser.ChooseForDraw(5, draw), feather) << draw;
}

TEST_F(PowerUpTest, SpacingHoldsBetweenChoicesAndRestartsWithEachRun) {
  EXPECT_FALSE(PowerUpChooser::CanSpawnPowerUp());  // not moved yet
  runner.distance = 1;
  EXPECT_TRUE(PowerUpChooser::CanSpawnPowerUp());
  // Choosing alone starts the spacing, with no spawn needed. The mark is set at distance 1, so 500
  // is still too near and 752 is far enough.
  chooser.ChooseRandom(5);
  EXPECT_FALSE(PowerUpChooser::CanSpawnPowerUp());
  runner.distance = 500;
  EXPECT_FALSE(PowerUpChooser::CanSpawnPowerUp());
  runner.distance = 752;
  EXPECT_TRUE(PowerUpChooser::CanSpawnPowerUp());
  // At 752 the spacing is already satisfied, so only the running power-up mode can be what refuses
  // here.
  runner.powerUpMode = true;
  EXPECT_FALSE(PowerUpChooser::CanSpawnPowerUp());
  runner.powerUpMode = false;
  // Late in one run a choice is made; the next run starts from 0 and may get a power-up at once.
  runner.distance = 5000;
  chooser.ChooseRandom(5);
  // If the mark survived the game start it would stay at 5000, and a runner at 10 would be refused
  // until well into the new run.
  game::GameEventManager::TriggerGameStart();
  runner.distance = 10;
  EXPECT_TRUE(PowerUpChooser::CanSpawnPowerUp());
}

TEST_F(PowerUpTest, EachKindRaisesItsEventOnContactWithinTheRadius) {
  struct Case {
    PowerUp* tmpl;
    engine::EventBase* event;
    bool stays;  // still active after the contact
  };
  rrtest::EventLog events;
  events.watch(game::GameEventManager::FedoraHit);
  events.watch(game::GameEventManager::CollectScoreMultiplier);
  events.watch(game::GameEventManager::CollectInvincibility);
  events.watch(game::GameEventManager::PowerUpMagnetOn);
  events.watch(game::GameEventManager::PowerUpFeatherOnEvents);
  const Case cases[] = {{fedora, &game::GameEventManager::FedoraHit, false},
                        {mult, &game::GameEventManager::CollectScoreMultiplier, false},
                        {inv, &game::GameEventManager::CollectInvincibility, false},
                        {magnet, &game::GameEventManager::PowerUpMagnetOn, false},
                        {feather, &game::GameEventManager::PowerUpFeatherOnEvents, false}};
  SceneObject& piece = makePiece();
  for (const Case& c : cases) {
    // Empties the record but keeps the watches, so each case counts only its own contact.
    events.reset();
    PowerUp* p = PowerUp::Spawn(*c.tmpl, piece.transform(), 19.5f, 0, 0.0f, 10.0f);  // exactly 10 away
    ASSERT_NE(p, nullptr);
    step();
    EXPECT_TRUE(events.names().empty()) << c.tmpl->sceneObject().name();
    // The same copy is moved just inside. At exactly 10 nothing was raised, so the radius itself
    // is outside.
    p->transform().setPosition({0, 0, 9.99f});
    step();
    EXPECT_EQ(events.count(c.event->debugName()), 1u) << c.tmpl->sceneObject().name();
    EXPECT_EQ(p->sceneObject().activeSelf(), c.stays);
  }
  // The magnet contact must also start the pulling state, not just raise its event, and the
  // feather collected after it must not end that state.
  EXPECT_TRUE(game::Token::ms_IsInMagneticTokenState);
  events.clear();
}

TEST_F(PowerUpTest, AFeatherTouchedDuringTheRideStaysForLater) {
  rrtest::EventLog events;
  events.watch(game::GameEventManager::PowerUpFeatherOnEvents);
  runner.eagle = true;
  SceneObject& piece = makePiece();
  PowerUp* p = PowerUp::Spawn(*feather, piece.transform(), 19.5f, 0);
  step();
  // Contact during the ride must not use the feather up. The single event counted below covers
  // both steps, so it also shows that the first one raised nothing.
  EXPECT_TRUE(p->sceneObject().activeSelf());
  runner.eagle = false;
  step();
  EXPECT_EQ(events.count("PowerUpFeatherOnEvents"), 1u);
  EXPECT_FALSE(p->sceneObject().activeSelf());
  events.clear();
}

TEST_F(PowerUpTest, BabyHeadItemsSetTheirMissionFlags) {
  struct Case {
    PowerUp* tmpl;
    bool item;
    bool fedoraFlag;
  };
  // The fedora sets only its own flag, invincibility and the magnet set the item flag, and the
  // multiplier sets neither.
  const Case cases[] = {{fedora, false, true}, {inv, true, false}, {mult, false, false}, {magnet, true, false}};
  SceneObject& piece = makePiece();
  for (const Case& c : cases) {
    // Clears the flags the previous case may have set; otherwise the multiplier, coming after
    // invincibility, would seem to have set the item flag.
    game::PlayerData::Reset();
    game::BabyHeadTrigger::ms_IsBabyPlaying = true;
    PowerUp::Spawn(*c.tmpl, piece.transform(), 19.5f, 0);
    step();
    EXPECT_EQ(game::PlayerData::RoundHasCollectedItemFromBabyHead(), c.item) << c.tmpl->sceneObject().name();
    EXPECT_EQ(game::PlayerData::RoundHasCollectedFedoraFromBabyHead(), c.fedoraFlag);
  }
}

// A reused copy sits at the template's designed height and depth as a new one does.
TEST_F(PowerUpTest, AReusedCopyKeepsTheDesignedPlace) {
  mult->transform().setLocalPosition({0, 6, 20});
  SceneObject& piece = makePiece({0, 0, 0}, 90.0f);
  PowerUp* first = PowerUp::Spawn(*mult, piece.transform(), 19.5f, 1);
  // Lane 1 with the designed offset is (19.5, 6, 20) in the piece's space. A yaw of 90 turns
  // forward into +x and right into -z, which gives (20, 6, -19.5).
  const engine::Vector3 where = first->transform().position();
  rrtest::expectNear(where, {20, 6, -19.5f}, 1e-3f);
  game::CacheManager::The()->Unspawn(first);
  // The equal pointer proves that the cache reused the copy. Its place must be worked out from the
  // template again, because adding the offset to where the copy last stood would shift it on each
  // reuse.
  PowerUp* again = PowerUp::Spawn(*mult, piece.transform(), 19.5f, 1);
  EXPECT_EQ(again, first);
  rrtest::expectNear(again->transform().position(), where, 1e-3f);
}

// The shipped choosers, each drawn many times on a seeded source where the eagle may and may
// not come: the track's gives every kind, the open roofs' the eagle (a fedora where it may not
// come), the lair's its fedoras, the baby head's everything but a fedora.
TEST_F(PowerUpTest, TheShippedChoosersGiveEachStretchItsMix) {
  std::ifstream in(rrtest::sourceDir() / "data" / "content" / "powerups.json");
  std::stringstream text;
  text << in.rdbuf();
  game::ContentPack pack;
  ASSERT_TRUE(pack.Read("powerups.json", text.str()));
  const std::map<std::string, PowerUp*> byKind = {{"Fedora", fedora},
                                                  {"DoubleScoreMultiplier", mult},
                                                  {"InvincibilityPowerup", inv},
                                                  {"PowerUpMagneticTokens", magnet},
                                                  {"PowerUpFeather", feather}};
  struct Case {
    const char* chooser;
    bool eagle;
    float fedoraPct;
    std::array<float, 5> percent;  // fedora, multiplier, invincibility, magnet, feather
  };
  // Track splits the 95 left by the fedora four ways, or three without the eagle. Skyline without
  // the eagle has only its fedora left, which then takes the whole 100 despite its 5 percent, as
  // it does in the Lair. BabyHead has no fedora, so four kinds get 25 each.
  const Case cases[] = {
      {"Track", true, 5, {5, 23.75f, 23.75f, 23.75f, 23.75f}}, {"Track", false, 5, {5, 31.67f, 31.67f, 31.67f, 0}},
      {"Skyline", true, 5, {5, 0, 0, 0, 95}},                  {"Skyline", false, 5, {100, 0, 0, 0, 0}},
      {"Lair", false, 5, {100, 0, 0, 0, 0}},                   {"BabyHead", true, 0, {0, 25, 25, 25, 25}},
  };
  constexpr int kDraws = 4000;
  for (const Case& c : cases) {
    const game::ContentPack::Chooser* shipped = pack.FindChooser(c.chooser);
    ASSERT_NE(shipped, nullptr) << c.chooser;
    PowerUpChooser chooser;
    // Turns each shipped name into its kind and then into the fixture's template. A kind missing
    // from byKind makes at() throw, so a new kind has to be added there and to the order array.
    for (const std::string& n : shipped->list) chooser.m_PowerUpList.push_back(byKind.at(pack.FindPowerUp(n)->kind));
    runner.distance = c.eagle ? 0.0f : 900.0f;  // 900 m into the 1000 m rooftop: the eagle is out
    engine::Random::setSeed(17);
    std::array<int, 5> got{};
    const PowerUp* order[] = {fedora, mult, inv, magnet, feather};
    for (int i = 0; i < kDraws; ++i) {
      // All draws happen at one distance and still give results, so ChooseRandom does not apply
      // the spacing itself; that is left to CanSpawnPowerUp.
      const PowerUp* p = chooser.ChooseRandom(c.fedoraPct);
      for (size_t k = 0; k < 5; ++k) got[k] += p == order[k] ? 1 : 0;
    }
    // For a share of 31.67 percent over 4000 draws the standard deviation is about 0.74 points, so
    // 2.5 leaves more than three of them. The fixed seed keeps the result the same from run to
    // run.
    for (size_t k = 0; k < 5; ++k)
      EXPECT_NEAR(100.0f * static_cast<float>(got[k]) / kDraws, c.percent[k], 2.5f)
          << c.chooser << (c.eagle ? " with" : " without") << " the eagle, " << order[k]->sceneObject().name();
  }
}

}  // namespace

/*
 * Checks how tokens are collected and pulled by the magnet, and how groups of them are placed,
 * reused and chained for the eagle ride. Single tokens are made live with their culling off, while
 * groups are spawned from templates and come out with every token culled. Each step moves tokens
 * and finds hits, and Hits records what the events report. The magnet state, the token state and
 * the eagle's last lane are static, so a test sets the ones it depends on first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/content/MiniGameManager.h"
#include "game/content/TokenGroup.h"
#include "game/core/GameEventManager.h"
#include "game/run/Platform.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/support/MathExpect.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::GameEventManager;
using game::Token;
using game::TokenGroup;
using WP = TokenGroup::WeavyPathElement;

// Counts token hits and their values, and magnet-off raises.
struct Hits {
  // How often the event was raised, kept apart from the value because a duplicated token is one
  // hit worth 2.
  int count = 0;
  int value = 0;
  int magnetOffs = 0;
  Hits() {
    // The handlers hold this object's address, so a Hits must stay where it was built; a copy
    // would not be the one that counts.
    GameEventManager::TokenHit.subscribe(this, 1, [this](int32_t v) {
      ++count;
      value += v;
    });
    GameEventManager::PowerUpMagnetOff.subscribe(this, 2, [this] { ++magnetOffs; });
  }
  // The events outlive this object, so the handlers have to go with it or a later raise would
  // write into a dead Hits.
  ~Hits() {
    GameEventManager::TokenHit.unsubscribeAll(this);
    GameEventManager::PowerUpMagnetOff.unsubscribeAll(this);
  }
};

class TokenTest : public rrtest::ContentTest {
 protected:
  // A live token at `position`, uncovered (no culling).
  Token& liveToken(const Vector3& position) {
    SceneObject& o = SceneObject::create("Token");
    o.transform().setPosition(position);
    Token& t = o.addComponent<Token>();
    // A culled token is never collected or pulled, so without these calls the collection and
    // magnet tests would see nothing happen.
    t.StopCullingCollision();
    t.StopCullingMagnet();
    t.StopCullingRotation();
    return t;
  }
  // A group template with tokens at the given local places, its root at `offset`.
  TokenGroup& groupTemplate(const std::string& name, const Vector3& offset, const std::vector<Vector3>& tokens) {
    SceneObject& root = engine::TemplateLibrary::create(name);
    root.transform().setPosition(offset);
    for (const Vector3& p : tokens) {
      SceneObject& child = SceneObject::create("Coin", &root);
      child.transform().setLocalPosition(p);
      child.addComponent<Token>();
    }
    // The token list is not filled in here; the tests read m_Tokens from the spawned copy, where
    // it holds one entry for each child.
    return root.addComponent<TokenGroup>();
  }
};

TEST_F(TokenTest, ATokenIsCollectedStrictlyInsideItsRadius) {
  struct Case {
    float distance;
    bool duplicator;
    int hits;
    int value;
  };
  // The radius is 13 and the edge itself is outside. The duplicator doubles the value and not the
  // number of hits.
  const Case cases[] = {{13.0f, false, 0, 0}, {12.99f, false, 1, 1}, {12.99f, true, 1, 2}, {0.0f, false, 1, 1}};
  for (const Case& c : cases) {
    Hits hits;
    // Set in every case, so the duplicator from the third does not carry over into the fourth.
    game::PlayerData::m_coinDuplicatorUmbix = c.duplicator;
    Token& t = liveToken({0, 0, c.distance});
    step();
    EXPECT_EQ(hits.count, c.hits) << c.distance;
    EXPECT_EQ(hits.value, c.value);
    EXPECT_EQ(t.sceneObject().activeSelf(), c.hits == 0);
    // The token left uncollected in the first case is still active, so each case removes its own
    // before the next begins.
    SceneObject::destroy(&t.sceneObject());
    step();
  }
}

TEST_F(TokenTest, ACulledTokenIsNeverCollected) {
  Hits hits;
  // At distance 1 the token is well inside both the collecting radius and the magnet's reach, so
  // only the two cull flags can be holding it back.
  Token& t = liveToken({0, 0, 1});
  t.m_ShouldCullCollision = true;
  t.m_ShouldCullMagnet = true;
  step(3);
  Token::StartMagneticTokenState();
  step(3);
  EXPECT_EQ(hits.count, 0);
}

TEST_F(TokenTest, TheMagnetPullsWithinItsReachAndShrinksTheToken) {
  // Puts the magnet's target at the tokens' own height, so the pull runs along z alone and the
  // expected positions keep y at 0.
  runner.colliderCenterY = 0.0f;
  Token::StartMagneticTokenState();
  EXPECT_FLOAT_EQ(Token::ms_MoveCloserDist, 75.0f);
  // Target: 6 ahead of the runner. At the reach exactly nothing moves; halfway in, the token
  // shrinks to 75 % and moves 17.5 % of the way.
  Token& atReach = liveToken({0, 0, 6 + 75});
  Token& halfway = liveToken({0, 0, 6 + 37.5f});
  step();
  rrtest::expectNear(atReach.transform().position(), {0, 0, 81});
  // The token starts 37.5 from the target and keeps 82.5 percent of that, 30.94, so it ends near z
  // = 36.94. That is still far outside the collecting radius, so the step cannot collect it.
  rrtest::expectNear(halfway.transform().position(), {0, 0, 6 + 37.5f * (1 - 0.175f)});
  rrtest::expectNear(halfway.transform().localScale(), halfway.m_InitialScale * 0.75f);
}

TEST_F(TokenTest, TheMagnetReachesFurtherWhileHangGliding) {
  SceneObject& o = SceneObject::create("MiniGameManager");
  auto& mgm = o.addComponent<game::MiniGameManager>();
  step();
  mgm.MoveToMiniGameDebug(game::MiniGameManager::MiniGameNames::Rooftop, game::MiniGameManager::MiniGameNames::Rooftop);
  Token::StartMagneticTokenState();
  EXPECT_FLOAT_EQ(Token::ms_MoveCloserDist, 75.0f);
  // The hang-gliding stretch becomes current when the order moves on to it.
  while (game::MiniGameManager::RetrieveMiniGameCur() != game::MiniGameManager::MiniGameNames::HangGliding)
    mgm.MoveToNextMiniGame();
  // Started again because the start picks the reach from the current stretch: 75 on the rooftop,
  // 200 here.
  Token::StartMagneticTokenState();
  EXPECT_FLOAT_EQ(Token::ms_MoveCloserDist, 200.0f);
}

// The magnet ends on time even with no token in play anywhere.
TEST_F(TokenTest, TheMagnetEndsOnTimeWithoutAnyToken) {
  Hits hits;
  SceneObject::create("MiniGameManager").addComponent<game::MiniGameManager>();
  // With the magnet set to last one second, 0.9 is still inside it and 1.1 is past it. The test
  // makes no token, so the countdown cannot rest on a token's update.
  game::PlayerData::m_magnetUpgradeTime = 1.0f;
  Token::StartMagneticTokenState();
  runFor(0.9);
  EXPECT_TRUE(Token::ms_IsInMagneticTokenState);
  runFor(0.2);
  EXPECT_FALSE(Token::ms_IsInMagneticTokenState);
  EXPECT_EQ(hits.magnetOffs, 1);
  runFor(1.0);
  // A further second must not raise the event again; the end is reported once.
  EXPECT_EQ(hits.magnetOffs, 1);
}

TEST_F(TokenTest, PausingStopsCollectionAndSpin) {
  Hits hits;
  Token& t = liveToken({0, 0, 5});
  game::GameManager::m_isPaused = true;
  step(5);
  EXPECT_EQ(hits.count, 0);
  game::GameManager::m_isPaused = false;
  // The token was in reach all along, so the first step after the pause collects it.
  step();
  EXPECT_EQ(hits.count, 1);
  EXPECT_FALSE(t.sceneObject().activeSelf());
}

TEST(TokenStates, StepWithinTheirBounds) {
  Token::ResetTokenState();
  // The state stops at both ends and does not wrap: lowering Single leaves Single, and raising
  // goes no further than Triple.
  Token::DecTokenState();
  EXPECT_EQ(Token::ms_TokenStates, Token::TokenStates::Single);
  Token::IncTokenState();
  Token::IncTokenState();
  Token::IncTokenState();
  EXPECT_EQ(Token::ms_TokenStates, Token::TokenStates::Triple);
  // The state is static and would otherwise still be Triple for whatever runs next.
  Token::ResetTokenState();
  EXPECT_EQ(Token::ms_TokenStates, Token::TokenStates::Single);
}

TEST(TokenLanes, LaneNotIncluded) {
  struct Case {
    std::vector<WP> path;
    int missing;
  };
  // The answer is the lowest lane the path lacks, counted from left as 0. A path over all three
  // lanes also gives 0, so 0 alone does not tell a missing left lane from none missing.
  const Case cases[] = {{{WP::M, WP::R}, 0}, {{WP::L, WP::R}, 1}, {{WP::L, WP::M, WP::R}, 0}, {{WP::L, WP::M}, 2}, {{}, 0}};
  for (const Case& c : cases) EXPECT_EQ(TokenGroup::LaneNotIncluded(c.path), c.missing);
}

TEST_F(TokenTest, AGroupIsPlacedInItsLaneAtItsDesignedOffsetEvenOnTurnedPieces) {
  TokenGroup& line = groupTemplate("Line", {0, 3, 20}, {{0, 0, 0}, {0, 0, 25}});
  struct Case {
    float yaw;
    int lane;
    float scaffold;
    Vector3 expected;
  };
  // The template's (0, 3, 20) is kept within the piece: at yaw 90, lane 1 turns (19.5, 3, 20) into
  // (20, 3, -19.5). The scaffold height adds to the designed one, 3 + 12 = 15.
  const Case cases[] = {{0, 1, 0, {19.5f, 3, 20}}, {90, 1, 0, {20, 3, -19.5f}}, {0, -1, 12, {-19.5f, 15, 20}}};
  for (const Case& c : cases) {
    SceneObject& piece = makePiece({0, 0, 0}, c.yaw);
    TokenGroup* g = TokenGroup::Spawn(line, piece.transform(), 19.5f, c.lane, c.scaffold, 0.0f);
    ASSERT_NE(g, nullptr);
    SCOPED_TRACE(c.yaw);
    rrtest::expectNear(g->transform().position(), c.expected, 1e-3f);
    ASSERT_EQ(g->m_Tokens.size(), 2u);
    for (Token* t : g->m_Tokens) {
      EXPECT_TRUE(t->sceneObject().activeSelf());
      // Spawned tokens start active but culled, so they cannot be collected until the group's
      // culling is stopped.
      EXPECT_TRUE(t->m_ShouldCullCollision && t->m_ShouldCullMagnet && t->m_ShouldCullRotation);
    }
  }
}

TEST_F(TokenTest, AReusedGroupComesBackWhole) {
  TokenGroup& line = groupTemplate("Line", {0, 0, 0}, {{0, 0, 0}, {0, 0, 25}});
  SceneObject& piece = makePiece();
  TokenGroup* g = TokenGroup::Spawn(line, piece.transform(), 19.5f, 0);
  // Needed because a fresh group is culled. The second token, 25 ahead, stays out of reach, so the
  // step collects only the first.
  g->StopCullingCollision();
  step();  // the runner stands on the first token
  EXPECT_FALSE(g->m_Tokens[0]->sceneObject().activeSelf());
  // Uninit comes before the group goes back to the cache. The same object is handed out again and
  // must bring back the token that was switched off, with the second at its designed 25.
  g->Uninit();
  game::CacheManager::The()->Unspawn(&g->sceneObject());
  TokenGroup* again = TokenGroup::Spawn(line, piece.transform(), 19.5f, 0);
  EXPECT_EQ(again, g);
  for (Token* t : again->m_Tokens) EXPECT_TRUE(t->sceneObject().activeSelf());
  rrtest::expectNear(again->m_Tokens[1]->transform().localPosition(), {0, 0, 25});
}

TEST_F(TokenTest, EagleGroupsJoinUpLaneToLane) {
  SceneObject& o = SceneObject::create("EagleTokenGroups");
  auto& eagle = o.addComponent<game::EagleTokenGroups>();
  TokenGroup& lm = groupTemplate("LM", {}, {{0, 0, 0}});
  lm.m_WeavyPathElements = {WP::L, WP::M};
  TokenGroup& mr = groupTemplate("MR", {}, {{0, 0, 0}});
  mr.m_WeavyPathElements = {WP::M, WP::R};
  // The fitting group is listed second on purpose of the check: LM must win because its path
  // begins on the left, not because of its position. Its end in the middle then calls for MR.
  eagle.m_TokenGroups = {&mr, &lm};
  game::EagleTokenGroups::ms_WeavyPathElementPrev = WP::L;
  EXPECT_EQ(eagle.ChooseGroup(), &lm);
  EXPECT_EQ(eagle.ChooseGroup(), &mr);
  EXPECT_EQ(game::EagleTokenGroups::ms_WeavyPathElementPrev, WP::R);
  EXPECT_EQ(eagle.ChooseGroup(), nullptr);  // nothing begins on the right
}

TEST_F(TokenTest, EagleTokensOnlyDuringTheRideAtTheEaglesHeight) {
  SceneObject& o = SceneObject::create("EagleTokenGroups");
  auto& eagle = o.addComponent<game::EagleTokenGroups>();
  TokenGroup& mr = groupTemplate("MR", {0, 0, 10}, {{0, 0, 0}});
  mr.m_WeavyPathElements = {WP::M, WP::R};
  eagle.m_TokenGroups = {&mr};
  game::EagleTokenGroups::ms_WeavyPathElementPrev = WP::M;
  SceneObject& piece = makePiece({0, 5, 100});
  auto& platform = piece.addComponent<game::Platform>();
  // Without the ride nothing is spawned and the last lane is left alone. Had it moved on to the
  // right, the call below would find no group beginning there.
  EXPECT_EQ(eagle.InstantiateEagleTokens(platform, 19.5f), nullptr);
  runner.eagle = true;
  runner.peakEagleHeight = 60.0f;
  TokenGroup* g = eagle.InstantiateEagleTokens(platform, 19.5f);
  ASSERT_NE(g, nullptr);
  // The height is the eagle's peak of 60 and not added to the piece's 5, while the depth adds up
  // as 100 + 10.
  rrtest::expectNear(g->transform().position(), {0, 60, 110});
}

}  // namespace

/*
 * Forks a player process up to 200 times over one store directory and checks the store after each
 * kill. PlayUntilKilled changes the profile in the child; CheckProfileIsWhole rebuilds catalogue
 * and profile in the parent and compares the cost of the recorded purchases with the earnings.
 * Only the store on disk passes between the processes, so the parent drops its own state before
 * forking and opens the store once the child is gone.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progression/AllItemData.h"
#include "game/progression/PlayerData.h"
#include "tests/game/progression/ProgressionTest.h"

// A child process plays the economy in a loop (earning, buying every kind of item, saving)
// and is killed with SIGKILL at a random moment; the parent then reopens the store and
// checks that the profile is whole: every token and fedora is either held or accounted
// for by what the stored records say was bought.
namespace {

using engine::PreferenceStore;
using game::AllItemData;
using P = game::PlayerData;

struct Price {
  int tokens;
  int fedoras;
};

// Written out here so that the expected spending does not rest on the prices in the checked
// records. 10123 is left out, since it is owned without being bought; another character needs an
// entry, or at() throws.
const std::map<std::string, Price> kCharacterPrices = {
    {"10124", {25000, 0}},  {"10125", {50000, 0}},  {"10126", {100000, 0}}, {"10127", {200000, 0}},
    {"10128", {50000, 0}},  {"10129", {100000, 0}}, {"10130", {200000, 0}}, {"10131", {0, 400}},
    {"10132", {100000, 0}}};

[[noreturn]] void PlayUntilKilled(const std::filesystem::path& dir, unsigned seed) {
  engine::Log::setEcho(false);
  if (PreferenceStore::open(dir) != PreferenceStore::OpenResult::Ok) _exit(2);
  // The start-up's profile steps, without drawing missions (a commit of its own).
  AllItemData::Init();
  P::LoadPersistentData();
  P::AllTimeAppLaunches(P::AllTimeAppLaunches() + 1);
  // The count includes this launch, so the starting balances are given only when it is the first;
  // a later child goes on with the stored ones.
  if (P::AllTimeAppLaunches() < 2) P::SetInitialTokenAndFedoraValues();
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (;;) {
    switch (pick(7)) {
      case 0: {  // a run ends: the game-over saves
        int tokens = 100 + pick(20000), fedoras = pick(60);
        // Balance and lifetime total grow by the same amount before the save, which is what lets
        // the final sums be compared.
        P::playerTokens(P::playerTokens() + tokens);
        P::AllTimeTokens(P::AllTimeTokens() + tokens);
        P::playerFedoras(P::playerFedoras() + fedoras);
        P::AllTimeFedoras(P::AllTimeFedoras() + fedoras);
        P::SaveRoundPersistentData();
        P::SavePersistentData();
        break;
      }
      case 1: {
        game::UpgradableItem* u = AllItemData::GetUpgradableItem(pick(AllItemData::GetUpgradeCount()));
        // A full upgrade is passed over: CalcCumulativeTokenCost stops at the last level, so a
        // payment beyond it would be missing from the sums.
        if (u->upgradesOwned() < u->m_maxUpgradeTimes) AllItemData::BuyUpgradeItem(*u);
        break;
      }
      case 2: {
        game::PurchasableGadgetItem* g = AllItemData::GetGadgetItem(pick(AllItemData::GetGadgetCount()));
        if (!g->m_owned) AllItemData::BuyGadgetItem(*g);
        break;
      }
      case 3:
        AllItemData::BuyPurchasableItem(*AllItemData::GetMiscUpgradeItem(0));
        break;
      case 4: {  // through the store's buy operation
        game::PurchasableItem* c = AllItemData::GetCharacterItems()[static_cast<size_t>(1 + pick(9))];
        if (!c->m_owned) AllItemData::BuyPurchasableItem(*c);
        break;
      }
      case 5: {  // through the character screen, which charges first
        game::PurchasableItem* c = AllItemData::GetCharacterItems()[static_cast<size_t>(1 + pick(9))];
        // BuyCharacterItem does not charge, so both balances are checked and reduced first. A kill
        // in between must leave neither charge nor item in the store, or the sums differ.
        if (!c->m_owned && P::playerTokens() >= c->m_tokenCost && P::playerFedoras() >= c->m_fedoraCost) {
          P::playerTokens(P::playerTokens() - c->m_tokenCost);
          P::playerFedoras(P::playerFedoras() - c->m_fedoraCost);
          AllItemData::BuyCharacterItem(*c);
        }
        break;
      }
      default:  // pause
        P::SavePersistentData();
        break;
    }
  }
}

// Level n uses entry n - 1, held at the last step, and level 0 uses none. The eagle table has 5
// steps, so level 6 still reads entry 4.
float ExpectedTime(const float* table, int steps, int n, float none) { return n == 0 ? none : table[std::min(n, steps) - 1]; }

// Checks the reopened profile; answers the number of purchases it records.
int CheckProfileIsWhole() {
  // With no launch on record there may be no balance either; one without the other would be half a
  // first save.
  if (P::AllTimeAppLaunches() == 0) {
    EXPECT_FALSE(PreferenceStore::hasKey("PlayerTokens"));
    return 0;
  }
  AllItemData::Init();
  P::LoadPersistentData();
  long long spentTokens = 0, spentFedoras = 0;
  int purchases = 0;
  for (int i = 0; i < AllItemData::GetUpgradeCount(); ++i) {
    game::UpgradableItem& u = *AllItemData::GetUpgradableItem(i);
    EXPECT_EQ(u.m_numOwned, u.upgradesOwned()) << u.UID();
    spentTokens += u.CalcCumulativeTokenCost(0, u.upgradesOwned());
    spentFedoras += u.CalcCumulativeFedoraCost(0, u.upgradesOwned());
    purchases += u.upgradesOwned();
  }
  auto levels = [](const char* uid) { return AllItemData::FindUpgradableItem(uid)->upgradesOwned(); };
  EXPECT_EQ(P::EagleUpgradeTime(), ExpectedTime(P::EAGLE_UPGRADE_DURATIONS, 5, levels("50313"), 8));
  EXPECT_EQ(P::InvulnerabilityUpgradeTime(), ExpectedTime(P::INVINCIBILITY_UPGRADE_DURATIONS, 6, levels("50314"), 4));
  EXPECT_EQ(P::MagnetUpgradeTime(), ExpectedTime(P::MAGNETIZER_UPGRADE_DURATIONS, 6, levels("50315"), 4));
  EXPECT_EQ(P::ScoreMultUpgradeTime(), ExpectedTime(P::SCOREMULTIPLIER_UPGRADE_DURATIONS, 6, levels("50316"), 4));
  EXPECT_EQ(P::BabyUnlocked(), levels("50320") > 0);
  EXPECT_EQ(P::LuloUnlocked(), levels("50319") > 0);

  const bool weaponFlags[] = {P::hasWaterWeapon(), P::hasFireWeapon(), P::hasElectricWeapon()};
  for (int i = 0; i < AllItemData::GetGadgetCount(); ++i) {
    game::PurchasableGadgetItem& g = *AllItemData::GetGadgetItem(i);
    EXPECT_EQ(weaponFlags[i], g.hasBoughtGadget()) << g.UID();
    if (!g.hasBoughtGadget()) {
      EXPECT_EQ(g.m_numOwned, 0) << g.UID();
      continue;
    }
    // The first purchase costs 10000 tokens, and a later one costs a fedora and adds two steps, up
    // to 12. Four purchases mean 10000 tokens, 3 fedoras and 6 steps.
    spentTokens += 10000;
    spentFedoras += g.m_numOwned - 1;
    EXPECT_EQ(g.UpgradeNums(), std::min(2 * (g.m_numOwned - 1), 12)) << g.UID();
    purchases += g.m_numOwned;
  }
  game::PurchasableItem& jump = *AllItemData::GetMiscUpgradeItem(0);
  EXPECT_EQ(jump.m_numOwned, P::JumpStarts());
  spentTokens += 2500LL * jump.m_numOwned;
  purchases += jump.m_numOwned;
  for (game::PurchasableItem* c : AllItemData::GetCharacterItems()) {
    if (!c->m_owned || c->UID() == "10123") continue;
    spentTokens += kCharacterPrices.at(c->UID()).tokens;
    spentFedoras += kCharacterPrices.at(c->UID()).fedoras;
    ++purchases;
  }
  // What is held plus what was spent equals what came in. Buying an upgrade for 500 moves 500 from
  // the first term to the second, so a payment stored without its item, or the reverse, breaks the
  // equality.
  EXPECT_EQ(P::playerTokens() + spentTokens, P::StartingTokens + static_cast<long long>(P::AllTimeTokens()));
  EXPECT_EQ(P::playerFedoras() + spentFedoras, static_cast<long long>(P::AllTimeFedoras()));
  return purchases;
}

class ProgressionKill : public rrtest::ProgressionTest {};

TEST_F(ProgressionKill, NoKillLeavesAHalfWrittenProfile) {
  std::mt19937 rng(20261230);
  // A first launch that has earned enough to buy at once, so that short-lived children
  // reach their purchases.
  rrtest::StartGameProfile();
  P::playerTokens(P::playerTokens() + 2000000);
  P::AllTimeTokens(P::AllTimeTokens() + 2000000);
  P::playerFedoras(P::playerFedoras() + 2000);
  P::AllTimeFedoras(P::AllTimeFedoras() + 2000);
  P::SavePersistentData();
  int purchases = 0;
  for (int i = 0; i < 200; ++i) {
    // The child must load the profile from disk, not inherit it in copied memory.
    engine::World::reset();
    rrtest::ResetProgressionStatics();
    PreferenceStore::reset();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) PlayUntilKilled(storeDir(), rng());
    std::this_thread::sleep_for(std::chrono::microseconds(500 + rng() % 20000));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);

    ASSERT_EQ(PreferenceStore::open(storeDir()), PreferenceStore::OpenResult::Ok) << "iteration " << i;
    SCOPED_TRACE("iteration " + std::to_string(i));
    // Overwritten, not added up, because the store already holds the purchases of the earlier
    // rounds.
    purchases = CheckProfileIsWhole();
    if (HasFailure()) return;
  }
  EXPECT_GT(purchases, 0) << "the child never got as far as buying";
}

}  // namespace

// Buying a character and a gadget in the real game binary through its scripted input, then
// starting it again on the same profile: the purchases are in the profile and the bought
// character can be played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "tests/game/screens/FrontEndFixture.h"
#include "tests/support/Process.h"

#ifndef RR_GAME_BINARY
#error "RR_GAME_BINARY names the game's executable"
#endif

namespace {
namespace fs = std::filesystem;
using rrtest::ElementProbe;

constexpr const char* kRightArrow = "CharSelectGUIManager.m_rightCharArrow";
constexpr const char* kBuyCharacter = "CharSelectGUIManager.m_buyCharacterButton";
constexpr const char* kShop = "ShopPlayGUIManager.m_shopBtn";
constexpr const char* kGadgetsTab = "StoreGUIManagerPersistentElements.m_gadgetsBtn";
constexpr const char* kBuyWaterCannon = "StoreGUIManagerShop.m_gadgetShop[0].m_shopItemButtons";
constexpr const char* kPlay = "ShopPlayGUIManager.m_playBtn";
// The binary's first frames show the splash and load the menus; then one step every 1.5 s.
constexpr long kFirstTap = 360;
constexpr long kStep = 90;

class GameBinaryShopping : public rrtest::FrontEndTest {
 protected:
  // The same screens as the binary's (540x960 headless) are built in this process, so each
  // tap is aimed at the element's centre as this process draws it.
  std::string aim(const char* name, long frame) {
    const std::string line = ElementProbe::scriptTap(name, frame);
    EXPECT_FALSE(line.empty()) << name << " is not on the screen\n" << ElementProbe::dump();
    return line + "\n";
  }
  fs::path writeScript(const char* name, const std::string& lines) {
    const fs::path file = scratch.path() / name;
    std::ofstream(file) << lines;
    return file;
  }
  rrtest::ProcessResult launch(const fs::path& script, long frames) {
    return rrtest::runProcess(RR_GAME_BINARY,
                              {"--headless", "--seed", "1", "--frames", std::to_string(frames), "--profile-dir",
                               profile.path().string(), "--script", script.string()},
                              scratch.path());
  }
  // Reads the profile the binary left, as the next launch would.
  template <typename Check>
  void inProfile(Check check) {
    engine::PreferenceStore::reset();
    ASSERT_EQ(engine::PreferenceStore::open(profile.path()), engine::PreferenceStore::OpenResult::Ok);
    check();
    engine::PreferenceStore::close();
    engine::PreferenceStore::reset();
  }
  rrtest::TempDir scratch, profile;
};

TEST_F(GameBinaryShopping, ACharacterAndAGadgetBoughtStayBoughtAfterARestart) {
  // The taps, found on this process's screens in the order the binary will meet them.
  std::string buying = aim(kRightArrow, kFirstTap);
  tap(kRightArrow);
  runFor(1.5);
  buying += aim(kBuyCharacter, kFirstTap + kStep);
  buying += aim(kShop, kFirstTap + 2 * kStep);
  tap(kShop);
  buying += aim(kGadgetsTab, kFirstTap + 3 * kStep);
  tap(kGadgetsTab);
  buying += aim(kBuyWaterCannon, kFirstTap + 4 * kStep);
  tap("StoreGUIManagerPersistentElements.m_backButton");
  tap(kRightArrow);
  runFor(1.5);
  std::string playing = aim(kRightArrow, kFirstTap) + aim(kPlay, kFirstTap + kStep);
  ASSERT_FALSE(HasFailure());
  tearDownWorld();

  // A player who has been here before and saved 40,000 tokens.
  inProfile([] {
    engine::PreferenceStore::setInt("_mAllTimeAppLaunches", 3);
    engine::PreferenceStore::setInt("PlayerTokens", 40000);
    engine::PreferenceStore::save();
  });

  rrtest::ProcessResult first = launch(writeScript("buying.txt", buying), kFirstTap + 6 * kStep);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  inProfile([] {
    using engine::PreferenceStore;
    EXPECT_EQ(PreferenceStore::getInt("10124_owned"), 1) << "Agent Quennet";
    EXPECT_EQ(PreferenceStore::getInt("20124_hasBoughtGadget"), 1) << "the water cannon";
    EXPECT_EQ(PreferenceStore::getInt("PlayerTokens"), 40000 - 25000 - 10000);
    EXPECT_EQ(PreferenceStore::getInt("10125_owned"), 0) << "nothing else was bought";
  });

  // Started again on the same profile, Play on the bought character starts its run.
  rrtest::ProcessResult second = launch(writeScript("playing.txt", playing), kFirstTap + 8 * kStep);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE((second.out + second.err).find("a run starts as quennet"), std::string::npos) << second.err;
  inProfile([] {
    using engine::PreferenceStore;
    EXPECT_EQ(PreferenceStore::getInt("10124_owned"), 1);
    EXPECT_EQ(PreferenceStore::getInt("20124_hasBoughtGadget"), 1);
    EXPECT_EQ(PreferenceStore::getInt("PlayerTokens"), 5000);
    EXPECT_EQ(PreferenceStore::getInt("_mAllTimeAppLaunches"), 5);
  });
}

}  // namespace

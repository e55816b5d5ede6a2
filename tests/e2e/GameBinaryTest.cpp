// The game itself, run headless as a player's command would start it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/WorldTest.h"

namespace {

TEST(GameBinary, HeadlessRunShowsTheSplashAndReachesTheGameplayScene) {
  const auto exe = rrtest::binaryDir() / "rooftop";
  // A build without the game skips this test instead of failing it.
  if (!std::filesystem::exists(exe)) GTEST_SKIP() << "the game binary is not built: " << exe;
  rrtest::TempDir profile;
  // The quotes keep paths with spaces whole, and 2>&1 puts error output into the same pipe, so the
  // searches below see both streams.
  const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 '" + exe.string() + "' --headless --frames 120 --profile-dir '" +
                          profile.path().string() + "' 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) out += buf.data();
  // The pipe has been read to its end by now; a status of 0 means the game exited normally with
  // code 0.
  const int status = ::pclose(p);
  EXPECT_EQ(status, 0) << out;
  const size_t splash = out.find("scene \"Splash\" loaded");
  const size_t gameplay = out.find("scene \"MainGamePlay\" loaded");
  // Both positions must be valid before they are compared, since npos is the largest size_t.
  ASSERT_NE(splash, std::string::npos) << out;
  ASSERT_NE(gameplay, std::string::npos) << out;
  EXPECT_LT(splash, gameplay);
  EXPECT_EQ(out.find("is missing"), std::string::npos) << "every splash texture is there:\n" << out;
}

}  // namespace

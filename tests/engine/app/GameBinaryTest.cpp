/*
 * Starts the built game executable as a child process and judges it from outside, by exit code,
 * printed text and the files it leaves in its profile folder. Most tests build an argument list,
 * run the game to its end and inspect the result; the signal test starts it and waits for it in
 * separate steps. The test process also opens the profile store itself, either to hold the profile
 * against the game or to check that the game has let go of it.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "tests/support/Process.h"
#include "tests/support/WorldTest.h"

#ifndef RR_GAME_BINARY
#error "RR_GAME_BINARY names the game's executable"
#endif

namespace {
namespace fs = std::filesystem;

// The real game binary, as a player or a script would start it.
class GameBinary : public rrtest::WorldTest {
 protected:
  rrtest::ProcessResult run(const std::vector<std::string>& args) {
    return rrtest::runProcess(RR_GAME_BINARY, args, scratch.path());
  }
  // The frame limit makes the run end by itself, and the fixed seed keeps runs alike. Numbers are
  // passed as text, as on a command line.
  std::vector<std::string> headless(const fs::path& profile, const char* frames = "600") {
    return {"--headless", "--frames", frames, "--seed", "1", "--profile-dir", profile.string()};
  }
  // The profile has a folder of its own, so tests can look through it without meeting other
  // output. Each test gets a new fixture object and with it new folders.
  rrtest::TempDir scratch, profile;
};

TEST_F(GameBinary, AHeadlessRunOf600FramesExitsCleanly) {
  rrtest::ProcessResult r = run(headless(profile.path()));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::exists(profile.path() / "profile.db"));
}

// The codes separate two kinds of failure: 2 for a command line that is refused, 1 for a valid one
// whose input script cannot be read.
TEST_F(GameBinary, CommandLineOutcomes) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* out;
    const char* err;
  } cases[] = {
      {{"--help"}, 0, "usage: ", ""},
      {{"--version"}, 0, "Rooftop Runner ", ""},
      {{"--bogus"}, 2, "", "unknown option: --bogus"},
      {{"--headless", "--frames", "many"}, 2, "", "usage: "},
      {{"--headless", "--lang", "xx"}, 2, "", "--lang needs one of en, de, fr, es, it, pt, ru, ja, ko, zh, not xx"},
      {{"--headless", "--frames", "1", "--script", "."}, 1, "", "could not read the input script .: it is a folder"},
      {{"--headless", "--frames", "1", "--script", "none.txt"}, 1, "", "input script none.txt: there is no such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    rrtest::ProcessResult r = run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    // Expected texts are looked for as parts of the output, so the wording around them may change.
    EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
}

TEST_F(GameBinary, ASecondInstanceOnTheSameProfileIsRefused) {
  // The test process plays the first instance by holding the profile. The assertion stops the test
  // if that fails, since the refusal below would then prove nothing.
  ASSERT_EQ(engine::PreferenceStore::open(profile.path()), engine::PreferenceStore::OpenResult::Ok);
  rrtest::ProcessResult r = run(headless(profile.path(), "10"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("already running"), std::string::npos) << r.err;
  // Letting go of the profile and repeating the same run shows that the hold was the only
  // obstacle.
  engine::PreferenceStore::reset();
  EXPECT_EQ(run(headless(profile.path(), "10")).exitCode, 0);
}

// Asked to stop by the system, the game leaves through its quit path and frees the profile.
TEST_F(GameBinary, ATerminationSignalEndsTheRunCleanly) {
  // No frame limit is passed, so it is the signal that has to end this run.
  int pid = rrtest::startProcess(RR_GAME_BINARY, {"--headless", "--profile-dir", profile.path().string()},
                                 scratch.path());
  // This must stop the test on failure: kill with a pid of 0 or -1 would signal a whole group of
  // processes, the test's own included.
  ASSERT_GT(pid, 0);
  // Wait until the game holds its profile, then ask it to stop.
  for (int i = 0; i < 500 && !fs::exists(profile.path() / "profile.db"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait above lasts at most about 5 seconds. The file can appear before startup is complete,
  // so the game gets a little longer.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(pid, SIGTERM);
  rrtest::ProcessResult r = rrtest::waitProcess(pid, scratch.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Opening succeeds only if the ended game no longer holds the profile.
  EXPECT_EQ(engine::PreferenceStore::open(profile.path()), engine::PreferenceStore::OpenResult::Ok);
}

TEST_F(GameBinary, AnUnreadableProfileIsKeptAsideAndTheGameStarts) {
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the game starts.
  std::ofstream(profile.path() / "profile.db") << "not a database";
  rrtest::ProcessResult r = run(headless(profile.path(), "10"));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("could not be read"), std::string::npos) << r.err;
  // Exactly one file with that mark must exist: the bad database was neither deleted nor set aside
  // twice.
  int aside = 0;
  for (const auto& e : fs::directory_iterator(profile.path()))
    if (e.path().filename().string().find("unreadable") != std::string::npos) ++aside;
  EXPECT_EQ(aside, 1);
}

}  // namespace

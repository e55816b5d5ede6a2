/*
 * Exercises the preference store against a real database file in a per-test folder: what survives
 * a clean close, a simulated crash, a killed process, a damaged file and a second process on the
 * same profile. Writes collect as pending until a save, a close or the end of the outermost batch
 * commits them, while reset drops them. Tests therefore use reset followed by open to see what
 * truly reached the disk. Where another process is needed, a forked child opens the store and
 * pipes keep the two sides in step. The remaining tests cover the install id, language detection
 * and saving on suspend.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemInfo.h"
#include "tests/support/WorldTest.h"

namespace {
namespace fs = std::filesystem;
using engine::PreferenceStore;
using Store = PreferenceStore;

class Prefs : public rrtest::WorldTest {
 protected:
  fs::path file() const { return storeDir() / "profile.db"; }
  // Files in the store's folder whose names start with `prefix`.
  std::vector<fs::path> filesStartingWith(const std::string& prefix) const {
    // rfind with position 0 can match at the start alone, which makes it a prefix test.
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(storeDir()))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
  }
};

TEST_F(Prefs, ValuesSurviveARelaunch) {
  Store::setInt("PlayerTokens", 250);
  Store::setInt("negative", -7);
  Store::setFloat("_babyChancePercent", 0.25f);
  Store::setString("language", "Deutsch");
  Store::setString("empty", "");
  Store::setInt("gone", 1);
  EXPECT_TRUE(Store::save());
  // "gone" is already on disk here, so the deletion must itself be written, and it counts as one
  // pending write.
  Store::deleteKey("gone");
  EXPECT_EQ(Store::pendingWrites(), 1u);
  relaunchStore();  // close saves what is pending
  EXPECT_EQ(Store::getInt("PlayerTokens"), 250);
  EXPECT_EQ(Store::getInt("negative"), -7);
  EXPECT_EQ(Store::getFloat("_babyChancePercent"), 0.25f);
  EXPECT_EQ(Store::getString("language"), "Deutsch");
  // An empty string is a stored value, distinct from a missing key.
  EXPECT_TRUE(Store::hasKey("empty"));
  EXPECT_FALSE(Store::hasKey("gone"));
  EXPECT_EQ(Store::getInt("missing", 42), 42);

  // The order has to hold on disk as well: the wipe removes the old keys but not the one set after
  // it.
  Store::deleteAll();
  Store::setInt("after", 1);
  relaunchStore();
  EXPECT_FALSE(Store::hasKey("PlayerTokens"));
  EXPECT_EQ(Store::getInt("after"), 1);
}

// A value read as another type gives the caller's default; the value itself stays.
TEST_F(Prefs, ValuesOfTheWrongTypeGiveTheDefault) {
  Store::setInt("i", 5);
  Store::setFloat("f", 1.5f);
  // Text that looks like a number is still text, so getInt gives the default and not 12.
  Store::setString("s", "12");
  EXPECT_EQ(Store::getFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(Store::getString("i", "d"), "d");
  EXPECT_EQ(Store::getInt("f", -1), -1);
  EXPECT_EQ(Store::getInt("s", -1), -1);
  EXPECT_EQ(Store::getFloat("s", -1.0f), -1.0f);
  // Reading again after a relaunch shows that the mismatched reads changed nothing on disk either.
  relaunchStore();
  EXPECT_EQ(Store::getInt("i"), 5);
  EXPECT_EQ(Store::getFloat("f"), 1.5f);
  EXPECT_EQ(Store::getString("s"), "12");
  // Setting a key replaces its type along with its value.
  Store::setString("i", "now text");
  EXPECT_EQ(Store::getInt("i", -1), -1);
  EXPECT_EQ(Store::getString("i"), "now text");
}

TEST_F(Prefs, NestedBatchesCommitOnceWhenTheOutermostEnds) {
  {
    Store::Batch outer;
    Store::setInt("purchase", 1);
    {
      Store::Batch inner;
      Store::setInt("payment", -100);
      // Inside a batch save reports success yet commits nothing; both writes stay pending until
      // `outer` is destroyed.
      EXPECT_TRUE(Store::save());
    }
    EXPECT_EQ(Store::pendingWrites(), 2u) << "the inner batch and the save inside it commit nothing";
  }
  EXPECT_EQ(Store::pendingWrites(), 0u);
  // The pending count alone would not prove a commit, so the values are read back from the file.
  Store::reset();  // a crash: nothing pending is written
  Store::open(storeDir());
  EXPECT_EQ(Store::getInt("purchase"), 1);
  EXPECT_EQ(Store::getInt("payment"), -100);
}

TEST_F(Prefs, UnsavedWritesAreLostOnACrash) {
  Store::setInt("kept", 1);
  Store::save();
  Store::setInt("lost", 1);
  Store::reset();
  Store::open(storeDir());
  EXPECT_TRUE(Store::hasKey("kept"));
  EXPECT_FALSE(Store::hasKey("lost"));
}

// A file that cannot be read is kept aside, logged, and the game starts on defaults.
TEST_F(Prefs, AnUnreadableFileIsKeptAsideAndTheGameStartsOnDefaults) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*spoil)(const fs::path& file);
  } cases[] = {
      {"text", [](const fs::path& f) { std::ofstream(f) << "this is not a database at all, just some text\n"; }},
      {"truncated",
       [](const fs::path& f) {
         fs::resize_file(f, fs::file_size(f) / 2);
         // Opening with both in and out keeps the rest of the file; out alone would empty it. The
         // eight bytes land on the start of the header by which SQLite recognises its files.
         std::fstream(f, std::ios::in | std::ios::out | std::ios::binary).write("garbage!", 8);
       }},
      {"foreign table",
       [](const fs::path& f) {
         // This leaves a well-formed SQLite file, so the refusal has to come from what the table
         // looks like and not from damaged bytes.
         fs::remove(f);
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (k TEXT, v BLOB)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // About 20,000 bytes of values make the file large enough that cutting it in half loses real
    // content.
    for (int i = 0; i < 200; ++i) Store::setString("key" + std::to_string(i), std::string(100, 'x'));
    Store::setInt("PlayerTokens", 999);
    // Closing writes the values out and lets go of the file before it is spoiled underneath.
    Store::close();
    Store::reset();
    c.spoil(file());
    // Measured after the damage, since the copy set aside must match the spoiled file and not the
    // healthy one.
    const auto spoiled = fs::file_size(file());
    log.clear();
    EXPECT_EQ(Store::open(storeDir()), Store::OpenResult::RecoveredFromCorrupt);
    EXPECT_TRUE(log.contains("could not be read")) << log.dump();
    // The saved value was 999, so getting the default of 250 shows that nothing was carried over.
    EXPECT_EQ(Store::getInt("PlayerTokens", 250), 250);
    auto aside = filesStartingWith("profile.db.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), spoiled) << "the unreadable file is kept as it was";
    // Removed so that the next case again finds exactly one file set aside.
    fs::remove(aside[0]);
    // The fresh store works.
    Store::setInt("PlayerTokens", 1);
    relaunchStore();
    EXPECT_EQ(Store::getInt("PlayerTokens"), 1);
  }
}

// Runs `body` in a child process; returns its pid. The child never returns to the test.
template <class Fn>
pid_t inChild(Fn body) {
  // _exit skips exit handlers and the flushing of inherited stdio buffers, which would otherwise
  // repeat the parent's output. A failed fork comes back as -1.
  pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  return pid;
}

TEST_F(Prefs, ASecondInstanceIsRefused) {
  // The parent must let go of the profile before forking, or the child would be the one refused.
  Store::reset();
  // `ready` carries the child's result to the parent. `release` keeps the child alive, and with it
  // its hold on the profile, until the parent writes a byte.
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const fs::path dir = storeDir();
  pid_t child = inChild([&] {
    // The result travels as a byte because a test assertion failing in the child would not be
    // recorded in the parent.
    char b = Store::open(dir) == Store::OpenResult::Ok ? 'y' : 'n';
    (void)!write(ready[1], &b, 1);
    (void)!read(release[0], &b, 1);
  });
  ASSERT_GT(child, 0);
  char b = 0;
  // Blocks until the child has tried to open the store, so the parent's own attempt cannot come
  // first.
  ASSERT_EQ(read(ready[0], &b, 1), 1);
  ASSERT_EQ(b, 'y');
  EXPECT_EQ(Store::open(dir), Store::OpenResult::Locked);
  EXPECT_TRUE(log.contains("another copy of the game is already using the profile")) << log.dump();
  EXPECT_FALSE(Store::isOpen());
  (void)!write(release[1], &b, 1);
  int status = 0;
  // Waiting for the child to end makes sure its hold is gone before the next open.
  waitpid(child, &status, 0);
  EXPECT_EQ(Store::open(dir), Store::OpenResult::Ok) << "free again once the other copy has gone";
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

// Two copies, each in a process of its own, on a profile folder nobody may write: the
// first holds the profile, the second is refused. (Root writes anywhere, so as root the
// copies run as the unprivileged user.)
TEST_F(Prefs, ASecondInstanceIsRefusedOnAReadOnlyFolder) {
  Store::setInt("PlayerTokens", 7);
  Store::close();
  Store::reset();
  const fs::path dir = storeDir();
  // Read and execute without write: existing files can be opened, but nothing can be created in
  // the folder, so exclusion cannot depend on making a new file there.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  auto asUser = [] {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // Exit code 90 makes the second copy's check fail instead of passing as root.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
  };
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t holder = inChild([&] {
    asUser();
    const bool ok = Store::open(dir) == Store::OpenResult::Ok && Store::getInt("PlayerTokens") == 7;
    char b = ok ? 'y' : 'n';
    (void)!write(ready[1], &b, 1);
    (void)!read(release[0], &b, 1);
  });
  ASSERT_GT(holder, 0);
  char b = 0;
  ASSERT_EQ(read(ready[0], &b, 1), 1);
  EXPECT_EQ(b, 'y') << "the first copy reads the profile";
  // The second copy is a child too, since it also has to give up root and the test process must
  // keep it.
  pid_t second = inChild([&] {
    asUser();
    _exit(Store::open(dir) == Store::OpenResult::Locked ? 0 : 1);
  });
  int status = 0;
  waitpid(second, &status, 0);
  // The exit status means something only after a normal exit, hence WIFEXITED first.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second copy is refused";
  (void)!write(release[1], &b, 1);
  waitpid(holder, &status, 0);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
  fs::permissions(dir, fs::perms::owner_all);
}

// Profiles found unreadable one after another within the same second are each kept, under
// the name the log gives.
TEST_F(Prefs, EveryUnreadableFileSetAsideSurvives) {
  // The texts differ, so one copy overwriting another would show up in the comparison and not just
  // in the count.
  std::vector<std::string> contents = {"first spoiled profile\n", "second spoiled profile, longer\n",
                                       "third\n"};
  for (const std::string& text : contents) {
    Store::close();
    Store::reset();
    std::ofstream(file(), std::ios::trunc) << text;
    log.clear();
    ASSERT_EQ(Store::open(storeDir()), Store::OpenResult::RecoveredFromCorrupt);
  }
  auto aside = filesStartingWith("profile.db.unreadable-");
  ASSERT_EQ(aside.size(), contents.size());
  std::vector<std::string> kept;
  for (const auto& f : aside) {
    std::ifstream in(f);
    kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Directory order is unspecified, so both lists are sorted before they are compared.
  std::sort(kept.begin(), kept.end());
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(kept, contents);
  // The last log line names the last copy.
  bool named = false;
  // The trailing space stops one name from matching as the beginning of a longer one. The log was
  // cleared before the last open, so earlier names are not in it.
  for (const auto& f : aside) named = named || log.contains("kept as " + f.string() + " ");
  EXPECT_TRUE(named) << log.dump();
}

// A child writes batches of 50 keys, each batch stamped with its number, as fast as it
// can, and is killed at a random moment. Afterwards every key holds the same stamp.
TEST_F(Prefs, AKillInTheMiddleOfABatchLeavesAllOfItOrNone) {
  constexpr int kKeys = 50;
  Store::reset();
  const fs::path dir = storeDir();
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = inChild([&] {
      Store::open(dir);
      // Each round carries on from the last committed stamp, starting at 0 on an empty store, so
      // stamps keep growing over the rounds.
      for (int gen = Store::getInt("gen0", -1) + 1;; ++gen) {
        {
          Store::Batch batch;
          for (int k = 0; k < kKeys; ++k) Store::setInt("gen" + std::to_string(k), gen);
          // Length and letter both follow from the stamp: 10 gives 1000 + 3 * 500 = 2500
          // characters of 'k'. The size changes from batch to batch, and the parent can rebuild
          // the expected text from the stamp alone.
          Store::setString("blob", std::string(1000 + gen % 7 * 500, 'a' + gen % 26));
        }
        // Sent after the batch has gone out of scope, so a signal means that this stamp is
        // committed. The first one comes at a stamp ending in 3.
        if (gen % 10 == 3) (void)!write(ready[1], "x", 1);
      }
    });
    ASSERT_GT(child, 0);
    char b;
    ASSERT_EQ(read(ready[0], &b, 1), 1);
    // The delay grows from 300 to 5400 microseconds over the rounds, so the kill lands at
    // different points of the child's work.
    std::this_thread::sleep_for(std::chrono::microseconds(300 + round * 1700));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms that the child died from the signal and did not end by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    close(ready[0]);
    close(ready[1]);

    // A kill must leave a profile that opens normally, neither locked nor treated as corrupt.
    ASSERT_EQ(Store::open(dir), Store::OpenResult::Ok) << log.dump();
    const int gen = Store::getInt("gen0", -1);
    // The parent waited for a signal, and the earliest is sent after stamp 3 was committed.
    EXPECT_GE(gen, 3);
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(Store::getInt("gen" + std::to_string(k), -1), gen) << "key " << k;
    EXPECT_EQ(Store::getString("blob"), std::string(1000 + gen % 7 * 500, 'a' + gen % 26));
    // Dropped before the next fork, so the new child can take the profile.
    Store::reset();
  }
}

TEST_F(Prefs, TheInstallIdIsMadeOnceAndKept) {
  const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  // No save comes before the reset, so the id has to outlast the loss of pending writes without
  // the caller's help.
  Store::reset();
  Store::open(storeDir());
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(Prefs, TheLanguageComesFromTheEnvironment) {
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lang;
    const char* expected;
  } cases[] = {
      {"de_DE:en", nullptr, "fr_FR.UTF-8", "de"}, {nullptr, "pt_BR.UTF-8", "fr_FR", "pt"},
      {nullptr, nullptr, "ja_JP.UTF-8", "ja"},    {nullptr, nullptr, "C", "en"},
      {nullptr, "POSIX", nullptr, "en"},          {nullptr, nullptr, nullptr, "en"},
  };
  // A null value removes the variable, so settings of the machine running the tests cannot leak
  // into a row.
  auto set = [](const char* var, const char* v) { v ? setenv(var, v, 1) : unsetenv(var); };
  for (const Case& c : cases) {
    set("LANGUAGE", c.language);
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", nullptr);
    set("LANG", c.lang);
    EXPECT_EQ(engine::SystemInfo::languageCode(), c.expected) << (c.lang ? c.lang : "-");
  }
  // The override is lower-cased and takes the place of the environment, which by now would give
  // "en".
  engine::SystemInfo::setLanguageOverride("KO");
  EXPECT_EQ(engine::SystemInfo::languageCode(), "ko");
}

}  // namespace

namespace {
// Writes its state as the application is suspended.
class Saver : public engine::Cloneable<Saver> {
 protected:
  // Sets the value without saving it, so it reaches the disk only if something else saves after
  // this callback.
  void onApplicationPause(bool paused) override {
    if (paused) engine::PreferenceStore::setInt("_lastPausedRun", 12);
  }
};

TEST_F(Prefs, WhatComponentsWriteOnSuspendIsSaved) {
  // The handler has to run after the components' pause callbacks; run earlier, it would leave
  // Saver's write pending and the count below at 1.
  engine::Application::setFlushHandler([] { engine::PreferenceStore::save(); });
  loadScene("Run", [](engine::Scene&) { engine::SceneObject::create("Saver").addComponent<Saver>(); });
  step();
  pauseApp(true);
  EXPECT_EQ(Store::pendingWrites(), 0u);
  Store::reset();  // killed while suspended
  Store::open(storeDir());
  EXPECT_EQ(Store::getInt("_lastPausedRun"), 12);
}
}  // namespace

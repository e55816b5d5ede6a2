/*
 * Gives a test a fresh engine world and a private directory, and checks afterwards that nothing
 * stayed registered. SetUp and TearDown both run the full reset, so a test depends neither on what
 * ran before it nor on its own cleanup. In between, the helpers advance frames, load scenes and
 * switch resource roots or the preference store.
 */
#include "tests/support/WorldTest.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <random>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"

namespace rrtest {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // Process id, counter and random number together keep names apart between objects in one process
  // and between test processes running side by side.
  path_ = std::filesystem::temp_directory_path() /
          ("rr-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, which matters in a destructor.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path sourceDir() {
  const char* s = std::getenv("RR_SOURCE_DIR");
  // The environment wins over the path built in. Without it, a data directory of /a/data gives /a.
  return s ? std::filesystem::path(s) : std::filesystem::path(RR_DATA_DIR).parent_path();
}

std::filesystem::path binaryDir() {
  const char* s = std::getenv("RR_BINARY_DIR");
  return s ? std::filesystem::path(s) : std::filesystem::path(RR_ASSET_DIR).parent_path();
}

namespace {
void resetEverything() {
  engine::World::reset();
  engine::EventBase::clearAll();
  engine::SingletonSlotBase::clearAll();
  engine::Application::reset();
  engine::PreferenceStore::reset();
  engine::SystemInfo::reset();
  // A fixed seed makes random draws start alike in each test.
  engine::Random::setSeed(1);
  engine::Time::reset();
}
}  // namespace

void WorldTest::SetUp() {
  engine::Log::setEchoLevel(engine::LogLevel::Warning);
  resetEverything();
  temp_ = std::make_unique<TempDir>();
  // The store opens after the reset and inside the test's own directory, so preferences of other
  // runs do not leak in.
  engine::PreferenceStore::open(temp_->path());
  engine::Resources::setRoots({});
}

void WorldTest::tearDownWorld() { engine::World::reset(); }

std::string WorldTest::leftovers() {
  std::string out;
  for (const auto& s : engine::SingletonSlotBase::occupied()) out += "singleton slot " + s + " is set; ";
  engine::EventBase::forEachWithListeners([&](const engine::EventBase& e) {
    out += "event " + std::string(e.debugName()) + " has " + std::to_string(e.listenerCount()) + " listener(s); ";
  });
  return out;
}

void WorldTest::TearDown() {
  // Order matters: the world ends first so its objects can let go of slots and listeners, then
  // leftovers are checked. The full reset must come later, because it clears the very things being
  // checked. The directory goes last, after the store has been reset.
  engine::World::reset();
  if (checkCleanTeardown) {
    EXPECT_EQ(leftovers(), "") << "after every scene has ended";
  }
  resetEverything();
  temp_.reset();
}

void WorldTest::step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) engine::World::get().runFrame(dt);
}

void WorldTest::runFor(double seconds, double dt) {
  // The small margin avoids an extra frame when summed steps land a hair below the target: one
  // second at 0.25 takes four frames.
  const double end = engine::Time::timeAsDouble() + seconds - 1e-9;
  while (engine::Time::timeAsDouble() < end) engine::World::get().runFrame(dt);
}

void WorldTest::loadScene(const std::string& name, std::function<void(engine::Scene&)> builder) {
  engine::SceneManager::registerScene(name, std::move(builder));
  // A failed assertion leaves just this helper; the calling test carries on unless it checks for
  // fatal failures.
  ASSERT_TRUE(engine::SceneManager::loadScene(name));
}

void WorldTest::pauseApp(bool paused) { engine::Application::setPaused(paused); }

void WorldTest::seedRandom(uint64_t seed) { engine::Random::setSeed(seed); }

void WorldTest::useGameResources() {
  engine::Resources::setRoots({sourceDir() / "data", binaryDir() / "assets"});
}

void WorldTest::relaunchStore() {
  engine::PreferenceStore::close();
  engine::PreferenceStore::reset();
  // The same directory is used again, so the store meets the files left there, as after a restart.
  engine::PreferenceStore::open(temp_->path());
}

}  // namespace rrtest

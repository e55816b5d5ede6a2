/*
 * Checks how the manager hands file texts to callbacks: at once for resource paths, on a later
 * frame for URLs, and with an empty text when nothing can be read. Each test works on two small
 * files in a temporary folder that serves as the only resource root.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/progression/LocalTextManager.h"
#include "tests/game/core/FlowFixture.h"

namespace {

class FileLoadTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    std::filesystem::create_directories(texts_.path() / "StreamingAssets/English");
    std::ofstream(texts_.path() / "StreamingAssets/English/UI.txt") << "ui text";
    std::ofstream(texts_.path() / "StreamingAssets/English/Levels.txt") << "levels text";
    // This has to follow FlowTest::SetUp(), which points the roots at its folder of clips.
    engine::Resources::setRoots({texts_.path()});
    manager = &engine::SceneObject::create("GameManager").addComponent<game::GameManager>();
  }
  game::GameManager* manager = nullptr;
  std::vector<std::string> got;
  // Appends each text to got, so the vector records both the number of callbacks and their order.
  game::GameManager::FileDoneLoad collect() {
    return [this](const std::string& text) { got.push_back(text); };
  }

 private:
  rrtest::TempDir texts_;
};

TEST_F(FileLoadTest, ResourcePathsCallBackAtOnceInOrder) {
  manager->FileLoad("StreamingAssets/English/UI", collect());
  manager->FileLoad("StreamingAssets/English/Levels", collect());
  EXPECT_EQ(got, (std::vector<std::string>{"ui text", "levels text"}));
}

TEST_F(FileLoadTest, UrlsCallBackOnALaterFrame) {
  const std::string url = "file://" + (engine::Resources::roots()[0] / "StreamingAssets/English/UI.txt").string();
  manager->FileLoad(url, collect());
  EXPECT_TRUE(got.empty());
  step();
  EXPECT_EQ(got, (std::vector<std::string>{"ui text"}));
}

TEST_F(FileLoadTest, AFileThatCannotBeReadStillCallsBackWithNothing) {
  manager->FileLoad("StreamingAssets/English/Missing", collect());
  manager->FileLoad("../../etc/passwd", collect());
  manager->FileLoad("http://example.com/UI.txt", collect());
  manager->FileLoad("file:///etc/passwd", collect());
  // The URL requests answer only after a frame. All four requests must have called back by then,
  // so that no caller waits for a text forever.
  step();
  EXPECT_EQ(got, (std::vector<std::string>(4, "")));
  EXPECT_EQ(log.count("FileLoad:"), 4u);
}

TEST_F(FileLoadTest, TheTextLoaderFetchesThroughTheManager) {
  // The start value tells a callback that never came from one that brought an empty text.
  std::string text = "none";
  game::LocalTextManager::LoadFile("UI.txt", [&](const std::string& t) { text = t; });
  EXPECT_EQ(text, "ui text");
}

}  // namespace

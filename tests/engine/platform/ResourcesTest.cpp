/*
 * Checks how resources are found by path under a list of root folders, cached by type and read as
 * packed text. The fixture writes a small tree of files and links, then hands two of its three
 * folders to Resources as roots, so each test starts from the same files. Nearly every file holds
 * its own text, so reading what a lookup returned tells which file it chose. Roots and caches are
 * reached through static calls and outlive a test, which is why the cache tests clear what they
 * loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/Resources.h"
#include "tests/support/WorldTest.h"

namespace {
namespace fs = std::filesystem;
using engine::PackedFile;
using engine::Resources;

// The parent folders come first because ofstream does not create them. Binary mode keeps the bytes
// as given, and the temporary stream closes at the end of its statement, so the file is complete
// when the function returns.
void write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Two roots (data, generated assets) and a folder outside them both.
class ResourceFiles : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    data = dir.path() / "data";
    assets = dir.path() / "assets";
    outside = dir.path() / "outside";
    write(data / "Audio/Music/8. Zorvin Long Record Mix TRACK_L3.ogg", "music");
    write(data / "Audio/04_Boss Fight/zorvin_voskhit3.wav", "voice");
    write(data / "StreamingAssets/English/UI.txt", "_PAUSE_TITLE_=Paused");
    write(data / "Fonts/tamber.fnt", "info face=tamber");
    write(data / "Fonts/tamber.png", "png");
    // The same name in both roots with different text shows which root wins.
    write(data / "Shared.txt", "from data");
    write(assets / "Shared.txt", "from assets");
    write(assets / "Atlas/menu2x.json", "{}");
    write(outside / "secret.txt", "secret");
    // The link lies inside a root while its target does not, so a check on the path text alone
    // would let it through.
    fs::create_symlink(outside / "secret.txt", data / "Linked.txt");
    fs::create_directory_symlink(outside, data / "LinkedDir");
    write(data / "Real/inside.txt", "inside");
    // The counterpart: a link whose target stays inside the root must still be found.
    fs::create_symlink(data / "Real/inside.txt", data / "Alias.txt");
    // Order counts: data is searched before assets, so "Shared" gives "from data".
    Resources::setRoots({data, assets});
  }
  rrtest::TempDir dir;
  fs::path data, assets, outside;
};

TEST_F(ResourceFiles, FindsByPathWithoutExtensionWhateverTheCase) {
  struct Case {
    const char* path;
    // Extensions in order of preference: {"png", "fnt"} gives the png although the fnt sorts
    // first. An empty list accepts any extension.
    std::vector<std::string> exts;
    const char* expectedContent;  // nullptr: not found
  } cases[] = {
      {"Audio/Music/8. Zorvin Long Record Mix TRACK_L3", {}, "music"},
      {"audio/music/8. zorvin long record mix track_l3", {"ogg", "wav"}, "music"},
      {"AUDIO/04_BOSS FIGHT/Zorvin_VoskHit3", {"ogg", "wav"}, "voice"},
      {"StreamingAssets/english/UI", {"txt"}, "_PAUSE_TITLE_=Paused"},
      {"Fonts/tamber", {"png", "fnt"}, "png"},
      {"Fonts/tamber", {"fnt"}, "info face=tamber"},
      {"Fonts/tamber", {"ogg"}, nullptr},
      {"Fonts/tamber", {}, "info face=tamber"},  // any extension: the first by name
      {"Shared", {"txt"}, "from data"},
      {"Atlas/menu2x", {"json"}, "{}"},
      {"Audio/Music/8", {}, nullptr},
      {"Audio/Music", {}, nullptr},
      {"Alias", {"txt"}, "inside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto f = Resources::find(c.path, c.exts);
    if (!c.expectedContent) {
      EXPECT_FALSE(f.has_value());
      continue;
    }
    ASSERT_TRUE(f.has_value());
    // The extra parentheses around the first iterator below keep the line from being parsed as a
    // function declaration.
    std::ifstream in(*f);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, c.expectedContent);
  }
  // loadText is given no extension and still finds the .txt file.
  EXPECT_EQ(Resources::loadText("StreamingAssets/English/UI").value_or(""), "_PAUSE_TITLE_=Paused");
  EXPECT_TRUE(Resources::findExact("fonts/TAMBER.PNG").has_value());
}

TEST_F(ResourceFiles, PathsThatLeaveTheRootsAreRefused) {
  // A named string, because the array below keeps a pointer into it. The file exists with a .txt
  // ending, so its refusal cannot come from its being absent.
  const std::string abs = (outside / "secret").string();
  const char* cases[] = {"../outside/secret", "Audio/../../outside/secret", "..", "/etc/passwd", abs.c_str(),
                         "Audio\\..\\..\\outside\\secret", "C:/Windows/win"};
  for (const char* p : cases) {
    SCOPED_TRACE(p);
    // Cleared for each path, so that a message from an earlier one cannot satisfy the check.
    log.clear();
    EXPECT_FALSE(Resources::find(p, {"txt"}).has_value());
    EXPECT_FALSE(Resources::loadText(p).has_value());
    EXPECT_TRUE(log.contains("refused a resource path")) << log.dump();
  }
  // Links that lead out of the roots are not part of them.
  EXPECT_FALSE(Resources::find("Linked", {"txt"}).has_value());
  EXPECT_FALSE(Resources::find("LinkedDir/secret", {"txt"}).has_value());
  EXPECT_FALSE(Resources::findExact("Linked.txt").has_value());
}

// A typed cache: one load per path, whatever the case of the path.
struct TextAsset {
  std::string text;
  // Counts real file reads, not calls to load. It is shared by all tests in the process.
  static inline int loads = 0;
  static std::shared_ptr<TextAsset> loadFromFile(const fs::path& p) {
    ++loads;
    std::ifstream in(p);
    auto t = std::make_shared<TextAsset>();
    std::getline(in, t->text);
    return t;
  }
  static std::vector<std::string> fileExtensions() { return {"txt"}; }
};

TEST_F(ResourceFiles, TypedLoadsAreCached) {
  auto a = Resources::load<TextAsset>("StreamingAssets/English/UI");
  auto b = Resources::load<TextAsset>("streamingassets/english/ui");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(TextAsset::loads, 1);
  // tamber exists as .fnt and .png, but the type asks for .txt only.
  EXPECT_EQ(Resources::load<TextAsset>("Fonts/tamber"), nullptr) << "no file of the type";
  Resources::clearCache<TextAsset>();
}

// Resources the game still holds survive a release; the rest are read again on the next
// load. Clearing, by call or by new roots, forgets them all.
TEST_F(ResourceFiles, CachedResourcesAreLetGoWhenNobodyHoldsThem) {
  TextAsset::loads = 0;
  auto held = Resources::load<TextAsset>("StreamingAssets/English/UI");
  // The returned pointer is dropped at once, leaving the cache as the only holder. That makes this
  // the one entry releaseUnused lets go.
  Resources::load<TextAsset>("Shared");
  EXPECT_EQ(Resources::cachedCount(), 2u);
  EXPECT_EQ(Resources::releaseUnused(), 1u);
  EXPECT_EQ(Resources::cachedCount(), 1u);
  EXPECT_EQ(Resources::load<TextAsset>("StreamingAssets/English/UI"), held) << "still the same object";
  EXPECT_EQ(Resources::load<TextAsset>("Shared")->text, "from data");
  // UI once, Shared once, and Shared again after its release; the second load of UI came from the
  // cache.
  EXPECT_EQ(TextAsset::loads, 3);

  Resources::clearCaches();
  EXPECT_EQ(Resources::cachedCount(), 0u);
  EXPECT_EQ(held->text, "_PAUSE_TITLE_=Paused") << "what a caller holds stays valid";
  // Puts an entry back, so that setRoots has something to forget.
  Resources::load<TextAsset>("Shared");
  Resources::setRoots({assets});
  EXPECT_EQ(Resources::cachedCount(), 0u) << "new roots: the same path may mean another file";
  EXPECT_EQ(Resources::load<TextAsset>("Shared")->text, "from assets");
  Resources::clearCaches();
}

TEST_F(ResourceFiles, PackedFileReads) {
  const std::string inside = "file://" + (data / "StreamingAssets/English/UI.txt").string();
  // Contains ".." but resolves to a place inside data, so it is accepted; the next one resolves to
  // an existing file outside and is not.
  const std::string dotted = "file://" + (data / "Audio/../StreamingAssets/English/UI.txt").string();
  const std::string escaping = "file://" + (data / "../outside/secret.txt").string();
  const std::string linked = "file://" + (data / "Linked.txt").string();
  struct Case {
    std::string path;
    const char* content;   // nullptr: a failure
    const char* logLine;   // what the log says on failure
  } cases[] = {
      {"StreamingAssets/English/UI", "_PAUSE_TITLE_=Paused", nullptr},
      {inside, "_PAUSE_TITLE_=Paused", nullptr},
      {dotted, "_PAUSE_TITLE_=Paused", nullptr},
      {"StreamingAssets/English/Missing", nullptr, "there is no file packed with the game at that path"},
      {"file://" + (data / "Missing.txt").string(), nullptr, "it is not a file packed with the game"},
      {escaping, nullptr, "it is not a file packed with the game"},
      {linked, nullptr, "it is not a file packed with the game"},
      {"http://example.com/StreamingAssets/English/UI.txt", nullptr, "only files packed with the game"},
      {"HTTPS://example.com/x", nullptr, "only files packed with the game"},
      {"../outside/secret", nullptr, "refused a resource path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log.clear();
    auto text = PackedFile::read(c.path);
    if (c.content) {
      EXPECT_EQ(text.value_or("<none>"), c.content);
      // A successful read must also be quiet.
      EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    } else {
      EXPECT_FALSE(text.has_value());
      EXPECT_TRUE(log.contains(c.logLine)) << log.dump();
    }
  }
}

}  // namespace

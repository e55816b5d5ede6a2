/*
 * Runs the asset tools through run() and judges them by exit code and by the files they write. One
 * test repeats three generators into a temporary directory and compares the bytes with the copies
 * in assetDir(), so their output must not depend on time, chance or the output path. The others
 * feed in damaged recipes, and a voice recipe with no usable PATH.
 */
#include "tests/assets/AssetFiles.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace rrtest::assets;

fs::path recipe(const std::string& rel) { return rrtest::sourceDir() / "assets" / rel; }

TEST(Generators, SameRecipeGivesByteIdenticalFiles) {
    rrtest::TempDir tmp;
    const std::string out = tmp.path().string();
    ASSERT_EQ(run({toolPath("rr_atlas").string(), "sheet", recipe("ui/sprites.json").string(), "MenuAtlas", out}), 0);
    // The arguments have to agree with those the build uses, because the baked files are compared
    // byte for byte below.
    ASSERT_EQ(run({toolPath("rr_fontbake").string(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "0", "44",
                   "0", "futuraRussian", out, std::string("+").append((rrtest::sourceDir() / "assets" / "fonts" / "cyrillic").string()), (dataDir() / "StreamingAssets" / "Russian").string()}),
              0);
    ASSERT_EQ(run({toolPath("rr_sfx").string(), "music", recipe("sfx/music.json").string(), out,
                   (tmp.path() / "music.manifest").string()}),
              0);
    for (const std::string f : {"MenuAtlas2x.png", "MenuAtlas2x.json", "futuraRussian2x.txt", "futuraRussianTex2x.png",
                                "Audio/Music/zorvin_menu_01L.wav"}) {
        const std::string fresh = readFile(tmp.path() / f);
        // Without this check two empty strings would compare equal and the test would pass on
        // nothing.
        ASSERT_FALSE(fresh.empty()) << f;
        // A plain == inside EXPECT_TRUE keeps a mismatch from printing two whole binary files, as
        // EXPECT_EQ would.
        EXPECT_TRUE(fresh == readFile(assetDir() / f)) << f << " differs from the build's copy";
    }
}

TEST(Generators, BadRecipesFailWithAnErrorInsteadOfCrashing) {
    rrtest::TempDir tmp;
    const fs::path bad = tmp.path() / "bad.json";
    const fs::path odd = tmp.path() / "odd.json";
    { std::ofstream(bad) << "{ \"sprites\": [ {\"name\": "; }
    {
        // Well-formed JSON with bad values: unknown kinds, a negative width, zero sizes, a
        // negative count. It holds four arrays so that one file can be given to several tool
        // modes.
        std::ofstream(odd) << R"({"sprites": [{"name": "A", "kind": "nonesuch", "w": 10, "h": 10},
                                             {"name": "B", "kind": "button", "w": -4, "h": 99999},
                                             {"name": "C", "kind": "icon", "icon": "nonesuch", "w": 8, "h": 8, "color": "blue"}],
                              "images": [{"path": "X", "kind": "logo", "w": 0, "h": 0}],
                              "clips": [{"path": "Y", "preset": "nonesuch"}],
                              "lines": [{"path": "Z", "count": -3}]})";
    }
    const std::string out = tmp.path().string();
    struct Case {
        std::vector<std::string> argv;
        int expected;
    };
    // Bad input is expected to give 1, an unknown mode or the 9999 argument 2. The last row
    // expects 0, so a count of -3 does not fail a voices run. Each row needs at least two
    // arguments, because a failure prints argv[1].
    const Case cases[] = {
        {{toolPath("rr_atlas").string(), "sheet", bad.string(), "T", out}, 1},
        {{toolPath("rr_atlas").string(), "sheet", odd.string(), "T", out}, 1},
        {{toolPath("rr_atlas").string(), "images", odd.string(), out}, 1},
        {{toolPath("rr_atlas").string(), "nonsense"}, 2},
        {{toolPath("rr_fontbake").string(), "/nonexistent.ttf", "0", "40", "0", "F", out}, 1},
        {{toolPath("rr_fontbake").string(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "0", "9999", "0", "F", out}, 2},
        {{toolPath("rr_sfx").string(), "effects", bad.string(), out, out + "/m"}, 1},
        {{toolPath("rr_sfx").string(), "effects", odd.string(), out, out + "/m"}, 1},
        {{toolPath("rr_sfx").string(), "voices", odd.string(), out, out + "/m"}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.argv), c.expected) << c.argv[0] << " " << c.argv[1];
    // The sheet with broken entries is still written, with placeholders, so a run shows what is wrong.
    EXPECT_TRUE(readFrameTable(readFile(tmp.path() / "T2x.json")));
}

TEST(Generators, VoiceLinesGetAStandInWithoutASpeechSynthesiser) {
    rrtest::TempDir tmp;
    const fs::path recipeFile = tmp.path() / "voice.json";
    // The temporary stream closes at the end of this statement, so the recipe is on disk before
    // the tool starts.
    std::ofstream(recipeFile) << R"({"lines": [{"path": "Test/Line", "count": 2,
                                               "texts": ["A fairly long line to say.", "Short."]}]})";
    const std::vector<std::string> env = {"PATH=/nonexistent"};
    ASSERT_EQ(run({toolPath("rr_sfx").string(), "voices", recipeFile.string(), tmp.path().string(),
                   (tmp.path() / "m").string()},
                  &env),
              0);
    const auto longer = readWav(tmp.path() / "Audio" / "Test" / "Line1.wav");
    const auto shorter = readWav(tmp.path() / "Audio" / "Test" / "Line2.wav");
    ASSERT_TRUE(longer && shorter);
    EXPECT_GT(longer->samples.size(), shorter->samples.size()) << "a stand-in lasts about as long as its text";
    // Integer division makes the bound 5512, so even the short text needs at least 5513 samples.
    EXPECT_GT(shorter->samples.size(), 22050u / 4);
}

} // namespace

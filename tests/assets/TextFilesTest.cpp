/*
 * Checks that ten language folders each hold the same five text files; only their existence is
 * tested, not their content.
 */
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(LocalisedTexts, EveryLanguageHasEveryTextFile) {
    const fs::path root = rrtest::assets::dataDir() / "StreamingAssets";
    ASSERT_TRUE(fs::is_directory(root)) << "the localised text files are missing: " << root;
    // Gaps are collected first, so one failure lists them all, for example " Korean/UI".
    std::string missing;
    for (const std::string lang : {"English", "French", "Italian", "German", "Spanish", "Portuguese", "Korean",
                                   "Japanese", "Chinese", "Russian"})
        for (const std::string file : {"Missions", "Levels", "Tolliver", "StoreItems", "UI"})
            if (!fs::exists(root / lang / (file + ".txt"))) missing += " " + lang + "/" + file;
    EXPECT_TRUE(missing.empty()) << "missing text files:" << missing;
}

} // namespace

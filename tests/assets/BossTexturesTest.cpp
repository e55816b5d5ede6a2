/*
 * Checks that each listed roller texture exists under Textures/Bosses as a readable PNG, asserting
 * on its size before testing the width.
 */
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace rrtest::assets;

TEST(BossTextures, EveryFaceOfTheCruisersRollerExists) {
    for (const char* name : {"RollerDefault", "RollerFire", "RollerIce", "RollerSpin", "RollerWater"}) {
        const auto size = pngSize(assetDir() / "Textures" / "Bosses" / (std::string(name) + ".png"));
        ASSERT_TRUE(size) << name;
        EXPECT_GT(size->w, 0) << name;
    }
}

}  // namespace

/*
 * Checks the atlas pages, font pages, single textures and contact sheets in the asset directory.
 * Each atlas test loads a JSON frame table with readFrameTable and compares it with names the code
 * expects or with the PNG's own size from pngSize. expectWellFormedAtlas holds the geometry rules
 * shared by the UI and font tests. Missing files turn up as an empty optional, which the tests
 * assert on before they use the value.
 */
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace rrtest::assets;

// Every frame the screens ask the menu or HUD toolkit for, and the costume thumbnails of the
// character capsules.
const std::vector<std::string> kUiFrames = {
    "+1Bonus", "BabyHeadIcon", "BackButton", "BackButtonOver", "Badge", "BadgeEmpty", "BuyFedoraButton",
    "BuyFedoraButtonOver", "BuyTokenButton", "BuyTokenButtonOver", "CashSaleButton", "CashSaleButtonOver",
    "CheckMarkButton", "CheckMarkButtonOver", "ContinueCounterEmpty", "ContinueCounterFull", "ContinuePopUp",
    "ContinuePopUpOver", "Crown", "ElectricGunIcon", "ExitButton", "ExitButtonOver", "FaceBookFrame",
    "FaceBookNamePlate", "FeatherIcon", "FedoraSaleButton", "FedoraSaleButtonOver", "FireGunIcon", "HeadStartButton",
    "HeadStartButtonOver", "HighScoreMenuSlider", "HighScorePlateA", "HighScorePlateB", "HighScoresBGPlate",
    "HomeButton", "HomeButtonOver", "JumpstartIcon", "KRIXDropdownIcon", "KestwynLogoSmall", "LevelPlate", "Lock",
    "MagnetizerUpgrade", "MissionButton", "MissionButtonOver", "MissionCheck", "MissionsButton", "MissionsButtonOver",
    "MissionsPlate", "MusicButton", "MusicButtonOver", "NeedleGunIcon", "PauseButton", "PauseButtonOver",
    "PippetLuloIcon", "PlayButton", "PlayButtonOver", "PuffelMeterHead", "RedSlash", "ScoreBonusCounter",
    "ScoreMultiplier", "ScorePlate", "ScorePopUp", "ScoreToken", "SellScreenPopUp", "SettingsButton",
    "SettingsButtonOver", "SettingsMenu", "SettingsScreenButton", "SettingsScreenButtonOver", "ShieldIcon",
    "ShopButton", "SoundButton", "SoundButtonOver", "StoreGadgetsButton", "StoreGadgetsButtonOn",
    "StoreGadgetsButtonOver", "StoreMenuSlider", "StorePlateBG", "StoreScrollBar", "StoreSmallPlateA",
    "StoreUpgradesButton", "StoreUpgradesButtonOn", "StoreUpgradesButtonOver", "StoryTextBox",
    "SuperChargeBlasterBarEmpty", "SuperChargeBlasterBarFull", "SwipeArrow", "SwipeCounterOff", "SwipeCounterOn",
    "TallbrookLogoSmall", "TokenPlate", "TokenSaleButton", "TokenSaleButtonOver", "Tolliver", "TolliverMouth1",
    "TolliverMouth2", "TolliverMouth3", "TolliverMouth4", "TolliverMouth5", "TolliverTV", "UpgradeEndCapEmpty",
    "UpgradeEndCapFull", "UpgradeMiddleEmpty", "UpgradeMiddleFull", "VoskMeterEmpty", "VoskMeterFull",
    "VoskMeterHead", "WaterGunIcon", "ZorvinButon", "ZorvinButonOver", "ZorvinHand001", "ZorvinHand002",
    "ZorvinHand003", "ZorvinHand004", "ZorvinHand005", "ZorvinHand006", "clear", "defaultFileName",
    "ZorvinThumb1", "ZorvinThumb1Over", "ZorvinThumb2", "ZorvinThumb2Over", "ZorvinThumb3", "ZorvinThumb3Over",
    "ZorvinThumb4", "ZorvinThumb4Over", "QuennetThumb1", "QuennetThumb1Over",
    "QuennetThumb2", "QuennetThumb2Over", "BodrickThumb1", "BodrickThumb1Over", "BodrickThumb2",
    "BodrickThumb2Over", "GullenThumb1", "GullenThumb1Over", "GullenThumb2", "GullenThumb2Over"};

const std::vector<std::string> kFonts = {"tamber", "futura"};
const std::vector<std::string> kFontLanguages = {"", "Korean", "Japanese", "Chinese", "Russian"};

// Joins every font with every language suffix, ten names in all; "tamber" and "Korean" give
// "tamberKorean". These names are the stems of the page, table and contact sheet files, so a new
// font or language needs all three.
std::vector<std::string> fontNames() {
    std::vector<std::string> out;
    for (const auto& f : kFonts)
        for (const auto& l : kFontLanguages) out.push_back(f + l);
    return out;
}

// Checks a page's frame table against the rules the toolkit reads it by: integer rects inside
// the page, never rotated or trimmed, no two frames sharing pixels.
void expectWellFormedAtlas(const std::string& name, const std::map<std::string, FrameRect>& frames) {
    // A failed ASSERT leaves only this helper, not the calling test, so callers can't rely on the
    // page having been read.
    const auto size = pngSize(assetDir() / (name + ".png"));
    ASSERT_TRUE(size) << name << ".png is missing or not a PNG";
    // Copied into a vector so that frames can be paired by index.
    std::vector<std::pair<std::string, FrameRect>> all(frames.begin(), frames.end());
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& [fname, r] = all[i];
        // readFrameTable sets both flags to true when they are absent, so a table that omits them
        // fails here.
        EXPECT_FALSE(r.rotated || r.trimmed) << name << ": " << fname;
        // The far edge may touch the page border: x = 1000 with w = 80 fits a page 1080 wide.
        // Fields read as -1 fail this test too.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= size->w && r.y + r.h <= size->h)
            << name << ": " << fname << " lies outside the " << size->w << "x" << size->h << " page";
        // Starting at i + 1 compares each pair once and keeps a frame from being compared with
        // itself.
        for (size_t j = i + 1; j < all.size(); ++j) {
            const auto& o = all[j].second;
            // The comparisons are strict, so neighbours may share an edge: a frame with x = 0 and
            // w = 10 doesn't overlap one at x = 10, because 10 < 10 is false.
            const bool overlap = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
            EXPECT_FALSE(overlap) << name << ": " << fname << " overlaps " << all[j].first;
        }
    }
}

TEST(UiAtlases, HoldEveryFrameTheScreensUse) {
    // Both atlases must hold the full list, so a name added to kUiFrames is required in each of
    // them.
    for (const std::string atlas : {"MenuAtlas2x", "HudAtlas2x"}) {
        const auto frames = readFrameTable(readFile(assetDir() / (atlas + ".json")));
        ASSERT_TRUE(frames) << atlas << ".json is missing or not a frame table";
        // Absent names are gathered first, so one failure lists them all.
        std::string missing;
        for (const auto& n : kUiFrames)
            if (!frames->count(n + ".png")) missing += " " + n + ".png";
        EXPECT_TRUE(missing.empty()) << atlas << " lacks:" << missing;
        expectWellFormedAtlas(atlas, *frames);
    }
}

TEST(UiAtlases, ButtonsMatchTheirOverTwinsInSize) {
    const auto frames = readFrameTable(readFile(assetDir() / "MenuAtlas2x.json"));
    ASSERT_TRUE(frames);
    for (const auto& [name, r] : *frames) {
        // "PlayButtonOver.png" matches at position 10, and the first ten characters plus ".png"
        // give the twin "PlayButton.png". The search runs from the pressed image to the normal
        // one, so a button without an Over image is accepted.
        const auto at = name.find("Over.png");
        if (at == std::string::npos) continue;
        const auto base = frames->find(name.substr(0, at) + ".png");
        // Stops the test before the end iterator would be dereferenced below.
        ASSERT_NE(base, frames->end()) << name << " has no normal twin";
        EXPECT_EQ(base->second.w, r.w) << name;
        EXPECT_EQ(base->second.h, r.h) << name;
    }
}

TEST(FontAtlases, HoldTheirPageAsOneUntrimmedFrame) {
    for (const auto& f : fontNames()) {
        const auto frames = readFrameTable(readFile(assetDir() / (f + "Tex2x.json")));
        ASSERT_TRUE(frames) << f << "Tex2x.json is missing or not a frame table";
        // The exact count matters as well as the name, since a second frame would otherwise go
        // unnoticed until the overlap check.
        ASSERT_EQ(frames->size(), 1u) << f;
        ASSERT_TRUE(frames->count(f + ".png")) << f << "Tex2x has no frame " << f << ".png";
        expectWellFormedAtlas(f + "Tex2x", *frames);
        // Read again here because the helper returns nothing and its own assertion doesn't end
        // this test.
        const auto page = pngSize(assetDir() / (f + "Tex2x.png"));
        ASSERT_TRUE(page);
        const FrameRect r = frames->at(f + ".png");
        // With the frame at the origin and as large as the page, a glyph's coordinates mean the
        // same pixels in either, which lets the font tests compare glyph rects with the page size
        // directly.
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_EQ(r.w, page->w);
        EXPECT_EQ(r.h, page->h);
    }
}

TEST(StandAloneTextures, ExistWithTheirLayoutSizes) {
    // Paths are relative to the asset directory and leave out the extension; sizes are exact
    // pixels.
    struct Case {
        std::string path;
        int w, h;
    };
    const Case cases[] = {
        {"Textures/Splash/DeveloperLogo", 768, 1366}, {"Textures/Splash/StudioLogo", 768, 1366},
        {"Textures/Splash/LoadingBarBack", 146, 20},  {"Textures/Splash/LoadingBarFront", 140, 13},
        {"Textures/Splash/Blank", 4, 4},              {"Textures/AppIcon", 64, 64},
        {"Background_2x", 1080, 1920},
    };
    for (const auto& c : cases) {
        const auto s = pngSize(assetDir() / (c.path + ".png"));
        ASSERT_TRUE(s) << c.path << ".png is missing";
        EXPECT_EQ(s->w, c.w) << c.path;
        EXPECT_EQ(s->h, c.h) << c.path;
    }
}

TEST(ContactSheets, ShowEveryAtlasAndFontPage) {
    // The rig is on Models_Characters (see ModelContactSheets).
    std::vector<std::string> pages = {"MenuAtlas2x", "HudAtlas2x", "Textures"};
    // Adds the ten font pages to the three fixed ones. Only a readable PNG header is asked for,
    // not a particular size.
    for (const auto& f : fontNames()) pages.push_back(f + "Tex2x");
    for (const auto& p : pages) EXPECT_TRUE(pngSize(assetDir() / "ContactSheets" / (p + ".png"))) << p;
}

} // namespace

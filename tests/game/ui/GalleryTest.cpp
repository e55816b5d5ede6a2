/*
 * Draws sprites, a nine-slice panel, a line in each font and a scrolled list in a real window,
 * then checks the pixels that came out. The test builds the cameras, toolkits and elements first.
 * Each call of frame() then runs the world once and copies the screen into px_, which ui() and
 * inked() read. A change to the scene is therefore visible to the checks only after another
 * frame().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/PlatformDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "game/ui/UI.h"
#include "game/ui/UIAbstractTouchableContainer.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISlice9.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"
#include "tests/scenes/WindowShotTest.h"

namespace {

using engine::Color;

struct Rgb {
  int r, g, b;
};

// Every font of the game, with its atlas.
const char* const kFonts[] = {"tamber",         "futura",        "tamberKorean",  "futuraKorean",
                              "tamberJapanese", "futuraJapanese", "tamberChinese", "futuraChinese",
                              "tamberRussian",  "futuraRussian"};
constexpr Color kBackground{0.10f, 0.15f, 0.35f, 1.0f};
constexpr int kUiLayer = 5;

class UIGallery : public rrtest::WindowShotTest {
 protected:
  void SetUp() override {
    WindowShotFixture::SetUp();
    // A skip inside the base SetUp returns only from that function, so it has to be tested for
    // here before going on.
    if (IsSkipped()) return;
    useGameResources();
    game::UI::resetStatics();
    game::UIPlatform::reset();
    engine::Time::setTargetFrameRate(-1);
  }
  void TearDown() override {
    // The texts were built on toolkits that live in the world, so they are released before the
    // world is torn down.
    fonts_.clear();
    WorldTest::TearDown();
    game::UI::resetStatics();
    game::UIPlatform::reset();
  }
  void frame() {
    driver_->pollEvents();
    engine::World::get().runFrame(driver_->frameDelta());
    // Read before endFrame, while the frame just drawn is still the current one.
    ASSERT_TRUE(engine::Graphics::readScreen(px_, w_, h_));
    driver_->endFrame();
  }
  // Window pixel (top-left origin) of a UI point; the window is 540 x 960, the UI 1080 x 1920.
  Rgb ui(float x, float yDown) const {
    const int px = static_cast<int>(x / 2), py = static_cast<int>(yDown / 2);
    // Four bytes per pixel, rows from the top. UI (1060, 350) is pixel (530, 175), so its red byte
    // is at (175 * 540 + 530) * 4 = 380120.
    const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(w_) + static_cast<size_t>(px)) * 4;
    return {px_[i], px_[i + 1], px_[i + 2]};
  }
  static bool isBackground(Rgb c) {
    // kBackground in bytes: 0.10, 0.15 and 0.35 times 255 round to 26, 38 and 89. The margin of 3
    // absorbs rounding on the way to the screen.
    return std::abs(c.r - 26) <= 3 && std::abs(c.g - 38) <= 3 && std::abs(c.b - 89) <= 3;
  }
  // Whether any pixel of a UI rectangle differs from the background.
  bool inked(float x, float yDown, float w, float h) const {
    // Two UI units are one window pixel, so the steps of 2 visit each pixel of the rectangle once.
    for (float y = yDown; y < yDown + h; y += 2)
      for (float xx = x; xx < x + w; xx += 2)
        if (!isBackground(ui(xx, y))) return true;
    return false;
  }
  // The colour the atlas texel under a sprite's centre gives over the background.
  static Rgb expectedOver(const engine::Texture& atlas, const game::UIUVRect& uv) {
    const int tx = static_cast<int>((uv.lowerLeftUV.x + uv.uvDimensions.x / 2) * static_cast<float>(atlas.width()));
    const int ty = static_cast<int>((uv.lowerLeftUV.y + uv.uvDimensions.y / 2) * static_cast<float>(atlas.height()));
    const Color t = atlas.getPixel(tx, ty);
    // Ordinary alpha blending, rounded to a byte. A channel of 1 at half alpha over 0.10 gives
    // 0.55, which becomes 140.
    auto mix = [&](float c, float b) { return static_cast<int>((c * t.a + b * (1 - t.a)) * 255 + 0.5f); };
    return {mix(t.r, kBackground.r), mix(t.g, kBackground.g), mix(t.b, kBackground.b)};
  }
  game::UIToolkit& toolkit(engine::SceneObject& root, const std::string& atlas) {
    auto& tk = engine::SceneObject::create(atlas, &root).addComponent<game::UIToolkit>();
    tk.texturePackerConfigName = atlas;
    return tk;
  }

  // Owned by the fixture, so the fonts outlive the test body and the raw text instance pointers it
  // keeps.
  std::vector<std::unique_ptr<game::UIText>> fonts_;
  std::vector<uint8_t> px_;
  int w_ = 0, h_ = 0;
};

// A line of the font's own non-ASCII glyphs (its language), or Latin text for the base fonts.
std::string sampleText(const game::UIText& f, bool latin) {
  if (latin) return "Rooftop Runner 123";
  std::vector<int> codes;
  for (const auto& [code, g] : f._fontDetails)
    if (code > 0x400 && g.w > 0) codes.push_back(code);
  // Sorted so that the sample does not depend on the order in which the glyph table is walked.
  std::sort(codes.begin(), codes.end());
  std::u16string s;
  // Spreads up to 12 picks over the whole range: 100 codes give a stride of 8 and the indices 0, 8
  // and so on to 88. With fewer than 12 codes the division gives 0, and the minimum of 1 keeps the
  // loop moving.
  for (size_t i = 0; i < codes.size() && s.size() < 12; i += std::max<size_t>(1, codes.size() / 12))
    s.push_back(static_cast<char16_t>(codes[i]));
  return game::UIText::toUtf8(s);
}

TEST_F(UIGallery, RendersEveryKindOfElement) {
  engine::Screen::setResolution(540, 960, false);
  // The new size may not apply at once, so frames are run until the drawable matches, 100 at the
  // most.
  for (int i = 0; i < 100 && (engine::Graphics::drawableWidth() != 540 || engine::Graphics::drawableHeight() != 960); ++i)
    frame();
  ASSERT_EQ(engine::Screen::width(), 540);

  // A plain camera clears to the background; the UI camera draws over it.
  auto& backCam = engine::SceneObject::create("Back").addComponent<engine::Camera>();
  backCam.setClearFlags(engine::ClearFlags::SolidColor);
  backCam.setBackgroundColor(kBackground);
  // With an empty mask this camera draws no objects and only clears.
  backCam.setCullingMask(0);

  engine::SceneObject& root = engine::SceneObject::create("UIRoot");
  game::UIToolkit& menu = toolkit(root, "MenuAtlas");
  game::UIToolkit& hud = toolkit(root, "HudAtlas");
  std::vector<game::UIToolkit*> fontKits;
  // Made in the order of kFonts, so index i below picks a font and its own toolkit together.
  for (const char* f : kFonts) fontKits.push_back(&toolkit(root, std::string(f) + "Tex"));
  root.addComponent<game::UI>(1u << kUiLayer);
  ASSERT_EQ(game::UIScreen::width(), 1080);
  ASSERT_EQ(game::UIScreen::height(), 1920);
  ASSERT_TRUE(menu.texture && hud.texture) << log.dump();

  game::UISprite* play = menu.addSprite("PlayButton.png", 40, 40, 5);
  game::UISprite* pause = hud.addSprite("PauseButton.png", 700, 40, 5);
  game::UISlice9* panel =
      game::UISlice9::create(&menu, "SettingsMenu.png", "SettingsMenu.png", 40, 260, 1000, 180, 30, 30, 30, 30, 6);
  ASSERT_NE(panel, nullptr);

  std::vector<game::UITextInstance*> lines;
  for (size_t i = 0; i < fontKits.size(); ++i) {
    const std::string name = kFonts[i];
    fonts_.push_back(std::make_unique<game::UIText>(fontKits[i], name, name + ".png"));
    const bool latin = name == "tamber" || name == "futura";
    // Text offsets are points: (20, 240 + 40 i) lands at UI (40, 480 + 80 i).
    lines.push_back(fonts_.back()->addTextInstance(sampleText(*fonts_.back(), latin), 20, 240 + 40.0f * i, 1.0f, 4));
  }

  auto* list = game::UIObject::create<game::UIScrollableVerticalLayout>(&menu, 10);
  list->setPosition({100, -1320, 3});
  list->setSize(400, 500);
  list->beginUpdates();
  for (int i = 0; i < 6; ++i) list->addChild(menu.addSprite("TokenPlate.png", 0, 0, 3));
  list->endUpdates();
  // Moves rows past the top of the frame, so that clipping is tested there too.
  list->scrollTo(-150, false);

  for (int i = 0; i < 4; ++i) frame();
  ASSERT_EQ(w_, 540);
  ASSERT_EQ(h_, 960);
  rrtest::TempDir dir;
  const std::string shot = (dir.path() / "gallery.png").string();
  ASSERT_TRUE(engine::Graphics::writeScreenshot(shot));
  // Setting this variable to a file path keeps a copy of the picture outside the temporary
  // directory, replacing an older one.
  if (const char* keep = std::getenv("RR_KEEP_GALLERY"))
    std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);

  // Empty places show the background.
  EXPECT_TRUE(isBackground(ui(1060, 20)));
  EXPECT_TRUE(isBackground(ui(1060, 1900)));
  // Sprites of both atlases at their centres, as their atlas texels blend over the background.
  const auto menuAtlas = std::static_pointer_cast<engine::Texture>(menu.texture->native);
  const auto hudAtlas = std::static_pointer_cast<engine::Texture>(hud.texture->native);
  for (auto [sprite, atlas] : {std::pair{play, menuAtlas.get()}, std::pair{pause, hudAtlas.get()}}) {
    const engine::Vector3 p = sprite->position();
    // UI y grows upwards and is negative on screen, so it is negated before adding half the height
    // to reach the centre.
    const Rgb got = ui(p.x + sprite->width() / 2, -p.y + sprite->height() / 2);
    const Rgb want = expectedOver(*atlas, sprite->uvFrame());
    // The wide margin allows for the halved scale, where one window pixel can blend several
    // texels.
    EXPECT_NEAR(got.r, want.r, 40) << sprite->client()->name();
    EXPECT_NEAR(got.g, want.g, 40);
    EXPECT_NEAR(got.b, want.b, 40);
    // Needed because a texel close to the background colour would let a missing sprite pass the
    // comparison above.
    EXPECT_FALSE(isBackground(got));
  }
  // The nine-slice panel spans its full requested size: inked near both ends, clear beyond.
  EXPECT_TRUE(inked(60, 300, 40, 100));
  EXPECT_TRUE(inked(980, 300, 40, 100));
  // The panel runs from x 40 to 1040, so this point lies 20 units beyond it.
  EXPECT_TRUE(isBackground(ui(1060, 350)));
  // Every font drew its line.
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_GT(lines[i]->textSprites.size(), 3u) << kFonts[i];
    // Lines are 80 units apart and the band is 70 high, so ink from the next line's band is not
    // counted.
    EXPECT_TRUE(inked(40, 480 + 80.0f * i, 600, 70)) << kFonts[i] << ": " << lines[i]->text();
  }
  // The scrolled list draws inside its frame only.
  EXPECT_TRUE(inked(100, 1320, 400, 500));
  EXPECT_FALSE(inked(100, 1830, 400, 60));
  // The frame covers y 1320 to 1820. This strip ends at 1314 and starts below the last font's
  // band, which ends at 1270.
  EXPECT_FALSE(inked(100, 1290, 400, 24));
}

}  // namespace

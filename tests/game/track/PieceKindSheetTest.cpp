// Every kind of piece of the game's own kit drawn by the game's renderer in a window on a
// private X server: one copy of each kind (its roof, its buildings, its scenery and beams)
// under the city's sky, seen from above and behind its right side, labelled on one sheet with
// the other contact sheets, <build>/assets/ContactSheets/PieceKinds.png.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/CacheManager.h"
#include "game/run/Platform.h"
#include "game/scenes/TrackKit.h"
#include "game/scenes/TrackScene.h"
#include "tests/game/track/TrackFixture.h"
#include "tests/scenes/SheetLabel.h"
#include "tests/scenes/WindowShotTest.h"

namespace {

using game::Platform;

class PieceKindSheet : public rrtest::WindowShotTest {
 protected:
  void SetUp() override {
    WindowShotFixture::SetUp();
    if (IsSkipped()) return;
    rrtest::resetTrackStatics();
    useGameResources();
  }
  void TearDown() override {
    tearDownWorld();
    rrtest::resetTrackStatics();
    WorldTest::TearDown();
  }
};

// One template of each kind: the first in the table's order that does not start a run, or a
// start piece where the kind has no other.
std::vector<Platform*> OnePerKind(const game::TrackKit::Result& kit) {
  std::vector<Platform*> chosen(Platform::kPlatformTypeCount, nullptr);
  for (bool starts : {false, true})
    for (Platform* p : kit.pieces) {
      const bool start = p == kit.normalStart || p == kit.tutorialStart || p == kit.babyHeadStart;
      auto& slot = chosen[static_cast<size_t>(p->m_PlatformType)];
      if (!slot && start == starts) slot = p;
    }
  return chosen;
}

TEST_F(PieceKindSheet, EveryKindOfPieceIsDrawnOnTheContactSheet) {
  const auto kit = game::TrackKit::BuildFromResources();
  ASSERT_TRUE(kit.errors.empty()) << kit.errors.front();
  engine::SceneObject::create("CacheManager").addComponent<game::CacheManager>();
  game::TrackScene::BuildSky();
  auto& camera = engine::SceneObject::create("SheetCamera").addComponent<engine::Camera>();
  camera.setClearFlags(engine::ClearFlags::Sky);
  camera.setFieldOfView(50.0f);
  camera.setFarClipPlane(2000.0f);

  struct Shot {
    std::filesystem::path file;
    std::string kind, piece;
  };
  std::vector<Shot> shots;
  for (Platform* tmpl : OnePerKind(kit)) {
    ASSERT_NE(tmpl, nullptr) << "a kind of piece has no template";
    engine::SceneObject* copy = engine::SceneObject::instantiate(tmpl->sceneObject());
    frames(1);
    Platform& p = *copy->getComponent<Platform>();
    p.InstantiateScenery();
    p.InstantiateBeamHoppings(true);
    // The turns' arms reach 125 to the side: the view takes in the junction and both arms.
    const bool junction = p.m_PlatformType == Platform::PlatformType::HardLeft ||
                          p.m_PlatformType == Platform::PlatformType::HardRight ||
                          p.m_PlatformType == Platform::PlatformType::LeftAndRight;
    const engine::Vector3 look{0.0f, -20.0f, junction ? 31.0f : 62.5f};
    camera.transform().setPosition(look + engine::Vector3{150.0f, 190.0f, -170.0f} * (junction ? 1.35f : 1.0f));
    camera.transform().lookAt(look);
    frames(2);
    const std::string name = Platform::TypeName(p.m_PlatformType);
    shots.push_back({writeShot("PieceKinds", name), name, Platform::TemplateName(p.sceneObject())});
    p.DestroyAddOns();
    engine::SceneObject::destroy(copy);
    frames(1);
  }

  // The sheet: six cells a row, each the window's picture at half size with its labels.
  const int cols = 6, title = 56, label = 44;
  cairo_surface_t* first = cairo_image_surface_create_from_png(shots.front().file.c_str());
  ASSERT_EQ(cairo_surface_status(first), CAIRO_STATUS_SUCCESS);
  const int cw = cairo_image_surface_get_width(first) / 2, ch = cairo_image_surface_get_height(first) / 2;
  cairo_surface_destroy(first);
  const int rows = (static_cast<int>(shots.size()) + cols - 1) / cols;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cw, title + rows * (ch + label));
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.18, 0.24);
  cairo_paint(cr);
  rrtest::SheetLabel(cr, "Piece kinds (" + std::to_string(shots.size()) + ", drawn by the game's renderer)", 16, 36, 22,
                     1.0);
  for (size_t i = 0; i < shots.size(); ++i) {
    cairo_surface_t* img = cairo_image_surface_create_from_png(shots[i].file.c_str());
    ASSERT_EQ(cairo_surface_status(img), CAIRO_STATUS_SUCCESS) << shots[i].file;
    const double x = static_cast<double>(static_cast<int>(i) % cols * cw);
    const double y = title + static_cast<double>(static_cast<int>(i) / cols * (ch + label));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 0.5, 0.5);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
    rrtest::SheetLabel(cr, shots[i].kind, x + 8, y + ch + 18, 15, 1.0);
    rrtest::SheetLabel(cr, shots[i].piece, x + 8, y + ch + 36, 12, 0.7);
  }
  cairo_destroy(cr);
  const auto dir = rrtest::binaryDir() / "assets" / "ContactSheets";
  std::filesystem::create_directories(dir);
  const auto file = dir / "PieceKinds.png";
  EXPECT_EQ(cairo_surface_write_to_png(sheet, file.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(sheet);
  EXPECT_GT(std::filesystem::file_size(file), 100000u);
}

}  // namespace

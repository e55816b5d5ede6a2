// Costs of the UI toolkit's per-frame work: rebuilding one toolkit's mesh of 500 sprites
// and laying out 2,000 characters of text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "game/ui/UI.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace {

// Builds a fresh scene with one toolkit. The resets come first because world, UI and platform
// state is global and would carry over from the benchmark that ran before; the fixed screen size
// keeps the layout the same on every machine.
game::UIToolkit& makeUI() {
  engine::Log::setEchoLevel(engine::LogLevel::Error);
  engine::World::reset();
  game::UI::resetStatics();
  game::UIPlatform::reset();
  game::UIPlatform::useFixedScreen(1080, 2340);
  engine::Resources::setRoots({std::filesystem::path(RR_DATA_DIR).parent_path() / "tests/game/ui/data"});
  engine::SceneObject& root = engine::SceneObject::create("UIRoot");
  auto& tk = engine::SceneObject::create("Toolkit", &root).addComponent<game::UIToolkit>();
  tk.texturePackerConfigName = "TestAtlas";
  root.addComponent<game::UI>(1u << 5);
  return tk;
}

void BM_RebuildMesh500Sprites(benchmark::State& state) {
  game::UIToolkit& tk = makeUI();
  // Thirty sprites to a row: sprite 499 lands in column 19 of row 16, so at x 608 and y 672, with
  // 5 as its last argument.
  for (int i = 0; i < 500; ++i) tk.addSprite("x.png", (i % 30) * 32, (i / 30) * 42, 1 + i % 5);
  for (auto _ : state) {
    tk.updateMeshProperties();
    benchmark::DoNotOptimize(tk._mesh[tk.meshIndex].get());
  }
  // Counts sprites rather than rebuilds, so the reported rate is per sprite.
  state.SetItemsProcessed(state.iterations() * 500);
  engine::World::reset();
}
BENCHMARK(BM_RebuildMesh500Sprites)->Unit(benchmark::kMicrosecond);

void BM_LayOut2000Characters(benchmark::State& state) {
  game::UIToolkit& tk = makeUI();
  auto font = std::make_unique<game::UIText>(&tk, "testfont", "testfont.png");
  std::string text;
  while (text.size() < 2000) text += (text.size() % 50 == 49) ? "\n" : (text.size() % 7 == 6 ? " " : "ABCM");
  // Appending four letters can overshoot, as 1,998 + 4 = 2,002 would; the cut makes the text match
  // the 2,000 items counted below.
  text.resize(2000);
  game::UITextInstance* t = font->addTextInstance(text, 10, 10, 1.0f, 2, engine::Color::white(),
                                                  game::UITextAlignMode::Center, game::UITextVerticalAlignMode::Middle);
  for (auto _ : state) {
    font->updateText(t);
    t->updateSize();
    benchmark::DoNotOptimize(tk.vertices.data());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
  // The font was built with a pointer to the toolkit, so it goes before the world is reset.
  font.reset();
  engine::World::reset();
}
BENCHMARK(BM_LayOut2000Characters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

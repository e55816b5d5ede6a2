/*
 * Hands the scene manager one builder function for each of the three scenes and connects the UI
 * toolkit to the game's input and sound. A builder creates its scene's objects in code and links
 * them through public fields. In the gameplay scene the order of these steps matters: templates
 * come before the pools and bosses that fetch them, and the stage and toolkits come before the GUI
 * root that looks them up by name. The sound channel templates are kept in the shared library and
 * made only when absent.
 */
#include "game/scenes/GameScenes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Texture.h"
#include "game/core/AssetGPULoader.h"
#include "game/core/CacheManager.h"
#include "game/core/GameInput.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/core/LoadingGuiManager.h"
#include "game/core/LoadingScreen.h"
#include "game/core/ResourcesMonitor.h"
#include "game/core/SoundHandler.h"
#include "game/core/SplashScreen.h"
#include "game/core/SplashScreenGuiManager.h"
#include "game/core/TimerManager.h"
#include "game/scenes/BossScenes.h"
#include "game/scenes/FrontEndStage.h"
#include "game/scenes/RunnerSetup.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/scenes/TrackScene.h"
#include "game/content/ContentTemplates.h"
#include "game/screens/run/TolliverTalkingHandler.h"
#include "game/ui/UI.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {

// A missing texture is not fatal: the warning names the path and the empty pointer is passed on to
// the splash screen's field.
std::shared_ptr<engine::Texture> splashTexture(const char* path) {
  auto t = ResourcesMonitor::Load<engine::Texture>(path);
  if (!t) engine::Log::warning(std::string("Splash: the texture ") + path + " is missing; it is not drawn");
  return t;
}

void buildSplash(engine::Scene&) {
  engine::SceneObject& camObj = engine::SceneObject::create("SplashCamera");
  auto& cam = camObj.addComponent<engine::Camera>();
  cam.setOrthographic(true);
  engine::SceneObject& o = engine::SceneObject::create("SplashScreen");
  auto& splash = o.addComponent<SplashScreen>();
  splash.m_mainCam = &cam;
  splash.m_blankBackground = splashTexture("Textures/Splash/Blank");
  splash.m_kestwynLogo = splashTexture("Textures/Splash/DeveloperLogo");
  splash.m_ondrelLogo = splashTexture("Textures/Splash/StudioLogo");
  splash.m_backLoadingBar = splashTexture("Textures/Splash/LoadingBarBack");
  splash.m_frontLoadingBar = splashTexture("Textures/Splash/LoadingBarFront");
  engine::SceneObject::create("SplashScreenGuiManager").addComponent<SplashScreenGuiManager>();
}

// Creation order is subscription order: the game manager first, so that its listeners run
// before those of the screens (the GUI root shows the token total it has just credited).
void buildGameplay(engine::Scene&) {
  // Must come first, because the sound pool below fetches both channel templates by name.
  GameScenes::buildTemplates();
  FrontEndStage::Build();
  engine::SceneObject::create("GameManager").addComponent<GameManager>();
  engine::SceneObject::create("TimerManager").addComponent<TimerManager>();

  auto& pool = engine::SceneObject::create("CacheManager").addComponent<CacheManager>();
  // One group holds both kinds of sound source: kSfxChannels copies for effects and a single one
  // for music. The group is moved into the pool, so it must not be used after that.
  CacheManager::CacheGroup sound{"Sound", {}};
  sound.m_CacheTuples.push_back({engine::TemplateLibrary::get("SFX"), GameScenes::kSfxChannels});
  sound.m_CacheTuples.push_back({engine::TemplateLibrary::get("MusicSource"), 1});
  pool.m_CacheGroups.push_back(std::move(sound));

  engine::SceneObject& gpuObj = engine::SceneObject::create("AssetGPULoader");
  auto& gpuCam = gpuObj.addComponent<engine::Camera>();
  gpuCam.setEnabled(false);  // renders only when asked
  // The loader keeps a plain pointer to the camera on its own object, so the two share one
  // lifetime.
  gpuObj.addComponent<AssetGPULoader>().activeCamera = &gpuCam;
  engine::SceneObject::create("GamePlay").addComponent<GamePlay>();

  // The track and content pieces must stand before the bosses are built, since the boss triggers
  // are attached to piece templates found by name.
  TrackScene::Build();
  ContentTemplates::BuildGameplay();
  // The runner is built first, as the argument, and the camera is then built around it.
  RunnerSetup::BuildCamera(RunnerSetup::BuildRunner());
  BossScenes::buildGameplayObjects();
  // The 2D screens' root with its toolkits; the GUI root takes them by name when it is made.
  engine::SceneObject& uiRoot = engine::SceneObject::create("UI");
  // The object name and the atlas name are the same text, so a toolkit can be looked up by the
  // atlas it shows.
  for (const char* atlas : GlobalGUIManager::kToolkitNames)
    engine::SceneObject::create(atlas, &uiRoot).addComponent<UIToolkit>().texturePackerConfigName = atlas;
  // The UI component is added after its toolkits, so it finds them below it when it is made. The
  // shift needs "UI" to be a defined layer, as a negative number would not be a valid shift.
  uiRoot.addComponent<UI>(1u << engine::LayerMask::nameToLayer("UI"));
  // The screens come last, when the objects they look up and the game manager they follow already
  // exist.
  engine::SceneObject::create("GlobalGUIManager").addComponent<GlobalGUIManager>();
  engine::SceneObject::create("CharSelectGUIManager").addComponent<CharSelectGUIManager>();
  engine::SceneObject::create("TolliverTalkingHandler").addComponent<TolliverTalkingHandler>();
}

// Nothing in the game enters it; it is kept for a load between menus and runs.
void buildLoading(engine::Scene&) {
  auto& cam = engine::SceneObject::create("LoadingCamera").addComponent<engine::Camera>();
  engine::SceneObject& sceneCam = engine::SceneObject::create("SceneCamera");
  // Switched off at the start, so the loading camera is the one that draws.
  sceneCam.addComponent<engine::Camera>().setEnabled(false);
  engine::SceneObject& hero = engine::SceneObject::create("Zorvin");
  // The hero is an empty object whose animator has just this one parameter, added by hand so that
  // code setting "Speed" finds it.
  hero.addComponent<engine::Animator>().addFloat("Speed");
  // The UI root loads the atlases of the toolkits below it, so they come first.
  engine::SceneObject& uiRoot = engine::SceneObject::create("UI");
  auto& toolkit = engine::SceneObject::create("LoadingTextToolkit", &uiRoot).addComponent<UIToolkit>();
  toolkit.texturePackerConfigName = "tamberTex";
  uiRoot.addComponent<UI>(1u << engine::LayerMask::nameToLayer("UI"));
  engine::SceneObject::create("LoadingGuiManager").addComponent<LoadingGuiManager>().LoadingTextToolkit = &toolkit;
  auto& screen = engine::SceneObject::create("LoadingScreen").addComponent<LoadingScreen>();
  screen.m_zorvin = &hero;
  screen.m_mainCam = &cam;
  screen.m_sceneCam = &sceneCam;
}

// The library may still hold the template from an earlier build of the scene, so an existing one
// is left as it is. A spatial blend of 0 makes the sound flat, equally loud wherever its object
// stands. The music flag is the one difference between the two channels.
void addChannelTemplate(const char* name, bool music) {
  if (engine::TemplateLibrary::has(name)) return;
  engine::SceneObject& t = engine::TemplateLibrary::create(name);
  auto& src = t.addComponent<engine::AudioSource>();
  src.setVolume(1.0f);
  src.setSpatialBlend(0.0f);
  t.addComponent<SoundHandler>().b_BGMusic = music;
}

}  // namespace

void GameScenes::buildTemplates() {
  addChannelTemplate("SFX", false);
  addChannelTemplate("MusicSource", true);
}

// Fills in the toolkit's two hooks. Neither function captures anything, so they stay valid across
// scene changes.
void GameScenes::connectToolkit() {
  // The toolkit's touch collection reads the input facade; its button sounds are effects.
  UIPlatform::Sources& src = UIPlatform::sources();
  src.touches = [](std::vector<UITouch>& out) {
    // The caller's list is reused from call to call, so the old touches are removed first; with no
    // touches it comes back empty.
    out.clear();
    const int n = GameInput::touchCount();
    for (int i = 0; i < n; ++i) {
      const GameInput::Touch t = GameInput::GetTouch(i);
      // The phase is carried over by number, so both enums must list their phases in the same
      // order with the same values.
      out.push_back(UITouch{t.fingerId, t.position, t.rawPosition, t.deltaPosition, t.deltaTime,
                            static_cast<UITouchPhase>(static_cast<int>(t.phase))});
    }
  };
  src.playSound = [](const std::string& clip) {
    // The game manager is made with the gameplay scene, so it is looked up on each call; while
    // there is none, the sound is dropped.
    if (GameManager* gm = GameManager::The()) gm->PlayClip(clip);
  };
}

// Nothing is built here: the builders are merely stored under their scene names. The launch
// options are not used.
void GameScenes::registerAll(const engine::LaunchOptions&) {
  connectToolkit();
  engine::SceneManager::registerScene(kStartScene, buildSplash);
  engine::SceneManager::registerScene(kGameplayScene, buildGameplay);
  engine::SceneManager::registerScene(kLoadingScene, buildLoading);
}

}  // namespace game

// The GUI root's menu stage: the capsule rows behind the main and end-of-run menus, the
// anchors the character-select overlay follows, the two cameras and the conversion from
// stage positions to UI positions.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "game/core/GameManager.h"
#include "game/core/LowEndMaterial.h"
#include "game/run/PlayableCharacterChooser.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/ui/LegacyGUITexture.h"
#include "game/ui/UIScreen.h"

namespace game {

namespace {
// Creates an empty child of the capsule. As its position is local, the anchor moves, turns and
// scales with the capsule.
engine::SceneObject* Anchor(engine::SceneObject* capsule, const char* name, const engine::Vector3& local) {
  engine::SceneObject& a = engine::SceneObject::create(name, capsule);
  a.transform().setLocalPosition(local);
  return &a;
}

// Collects the direct children in scene order, and that order gives the character index used
// everywhere in this class. A missing parent gives an empty row rather than an error.
std::vector<engine::SceneObject*> RowOf(const char* name) {
  std::vector<engine::SceneObject*> row;
  if (engine::SceneObject* parent = engine::SceneObject::find(name))
    for (size_t i = 0; i < parent->childCount(); ++i) row.push_back(parent->child(i));
  return row;
}
}  // namespace

// Looks up the stage objects by name and fills only the members that are still empty. It can
// therefore be called again once more of the scene exists, without replacing what was found
// before.
void GlobalGUIManager::FindMenuStage() {
  auto camera = [](const char* name) -> engine::Camera* {
    engine::SceneObject* o = engine::SceneObject::find(name);
    return o ? o->getComponent<engine::Camera>() : nullptr;
  };
  if (!m_menuCam) m_menuCam = camera("MenuCamera");
  if (!m_menuBGCam) m_menuBGCam = camera("MenuBGCamera");
  if (!m_MenuLight)
    if (engine::SceneObject* o = engine::SceneObject::find("MenuLight")) m_MenuLight = o->getComponent<engine::Light>();
  if (!m_menuBG)
    if (engine::SceneObject* o = engine::SceneObject::find("MenuBackground"))
      m_menuBG = o->getComponent<LegacyGUITexture>();
  if (m_mainMenuCharacters.empty()) m_mainMenuCharacters = RowOf("MainMenuCharacters");
  if (m_inGameMenuCharacters.empty()) m_inGameMenuCharacters = RowOf("InGameMenuCharacters");
}

// Fills one character's record with new anchor objects under its capsule. The end-of-run row uses
// a camera spot farther away and off to the side, and gets no touch rectangle.
void GlobalGUIManager::PlaceAnchors(engine::SceneObject* capsule, CharacterSelectData& d, bool mainMenu) {
  d.camPos = Anchor(capsule, "mainCamPos", mainMenu ? engine::Vector3{0, 3, 25} : engine::Vector3{-8, -8, 42});
  d.dotsPos = Anchor(capsule, "posDots", mainMenu ? engine::Vector3{0, -2.5f, 0} : engine::Vector3{0, -0.5f, 0});
  // The two scroll anchors mirror each other: the left one has positive x and the right one
  // negative x, in both rows.
  d.scrollLPos = Anchor(capsule, "posScrollLeft", mainMenu ? engine::Vector3{6, 4, 0} : engine::Vector3{4, 6, 0});
  d.scrollRPos = Anchor(capsule, "posScrollRight", mainMenu ? engine::Vector3{-6, 4, 0} : engine::Vector3{-4, 6, 0});
  d.buyBtnPos = Anchor(capsule, "buyBtnPos", {0, 13, 0});
  if (!mainMenu) return;
  engine::SceneObject* rect = Anchor(capsule, "charSelectRect", {0, 3.5f, 0});
  // The scale gives the rectangle its size, since the collider below is a unit cube: together they
  // cover 10 by 20 by 1 in the capsule's own units.
  rect->transform().setLocalScale({10, 20, 1});
  int layer = engine::LayerMask::nameToLayer("CharSelectRect");
  // Needed only when the project has no layer of this name. The search takes the first unnamed
  // slot from 8 to 31: with 8 and 9 named and 10 free, the layer becomes 10 and the loop ends,
  // because layer is no longer negative.
  for (int i = 8; layer < 0 && i < 32; ++i)
    if (engine::LayerMask::layerToName(i).empty() && engine::LayerMask::define(i, "CharSelectRect")) layer = i;
  // With no free slot the layer is still negative, and the rectangle falls back to layer 0.
  rect->setLayer(std::max(layer, 0));
  rect->addComponent<engine::BoxCollider>().setSize({1, 1, 1});
  d.charSelectRect = rect;
}

// Needs the rows from FindMenuStage, since each record is matched to its capsule by index. The
// records are sized before any is filled, and an empty row simply gives no records. Every call
// creates new anchor objects.
void GlobalGUIManager::InitCharacterSelectData() {
  m_mainMenuCharacterSelectData.assign(m_mainMenuCharacters.size(), {});
  for (size_t i = 0; i < m_mainMenuCharacters.size(); ++i)
    PlaceAnchors(m_mainMenuCharacters[i], m_mainMenuCharacterSelectData[i], true);
  m_inGameMenuCharacterSelectData.assign(m_inGameMenuCharacters.size(), {});
  for (size_t i = 0; i < m_inGameMenuCharacters.size(); ++i)
    PlaceAnchors(m_inGameMenuCharacters[i], m_inGameMenuCharacterSelectData[i], false);
  // Both rows start hidden; the screen methods switch on the one they need.
  ShowMainMenuCharacters(false);
  ShowInGameMenuCharacters(false);
}

// Switches a whole row on or off. Hiding stops at the active flag, while showing also picks each
// capsule's model and its materials, so changes made while the row was hidden appear the next time
// it is shown.
void GlobalGUIManager::ShowRow(const std::vector<engine::SceneObject*>& row, bool show, bool mainMenu) {
  const GameManager* gm = GameManager::The();
  const bool lowEnd = gm && gm->m_IsLowEndDevice;
  for (engine::SceneObject* capsule : row) {
    capsule->setActive(show);
    if (!show) continue;
    if (CharSelectGUIManager* cs = CharSelectGUIManager::Existing()) cs->ChooseCapsuleModel(capsule);
    // Material set 0 belongs to the main menu and set 1 to the end-of-run menu. The low-end step
    // comes afterwards, so that on weak devices its materials are the last ones assigned.
    SwitchCharacterMaterials(capsule, mainMenu ? 0 : 1);
    if (!lowEnd) continue;
    std::vector<LowEndMaterial*> low;
    // The true also collects components on inactive children, such as models that are not the
    // chosen one.
    capsule->getComponentsInChildren(low, true);
    for (LowEndMaterial* l : low) {
      if (mainMenu)
        l->AssignLowEndMaterials();
      else
        l->SetDontAssignOnStart(true);
    }
  }
}

void GlobalGUIManager::ShowMainMenuCharacters(bool show) { ShowRow(m_mainMenuCharacters, show, true); }
void GlobalGUIManager::ShowInGameMenuCharacters(bool show) { ShowRow(m_inGameMenuCharacters, show, false); }

void GlobalGUIManager::SwitchCharacterMaterials(engine::SceneObject* object, int index) {
  if (CharSelectGUIManager* cs = CharSelectGUIManager::Existing()) cs->SwitchCapsuleMaterials(object, index);
}

// A camera that FindMenuStage did not find is skipped, so a scene without a menu stage still
// works.
void GlobalGUIManager::SetCameraObjects(bool show) {
  if (m_menuCam) m_menuCam->sceneObject().setActive(show);
  if (m_menuBGCam) m_menuBGCam->sceneObject().setActive(show);
}

void GlobalGUIManager::ShowMainMenuCameras(bool show) {
  // The camera is reset even when it is being hidden, so it does not come back at the spot of an
  // earlier screen. False asks for the main menu's reset; the end-of-run version passes true.
  if (CharSelectGUIManager* cs = CharSelectGUIManager::Existing()) cs->ResetCameraNow(false);
  SetCameraObjects(show);
}

void GlobalGUIManager::ShowInGameMenuCameras(bool show) {
  if (CharSelectGUIManager* cs = CharSelectGUIManager::Existing()) cs->ResetCameraNow(true);
  SetCameraObjects(show);
}

// Switches the cameras without the reset, so the menu camera keeps its present position.
void GlobalGUIManager::ShowInGameMenuCamerasSansMask(bool show) { SetCameraObjects(show); }

void GlobalGUIManager::ShowStoryCameras() {
  if (CharSelectGUIManager* cs = CharSelectGUIManager::Existing()) cs->SetCameraPositionForStory();
  SetCameraObjects(true);
}

// Turns off only the background camera. The menu camera is not touched, so it stays off if it was
// off before.
void GlobalGUIManager::HideAllCamerasButMain() {
  if (m_menuBGCam) m_menuBGCam->sceneObject().setActive(false);
}

// The caller gets a pointer into the stored records, valid until InitCharacterSelectData fills
// them again, and has to expect null for a bad index or an empty row.
const GlobalGUIManager::CharacterSelectData* GlobalGUIManager::getCharacterDataByIndex(int index) const {
  if (index < 0) return nullptr;
  const auto i = static_cast<size_t>(index);
  // On the main menu the main row comes first, but an index beyond its end goes on to the other
  // row. With 4 main records and 6 end-of-run ones, index 5 gives an end-of-run record even there.
  // Outside the main menu the end-of-run row is used directly.
  if (IsInMainMenu() && i < m_mainMenuCharacterSelectData.size()) return &m_mainMenuCharacterSelectData[i];
  // The end-of-run row, which a scene may leave empty.
  return i < m_inGameMenuCharacterSelectData.size() ? &m_inGameMenuCharacterSelectData[i] : nullptr;
}

// Looks only in the main menu's row, whatever screen is showing. The result is null for an index
// outside the row as well as for a capsule without the component.
PlayableCharacterChooser* GlobalGUIManager::FindPlayableCharacterChooser(int index) const {
  engine::SceneObject* capsule = getCharacterTransformByIndex(index);
  return capsule ? capsule->getComponent<PlayableCharacterChooser>() : nullptr;
}

PlayableCharacterChooser* GlobalGUIManager::FindInGamePlayableCharacterChooser(int index) const {
  engine::SceneObject* capsule = getInGameCharacterTransformByIndex(index);
  return capsule ? capsule->getComponent<PlayableCharacterChooser>() : nullptr;
}

// The sign is tested before the cast, because -1 as a size_t would become a huge number. The
// end-of-run version below follows the same rule.
engine::SceneObject* GlobalGUIManager::getCharacterTransformByIndex(int index) const {
  return index >= 0 && static_cast<size_t>(index) < m_mainMenuCharacters.size() ? m_mainMenuCharacters[static_cast<size_t>(index)]
                                                                                 : nullptr;
}

engine::SceneObject* GlobalGUIManager::getInGameCharacterTransformByIndex(int index) const {
  return index >= 0 && static_cast<size_t>(index) < m_inGameMenuCharacters.size()
             ? m_inGameMenuCharacters[static_cast<size_t>(index)]
             : nullptr;
}

int GlobalGUIManager::GetTotalNumberOfCharInSelectScreen() const {
  // Only the two end-of-run pages count their own row; every other state, store and settings
  // included, reports the main menu's.
  return static_cast<int>(IsInInGameMenu() ? m_inGameMenuCharacters.size() : m_mainMenuCharacters.size());
}

void GlobalGUIManager::SetCurrentCamPosition(const engine::Vector3& p) {
  if (m_menuCam) m_menuCam->sceneObject().transform().setPosition(p);
}

engine::Vector2 GlobalGUIManager::ConvertFromWorldToScreenCoords(const engine::Vector3& p) const {
  if (!m_menuCam) return {};
  const engine::Vector3 px = m_menuCam->worldToScreenPoint(p);
  const float s = UIScreen::Scale();
  // Screen pixels count up from the bottom, UI positions down from the top, so y is divided by the
  // scale and then flipped. With a scale of 2 and a UI height of 480, pixel (200, 300) becomes
  // (100, 480 - 150) = (100, 330).
  return {px.x / s, static_cast<float>(UIScreen::height()) - px.y / s};
}

}  // namespace game

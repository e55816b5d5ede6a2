/*
 * Keeps one index, m_currentCharIndex, as the shown character and makes the camera and the overlay
 * follow it. Arrow clicks and flicks lead to SetCurrentCharacter, which stores the index and
 * starts a timed glide that onUpdate advances through CameraMoveStep. FinishCameraMove then brings
 * the overlay back and lets SwapCharacterOrder carry a capsule from one end of the row to the
 * other, so that the shown one has neighbours on both sides. While m_isCameraMoving is set the
 * overlay stays hidden. The widgets come into being in Init once screens can be built; before that
 * the Show methods only record their mode and data.
 */
#include "game/screens/front/CharSelectGUIManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameInput.h"
#include "game/core/GameManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/AllItemData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/PlayableCharacterChooser.h"
#include "game/screens/front/ExternalButtonsGUIManager.h"
#include "game/screens/front/FrontEndUI.h"
#include "game/screens/front/MainMenuGUIManager.h"
#include "game/ui/UI.h"
#include "game/ui/UIAbstractContainer.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<CharSelectGUIManager> s_the{"CharSelectGUIManager"};
constexpr float kCameraSpeed = 60.0f;

// The costumes of the stage's four capsules, in the catalogue's ids and the atlas's
// thumbnails.
std::vector<CharSelectGUIManager::Capsule> StageCapsules() {
  // The first costume's model carries the bare name and later ones a number from 2, while
  // thumbnails count from 1. Two ids for Quennet give the models Quennet and Quennet2 with
  // QuennetThumb1.png and QuennetThumb2.png.
  auto capsule = [](const char* name, std::vector<std::string> ids) {
    CharSelectGUIManager::Capsule c;
    for (size_t i = 0; i < ids.size(); ++i) {
      c.m_DisplayNames.push_back(name);
      c.m_ModelNames.push_back(std::string(name) + (i == 0 ? "" : std::to_string(i + 1)));
      c.m_CostumeThumbnail.push_back(std::string(name) + "Thumb" + std::to_string(i + 1) + ".png");
    }
    // The ids are moved only after the loop, which still reads their count.
    c.m_UniqueIDs = std::move(ids);
    return c;
  };
  return {capsule("Zorvin", {"10123", "10127", "10131", "10132"}), capsule("Quennet", {"10124", "10128"}),
          capsule("Bodrick", {"10125", "10129"}), capsule("Gullen", {"10126", "10130"})};
}

// The costume tables of the stage's capsules; a stage without them (a test scene) gets the
// four agents' tables.
std::vector<CharSelectGUIManager::Capsule> CapsulesOfTheStage(const GlobalGUIManager* gui, size_t n) {
  std::vector<CharSelectGUIManager::Capsule> out;
  for (size_t i = 0; gui && i < n; ++i) {
    const PlayableCharacterChooser* c = gui->FindPlayableCharacterChooser(static_cast<int>(i));
    // One missing chooser also drops the tables gathered so far, so the result never mixes the
    // stage's tables with the built-in ones.
    if (!c) return StageCapsules();
    CharSelectGUIManager::Capsule capsule;
    capsule.m_DisplayNames = c->m_DisplayNames;
    capsule.m_ModelNames = c->m_ModelNames;
    capsule.m_UniqueIDs = c->m_UniqueIDs;
    capsule.m_CostumeThumbnail = c->m_CostumeThumbnail;
    capsule.m_CurrentCostumeIndex = c->m_CurrentCostumeIndex;
    out.push_back(std::move(capsule));
  }
  // Without a GUI manager, or with n at zero, the loop gathers nothing and the built-in tables are
  // used.
  return out.empty() ? StageCapsules() : out;
}

// A missing object gives a default vector. PositionUIElements relies on this when it passes the
// arrow, dots and buy button anchors without testing them.
engine::Vector3 WorldOf(engine::SceneObject* o) { return o ? o->transform().position() : engine::Vector3{}; }
}  // namespace

// Init runs on each call, not just the first, because an earlier call may have come before the
// screens could be built.
CharSelectGUIManager& CharSelectGUIManager::The() {
  CharSelectGUIManager& m = *s_the.findOrCreate();
  m.Init();
  return m;
}

// Neither creates nor initialises the manager, so callers must be ready for null.
CharSelectGUIManager* CharSelectGUIManager::Existing() { return s_the.get(); }

void CharSelectGUIManager::onCreate() {
  // A second copy (the scene's, after the GUI root made its own) stays idle.
  if (!s_the.claim(this)) return;
  // Set only for the copy that won the claim; onDestroy reads it so that an idle copy does not
  // unsubscribe a listener it never added.
  m_subscribed = true;
  MainMenuEventManager::FinishedCapsuleEndAnimsEvents.subscribe(this, &CharSelectGUIManager::FinishedCapsuleEndAnimsListener);
}

void CharSelectGUIManager::onDestroy() {
  if (m_subscribed)
    MainMenuEventManager::FinishedCapsuleEndAnimsEvents.unsubscribe(
        this, &CharSelectGUIManager::FinishedCapsuleEndAnimsListener);
  s_the.release(this);
}

// Can run several times before the build succeeds. The order list is therefore cleared before it
// is filled, and the capsule tables are filled only when empty, which keeps costume choices
// already stored in them.
void CharSelectGUIManager::Init() {
  if (m_IsBuilt || s_the.get() != this) return;
  PersistentObject::Keep(this);
  const float d = UIHelper::InputDpi();
  // This is the camera distance for a drag across the whole screen width, between 30 and 60 units;
  // an unknown density takes 30. At 300 dpi it is 40, so on a screen 1200 pixels wide one pixel
  // moves the camera by about 0.033 units.
  const float x = d <= 0.0f ? 30.0f : std::clamp(d / 450.0f * 60.0f, 30.0f, 60.0f);
  const int w = UIPlatform::pixelWidth();
  m_swipeSpeedX = w > 0 ? x / static_cast<float>(w) : 0.0f;
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  const size_t n = gui ? gui->m_mainMenuCharacters.size() : 0;
  m_mainCharactersOrder.clear();
  for (size_t i = 0; i < n; ++i) m_mainCharactersOrder.push_back(static_cast<int>(i));
  if (m_capsules.empty()) m_capsules = CapsulesOfTheStage(gui, n);
  // Pads with empty capsules up to the number of characters and never shrinks, so that a character
  // index below n has an entry.
  m_capsules.resize(std::max(m_capsules.size(), n));
  if (!GlobalGUIManager::ScreensCanBeBuilt()) return;
  // Must be set before the hide below, which leaves the widgets alone while it is false. It also
  // stops a call of The() made during the build from building the overlay a second time.
  m_IsBuilt = true;
  BuildOverlay();
  BuildCostumeColumn();
  // Comes after both builders because it dereferences the arrows, labels and layouts, the costume
  // layout among them.
  HideMainMenuCharSelect();
}

void CharSelectGUIManager::BuildOverlay() {
  UIToolkit* menu = FrontEndUI::Menu();
  UIToolkit* hud = FrontEndUI::Hud();
  const int base = m_charSelectDepthStart;
  m_leftCharArrow = UIButton::create(menu, "SwipeArrow.png", "SwipeArrow.png", 0, 0, base + 2);
  m_leftCharArrow->onTouchUpInside.subscribe(this, &CharSelectGUIManager::onTouchUpInsidePrevCharButton);
  FrontEndUI::Name(m_leftCharArrow, "CharSelectGUIManager.m_leftCharArrow");
  m_rightCharArrow = UIButton::create(menu, "SwipeArrow.png", "SwipeArrow.png", 0, 0, base + 2);
  m_rightCharArrow->setEulerAngles({0, 0, 180});
  m_rightCharArrow->onTouchUpInside.subscribe(this, &CharSelectGUIManager::onTouchUpInsideNextCharButton);
  FrontEndUI::Name(m_rightCharArrow, "CharSelectGUIManager.m_rightCharArrow");

  m_buyCharacterButton = UIButton::create(hud, "TokenSaleButton.png", "TokenSaleButtonOver.png", 0, 0, base + 1);
  m_buyCharacterButton->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(m_buyCharacterButton);
  m_buyCharacterButton->onTouchUpInside.subscribe(this, &CharSelectGUIManager::onTouchUpInsideBuyCharacterButton);
  FrontEndUI::Name(m_buyCharacterButton, "CharSelectGUIManager.m_buyCharacterButton");
  // The plate is hidden at once and serves as an anchor: PositionUIElements scales and places it,
  // then hangs the buy button on it.
  m_buyCharacterPlate = hud->addSprite("ScorePopUp.png", 0, 0, base + 6);
  m_buyCharacterPlate->setHidden(true);
  m_characterTokenCost = FrontEndUI::MainFont()->addTextInstance("999,999,999", 0, 0, 1.0f, base, engine::Color::white(),
                                                                 UITextAlignMode::Center, UITextVerticalAlignMode::Middle);
  FrontEndUI::Name(m_characterTokenCost, "CharSelectGUIManager.m_characterTokenCost");

  m_selectButtonsLayout = UIObject::create<UIHorizontalLayout>(0);
  m_selectButtonsLayoutBottom = UIObject::create<UIHorizontalLayout>(0);
  for (UIHorizontalLayout* l : {m_selectButtonsLayout, m_selectButtonsLayoutBottom})
    l->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Center);
  const size_t n = m_mainCharactersOrder.size();
  for (size_t i = 0; i < n; ++i) {
    UISprite* off = menu->addSprite("SwipeCounterOff.png", 0, 0, base);
    UISprite* on = menu->addSprite("SwipeCounterOn.png", 0, 0, base);
    // The lit dot is a child of the unlit one and only the unlit one joins the row, so the pair
    // moves together when the row is laid out.
    on->setParentUIObject(off);
    // The upper row takes the larger half: five characters split into three and two, four into two
    // and two.
    on->positionCenter();
    (i < (n + 1) / 2 ? m_selectButtonsLayout : m_selectButtonsLayoutBottom)->addChild(off);
    m_selectButtons.push_back(off);
    m_selectButtonsOn.push_back(on);
  }
  m_characterNameLabel = FrontEndUI::AltFont()->addTextInstance("Zorvin", 0, 0, 1.0f, base, engine::Color::white(),
                                                                UITextAlignMode::Center, UITextVerticalAlignMode::Top);
  FrontEndUI::Name(m_characterNameLabel, "CharSelectGUIManager.m_characterNameLabel");
  // Gives the first character a neighbour on its outer side before any drag. With index 0 and four
  // characters, the order 0, 1, 2, 3 becomes 3, 0, 1, 2.
  SwapCharacterOrder();
}

void CharSelectGUIManager::HideMainMenuCharSelect() {
  // Both mode flags are cleared even when nothing is built. The Show methods set their own flag
  // but do not clear the other, so a change of mode has to pass through here first, as UpdateUI
  // does.
  m_isMainMenu = false;
  m_isInGame = false;
  if (!m_IsBuilt) return;
  for (UIObject* o : {static_cast<UIObject*>(m_leftCharArrow), static_cast<UIObject*>(m_rightCharArrow),
                      static_cast<UIObject*>(m_characterNameLabel), static_cast<UIObject*>(m_buyCharacterButton),
                      static_cast<UIObject*>(m_characterTokenCost), static_cast<UIObject*>(m_selectButtonsLayout),
                      static_cast<UIObject*>(m_selectButtonsLayoutBottom), static_cast<UIObject*>(m_costumesLayout)})
    o->setHidden(true);
  for (UISprite* s : m_selectButtonsOn) s->setHidden(true);
  for (UISprite* s : m_selectButtons) s->setHidden(true);
  for (UIButton* b : m_costumes) b->setHidden(true);
  for (UISprite* l : m_costumesLock) l->setHidden(true);
}

void CharSelectGUIManager::ShowMainMenuCharSelect(std::vector<Data>& data) {
  m_isMainMenu = true;
  m_currentScaleFactor = 1.0f;
  // Only the address is kept, and UpdateUI and the touch code use it later, so the caller's vector
  // must outlive this manager's use of it.
  m_currentCharData = &data;
  if (!m_IsBuilt) return;
  // Positioning comes first because it puts the price at the centre of the button; the update
  // after it moves the price to the side that suits its currency.
  PositionUIElements();
  UpdateAllCharSelectElements();
}

void CharSelectGUIManager::ShowInGameMenuCharSelect(std::vector<Data>& data) {
  m_isInGame = true;
  m_currentScaleFactor = 0.55f;
  m_currentCharData = &data;
  if (!m_IsBuilt) return;
  PositionUIElements();
  UpdateAllCharSelectElements();
}

void CharSelectGUIManager::UpdateCharSelectButtons() {
  if (!m_IsBuilt) return;
  if (!m_isCameraMoving) ShowPrevAndNextButtons();
  m_selectButtonsLayout->setHidden(true);
  m_selectButtonsLayoutBottom->setHidden(true);
  for (UISprite* s : m_selectButtonsOn) s->setHidden(true);
  ShowCharSelectedGUI(m_currentCharIndex);
}

void CharSelectGUIManager::ShowCharSelectedGUI(int index) {
  if (index >= 0 && static_cast<size_t>(index) < m_selectButtonsOn.size())
    m_selectButtonsOn[static_cast<size_t>(index)]->setHidden(true);
}

void CharSelectGUIManager::ShowPrevAndNextButtons() {
  // During a glide the arrows stay hidden; FinishCameraMove clears the flag and refreshes the
  // overlay.
  if (!m_IsBuilt || m_isCameraMoving) return;
  m_leftCharArrow->setHidden(false);
  m_rightCharArrow->setHidden(false);
}

void CharSelectGUIManager::ShowCharSelect() {
  if (!m_IsBuilt) return;
  for (UIObject* o : {static_cast<UIObject*>(m_leftCharArrow), static_cast<UIObject*>(m_rightCharArrow),
                      static_cast<UIObject*>(m_characterNameLabel), static_cast<UIObject*>(m_buyCharacterButton),
                      static_cast<UIObject*>(m_characterTokenCost), static_cast<UIObject*>(m_costumesLayout)})
    o->setHidden(false);
  m_selectButtonsLayout->setHidden(true);
  m_selectButtonsLayoutBottom->setHidden(true);
}

void CharSelectGUIManager::UpdateCharSelectName(PurchasableItem* item) {
  if (!item) {
    engine::Log::info("chooser is null");
    return;
  }
  // Name, price and ownership are read from the catalogue's entry for the item, not from the item
  // passed in. Without an entry the label and button keep their state.
  PurchasableItem* c = AllItemData::GetCharacterItem(*item);
  if (!c || !m_IsBuilt) return;
  m_characterNameLabel->setText(c->m_name);
  m_characterNameLabel->setHidden(false);
  if (c->m_owned) {
    m_characterTokenCost->setHidden(true);
    m_buyCharacterButton->setHidden(true);
    return;
  }
  // A fedora price above zero wins over a token price, so an item with both shows only the fedora
  // one.
  const bool fedoras = c->m_fedoraCost > 0;
  m_characterTokenCost->setText(PlayerData::FormatN0(fedoras ? c->m_fedoraCost : c->m_tokenCost));
  m_characterTokenCost->setHidden(false);
  m_buyCharacterButton->setHidden(false);
  m_buyCharacterButton->setSpriteImage(fedoras ? "FedoraSaleButton.png" : "TokenSaleButton.png");
  m_buyCharacterButton->SetHighlightedImage(fedoras ? "FedoraSaleButtonOver.png" : "TokenSaleButtonOver.png");
  // The price takes the half of the button that its currency's icon leaves free.
  const float m = UI::scaleFactor == 1 ? 0.11f : 0.22f;
  m_characterTokenCost->setTextScale(m * FrontEndUI::FontScale());
  FrontEndUI::FitToBox(m_characterTokenCost, 0.55f * m_buyCharacterButton->width(), 0.5f * m_buyCharacterButton->height());
  // The sign picks the side of the button: left of the centre for fedoras, right of it for tokens.
  m_characterTokenCost->positionFromCenter(0.0f, fedoras ? -0.14f : 0.14f);
}

const CharSelectGUIManager::Data* CharSelectGUIManager::CurrentData() const {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  // Null without a GUI manager, which is why callers test the result, and camPos too, before they
  // use it.
  return gui ? gui->getCharacterDataByIndex(m_currentCharIndex) : nullptr;
}

void CharSelectGUIManager::ResetCameraNow(bool isIngameMenu) {
  const Data* d = CurrentData();
  GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!d || !d->camPos || !gui) return;
  // Jumps without a glide. The offsets must match those in ResetCameraToCurrentCharacter, or a
  // later glide to the same character would end at another spot than this jump.
  const engine::Vector3 p = WorldOf(d->camPos) + (isIngameMenu ? engine::Vector3{15, 4.5f, 0}
                                                              : engine::Vector3{0, m_CameraYOffsetMainMenu, 0});
  gui->SetCurrentCamPosition(p);
  m_newCamPos = p;
}

void CharSelectGUIManager::SetCameraPositionForStory() {
  const Data* d = CurrentData();
  if (GlobalGUIManager* gui = GlobalGUIManager::The(); gui && d && d->camPos)
    gui->SetCurrentCamPosition(WorldOf(d->camPos) + engine::Vector3{5, 2, 10});
}

bool CharSelectGUIManager::IsNextCharAvailable() const {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  // Does not wrap, unlike NextIndex: on the last character this is false although GoToNextChar
  // would go on to the first.
  return gui && m_currentCharIndex + 1 < gui->GetTotalNumberOfCharInSelectScreen();
}

int CharSelectGUIManager::NextIndex(int index) const {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  const int total = gui ? gui->GetTotalNumberOfCharInSelectScreen() : 0;
  // With four characters 2 gives 3 and 3 gives 0. A total of zero also gives 0.
  return index + 1 < total ? index + 1 : 0;
}

int CharSelectGUIManager::PrevIndex(int index) const {
  // Wraps by the size of the order list, while NextIndex wraps by the GUI manager's total. The two
  // counts have to agree for the row to close in both directions.
  return index == 0 ? static_cast<int>(m_mainCharactersOrder.size()) - 1 : index - 1;
}

float CharSelectGUIManager::CamX(int index) const {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  const Data* d = gui ? gui->getCharacterDataByIndex(index) : nullptr;
  return d && d->camPos ? WorldOf(d->camPos).x : 0.0f;
}

void CharSelectGUIManager::SetCurrentCharacter(int index) {
  // PrevIndex gives -1 at index 0 when the order list is empty; such an index is dropped here
  // before it reaches PlayerData.
  if (index < 0) return;
  m_currentCharIndex = index;
  PlayerData::m_currentCharacterNameIndex = index;
  ResetCameraToCurrentCharacter();
}

void CharSelectGUIManager::GoToNextChar() { SetCurrentCharacter(NextIndex(m_currentCharIndex)); }
void CharSelectGUIManager::GoToPrevChar() { SetCurrentCharacter(PrevIndex(m_currentCharIndex)); }

void CharSelectGUIManager::onTouchUpInsidePrevCharButton(UIButton*) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  GoToPrevChar();
}

void CharSelectGUIManager::onTouchUpInsideNextCharButton(UIButton*) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  GoToNextChar();
}

void CharSelectGUIManager::onUpdate() {
  if (s_the.get() != this) return;
  if (m_isCameraMoving) CameraMoveStep();
  if (m_endUntil >= 0.0f && engine::Time::time() >= m_endUntil) {
    // Cleared before the event goes out, so that it fires once per timer and a listener may start
    // a new timer without having it wiped.
    m_endUntil = -1.0f;
    MainMenuEventManager::TriggerFinishedCapsuleEndAnims();
  }
  // The camera glide and the end timer above still run while the controls are disabled; only
  // costume steps and touches are held back.
  if (m_IsWaitingOnEndCapsule || m_ShouldDisableSelectControls) return;
  if (m_CostumeState) {
    (this->*m_CostumeState)();
    // A costume change in progress takes the whole update, so a swipe cannot switch characters in
    // the middle of it.
    return;
  }
  UpdateTouchControls();
}

bool CharSelectGUIManager::InSelectionArea(engine::Vector2 p) const {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!gui || !gui->m_menuCam) return false;
  const engine::Vector2 ui = UIScreen::ToUI(p);
  // Measures y from the opposite edge for the button test: at a UI height of 640, a y of 100
  // becomes 540.
  const engine::Vector2 flipped{ui.x, static_cast<float>(UIScreen::height()) - ui.y};
  // Buttons come first, so a touch on one is left to it and does not start a drag.
  for (UIToolkit* tk : {gui->m_hudToolkit, gui->m_menuToolkit})
    if (tk && tk->IsButtonTouched(flipped)) return false;
  const engine::Camera& cam = *gui->m_menuCam;
  const engine::Vector3 from = cam.transform().position();
  // A point one unit in front of the camera under the finger gives the direction of the ray, which
  // reaches 100 units and hits only the selection layer.
  const engine::Vector3 to = cam.screenToWorldPoint({p.x, p.y, 1.0f});
  const int layer = engine::LayerMask::nameToLayer("CharSelectRect");
  // A stage without the layer ends here; shifting by a negative count would be undefined.
  if (layer < 0) return false;
  engine::RaycastHit hit;
  return engine::Physics::raycast(from, (to - from).normalized(), hit, 100.0f, 1u << layer);
}

void CharSelectGUIManager::UpdateTouchControls() {
  const std::vector<GameInput::Touch>& touches = GameInput::touches();
  if (touches.empty()) return;
  const GameInput::Touch t = touches.front();
  switch (t.phase) {
    case GameInput::TouchPhase::Began:
      if (!InSelectionArea(t.position)) {
        // With the flag down, the later move and end of this touch are ignored.
        m_touchDown = false;
        break;
      }
      touchStartX = t.position.x;
      HideMainMenuCharSelect();
      if (auto* eb = ExternalButtonsGUIManager::Existing()) eb->HideMainMenuButtons();
      if (auto* mm = MainMenuGUIManager::Existing()) mm->DisableAllButtons(true);
      m_touchDown = true;
      m_touchMoved = false;
      break;
    case GameInput::TouchPhase::Moved:
      // Travel of up to one pixel from the start still counts as a tap: from x 100 to 101 nothing
      // moves, at 102 the drag begins.
      if (m_touchDown && std::fabs(t.position.x - touchStartX) > 1.0f) {
        MoveCamera(t.deltaPosition.x * m_swipeSpeedX);
        m_touchMoved = true;
      }
      break;
    case GameInput::TouchPhase::Ended: {
      if (!m_touchDown) break;
      m_touchDown = false;
      if (auto* mm = MainMenuGUIManager::Existing()) mm->DisableAllButtons(false);
      // A tap started by hiding the overlay and the menu buttons, so they are brought back here. A
      // drag gets its overlay back through the glide that follows it.
      if (!m_touchMoved) {
        if (m_currentCharData) ShowMainMenuCharSelect(*m_currentCharData);
        if (auto* eb = ExternalButtonsGUIManager::Existing()) eb->ShowMainMenuButtons();
        break;
      }
      // Only the last movement counts as the flick, not the whole drag. At 0.05 units per pixel
      // and the default threshold of 1, it takes 20 pixels in that final step to change the
      // character; anything slower is left to SnapToClosest.
      const float v = t.deltaPosition.x * m_swipeSpeedX;
      if (v >= m_swipeXThreshold)
        GoToPrevChar();
      else if (v <= -m_swipeXThreshold)
        GoToNextChar();
      else
        SnapToClosest();
      m_touchMoved = false;
      break;
    }
    default: break;
  }
}

void CharSelectGUIManager::MoveCamera(float x) {
  GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!gui || !gui->m_menuCam) return;
  // A drag takes over from a running glide; otherwise CameraMoveStep would pull the camera back in
  // the next update.
  m_isCameraMoving = false;
  engine::Transform& cam = gui->m_menuCam->sceneObject().transform();
  const float camX = cam.position().x;
  const float prevX = CamX(PrevIndex(m_currentCharIndex)), nextX = CamX(NextIndex(m_currentCharIndex));
  // Keeps the camera between its two neighbours. With the camera at 0, next at -25 and previous at
  // 25, a step of 40 is cut to 25. std::clamp needs its lower limit not above the upper one, so
  // next must not stand at a higher x than previous.
  const float a = std::clamp(x, nextX - camX, prevX - camX);
  // The limits are world x values but the shift is in the camera's own space, so the two agree
  // only while the camera's x axis points along world -x.
  cam.translate({-a, 0, 0}, engine::Space::Self);
}

void CharSelectGUIManager::SnapToClosest() {
  GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!gui || !gui->m_menuCam) return;
  const float camX = gui->m_menuCam->sceneObject().transform().position().x;
  const float curX = CamX(m_currentCharIndex);
  const float nextX = CamX(NextIndex(m_currentCharIndex)), prevX = CamX(PrevIndex(m_currentCharIndex));
  // Next lies towards lower x and previous towards higher x, so both distances are positive while
  // the camera is between them.
  float dNext = camX - nextX, dPrev = prevX - camX;
  const float dCur = std::fabs(camX - curX);
  // Exactly halfway to a neighbour, that neighbour is ruled out and the camera returns to the
  // current character.
  if (dNext == dCur)
    dNext = 1000.0f;
  else if (dPrev == dCur)
    dPrev = 1000.0f;
  // The neighbour gets a head start of 7 units. With characters 25 apart and the camera 10 past
  // the current one, next is 15 away and 15 - 7 is below 10, so it moves on; at 8 past, 17 - 7 is
  // not below 8 and it goes back.
  if (dNext < dPrev && dNext - 7.0f < dCur)
    GoToNextChar();
  else if (dPrev < dNext && dPrev - 7.0f < dCur)
    GoToPrevChar();
  else
    ResetCameraToCurrentCharacter();
}

void CharSelectGUIManager::ResetCameraToCurrentCharacter() {
  const Data* d = CurrentData();
  if (!d || !d->camPos) return;
  m_newCamPos = WorldOf(d->camPos) + (m_isInGame ? engine::Vector3{15, 4.5f, 0}
                                                 : engine::Vector3{0, m_CameraYOffsetMainMenu, 0});
  StartCameraMove();
}

void CharSelectGUIManager::StartCameraMove() {
  GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!gui || !gui->m_menuCam) return;
  MainMenuEventManager::TriggerStartAnimation();
  m_isCameraMoving = true;
  // Starts from wherever the camera is now, so a new choice during a glide bends it smoothly
  // instead of jumping.
  m_moveStart = gui->m_menuCam->sceneObject().transform().position();
  m_moveStartTime = engine::Time::time();
  m_moveTotal = (m_newCamPos - m_moveStart).magnitude();
  // The first step runs at once, which hides the overlay in the same frame and ends a glide of
  // zero length right here.
  CameraMoveStep();
}

void CharSelectGUIManager::CameraMoveStep() {
  GlobalGUIManager* gui = GlobalGUIManager::The();
  // Also guards the division below when the camera already stands on its target.
  if (!gui || m_moveTotal == 0.0f) {
    FinishCameraMove();
    return;
  }
  // Progress follows elapsed time and not the frame count, at constant speed: 25 units at 60 per
  // second take about 0.42 seconds.
  const float f = std::clamp((engine::Time::time() - m_moveStartTime) * kCameraSpeed / m_moveTotal, 0.0f, 1.0f);
  gui->SetCurrentCamPosition(m_moveStart + (m_newCamPos - m_moveStart) * f);
  UpdateUI();
  if (f >= 1.0f) FinishCameraMove();
}

void CharSelectGUIManager::FinishCameraMove() {
  // Cleared before UpdateUI, because UpdateAllCharSelectElements does nothing while the flag is
  // set and the overlay would stay hidden.
  m_isCameraMoving = false;
  UpdateUI();
  SwapCharacterOrder();
  MainMenuEventManager::TriggerEndAnimation();
  // Comes last, when the overlay, the row and the end event are done with the new character.
  if (m_autoPlay) AutoPlay();
}

void CharSelectGUIManager::UpdateUI() {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  // Once the player has left the select screen the camera may still glide, but the overlay stays
  // hidden.
  if (!m_currentCharData || !gui || !gui->IsInCharSelectScreen()) {
    HideMainMenuCharSelect();
    return;
  }
  HideMainMenuCharSelect();
  if (gui->IsInMainMenu())
    ShowMainMenuCharSelect(*m_currentCharData);
  else
    ShowInGameMenuCharSelect(*m_currentCharData);
}

void CharSelectGUIManager::SwapCharacterOrder() {
  GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!gui || m_mainCharactersOrder.size() < 2) return;
  auto moveTo = [gui](int character, float x) {
    // The main-menu and end-of-run rows are shifted to the same x, and y and z stay as they are. A
    // row that lacks the character is skipped.
    for (engine::SceneObject* o : {gui->getCharacterTransformByIndex(character), gui->getInGameCharacterTransformByIndex(character)}) {
      if (!o) continue;
      engine::Vector3 p = o->transform().position();
      o->transform().setPosition({x, p.y, p.z});
    }
  };
  auto xOf = [gui](int character) {
    engine::SceneObject* o = gui->getCharacterTransformByIndex(character);
    return o ? o->transform().position().x : 0.0f;
  };
  // The order list runs from the highest x to the lowest. When the shown character stands at its
  // head, the last one moves 25 units beyond it and becomes the new head.
  if (m_currentCharIndex == m_mainCharactersOrder.front()) {
    const int last = m_mainCharactersOrder.back();
    moveTo(last, xOf(m_mainCharactersOrder.front()) + 25.0f);
    m_mainCharactersOrder.pop_back();
    m_mainCharactersOrder.insert(m_mainCharactersOrder.begin(), last);
  }
  // The mirrored case: with order 0, 1, 2, 3 and character 3 shown, character 0 moves to 25 units
  // below 3 in x and the order becomes 1, 2, 3, 0.
  if (m_currentCharIndex == m_mainCharactersOrder.back()) {
    const int first = m_mainCharactersOrder.front();
    moveTo(first, xOf(m_mainCharactersOrder.back()) - 25.0f);
    m_mainCharactersOrder.erase(m_mainCharactersOrder.begin());
    m_mainCharactersOrder.push_back(first);
  }
}

void CharSelectGUIManager::PositionUIElements() {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  const Data* d = CurrentData();
  if (!gui || !d || !d->camPos) return;
  const float s = m_currentScaleFactor;
  auto screen = [gui](engine::SceneObject* o) { return gui->ConvertFromWorldToScreenCoords(WorldOf(o)); };

  m_leftCharArrow->setScale({s, s, s});
  // Sets the position afresh before the anchor's offset is added. This method runs on each step of
  // a glide, and without the reset the offsets would pile up.
  m_leftCharArrow->positionFromLeft(0.055f);
  engine::Vector2 l = screen(d->scrollLPos);
  engine::Vector3 p = m_leftCharArrow->position();
  m_leftCharArrow->setPosition({p.x + std::trunc(l.x) - m_leftCharArrow->width(), -l.y + m_leftCharArrow->height(), p.z});

  m_rightCharArrow->setScale({s, s, s});
  m_rightCharArrow->positionFromLeft(-0.055f);
  const engine::Vector2 r = screen(d->scrollRPos);
  p = m_rightCharArrow->position();
  m_rightCharArrow->setPosition({p.x + std::trunc(r.x), -r.y + 0.5f * m_rightCharArrow->height(), p.z});

  const engine::Vector2 dots = screen(d->dotsPos);
  for (UIHorizontalLayout* row : {m_selectButtonsLayout, m_selectButtonsLayoutBottom}) {
    row->setParentUIObject(nullptr);
    row->setScale({s, s, s});
    // The width has to be current here, since the row is centred on its anchor by half of it
    // further down.
    row->matchSizeToContentSize();
    row->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Left);
    row->positionFromTopLeft(row == m_selectButtonsLayout ? -0.03f : -0.02f, 0.0f);
    p = row->position();
    // The lower row sits one row height under the upper one.
    const float dy = row == m_selectButtonsLayout ? dots.y : dots.y + row->height();
    row->setPosition({p.x + dots.x - 0.5f * row->width(), p.y - dy, p.z});
  }

  GlobalGUIManager::ResizeUIElementToProperAspectRatio(m_buyCharacterButton);
  m_buyCharacterPlate->setScale({s, s, s});
  m_buyCharacterPlate->positionFromTopLeft(0.45f, 0.0f);
  const engine::Vector2 buy = screen(d->buyBtnPos);
  p = m_buyCharacterPlate->position();
  m_buyCharacterPlate->setPosition(
      {p.x + std::trunc(buy.x - 0.5f * m_buyCharacterPlate->width()), p.y - std::trunc(buy.y), p.z});
  // The plate already has its place here, so the button and the price inside it follow the buy
  // anchor through their parents.
  m_buyCharacterButton->setParentUIObject(m_buyCharacterPlate);
  m_buyCharacterButton->positionFromBottom(0.15f);

  const float m = UI::scaleFactor == 1 ? 0.11f : 0.22f;
  m_characterTokenCost->setTextScale(m * FrontEndUI::FontScale());
  m_characterTokenCost->setParentUIObject(m_buyCharacterButton);
  m_characterTokenCost->setAlignMode(UITextAlignMode::Center);
  m_characterTokenCost->positionFromCenter(0.0f, 0.0f);

  m_characterNameLabel->setAlignMode(UITextAlignMode::Center);
  const bool japanese = LocalTextManager::CurrentLanguageType() == LocalTextManager::ZorvinLanguages::Japanese;
  if (m_isMainMenu) {
    // Japanese names get a smaller scale in the main menu: 0.49 instead of 0.637 at full size,
    // before the font scale. The end-of-run menu uses one size for all languages.
    m_characterNameLabel->setTextScale(s * (japanese ? 0.5f : 0.65f) * 0.98f * FrontEndUI::FontScale());
    m_characterNameLabel->positionFromTop(0.22f);
  } else {
    m_characterNameLabel->setTextScale(s * 0.65f * 0.98f * FrontEndUI::FontScale());
    m_characterNameLabel->positionFromTop(-5.15f, 0.225f);
  }
}

void CharSelectGUIManager::UpdateAllCharSelectElements() {
  // This early return is what keeps the overlay hidden during a glide, after UpdateUI has hidden
  // it and called a Show method.
  if (!m_IsBuilt || m_isCameraMoving) return;
  m_selectButtonsLayout->setHidden(true);
  m_selectButtonsLayoutBottom->setHidden(true);
  // The end-of-run menu skips this step, so its arrows keep the hidden state that UpdateUI gave
  // them.
  if (m_isMainMenu) UpdateCharSelectButtons();
  // The price and ownership shown belong to the worn costume, not to the character as a whole.
  UpdateCharSelectName(CurrentCostumeItem(m_currentCharIndex));
  ShowCostumes();
}

}  // namespace game

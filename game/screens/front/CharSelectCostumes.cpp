// The character select's costume column, the capsule-door sequence of a costume change, the
// buy button and the start of a run.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/AllItemData.h"
#include "game/run/PlayableCharacterChooser.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/ExternalButtonsGUIManager.h"
#include "game/screens/front/FrontEndUI.h"
#include "game/screens/front/MainMenuGUIManager.h"
#include "game/screens/front/ShopPlayGUIManager.h"
#include "game/screens/front/StoreGUIManagerPersistentElements.h"
#include "game/ui/UIAbstractContainer.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
// "name.ext" gives "nameOver.ext"; a name without an extension gets "Over" at the end.
std::string OverFrame(const std::string& frame) {
  // The cut is at the first dot: "Lock.png" splits at 4 into "Lock" and ".png" and gives
  // "LockOver.png".
  const size_t dot = frame.find('.');
  if (dot == std::string::npos) return frame + "Over";
  return frame.substr(0, dot) + "Over" + frame.substr(dot);
}

// Gives the factor that shrinks `count` stacked buttons into the height left for them, and never
// enlarges. With a screen 1000 high and a shop frame 100 high, 425 - 150 = 275 is available; three
// buttons of 110 need 330, so the factor is 275 / 330, about 0.83. If nothing is available the
// factor stays 1, which keeps a zero or negative scale away from the buttons.
float CostumeColumnFitScale(float buttonHeight, int count) {
  UIToolkit* menu = FrontEndUI::Menu();
  const float H = static_cast<float>(UIScreen::height());
  const float h = menu && menu->hasFrame("ShopButton.png") ? menu->frameForFilename("ShopButton.png").height : 0.0f;
  // The reference density is above 400.
  const float k = 1.5f;
  const float available = 0.425f * H - h * k;
  const float needed = static_cast<float>(count) * buttonHeight;
  return needed > available && available > 0.0f ? available / needed : 1.0f;
}
}  // namespace

// Null for an index outside the capsules, so callers can pass any index and test the result. The
// sign is checked before the cast, since a negative int would turn into a huge size_t.
CharSelectGUIManager::Capsule* CharSelectGUIManager::CapsuleOf(int character) {
  return character >= 0 && static_cast<size_t>(character) < m_capsules.size() ? &m_capsules[static_cast<size_t>(character)]
                                                                            : nullptr;
}

const CharSelectGUIManager::Capsule* CharSelectGUIManager::CapsuleOf(int character) const {
  return character >= 0 && static_cast<size_t>(character) < m_capsules.size() ? &m_capsules[static_cast<size_t>(character)]
                                                                            : nullptr;
}

// Null when the character has no capsule or its costume index has no matching id. Callers must
// also expect null from an id that the item data does not know.
PurchasableItem* CharSelectGUIManager::CurrentCostumeItem(int character) const {
  const Capsule* c = CapsuleOf(character);
  if (!c || c->m_CurrentCostumeIndex < 0 || static_cast<size_t>(c->m_CurrentCostumeIndex) >= c->m_UniqueIDs.size())
    return nullptr;
  return AllItemData::GetCharacterItemByUniqueID(c->m_UniqueIDs[static_cast<size_t>(c->m_CurrentCostumeIndex)]);
}

// Asks about the costume now chosen, not about the character as a whole: with costume 2 chosen and
// just costume 0 owned, this is false.
bool CharSelectGUIManager::m_canPlay() const {
  const PurchasableItem* item = CurrentCostumeItem(m_currentCharIndex);
  return item && item->m_owned;
}

// Each character has a chooser in the main menu row and another in the in-game row; `inGame` picks
// the row.
PlayableCharacterChooser* CharSelectGUIManager::ChooserOf(int character, bool inGame) const {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!gui) return nullptr;
  return inGame ? gui->FindInGamePlayableCharacterChooser(character) : gui->FindPlayableCharacterChooser(character);
}

PlayableCharacterChooser* CharSelectGUIManager::ShownChooser() const { return ChooserOf(m_currentCharIndex, m_isInGame); }

// The capsule's place in its row is its character index. The costume recorded for that character
// is copied to the chooser first, because the model is then chosen from the chooser's own index. A
// capsule found in neither row keeps the index it had.
void CharSelectGUIManager::ChooseCapsuleModel(engine::SceneObject* capsule) {
  PlayableCharacterChooser* chooser = capsule ? capsule->getComponent<PlayableCharacterChooser>() : nullptr;
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!chooser || !gui) return;
  // Both rows hold the same characters in the same order.
  for (const auto* row : {&gui->m_mainMenuCharacters, &gui->m_inGameMenuCharacters})
    for (size_t i = 0; i < row->size(); ++i)
      if ((*row)[i] == capsule)
        if (const Capsule* c = CapsuleOf(static_cast<int>(i))) chooser->m_CurrentCostumeIndex = c->m_CurrentCostumeIndex;
  chooser->ChooseModelFromRunnerModelChooser();
}
void CharSelectGUIManager::SwitchCapsuleMaterials(engine::SceneObject*, int) {}

// Makes three buttons, each with a lock as its child. m_costumes and m_costumesLock are filled in
// step, so the same index in both means the same slot; ShowCostumes relies on that.
void CharSelectGUIManager::BuildCostumeColumn() {
  UIToolkit* menu = FrontEndUI::Menu();
  const int base = m_charSelectDepthStart;
  m_costumesLayout = UIObject::create<UIVerticalLayout>(0);
  m_costumesLayout->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Center);
  m_costumesLayout->setVerticalAlignMode(UIAbstractContainer::UIContainerVerticalAlignMode::Top);
  FrontEndUI::Name(m_costumesLayout, "CharSelectGUIManager.m_costumesLayout");
  float fit = 1.0f;
  m_costumesLayout->beginUpdates();
  for (int i = 0; i < 3; ++i) {
    UIButton* b = UIButton::create(menu, "ZorvinButon.png", "ZorvinButonOver.png", 0, 0, base + 1);
    b->centerize();
    GlobalGUIManager::ResizeUIElementToProperAspectRatio(b);
    // Measured on the first button after its aspect resize and then used for all three, so the
    // column shrinks evenly.
    if (i == 0) fit = CostumeColumnFitScale(b->height(), 3);
    const engine::Vector3 s = b->scale();
    // Multiplies the scale that the aspect resize left, rather than replacing it, so the
    // proportions hold.
    b->setScale(s * fit);
    b->onTouchUpInside.subscribe(this, &CharSelectGUIManager::onTouchUpInsideCostume);
    FrontEndUI::Name(b, "CharSelectGUIManager.m_costumes[" + std::to_string(i) + "]");
    UISprite* lock = menu->addSprite("Lock.png", 0, 0, base);
    lock->setParentUIObject(b);
    lock->positionFromCenter(0.1f, 0.4f);
    FrontEndUI::Name(lock, "CharSelectGUIManager.m_costumesLock[" + std::to_string(i) + "]");
    m_costumesLayout->addChild(b);
    m_costumes.push_back(b);
    m_costumesLock.push_back(lock);
  }
  m_costumesLayout->endUpdates();
  m_costumesLayout->positionFromTopLeft(0.55f, 0.12f);
}

// Fills the slots from the current character's costumes. Everything is hidden first, and a slot is
// shown again just when a costume lands in it, so none keeps the picture of the character shown
// before.
void CharSelectGUIManager::ShowCostumes() {
  // The column first: showing a layout shows every button in it.
  const Capsule* c = CapsuleOf(m_currentCharIndex);
  if (!m_isInGame && m_isMainMenu && c) m_costumesLayout->setHidden(false);
  for (UIButton* b : m_costumes) b->setHidden(true);
  for (UISprite* l : m_costumesLock) l->setHidden(true);
  if (m_isInGame || !m_isMainMenu || !c) return;
  UIToolkit* menu = FrontEndUI::Menu();
  size_t b = 0;
  for (size_t i = 0; i < c->m_CostumeThumbnail.size() && b < m_costumes.size(); ++i) {
    // The chosen costume is left out, so slot and costume numbers can differ: with costumes 0, 1,
    // 2 and 1 chosen, slot 0 offers costume 0 and slot 1 offers costume 2.
    if (static_cast<int>(i) == c->m_CurrentCostumeIndex || i >= c->m_UniqueIDs.size()) continue;
    // Thumbnails are atlas frames; a name given without its extension is the PNG.
    std::string frame = c->m_CostumeThumbnail[i];
    if (!menu->hasFrame(frame) && frame.find('.') == std::string::npos) frame += ".png";
    PurchasableItem* item = AllItemData::GetCharacterItemByUniqueID(c->m_UniqueIDs[i]);
    // Skipping here leaves `b` where it is, so the next usable costume takes the slot and the
    // column has no gap.
    if (!item || !menu->hasFrame(frame)) continue;
    // Without an "Over" frame in the atlas the normal picture doubles as the highlighted one.
    const std::string over = menu->hasFrame(OverFrame(frame)) ? OverFrame(frame) : frame;
    UIButton* button = m_costumes[b];
    button->beginUpdates();
    button->setSpriteImage(frame);
    button->SetHighlightedImage(over);
    button->endUpdates();
    button->setHidden(false);
    m_costumesLock[b]->setHidden(item->m_owned);
    // Ties the slot to its costume number. The touch handler reads it back as an int, and std::any
    // matches the exact type, so the cast to int must stay.
    button->userData = static_cast<int>(i);
    ++b;
  }
}

// The choice lives in three places, the capsule record and the chooser of each row, and they must
// agree; change a costume through here. The index is stored as given, so the caller must pass one
// that fits the character.
void CharSelectGUIManager::SetCostume(int character, int costume) {
  if (Capsule* c = CapsuleOf(character)) c->m_CurrentCostumeIndex = costume;
  for (bool inGame : {false, true})
    if (PlayableCharacterChooser* chooser = ChooserOf(character, inGame)) chooser->m_CurrentCostumeIndex = costume;
}

// Asks the main menu row's chooser, the same one that the door animations are started on.
// `closing` picks which of the two clips is asked about.
bool CharSelectGUIManager::DoorsMoving(bool closing) const {
  const PlayableCharacterChooser* chooser = ChooserOf(m_currentCharIndex, false);
  if (chooser && chooser->m_CapsuleAnim)
    return closing ? chooser->IsCloseDoorAnimationPlaying() : chooser->IsOpenDoorAnimationPlaying();
  // A capsule without clips: the doors take their usual time.
  return engine::Time::time() < m_doorsUntil;
}

void CharSelectGUIManager::onTouchUpInsideCostume(UIButton* sender) {
  // A set state means that a door sequence is running; a second touch must not change the costume
  // halfway through it.
  if (m_CostumeState) return;
  if (auto* sp = ShopPlayGUIManager::Existing()) sp->DisableButtons(true);
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  const int* costume = std::any_cast<int>(&sender->userData);
  if (!costume) return;
  SetCostume(m_currentCharIndex, *costume);
  TriggerCloseDoor();
}

// Starts the door sequence: CloseDoorCostumeState swaps the model, then OpenDoorCostumeState gives
// the buttons back. The buttons disabled here stay so until that second state ends, so both lists
// must match.
void CharSelectGUIManager::TriggerCloseDoor() {
  // Set whether or not the capsule has clips; DoorsMoving reads it when there are none.
  m_doorsUntil = engine::Time::time() + m_DoorSeconds;
  if (PlayableCharacterChooser* chooser = ChooserOf(m_currentCharIndex, false)) chooser->PlayCloseDoorAnimation();
  if (auto* sp = ShopPlayGUIManager::Existing()) sp->DisableButtons(true);
  if (auto* f = StoreGUIManagerPersistentElements::The()) f->DisableAllButtons(true);
  if (auto* eb = ExternalButtonsGUIManager::Existing()) eb->DisableButtons();
  DisableAllButtons();
  m_CostumeState = &CharSelectGUIManager::CloseDoorCostumeState;
}

// A negative `until` means that no wait is running, which is why -1 is stored to switch a timer
// off.
bool CharSelectGUIManager::Playing(float& until) const { return until >= 0.0f && engine::Time::time() < until; }

// Returns at once while the doors still close, so it has to be called repeatedly. The model
// changes after that, when the doors hide it.
void CharSelectGUIManager::CloseDoorCostumeState() {
  if (DoorsMoving(true)) return;
  if (m_autoPlay) {
    // On the way into a run, the chosen costume gives way to an owned one while the doors are
    // shut, before the model is picked below.
    ChooseFirstOwnedCostumeCharacter();
    UpdateAllCharSelectElements();
  }
  if (const GlobalGUIManager* gui = GlobalGUIManager::The())
    ChooseCapsuleModel(gui->getCharacterTransformByIndex(m_currentCharIndex));
  // The closing time has run out by now; without a new one, a capsule without clips would count as
  // open at once.
  m_doorsUntil = engine::Time::time() + m_DoorSeconds;
  if (PlayableCharacterChooser* chooser = ChooserOf(m_currentCharIndex, false)) chooser->PlayOpenDoorAnimation();
  m_CostumeState = &CharSelectGUIManager::OpenDoorCostumeState;
}

// Ends the sequence once the doors are open: idle clips, state cleared, buttons back, then either
// the run or a refresh of the screen.
void CharSelectGUIManager::OpenDoorCostumeState() {
  if (DoorsMoving(false)) return;
  m_doorsUntil = -1.0f;
  if (PlayableCharacterChooser* chooser = ChooserOf(m_currentCharIndex, false)) chooser->PlayIdleAnimations();
  // Cleared before the buttons come back, since onTouchUpInsideCostume ignores touches while a
  // state is set.
  m_CostumeState = nullptr;
  if (auto* sp = ShopPlayGUIManager::Existing()) sp->DisableButtons(false);
  if (auto* f = StoreGUIManagerPersistentElements::The()) f->DisableAllButtons(false);
  if (auto* eb = ExternalButtonsGUIManager::Existing()) eb->EnableButtons();
  EnableAllButtons();
  if (m_autoPlay) {
    // Lowered before the run starts, so the next costume change ends in a refresh and not in
    // another run.
    m_autoPlay = false;
    PlayNow();
  } else {
    UpdateAllCharSelectElements();
  }
}

// Takes the first owned costume in id order: with costumes 1 and 2 owned it picks 1. If none is
// owned the choice stays as it was, and PlayNow then declines to start.
void CharSelectGUIManager::ChooseFirstOwnedCostumeCharacter() {
  const Capsule* c = CapsuleOf(m_currentCharIndex);
  if (!c) return;
  for (size_t i = 0; i < c->m_UniqueIDs.size(); ++i) {
    const PurchasableItem* item = AllItemData::GetCharacterItemByUniqueID(c->m_UniqueIDs[i]);
    if (item && item->m_owned) {
      SetCostume(m_currentCharIndex, static_cast<int>(i));
      return;
    }
  }
}

void CharSelectGUIManager::DisableCostumeButtons() {
  if (m_buyCharacterButton) m_buyCharacterButton->setDisabled(true);
  for (UIButton* b : m_costumes) b->setDisabled(true);
}

void CharSelectGUIManager::EnableCostumeButtons() {
  if (m_buyCharacterButton) m_buyCharacterButton->setDisabled(false);
  for (UIButton* b : m_costumes) b->setDisabled(false);
}

// Adds the character arrows to the costume buttons, so the character cannot be switched with them
// while the doors move.
void CharSelectGUIManager::DisableAllButtons() {
  DisableCostumeButtons();
  for (UIButton* b : {m_leftCharArrow, m_rightCharArrow})
    if (b) b->setDisabled(true);
}

void CharSelectGUIManager::EnableAllButtons() {
  EnableCostumeButtons();
  for (UIButton* b : {m_leftCharArrow, m_rightCharArrow})
    if (b) b->setDisabled(false);
}

void CharSelectGUIManager::onTouchUpInsideBuyCharacterButton(UIButton*) {
  FrontEndUI::Play(AudioClipFiles::UIPURCHASE);
  // The sound has already played here, so a touch under a popup is heard but buys nothing.
  if (GlobalGUIManager::IsAPopupActive()) return;
  MainMenuEventManager::TriggerBuyCharacter(CurrentCostumeItem(m_currentCharIndex));
}

// m_lastCharIndex is the character of the last run that PlayNow started. The flag goes up before
// the character changes, so it is already set for whatever the change sets off.
void CharSelectGUIManager::GoToLastCharacterAndPlay() {
  m_autoPlay = true;
  SetCurrentCharacter(m_lastCharIndex);
}

void CharSelectGUIManager::AutoPlay() {
  if (m_canPlay()) {
    m_autoPlay = false;
    PlayNow();
  } else {
    // m_autoPlay is left as it is: if set, the door states choose an owned costume and then call
    // PlayNow.
    TriggerCloseDoor();
  }
}

// Starts the exit of the capsule; the run itself is triggered in FinishedCapsuleEndAnimsListener.
void CharSelectGUIManager::PlayNow() {
  // Checked again although AutoPlay has asked, because the door sequence also comes here and may
  // have found no owned costume. Dropping the flag keeps a later costume change from starting a
  // run.
  if (!m_canPlay() || !(m_isMainMenu || m_isInGame)) {
    m_autoPlay = false;
    return;
  }
  m_IsWaitingOnEndCapsule = true;
  m_lastCharIndex = m_currentCharIndex;
  // The capsule's exit clips report their end; a capsule without them takes the usual time.
  PlayableCharacterChooser* chooser = ShownChooser();
  if (chooser && chooser->m_CapsuleAnim) {
    // Switches the timer off, so that the clips alone decide when the exit is over.
    m_endUntil = -1.0f;
    chooser->PlayEndAnimations();
  } else {
    m_endUntil = engine::Time::time() + m_EndSeconds;
  }
  // The main menu case returns before the music call below, so the rooftop theme is started here
  // just for a play from the in-game menu.
  if (m_isMainMenu) {
    if (auto* sp = ShopPlayGUIManager::Existing()) sp->HideButtons();
    if (auto* eb = ExternalButtonsGUIManager::Existing()) eb->HideAll();
    if (auto* mm = MainMenuGUIManager::Existing()) mm->HideAll();
    return;
  }
  if (GameManager* gm = GameManager::The()) gm->PlayMusic(AudioClipFiles::ROOFTOPTHEME);
  if (auto* eb = ExternalButtonsGUIManager::Existing()) eb->HideAll();
  if (auto* sp = ShopPlayGUIManager::Existing()) sp->HideButtons();
}

// The skip flag is set before the play event, so that listeners already find the right value. The
// waiting flag is cleared after the event has gone out.
void CharSelectGUIManager::FinishedCapsuleEndAnimsListener() {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  // A play that does not come from the main menu (a run started again from the end-of-run
  // menu) skips the tube intro.
  GamePlay::ms_ShouldSkipTubeIntro = !(gui && gui->IsInMainMenu());
  MainMenuEventManager::TriggerPlayWithCurrentCharacter(m_currentCharIndex);
  m_IsWaitingOnEndCapsule = false;
}

// Does its work on low-end devices alone: in the main menu row just the current character's
// capsule stays active.
void CharSelectGUIManager::HideOffScreenCharacters() {
  const GameManager* gm = GameManager::The();
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!gm || !gm->m_IsLowEndDevice || !gui) return;
  for (size_t i = 0; i < gui->m_mainMenuCharacters.size(); ++i)
    gui->m_mainMenuCharacters[i]->setActive(static_cast<int>(i) == m_currentCharIndex);
  // Comes after the loop, so the current capsule has been activated before its idle clips start.
  if (PlayableCharacterChooser* chooser = ChooserOf(m_currentCharIndex, false)) chooser->PlayIdleAnimations();
}

}  // namespace game

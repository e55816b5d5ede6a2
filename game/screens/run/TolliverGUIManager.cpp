/*
 * Builds one set of sprites (monitor, head, five mouths, talk strip, text) and re-parents, scales
 * and shows it for each place the commander appears in. The Show methods first place the elements
 * and then reveal them, while StartTalkBox only stores the wrapped text, which onUpdate then types
 * out frame by frame. Mouth movement runs apart from the typing, between StartTalking and
 * StopTalking. Typing and mouth state is static, so it outlives an instance until ResetStatics,
 * and only the instance registered in s_the advances it.
 */
#include "game/screens/run/TolliverGUIManager.h"

#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/LocalTextManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/ScreenKit.h"
#include "game/screens/run/TolliverTalkingHandler.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<TolliverGUIManager> s_the{"TolliverGUIManager"};
using K = ScreenKit;
// The order matters: open mouths are drawn with range(0, 2) and closed ones with range(2, 4), so
// the open shapes must come first.
constexpr const char* kMouthImages[5] = {"TolliverMouth3.png", "TolliverMouth5.png", "TolliverMouth2.png",
                                         "TolliverMouth4.png", "TolliverMouth1.png"};

// The byte length of the UTF-8 character that starts with `lead`.
size_t Utf8Length(unsigned char lead) {
  // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 0x6, so two bytes. A
  // byte that fits no pattern, such as a stray continuation byte, counts as one, so typing always
  // moves forward.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// The game-intro monitor's scale follows the screen density.
float GameIntroScale() {
  // The steps do not rise with density: 160 gives 0.43, 240 gives 0.35 and 320 gives 0.53.
  if (UIHelper::RefDpi < 240.0f) return 0.43f;
  if (UIHelper::RefDpi < 320.0f) return 0.35f;
  return 0.53f;
}
}  // namespace

TolliverGUIManager& TolliverGUIManager::The() {
  TolliverGUIManager* t = s_the.findOrCreate();
  // Runs on every access; after the first successful build Init returns at once.
  t->Init();
  return *t;
}

void TolliverGUIManager::ResetStatics() {
  m_isMouthMoving = false;
  m_isMouthOpen = false;
  // Index 2 belongs to the closed range, which agrees with m_isMouthOpen being false.
  m_lastMouthIndex = 2;
  m_mouthStateDuration = 0.0f;
  m_mouthChangeTime = 0.0f;
  m_timer = 0.0f;
  m_currentText.clear();
  m_fullText.clear();
  m_currentTextLineFeedCount = 0;
}

void TolliverGUIManager::onDestroy() { s_the.release(this); }

void TolliverGUIManager::Init() {
  if (m_IsInited) return;
  // A second instance builds nothing while another holds the slot. Its m_IsInited stays false, and
  // onUpdate ignores it too.
  if (s_the.get() && s_the.get() != this) return;
  s_the.set(this);
  m_IsInited = true;
  PersistentObject::Keep(&sceneObject());
  UIToolkit* menu = K::Menu();
  // Each layer gets its own depth, counted from m_tolliverDepth: with the default 3, text 4,
  // mouths 5, head 6, monitor 7 and strip 13.
  const int d = m_tolliverDepth;
  m_tvMonitor = K::Sprite(menu, "TolliverTV.png", d + 4);
  K::Resize(m_tvMonitor);
  m_tolliverButton = K::Button(menu, "MissionsButton.png", "MissionsButtonOver.png", d + 4);
  if (m_tolliverButton) m_tolliverButton->onTouchUpInside.subscribe(this, &TolliverGUIManager::onTouchUpInsideTolliverButton);
  K::Hide(m_tolliverButton);
  m_tolliverHead = K::Sprite(menu, "Tolliver.png", d + 3);
  if (m_tolliverHead) {
    K::SetParent(m_tolliverHead, m_tvMonitor);
    m_tolliverHead->positionFromCenter(0.03f, 0.0f);
    K::Resize(m_tolliverHead);
  }
  for (size_t i = 0; i < m_tolliverMouths.size(); ++i) m_tolliverMouths[i] = K::Sprite(menu, kMouthImages[i], d + 2, true);
  m_dialogueText = K::Text(K::FontAlt(), "Default Dialouge Text", d + 1, 0.9f, engine::Color::white(), UITextAlignMode::Center);
  m_storyBox = K::Sprite(K::Hud(), "StoryTextBox.png", d + 10, true);
  if (m_storyBox) {
    m_storyBox->positionFromTop(0.0f);
    K::Resize(m_storyBox);
  }
  K::Name("TolliverGUIManager", {{m_tvMonitor, "m_tvMonitor"},
          {m_tolliverButton, "m_tolliverButton"},
          {m_tolliverHead, "m_tolliverHead"},
          {m_storyBox, "m_storyBox"},
          {m_dialogueText, "m_dialogueText"}});
  // Everything is built visible or not as the makers leave it, then hidden here until a Show
  // method asks for it.
  HideTolliverMonitor();
  HideDialogueText();
}

// The fractions are measured against `parent`, and only afterwards is the mouth handed to
// `finalParent`. PlaceMonitor measures on the head but attaches to the monitor; the menu button
// passes itself for both, so no handover happens.
void TolliverGUIManager::PlaceMouths(UISprite* parent, float fromBottom, float fromLeft, float scale, UISprite* finalParent) {
  for (UISprite* m : m_tolliverMouths) {
    if (!m) continue;
    m->setParentUIObject(parent);
    m->positionFromBottom(fromBottom, fromLeft);
    K::SetScale(m, scale);
    if (finalParent != parent) m->setParentUIObject(finalParent);
  }
}

void TolliverGUIManager::PlaceMonitor(Placement p) {
  // Without monitor or head nothing is placed, and m_placement keeps its former value.
  if (!m_tvMonitor || !m_tolliverHead) return;
  const float s = p == Placement::Story ? 0.55f : p == Placement::GameIntro ? GameIntroScale() : 1.0f;
  m_placement = p;
  // The positions set below contain no inset. If the old value stayed, ApplyTopInset would see an
  // unchanged inset, return early and leave the elements at the very top.
  m_topInset = 0.0f;
  m_tvMonitor->setParentUIObject(nullptr);
  K::SetScale(m_tvMonitor, s);
  if (p == Placement::MissionsMenu) m_tvMonitor->positionFromTop(0.1f);
  if (p == Placement::Story) m_tvMonitor->positionFromTopLeft(0.2f, 0.01f);
  if (p == Placement::GameIntro) m_tvMonitor->positionFromTopLeft(0.003f, 0.01f);
  m_tolliverHead->setParentUIObject(m_tvMonitor);
  m_tolliverHead->positionFromBottom(p == Placement::Story ? 0.06f : 0.1f);
  K::SetScale(m_tolliverHead, s);
  PlaceMouths(m_tolliverHead, 0.22f, 0.12f, s, m_tvMonitor);
  if (!m_dialogueText) return;
  switch (p) {
    case Placement::MissionsMenu:
      m_dialogueText->setParentUIObject(m_tvMonitor);
      m_dialogueText->setAlignMode(UITextAlignMode::Center);
      m_dialogueText->setTextScale(0.9f);
      m_dialogueText->setLocalScale({1, 1, 1});
      m_dialogueText->positionCenter();
      break;
    case Placement::Story:
      // The strip may still be at the top from a game-intro talk, so it is put back at the bottom
      // and stretched to the screen's width before the text is placed inside it.
      if (m_storyBox) {
        m_storyBox->positionFromBottom(0.0f);
        UIHelper::ResizeSpriteToWidth(m_storyBox, static_cast<float>(UIScreen::width()));
      }
      m_dialogueText->setAlignMode(UITextAlignMode::Left);
      m_dialogueText->setParentUIObject(m_storyBox);
      m_dialogueText->setTextScale(0.45f);
      m_dialogueText->setLocalScale({1, 1, 1});
      m_dialogueText->positionFromTopLeft(0.01f, 0.01f);
      break;
    case Placement::GameIntro: {
      m_dialogueText->setAlignMode(UITextAlignMode::Left);
      m_dialogueText->setParentUIObject(m_tvMonitor);
      m_dialogueText->setLocalScale({1, 1, 1});
      m_dialogueText->positionFromTopLeft(0.001f, 1.1f);
      // The monitor serves only as a ruler here: 1.1 of its width puts the text just to its right.
      // The position is then saved, the parent dropped and the position restored, because
      // ApplyTopInset moves only elements without a parent.
      const engine::Vector3 at = m_dialogueText->position();
      m_dialogueText->setParentUIObject(nullptr);
      m_dialogueText->setPosition(at);
      m_dialogueText->refreshAnchorInformation();
      FitDialogueTextToBanner();
      break;
    }
  }
}

void TolliverGUIManager::ShowMainMenu() {
  PlaceMonitor(Placement::MissionsMenu);
  ShowTolliverMonitor();
}

void TolliverGUIManager::ShowInGameMenu() {
  // Head and mouths are the same sprites the monitor uses. They move to the button here, and the
  // next PlaceMonitor takes them back.
  if (m_tolliverButton) {
    m_tolliverButton->positionFromTopLeft(0.1f, 0.045f);
    if (m_tolliverHead) {
      m_tolliverHead->setParentUIObject(m_tolliverButton);
      m_tolliverHead->positionFromBottom(0.1f);
      K::SetScale(m_tolliverHead, 0.44f);
    }
    PlaceMouths(m_tolliverButton, 0.3122f, 0.041f, 0.44f, m_tolliverButton);
  }
  ShowTolliverMonitorButton();
}

void TolliverGUIManager::ShowStory() {
  PlaceMonitor(Placement::Story);
  ShowTolliverMonitor();
  ShowDialogueText();
}

void TolliverGUIManager::ShowGameIntro() {
  // Neither the strip nor the text is shown here; StartTalkBox does that when there is something
  // to say.
  PlaceMonitor(Placement::GameIntro);
  ShowTolliverMonitor();
}

void TolliverGUIManager::ShowClosedMouth() {
  // The old mouth is hidden before the new one is chosen, since the draw may give the same index
  // again. The range check guards the public static index.
  if (m_lastMouthIndex >= 0 && m_lastMouthIndex < static_cast<int>(m_tolliverMouths.size()))
    K::Hide(m_tolliverMouths[static_cast<size_t>(m_lastMouthIndex)]);
  m_lastMouthIndex = engine::Random::range(2, 4);
  K::Show(m_tolliverMouths[static_cast<size_t>(m_lastMouthIndex)]);
  m_isMouthOpen = false;
}

void TolliverGUIManager::ShowTolliverMonitor() {
  K::Show(m_tvMonitor);
  K::Show(m_tolliverHead);
  ShowClosedMouth();
}

void TolliverGUIManager::ShowTolliverMonitorButton() {
  K::Show(m_tolliverButton);
  K::Show(m_tolliverHead);
  ShowClosedMouth();
}

void TolliverGUIManager::HideTolliverMonitor() {
  for (UIObject* o : std::initializer_list<UIObject*>{m_tvMonitor, m_tolliverButton, m_tolliverHead, m_storyBox}) K::Hide(o);
  for (UISprite* m : m_tolliverMouths) K::Hide(m);
  // If the mouth kept moving, UpdateMouth would show a mouth sprite again at its next change, with
  // no face behind it.
  m_isMouthMoving = false;
}

void TolliverGUIManager::HideDialogueText() { K::Hide(m_dialogueText); }

void TolliverGUIManager::ShowDialogueText() {
  K::Show(m_dialogueText);
  K::Show(m_storyBox);
}

void TolliverGUIManager::HideAll() {
  HideTolliverMonitor();
  HideDialogueText();
}

void TolliverGUIManager::EnableTolliverButton() { K::SetDisabled(m_tolliverButton, false); }
void TolliverGUIManager::DisableTolliverButton() { K::SetDisabled(m_tolliverButton, true); }

void TolliverGUIManager::StartTalking() {
  // Only the elapsed time restarts. The first change still waits for the duration drawn last,
  // which is 0 after ResetStatics.
  m_mouthChangeTime = 0.0f;
  m_isMouthMoving = true;
}

void TolliverGUIManager::StopTalking() {
  // Does nothing when the mouth is already at rest, so a call after HideTolliverMonitor does not
  // bring a mouth back onto the screen.
  if (!m_isMouthMoving) return;
  m_isMouthMoving = false;
  ShowClosedMouth();
}

void TolliverGUIManager::StartTalkBox(const std::string& dialogue, bool waitForCancel, int charsPerLine) {
  K::Show(m_storyBox);
  if (m_dialogueText) {
    m_dialogueText->setHidden(true);
    m_dialogueText->setText("");
    m_dialogueText->setHidden(false);
  }
  // UpdateTyping compares the lengths of these two strings: clearing one and filling the other is
  // what starts the typing. A wrapped text that is empty types nothing and never asks for the talk
  // to be closed.
  m_currentText.clear();
  m_currentTextLineFeedCount = 0;
  m_fullText = UIHelper::WordWrap(dialogue, charsPerLine);
  m_currentText.reserve(m_fullText.size());  // typing it then appends without allocating
  m_TalkBoxWaitForCancel = waitForCancel;
}

void TolliverGUIManager::StartTalkBoxGameIntroPos(const std::string& dialogue, bool waitForCancel, int charsPerLine) {
  // The order counts. PlaceMonitor resets the text's scale, position and inset; the width fit
  // needs that position and the wrapped m_fullText; the inset comes last so that it shifts the
  // final layout.
  PlaceMonitor(Placement::GameIntro);
  if (m_storyBox) m_storyBox->positionFromTop(0.0f);
  StartTalkBox(dialogue, waitForCancel, LocalTextManager::isAsianLanguageActive() ? 17 : charsPerLine);
  FitDialogueTextToScreenWidth(m_fullText);
  ApplyTopInset(HUDGUIManager::ShownTopBandBottom());
}

void TolliverGUIManager::ApplyTopInset(float inset) {
  if (inset == m_topInset) return;
  // Only the difference from the last inset is applied, with y growing upward: going from 0 to 40
  // moves by -40, and going back to 0 moves by +40.
  const engine::Vector3 down{0.0f, m_topInset - inset, 0.0f};
  m_topInset = inset;
  for (UIObject* o : std::initializer_list<UIObject*>{m_tvMonitor, m_storyBox, m_dialogueText}) {
    // An element with a parent is skipped, since its place is tied to that parent.
    if (!o || o->parentUIObject()) continue;
    o->setPosition(o->position() + down);
    o->refreshAnchorInformation();
  }
}

void TolliverGUIManager::StopTalkBox() {
  // Only hides the elements. The strings stay, so a text not yet fully typed goes on advancing in
  // UpdateTyping.
  K::Hide(m_storyBox);
  K::Hide(m_dialogueText);
}

void TolliverGUIManager::MoveTolliver(float xOffset, float yOffset, bool bAnimate, std::function<void(bool)> onDone) {
  if (!bAnimate || !m_tolliverButton) return;
  const engine::Vector3 p = m_tolliverButton->localPosition();
  auto tween = UIObjectAnimationExtensions::positionFromTo(m_tolliverButton, 1.0f, p, p + engine::Vector3{xOffset, yOffset, 0},
                                                           Easing::Sinusoidal::easeInOut);
  // Captures a copy of the callback, because the tween finishes about a second after this call has
  // returned.
  tween->onComplete = [onDone] {
    if (onDone) onDone(true);
  };
}

void TolliverGUIManager::onTouchUpInsideTolliverButton(UIButton* sender) {
  K::PlayClip(AudioClipFiles::UICLICK);
  // Disabled while the menu change is triggered, so the button cannot be pressed again during it.
  // It is enabled again before hiding, ready for the next ShowInGameMenu.
  K::SetDisabled(sender, true);
  MainMenuEventManager::TriggerGoToNextMenu(MainMenuEventManager::MenuState::Main_Menu_Missions);
  K::SetDisabled(sender, false);
  K::Hide(sender);
}

void TolliverGUIManager::onUpdate() {
  // The typing and mouth timers are static, so a second instance would advance them twice per
  // frame.
  if (s_the.get() != this) return;
  const float dt = engine::Time::deltaTime();
  UpdateTyping(dt);
  if (m_isMouthMoving) UpdateMouth(dt);
  // The HUD may come or go under a talk strip that is up (a run that starts while the
  // intro's tip is still typed, a boss tutorial that hides the plates).
  if (m_placement == Placement::GameIntro && K::IsShown(m_storyBox)) ApplyTopInset(HUDGUIManager::ShownTopBandBottom());
}

void TolliverGUIManager::UpdateTyping(float dt) {
  // Equal lengths mean the text is finished, or that there is none.
  if (!m_dialogueText || m_currentText.size() >= m_fullText.size()) return;
  m_timer -= dt;
  if (m_timer >= 0.0f) return;
  // Counts line feeds typed, not lines shown. For "A\nB\nC\nD\nE" the count reaches 4 after eight
  // bytes; the next tick drops those from m_fullText, leaving "E", and waits PageHoldSeconds
  // before typing it. From then on both strings describe only the rest.
  if (m_currentTextLineFeedCount == LinesPerPage) {
    // The full page stays on screen until the next character replaces it.
    m_fullText.erase(0, m_currentText.size());
    m_currentText.clear();
    m_currentTextLineFeedCount = 0;
    m_timer = PageHoldSeconds;
    return;
  }
  // The timer is set, not added to, so at most one character appears per frame: with frames of
  // 0.05 s that is 20 characters a second.
  m_timer = CharacterSeconds;
  const size_t at = m_currentText.size();
  // A whole UTF-8 character is taken at once so that the text never shows half of one; the limit
  // keeps a cut-off last character within the string.
  const size_t n = std::min(Utf8Length(static_cast<unsigned char>(m_fullText[at])), m_fullText.size() - at);
  if (m_fullText[at] == '\n') ++m_currentTextLineFeedCount;
  m_currentText.append(m_fullText, at, n);
  m_dialogueText->setText(m_currentText);
  // Reached once per text, on its last page, because the length check at the top stops later
  // calls. m_TalkBoxWaitForCancel is read at this moment only.
  if (m_currentText.size() == m_fullText.size() && !m_fullText.empty() && !m_TalkBoxWaitForCancel)
    if (TolliverTalkingHandler* h = TolliverTalkingHandler::The()) h->StopPlayTextWithDelay(1.0f);
}

void TolliverGUIManager::UpdateMouth(float dt) {
  m_mouthChangeTime += dt;
  if (m_mouthChangeTime <= m_mouthStateDuration) return;
  m_mouthChangeTime = 0.0f;
  // Each mouth shape is held for a new random time between 0.05 and 0.2 s, so the movement has no
  // fixed rhythm.
  m_mouthStateDuration = engine::Random::range(m_mouthChangeSpeedMin, m_mouthChangeSpeedMax);
  K::Hide(m_tolliverMouths[static_cast<size_t>(m_lastMouthIndex)]);
  // Open and closed shapes alternate: the flag still describes the mouth just hidden, so an open
  // one is followed by a draw from the closed range.
  m_lastMouthIndex = m_isMouthOpen ? engine::Random::range(2, 4) : engine::Random::range(0, 2);
  m_isMouthOpen = !m_isMouthOpen;
  K::Show(m_tolliverMouths[static_cast<size_t>(m_lastMouthIndex)]);
}

void TolliverGUIManager::FitDialogueTextToScreenWidth(const std::string& wrappedText) {
  if (!m_dialogueText || wrappedText.empty()) return;
  const std::string previous = m_dialogueText->text();
  // The whole text is set briefly just to measure its widest line, then the former text returns,
  // so the scale is right from the first typed character.
  m_dialogueText->setText(wrappedText);
  const float width = m_dialogueText->width();
  m_dialogueText->setText(previous);
  const float room = 0.98f * static_cast<float>(UIScreen::width()) - m_dialogueText->position().x;
  // Only ever shrinks. On a screen 1000 wide with the text at x 300, the room is 680; a text 850
  // wide gets its scale multiplied by 0.8.
  if (room > 0.0f && width > room) m_dialogueText->setTextScale(m_dialogueText->textScale() * room / width);
}

void TolliverGUIManager::FitDialogueTextToBanner() {
  if (!m_storyBox || !m_dialogueText) return;
  UIText* font = K::FontAlt();
  // Scale 1 also remains as the fallback when there is no font or its line advance is 0.
  m_dialogueText->setTextScale(1.0f);
  // A line of the talk takes a fifth of the banner: its pitch is the font's line advance.
  const float pitch = font ? static_cast<float>(font->lineAdvance(UIText::ScreenTextScale())) : 0.0f;
  // With a strip 200 high and a pitch of 50 the scale is 0.8, so a line takes 40 and a page of
  // four lines fills four fifths. FitDialogueTextToScreenWidth may reduce it further.
  if (pitch > 0.0f) m_dialogueText->setTextScale(0.2f * m_storyBox->height() / pitch);
}

}  // namespace game

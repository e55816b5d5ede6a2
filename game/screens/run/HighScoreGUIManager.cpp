/*
 * Builds the high-score panel, fills it from the profile and keeps its list and scroll bar in
 * step. The() creates and builds the panel on first use and leaves it hidden;
 * ShowHighScoresInGameMenu then refreshes the texts and reveals the rows marked as set. Two
 * callbacks tie list and bar together, each turning its own position into the other's. The plate,
 * list and rows are static, so only the registered instance may clear them.
 */
#include "game/screens/run/HighScoreGUIManager.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/run/ScreenKit.h"
#include "game/ui/UI.h"
#include "game/ui/UIAbstractTouchableContainer.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UISlider.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<HighScoreGUIManager> s_the{"HighScoreGUIManager"};
using K = ScreenKit;
const engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
}  // namespace

HighScoreGUIManager& HighScoreGUIManager::The() {
  HighScoreGUIManager* h = s_the.findOrCreate();
  h->Init();
  return *h;
}

// Never creates anything, unlike The(). The result is null until Init has run on the registered
// instance.
HighScoreGUIManager* HighScoreGUIManager::Built() {
  HighScoreGUIManager* h = s_the.get();
  return h && h->m_IsInited ? h : nullptr;
}

// Only forgets the pointers and destroys no element. The scroll bar is missing here because it
// belongs to the instance.
void HighScoreGUIManager::ResetStatics() {
  m_highScoreScroll = nullptr;
  m_highScoreScrollFrame = nullptr;
  m_highScoreElements.clear();
}

void HighScoreGUIManager::onDestroy() {
  // Compared before the release below, while the registration can still be read. Another instance
  // going away must leave the registered one's pointers alone.
  if (s_the.get() == this) ResetStatics();
  s_the.release(this);
}

void HighScoreGUIManager::Init() {
  if (m_IsInited) return;
  if (s_the.get() && s_the.get() != this) return;
  s_the.set(this);
  // Set before the building starts, so a panel whose plate could not be made is not tried again on
  // each later The().
  m_IsInited = true;
  PersistentObject::Keep(&sceneObject());
  UIToolkit* menu = K::Menu();
  UIText* alt = K::FontAlt();
  const int d = m_highScoreDepth;
  m_highScoreScrollFrame = K::Sprite(menu, "HighScoresBGPlate.png", d + 30);
  if (m_highScoreScrollFrame) {
    m_highScoreScrollFrame->positionFromBottomRight(0.2f, 0.2f);
    K::Resize(m_highScoreScrollFrame);
  }
  if (!m_highScoreScrollFrame || !menu) {
    HideHighScores();
    return;
  }
  m_highScoreScroll = UIObject::create<UIScrollableVerticalLayout>(menu, 0);
  m_highScoreScroll->setVerticalAlignMode(UIAbstractContainer::UIContainerVerticalAlignMode::Top);
  m_highScoreScroll->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Center);
  m_highScoreScroll->setParentUIObject(m_highScoreScrollFrame);
  m_highScoreScroll->pixelsFromTopLeft(12, 4);
  const float plateW = m_highScoreScrollFrame->width(), plateH = m_highScoreScrollFrame->height();
  // The list is a seventh shorter than its plate: a plate 350 high gives a list of 300.
  m_highScoreScroll->setSize(plateW, plateH - plateH / 7.0f);
  if (m_highScoreScroll->client()) m_highScoreScroll->client()->setName("highScoreScroll");
  m_highScoreScroll->onScrollChange.subscribe(this, &HighScoreGUIManager::OnScrollChange);
  m_totalHeight = 0.0f;
  const float f = UIHelper::CalcFontScale();
  // The base is 0.3, or 0.45 when the aspect ratio has 3 as its first part or 4 as its second, and
  // is halved at scale factor 1. So 0.45 becomes 0.225 there, before the font scale is applied.
  float textSize = 0.3f;
  if (GameManager* gm = GameManager::The()) {
    const engine::Vector2 a = gm->aspectRatio();
    if (a.x == 3.0f || a.y == 4.0f) textSize = 0.45f;
  }
  if (UI::scaleFactor == 1) textSize /= 2.0f;
  m_highScoreScroll->beginUpdates();
  for (int i = 0; i < RowCount; ++i) {
    const char* plate = i % 2 == 0 ? "HighScorePlateA.png" : "HighScorePlateB.png";
    HighScoreElement row;
    row.m_btn = K::Button(menu, plate, plate, d + 10);
    if (!row.m_btn) continue;
    if (row.m_btn->client()) row.m_btn->client()->setName("highscore_" + std::to_string(i));
    K::Resize(row.m_btn);
    // Only the first row, the player's own, holds an entry; the others are built but stay hidden.
    row.isSet = i == 0;
    row.m_number = K::Text(alt, PlayerData::FormatN0(i + 1), d + 9, 0.5f * f, kBlue, UITextAlignMode::Left,
                           UITextVerticalAlignMode::Middle);
    row.m_name = K::Text(alt, LocalTextManager::GetUIText("_YOU_"), d + 8, 1.0f, kBlue, UITextAlignMode::Left,
                         UITextVerticalAlignMode::Middle);
    row.m_score = K::Text(alt, PlayerData::FormatN0(PlayerData::HighestAllTimeScore()), d + 7, 0.45f * f, kBlue,
                          UITextAlignMode::Right, UITextVerticalAlignMode::Middle);
    // The common scale is set last, so the three texts of a row match whatever sizes they were
    // created with.
    for (UITextInstance* t : {row.m_number, row.m_name, row.m_score}) {
      K::SetParent(t, row.m_btn);
      if (t) t->setTextScale(textSize * f);
    }
    if (row.m_number) row.m_number->pixelsFromLeft(5);
    if (row.m_name) row.m_name->pixelsFromLeft(65);
    if (row.m_score) row.m_score->pixelsFromRight(14);
    K::Name("HighScoreGUIManager.m_highScoreElements[" + std::to_string(i) + "]",
            {{row.m_number, "m_number"}, {row.m_name, "m_name"}, {row.m_score, "m_score"}});
    m_highScoreScroll->addChild(row.m_btn);
    // Hidden rows count too. Both scroll callbacks subtract the list's height from this sum to get
    // the range: ten rows of 40 in a list of 300 leave 100.
    m_totalHeight += row.m_btn->height();
    m_highScoreElements.push_back(row);
    // The index comes from the vector and not from i, because a row without a button is skipped.
    // If row 3 fails, row 4 is stored at index 3.
    if (!row.isSet) HideHighScoreElement(static_cast<int>(m_highScoreElements.size()) - 1);
  }
  m_highScoreScroll->endUpdates();
  // Without both frames there is no scroll bar and m_scrollbar stays null; the list is still built
  // and OnScrollChange returns early.
  if (menu->hasFrame("HighScoreMenuSlider.png") && menu->hasFrame("clear.png")) {
    m_scrollbar = UISlider::create(menu, "HighScoreMenuSlider.png", "clear.png", 0, 0, UISliderLayout::Vertical, d, true);
    m_scrollbar->setSize(30.0f, m_highScoreScroll->height());
    m_scrollbar->setParentUIObject(m_highScoreScrollFrame);
    m_scrollbar->positionFromLeft(0.0145f);
    m_scrollbar->updateTransform();
    m_scrollbar->setHighlightedTouchOffsets(UIEdgeOffsets(30));
    m_scrollbar->continuous = true;
    m_scrollbar->onChange.subscribe(this, &HighScoreGUIManager::OnScrollBarChage);
    m_scrollbar->setValue(0.01f);
    m_scrollbar->positionFromLeft(0.019f);
  }
  K::Name("HighScoreGUIManager", {{m_highScoreScrollFrame, "m_highScoreScrollFrame"}, {m_scrollbar, "m_scrollbar"}});
  HideHighScores();
}

// Nothing is sorted: the first row gets the current best score and the other rows are blanked.
// Their isSet flags are not touched.
void HighScoreGUIManager::SortHighScores(bool) {
  if (m_highScoreElements.empty()) return;
  HighScoreElement& first = m_highScoreElements.front();
  K::SetText(first.m_name, LocalTextManager::GetUIText("_YOU_"));
  K::SetText(first.m_score, PlayerData::FormatN0(PlayerData::HighestAllTimeScore()));
  first.isSet = true;
  for (size_t i = 1; i < m_highScoreElements.size(); ++i)
    for (UITextInstance* t : {m_highScoreElements[i].m_name, m_highScoreElements[i].m_number, m_highScoreElements[i].m_score})
      K::SetText(t, " ");
}

// Texts are refreshed before anything appears. Every row goes through ShowHighScoreElement, which
// hides the ones without an entry, and the list starts again from its top.
void HighScoreGUIManager::ShowHighScoresInGameMenu() {
  SortHighScores(false);
  K::Show(m_highScoreScrollFrame);
  K::Show(m_scrollbar);
  K::Show(m_highScoreScroll);
  for (size_t i = 0; i < m_highScoreElements.size(); ++i) ShowHighScoreElement(static_cast<int>(i));
  if (m_highScoreScroll) m_highScoreScroll->scrollTo(0, false);
}

void HighScoreGUIManager::UpdateHighScoresForInGameMenu() {
  // Replaces the place given in Init with one nearer the corner. List and bar are children of the
  // plate and move with it. The position is absolute, so it also cancels earlier shifts by
  // MoveHighScores.
  if (m_highScoreScrollFrame) m_highScoreScrollFrame->positionFromBottomRight(0.12f, 0.115f);
  if (m_highScoreScroll) m_highScoreScroll->scrollTo(0, false);
}

// The offset is added to the present position, so -200 followed by +200 returns the plate to where
// it was. onDone is called only at the end of an animated move; a caller must not wait for it when
// bAnimate is false or there is no plate.
void HighScoreGUIManager::MoveHighScores(float offset, bool bAnimate, OnDone onDone) {
  if (!m_highScoreScrollFrame) return;
  const engine::Vector3 p = m_highScoreScrollFrame->localPosition();
  const engine::Vector3 to = p + engine::Vector3{offset, 0, 0};
  if (!bAnimate) {
    m_highScoreScrollFrame->setLocalPosition(to);
    return;
  }
  auto t = UIObjectAnimationExtensions::positionFromTo(m_highScoreScrollFrame, 1.0f, p, to, Easing::Sinusoidal::easeInOut);
  t->onComplete = [onDone] {
    if (onDone) onDone(true);
  };
}

void HighScoreGUIManager::HideHighScores() {
  K::Hide(m_highScoreScrollFrame);
  K::Hide(m_scrollbar);
  K::Hide(m_highScoreScroll);
  for (size_t i = 0; i < m_highScoreElements.size(); ++i) HideHighScoreElement(static_cast<int>(i));
  K::Hide(m_highScoreScroll);
}

void HighScoreGUIManager::HideHighScoreElement(int i) {
  if (i < 0 || static_cast<size_t>(i) >= m_highScoreElements.size()) return;
  const HighScoreElement& e = m_highScoreElements[static_cast<size_t>(i)];
  for (UIObject* o : std::initializer_list<UIObject*>{e.m_btn, e.m_name, e.m_number, e.m_score}) K::Hide(o);
}

// Does not check the index, unlike HideHighScoreElement, so callers must pass one within the
// vector.
void HighScoreGUIManager::ShowHighScoreElement(int i) {
  const HighScoreElement& e = m_highScoreElements[static_cast<size_t>(i)];
  if (!e.isSet) return HideHighScoreElement(i);
  for (UIObject* o : std::initializer_list<UIObject*>{e.m_btn, e.m_name, e.m_number, e.m_score}) K::Show(o);
}

// Without a range to scroll (the rows fit the list) the two stay as they are.
void HighScoreGUIManager::OnScrollBarChage(UISlider*, float val) {
  const float range = m_highScoreScroll ? m_totalHeight - m_highScoreScroll->height() : 0.0f;
  if (range <= 0.0f) return;
  // The bar reads 1 at the top of the list and 0 at the bottom. With a range of 100, a value of
  // 0.25 gives -(0.75 × 100) = -75, and 1 gives 0.
  m_highScoreScroll->scrollTo(-static_cast<int>((1.0f - val) * range), false);
}

void HighScoreGUIManager::OnScrollChange(UIScrollableVerticalLayout*, float val) {
  // While the bar is highlighted it is the one that drives the list; writing its value back here
  // would work against the player's finger.
  if (!m_scrollbar || m_scrollbar->highlighted() || !m_highScoreScroll) return;
  const float range = m_totalHeight - m_highScoreScroll->height();
  if (range <= 0.0f) return;
  // The reverse of OnScrollBarChage: 25 of a range of 100 sets the bar to 0.75. The clamp keeps
  // the bar within 0 to 1 when the list is pulled past an end.
  m_scrollbar->setValue(1.0f - std::clamp(val / range, 0.0f, 1.0f));
}

}  // namespace game

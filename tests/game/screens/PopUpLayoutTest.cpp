// Every kind of pop-up the game opens or may open (the mission-complete dialog is never
// opened today: a completed mission goes straight on; it is laid out all the same), at the game's portrait sizes in a Latin, a Cyrillic and a CJK
// language, once its buttons are up: buttons and texts inside the window, no text under a
// button, and the window on the screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/Mission.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/ui/UIScreen.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/ElementProbe.h"

namespace {

using game::PopUpGUIManager;
using rrtest::ElementProbe;
using rrtest::ProbedElement;

// Opens each kind of pop-up in turn on one loaded scene and measures its window, buttons and texts
// as ElementProbe reports them. A Shape supplies the screen size and language for a whole run of
// the test, and SetUp applies both before the scene is loaded. Inside and Overlap compare the
// rectangles with a small tolerance, and each pop-up is cancelled before the next is shown.
struct Shape {
  int width, height;
  const char* language;
};

class PopUpLayout : public rrtest::FlowTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    useGameResources();
    // Language and size are set before loadGameplay so that the screens are built with them.
    engine::SystemInfo::setLanguageOverride(GetParam().language);
    engine::Screen::setSize(GetParam().width, GetParam().height);
    loadGameplay();
    step(2);
  }
  void TearDown() override {
    // This hook is static and would outlive the test. The loop also resets it, but a failed ASSERT
    // leaves the test body before that line.
    PopUpGUIManager::ms_IsInternetReachable = [] { return true; };
    engine::SystemInfo::setLanguageOverride("");
    FlowTest::TearDown();
  }
};

constexpr const char* kPrefix = "PopUpGUIManager.";
constexpr float kSlack = 1.0f;  // UI units

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
         inner.yMax() <= outer.yMax() + kSlack;
}

// Two rectangles count as overlapping only when they share more than kSlack on both axes. A text
// ending at x 101 does not overlap a button that starts at 100, but one ending at 102 does,
// provided they also meet in y.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() - kSlack && b.x < a.xMax() - kSlack && a.y < b.yMax() - kSlack && b.y < a.yMax() - kSlack;
}

std::string Describe(const ProbedElement& e) {
  return e.name + " [" + std::to_string(e.rect.x) + ", " + std::to_string(e.rect.y) + ", " + std::to_string(e.rect.width) +
         " x " + std::to_string(e.rect.height) + "] \"" + e.text + "\"";
}

TEST_P(PopUpLayout, ButtonsAndTextsSitInsideTheWindow) {
  game::Mission* mission = (*game::AllMissionData::GetGroupofMissionsForLevel(0))[0];
  PopUpGUIManager& pop = PopUpGUIManager::The();
  auto none = [](const std::any&) {};
  struct Kind {
    const char* name;
    std::function<void()> show;
    int buttons;  // visible once it is up
  };
  // The lambdas capture pop, mission and none by reference, which is fine because they run only in
  // the loop below.
  const std::vector<Kind> kinds = {
      {"need more tokens", [&] { pop.ShowNeedMoreTokensPopUp("", 1000, 0, none, none); }, 2},
      {"need more fedoras", [&] { pop.ShowNeedMoreTokensPopUp("", 0, 3, none, none); }, 2},
      {"need more, offline",
       [&] {
         PopUpGUIManager::ms_IsInternetReachable = [] { return false; };
         pop.ShowNeedMoreTokensPopUp("", 1000, 0, none, none);
       },
       2},
      {"exit prompt", [&] { pop.ShowGameExitConfirmationPrompt(none, none); }, 2},
      {"buy mission", [&] { pop.ShowBuyMissionPopUp(mission, none, none); }, 2},
      {"purchase outcome", [&] { pop.ShowPurchaseOutcomeConfirmation("Thank you! Your purchase is complete.", none); }, 1},
      {"no internet", [&] { pop.ShowNoInternetNotificationPopup(none); }, 1},
      {"mission complete, with its score", [&] { pop.ShowMissionCompletePopUp(mission, true, none, nullptr); }, 1},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    k.show();
    step(150);  // the slowest dialogs show their buttons after 1.9 s
    const ElementProbe p;
    const ProbedElement* window = p.find("PopUpGUIManager.m_popUpWindow");
    // The window is dereferenced from here on, so a missing one has to end the test.
    ASSERT_TRUE(window && window->visible);
    // Measured in UI units like the probed rectangles, not in the pixels of the Shape.
    const engine::Rect screen{0, 0, static_cast<float>(game::UIScreen::width()), static_cast<float>(game::UIScreen::height())};
    ASSERT_TRUE(Inside(window->rect, screen)) << Describe(*window);
    // These hold pointers to the probe's elements, so p has to live as long as they are used.
    std::vector<const ProbedElement*> buttons, texts;
    for (const ProbedElement& e : p.elements()) {
      // The probe also lists the menus behind the pop-up, so only visible names that start with
      // the prefix are kept.
      if (e.name.rfind(kPrefix, 0) != 0 || !e.visible) continue;
      if (e.kind == "button") buttons.push_back(&e);
      if (e.kind == "text") texts.push_back(&e);
    }
    EXPECT_EQ(static_cast<int>(buttons.size()), k.buttons);
    // Without texts the checks in the loop below would pass without testing anything.
    EXPECT_FALSE(texts.empty());
    for (const ProbedElement* b : buttons) EXPECT_TRUE(Inside(b->rect, window->rect)) << Describe(*b);
    for (const ProbedElement* t : texts) {
      EXPECT_TRUE(Inside(t->rect, window->rect)) << Describe(*t);
      for (const ProbedElement* b : buttons) EXPECT_FALSE(Overlap(t->rect, b->rect)) << Describe(*t) << " under " << Describe(*b);
    }
    // Closes the pop-up, so that the next kind opens with nothing left over from this one. The
    // one-button dialogs are closed in the same way.
    pop.FakeTouchUpCancelButton();
    PopUpGUIManager::ms_IsInternetReachable = [] { return true; };
    step();
  }
}

// GoogleTest accepts only letters, digits and underscores here, and each name must be unique.
// Shape{540, 960, "en"} becomes 540x960_en.
std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" + info.param.language;
}

// Three sizes in three languages make nine runs, and each run goes through the whole list of
// kinds.
INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, PopUpLayout,
                         ::testing::Values(Shape{540, 960, "en"}, Shape{720, 1560, "en"}, Shape{640, 960, "en"},
                                           Shape{540, 960, "ru"}, Shape{720, 1560, "ru"}, Shape{640, 960, "ru"},
                                           Shape{540, 960, "ja"}, Shape{720, 1560, "ja"}, Shape{640, 960, "ja"}),
                         ShapeName);

}  // namespace

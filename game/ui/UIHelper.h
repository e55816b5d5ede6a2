#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
class Texture;
}

namespace game {

class UISprite;
class UIButton;
class UIToggleButton;
class UITextInstance;

// Helpers the screens share: line breaking (by characters and by measured width),
// shrinking to a width, number count-ups, the screens' font scale and the corrected density.
class UIHelper {
 public:
  static constexpr float RefDpi = 441.0f;
  using UIHelperCallback = std::function<void()>;
  static std::vector<UITextInstance*> m_numberAnimTxts;

  static std::string LineBreakString(const std::string& text, int maxCharPerLine);
  static std::string WordWrap(const std::string& text, int width);

  static int LineBreakText(UITextInstance* txt, float width);
  static int LineBreakText(UITextInstance* txt, float width, int maxLines, bool resizeToFitSameHeight);
  static int LineBreakTextByMaxX(UITextInstance* txt, float maxXPos);
  static void LineBreakTextEvenly(UITextInstance* txt, int lineNum);
  static float ResizeSpriteToWidth(UISprite* sprite, float width);
  static float ResizeButtonToWidth(UIButton* button, float width);
  static float ResizeToggleButtonToWidth(UIToggleButton* button, float width);
  static void ResizeTextToWidth(UITextInstance* txt, float width, bool uniform);

  static void SetTextForWriteNumberAnim(UITextInstance* txt);
  static engine::Routine TextNumberGrowAnimAction(int numStart, int numEnd, std::function<void(bool)> onDone);
  static engine::Routine TextNumberGrowAnim(int numStart, int numEnd, UIHelperCallback callback);
  // Digits grouped in threes ("N0").
  static std::string FormatN0(long long value);

  static UITextInstance* m_animateTextInstance;
  static void SetTextForAnimateTextBox(UITextInstance* txt) { m_animateTextInstance = txt; }
  static engine::Routine AnimateLetters(float tick, std::function<void(bool)> onDone);
  // Types the registered text letter by letter; after maxLines lines (0: no limit) the full
  // page stays pageTick seconds and the next page starts.
  static engine::Routine AnimateLettersWithPaging(float letterTick, float pageTick, int maxLines,
                                                  std::function<void(bool)> onDone);

  // Fills `sprites` with a row of one image fanned out from a centre: index 0 at the centre
  // (half a step left for an even count), odd indexes a step right of the row, even ones a
  // step left, each placed with pixelsFromCenter against `parent`.
  static void PositionSpriteGroupAroundCenter(std::vector<UISprite*>& sprites, class UIToolkit* toolkit, int topOffset,
                                              int centerXOffset, const std::string& imageName, int step, float scale,
                                              int depth, class UIObject* parent);
  // The screen as a dimmed picture in an overlay texture, until RemoveScreenshot. A second
  // screenshot keeps the first one's saved image and colour, so the remove restores them.
  static class LegacyGUITexture* m_replacedTex;
  static std::shared_ptr<engine::Texture> m_oldBGTex;
  static engine::Color m_oldBGColor;
  static engine::Rect m_oldBGInset;
  static engine::Routine TakeScreenshot2(class LegacyGUITexture* texture, std::function<void(bool)> completionHandler);
  // Does nothing when no screenshot is shown.
  static void RemoveScreenshot();

  static void ReorderSpriteArrayByLeftToRight(std::vector<UISprite*>& sprites);
  static bool UsesUHDAssets();
  static float InputDpi();
  static float CalcFontScale();

 private:
  // Characters (from `pos`, counted through the character starts) that fit a line of `max`.
  static int breakLine(const std::vector<size_t>& starts, const std::string& text, size_t pos, int max);
};

}  // namespace game

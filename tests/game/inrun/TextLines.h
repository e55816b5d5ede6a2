#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "game/ui/UISprite.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"

namespace rrtest {

// Why the lines of a shown text overlap: "" when the letter boxes of each line end above
// those of the next (half a unit of slack), else the first pair of lines that do not.
inline std::string TextLinesOverlap(const game::UITextInstance& t) {
  const game::UIText* font = t._parentText;
  if (!font) return "";
  const float s = game::UIText::ScreenTextScale() * t.textScale();
  const std::u16string drawn = font->wrapMode == game::UITextLineWrapMode::None ? t.decodedText()
                                                                                : font->wrapText(t.decodedText(), s);
  constexpr float kNone = 1e30f;
  float prevBottom = -kNone, top = kNone, bottom = -kNone;
  int line = 0;
  const size_t n = std::min(drawn.size(), t.textSprites.size());
  auto endLine = [&]() -> std::string {
    if (top != kNone && prevBottom != -kNone && top + 0.5f < prevBottom)
      return "line " + std::to_string(line) + " of \"" + t.text() + "\" starts at " + std::to_string(top) +
             ", above the end of the line before it at " + std::to_string(prevBottom);
    if (bottom != -kNone) prevBottom = bottom;
    top = kNone;
    bottom = -kNone;
    ++line;
    return "";
  };
  for (size_t i = 0; i < n; ++i) {
    if (drawn[i] == u'\n') {
      if (std::string why = endLine(); !why.empty()) return why;
      continue;
    }
    const game::UISprite* letter = t.textSprites[i];
    if (!letter || letter->hidden() || letter->width() == 0.0f || letter->height() == 0.0f) continue;
    const float h = std::fabs(letter->height());
    const float y = -letter->position().y - (letter->objectOriginInCenter ? h / 2.0f : 0.0f);
    top = std::min(top, y);
    bottom = std::max(bottom, y + h);
  }
  return endLine();
}

}  // namespace rrtest

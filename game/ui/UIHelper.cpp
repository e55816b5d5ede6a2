/*
 * Breaks, shrinks, animates and places UI texts and sprites, and swaps a screenshot into an
 * overlay texture and back out. The letter and number animations take no text argument: the text
 * is first put into static state, the coroutine picks it up when it runs, and a callback reports
 * the end. Line breaking by measured width writes trial text into the live text instance and reads
 * its width back, while breaking by characters works on plain strings. The screenshot pair shares
 * the saved texture, colour and inset between the swap and the restore.
 */
#include "game/ui/UIHelper.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/Weak.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "game/ui/LegacyGUITexture.h"
#include "game/ui/UI.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UISprite.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

// Used as a stack: the text registered last is the first one an animation takes.
std::vector<UITextInstance*> UIHelper::m_numberAnimTxts;
UITextInstance* UIHelper::m_animateTextInstance = nullptr;
// Null means no screenshot is shown; the three saved values below have meaning while this is set.
// The pointer is not owned, so the target has to stay alive until RemoveScreenshot has written to
// it.
LegacyGUITexture* UIHelper::m_replacedTex = nullptr;
std::shared_ptr<engine::Texture> UIHelper::m_oldBGTex;
engine::Color UIHelper::m_oldBGColor;
engine::Rect UIHelper::m_oldBGInset;

engine::Routine UIHelper::TakeScreenshot2(LegacyGUITexture* target, std::function<void(bool)> done) {
  // The pixels are read once the frame has ended, so the picture holds a finished frame.
  co_await engine::EndOfFrame{};
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!target || !engine::Graphics::readScreen(rgba, w, h) || w <= 0 || h <= 0) {
    if (done) done(false);
    co_return;
  }
  // The screen reads top row first; textures keep the bottom row first.
  const size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> flipped(rgba.size());
  // Row y lands at h - 1 - y: with h = 3, screen row 0 becomes texture row 2 and row 1 stays in
  // place.
  for (int y = 0; y < h; ++y)
    std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(h - 1 - y) * row));
  auto shot = std::make_shared<engine::Texture>(w, h, std::move(flipped), "Screenshot");
  // The originals are saved just on the first shot of a target. A second shot of the same target
  // would otherwise save the screenshot as the original. A different target first gets the old one
  // restored, because there is one set of saved values.
  if (m_replacedTex != target) {
    if (m_replacedTex) RemoveScreenshot();
    m_replacedTex = target;
    m_oldBGTex = target->texture;
    m_oldBGColor = target->color;
    m_oldBGInset = target->pixelInset;
  }
  target->texture = shot;
  target->pixelInset = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  // Dimming starts from the saved colour, not the current one, so repeated shots do not get
  // darker: a channel of 1.0 is 0.8 after the first shot and after the second.
  target->color = {m_oldBGColor.r - 0.2f, m_oldBGColor.g - 0.2f, m_oldBGColor.b - 0.2f, m_oldBGColor.a};
  // The swapped picture gets a frame before the caller is told it is there.
  co_await engine::NextFrame{};
  if (done) done(true);
}

void UIHelper::RemoveScreenshot() {
  if (!m_replacedTex) return;
  m_replacedTex->texture = m_oldBGTex;
  m_replacedTex->color = m_oldBGColor;
  m_replacedTex->pixelInset = m_oldBGInset;
  // Clearing the pointer makes a second call return early; the reset below gives up this class's
  // share of the old texture.
  m_replacedTex = nullptr;
  m_oldBGTex.reset();
}

engine::Routine UIHelper::AnimateLetters(float tick, std::function<void(bool)> onDone) {
  co_await AnimateLettersWithPaging(tick, 0.5f, 0, std::move(onDone));
}

// Keeps a copy of the whole text, empties the instance and appends the copy back piece by piece.
// If the text dies or another one is registered meanwhile, the writes stop but the loop and its
// waits run to the end, and onDone still gets true. It gets false when nothing was registered at
// the start.
engine::Routine UIHelper::AnimateLettersWithPaging(float letterTick, float pageTick, int maxLines,
                                                   std::function<void(bool)> onDone) {
  UITextInstance* txt = m_animateTextInstance;
  if (!txt) {
    if (onDone) onDone(false);
    co_return;
  }
  const engine::Weak<UITextInstance> alive(txt);
  const std::string full = txt->text();
  txt->setText("");
  int lines = 1;
  // Writes go to the registered text only while it is still registered and alive.
  auto target = [&]() -> UITextInstance* { return alive && m_animateTextInstance == txt ? txt : nullptr; };
  for (size_t i = 0; i < full.size();) {
    // One character at a time: a UTF-8 sequence is never cut.
    const size_t n = engine::Utf8::characterLength(full, i);
    const std::string ch = full.substr(i, n);
    i += n;
    const char c = ch[0];
    // Spaces and line breaks appear without a wait, so pauses fall on visible characters.
    if (c != ' ' && c != '\n') {
      co_await engine::WaitForSeconds{letterTick};
    }
    if (UITextInstance* t = target()) t->setText(t->text() + ch);
    // With maxLines 2, the first line break raises lines to 2 and typing goes on; the second
    // raises it to 3, so the page waits, is emptied and counting restarts at 1. With maxLines 0
    // the count is not touched.
    if (c == '\n' && maxLines > 0 && ++lines > maxLines) {
      co_await engine::WaitForSeconds{pageTick};
      if (UITextInstance* t = target()) t->setText("");
      lines = 1;
    }
  }
  if (onDone) onDone(true);
  // onDone may have registered another text for the next animation; the comparison keeps that
  // registration.
  if (m_animateTextInstance == txt) m_animateTextInstance = nullptr;
  co_await engine::NextFrame{};
}

// Overwrites spaces with line breaks, so the result has the same byte length as the input and the
// stored indexes stay valid. Where no space has been seen yet, no break is made and a long word
// stays whole.
std::string UIHelper::LineBreakString(const std::string& text, int max) {
  std::string out = text;
  std::vector<size_t> breaks;
  long lastSpace = -1;
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') lastSpace = static_cast<long>(i);
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence
    ++count;
    if (count > max) {
      if (lastSpace >= 0) breaks.push_back(static_cast<size_t>(lastSpace));
      count = 0;
    }
  }
  for (size_t b : breaks) out[b] = '\n';
  return out;
}

// Looks back from the character just past the line, so a word that ends exactly at max still fits.
// For "hello world" and max 8 it starts at 'r', finds the space at 5 and returns 5. With no space
// in reach it returns max, which cuts the word. The caller must have more than max characters
// left, or the first lookup passes the end.
int UIHelper::breakLine(const std::vector<size_t>& starts, const std::string& text, size_t pos, int max) {
  auto space = [&](int i) {
    return std::isspace(static_cast<unsigned char>(text[starts[pos + static_cast<size_t>(i)]])) != 0;
  };
  int i = max;
  while (i >= 0 && !space(i)) --i;
  if (i < 0) return max;
  while (i >= 0 && space(i)) --i;
  return i + 1;
}

// Widths count characters, not bytes: a Russian or Japanese line holds as many letters as an
// English one, and a long word is never cut inside a UTF-8 sequence.
std::string UIHelper::WordWrap(const std::string& text, int width) {
  // A width of zero or less would give lines that take no characters, so the text is returned
  // unwrapped.
  if (width <= 0) return text;
  std::string out;
  size_t start = 0;
  std::vector<size_t> starts;
  while (start <= text.size()) {
    size_t eol = text.find('\n', start);
    if (eol == std::string::npos) eol = text.size();
    const std::string para = text.substr(start, eol - start);
    if (para.empty()) {
      out += '\n';
    } else {
      starts.clear();
      for (size_t b = 0; b < para.size(); b += engine::Utf8::characterLength(para, b)) starts.push_back(b);
      const size_t count = starts.size();
      // The extra end entry lets the last character's length be taken as a difference like the
      // others.
      starts.push_back(para.size());
      size_t pos = 0;
      while (pos < count) {
        int n = static_cast<int>(count - pos);
        if (n > width) n = breakLine(starts, para, pos, width);
        // Happens with an indented paragraph whose first word does not fit: "  abcdefgh" at width
        // 4 gives 0 from breakLine, and the line becomes "  ab". Later lines cannot start with
        // whitespace, since the loop below skips it.
        if (n == 0) n = width;  // a whitespace run at the start: cut rather than stall
        out.append(para, starts[pos], starts[pos + static_cast<size_t>(n)] - starts[pos]);
        // The last line gets its line break too, so "ab" comes back as "ab\n" and an empty text as
        // a single line break.
        out += '\n';
        pos += static_cast<size_t>(n);
        while (pos < count && std::isspace(static_cast<unsigned char>(para[starts[pos]]))) ++pos;
      }
    }
    if (eol == text.size()) break;
    start = eol + 1;
  }
  return out;
}

// Adds one word at a time, with its trailing space, and lets the instance measure the result. If
// "one " measures 40 and "one two " 80 against a width of 60, the text becomes "one \ntwo ".
// Returns the line count; a text that already fits is left untouched and counts as 1.
int UIHelper::LineBreakText(UITextInstance* txt, float width) {
  if (!txt || txt->width() <= width) return 1;
  const std::string full = txt->text();
  std::string acc, word;
  int lines = 1;
  for (size_t i = 0; i < full.size(); ++i) {
    word += full[i];
    if (full[i] == ' ' || i + 1 == full.size()) {
      const std::string prev = acc;
      txt->setText(acc + word);
      if (txt->width() >= width) {
        txt->setText(prev + "\n" + word);
        ++lines;
      }
      acc = txt->text();
      word.clear();
    }
  }
  return lines;
}

// The return value is the line count of the first wrap, even when the text is then cut or spread
// over fewer lines, so a result above maxLines tells the caller that it did not fit.
int UIHelper::LineBreakText(UITextInstance* txt, float width, int maxLines, bool resizeToFitSameHeight) {
  if (!txt) return 0;
  const std::string kept = txt->text();
  const int lines = LineBreakText(txt, width);
  if (lines <= maxLines) return lines;
  engine::Log::info("Too Many Lines");
  if (resizeToFitSameHeight) {
    engine::Log::info("txtInstance.text beforeEvenBreak: " + txt->text());
    // The even split measures the text as a whole, so the breaks just inserted have to go first.
    txt->setText(kept);
    LineBreakTextEvenly(txt, maxLines);
    engine::Log::info("txtInstance.text afterEvenBreak: " + txt->text());
    // What is still too wide is scaled down: 300 measured against 240 multiplies the text scale by
    // 0.8.
    if (txt->width() > width && txt->width() > 0.0f) txt->setTextScale(txt->textScale() * width / txt->width());
  } else {
    std::string out;
    size_t start = 0;
    for (int l = 0; l < maxLines; ++l) {
      size_t e = txt->text().find('\n', start);
      if (e == std::string::npos) e = txt->text().size();
      out += txt->text().substr(start, e - start) + "\n";
      if (e == txt->text().size()) break;
      start = e + 1;
    }
    txt->setText(out);
  }
  return lines;
}

// Takes the text's x as its left edge: at x 100 with a limit of 300, the text may be 200 wide.
int UIHelper::LineBreakTextByMaxX(UITextInstance* txt, float maxXPos) {
  if (!txt) return 1;
  const float x = txt->position().x;
  if (x + txt->width() > maxXPos) return LineBreakText(txt, maxXPos - x);
  return 1;
}

void UIHelper::LineBreakTextEvenly(UITextInstance* txt, int n) {
  if (!txt || n <= 0) return;
  // A text 300 wide over 3 lines aims at 100.5 per line; the extra half lets a line of exactly 100
  // stay unbroken.
  const float target = txt->width() / static_cast<float>(n) + 0.5f;
  const std::string full = txt->text();
  std::string acc, word;
  int breaks = 1;
  for (size_t i = 0; i < full.size(); ++i) {
    word += full[i];
    if (full[i] == ' ' || i + 1 == full.size()) {
      const std::string prev = acc;
      txt->setText(acc + word);
      // breaks counts lines, starting at 1, so at most n - 1 breaks go in and the last line takes
      // whatever is left.
      if (txt->width() >= target && breaks < n) {
        txt->setText(prev + "\n" + word);
        ++breaks;
      }
      acc = txt->text();
      word.clear();
    }
  }
}

// Shrinks but does not enlarge: 200 wide against 150 gives 0.75, and 1 means nothing was changed.
// The ratio replaces the sprite's scale on x and y rather than multiplying it.
float UIHelper::ResizeSpriteToWidth(UISprite* sprite, float width) {
  if (!sprite || sprite->width() <= width || sprite->width() <= 0.0f) return 1.0f;
  const float s = width / sprite->width();
  sprite->setScale({s, s, 1.0f});
  return s;
}
float UIHelper::ResizeButtonToWidth(UIButton* b, float width) { return ResizeSpriteToWidth(b, width); }
float UIHelper::ResizeToggleButtonToWidth(UIToggleButton* b, float width) { return ResizeSpriteToWidth(b, width); }

// Multiplies the present text scale and goes a tenth below the limit: scale 1 at 200 wide against
// 100 becomes 0.45. The unnamed flag has no effect.
void UIHelper::ResizeTextToWidth(UITextInstance* txt, float width, bool) {
  if (!txt || txt->width() <= width || txt->width() <= 0.0f) return;
  txt->setTextScale(txt->textScale() * 0.9f * width / txt->width());
}

void UIHelper::SetTextForWriteNumberAnim(UITextInstance* txt) { m_numberAnimTxts.push_back(txt); }

// A comma follows a digit when the number of digits after it is a multiple of three and not zero:
// 1234567 becomes 1,234,567. The sign is added last, so it does not disturb the grouping.
std::string UIHelper::FormatN0(long long v) {
  const bool neg = v < 0;
  std::string digits = std::to_string(neg ? -v : v);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[static_cast<size_t>(i)];
    if ((n - 1 - i) % 3 == 0 && i != n - 1) out += ',';
  }
  return neg ? "-" + out : out;
}

// Takes one registered text off the stack, even a null one, which ends in onDone(false). Counting
// goes upwards: if numEnd is not above numStart, nothing is written and onDone gets true.
engine::Routine UIHelper::TextNumberGrowAnimAction(int numStart, int numEnd, std::function<void(bool)> onDone) {
  if (m_numberAnimTxts.empty()) {
    if (onDone) onDone(false);
    co_return;
  }
  UITextInstance* txt = m_numberAnimTxts.back();
  m_numberAnimTxts.pop_back();
  if (!txt) {
    if (onDone) onDone(false);
    co_return;
  }
  const engine::Weak<UITextInstance> alive(txt);
  // The step is 1.5 percent of the distance, at least 1 so that short distances still advance.
  // From 0 to 1000 it is 15, which takes 67 frames, the last one clamped to 1000.
  long long inc = static_cast<long long>(std::trunc(static_cast<double>(numEnd - static_cast<long long>(numStart)) * 0.015));
  if (inc < 1) inc = 1;
  engine::Log::info("NumInc: " + std::to_string(inc));
  long long cur = numStart;
  while (cur < numEnd) {
    cur = std::min<long long>(cur + inc, numEnd);  // 64-bit: no overflow near INT_MAX
    if (!alive) break;
    txt->setText(FormatN0(cur));
    co_await engine::NextFrame{};
  }
  if (onDone) onDone(true);
  co_await engine::NextFrame{};
}

// Drops the success flag, so the callback also runs when no text was registered.
engine::Routine UIHelper::TextNumberGrowAnim(int numStart, int numEnd, UIHelperCallback callback) {
  co_await TextNumberGrowAnimAction(numStart, numEnd, [callback](bool) {
    if (callback) callback();
  });
}

// The vector's size sets how many sprites are made; its old contents are overwritten. Four sprites
// around 0 with step 100 land at -50, 50, -150 and 150, so index order is not left-to-right order.
void UIHelper::PositionSpriteGroupAroundCenter(std::vector<UISprite*>& sprites, UIToolkit* toolkit, int topOffset,
                                               int centerXOffset, const std::string& imageName, int step, float scale,
                                               int depth, UIObject* parent) {
  if (!toolkit) return;
  int x = centerXOffset;
  if (sprites.size() % 2 == 0) x -= step / 2;
  int right = x, left = x;
  for (size_t i = 0; i < sprites.size(); ++i) {
    UISprite* s = toolkit->addSprite(imageName, 0, 0, depth);
    s->setScale({scale, scale, 1.0f});
    // The parent comes before the placement, because pixelsFromCenter measures from the parent
    // held in the anchor data.
    if (parent) s->setParentUIObject(parent);
    int at = x;
    if (i > 0 && i % 2 == 1) at = right = right + step;
    if (i > 0 && i % 2 == 0) at = left = left - step;
    s->pixelsFromCenter(topOffset, at);
    const engine::Vector3 p = s->position();
    engine::Log::info("SpriteReorder s: (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                      std::to_string(p.z) + ")");
    sprites[i] = s;
  }
}

// Turns the fanned-out order into screen order. Positions are local, so the sprites should share a
// parent; equal positions keep their order.
void UIHelper::ReorderSpriteArrayByLeftToRight(std::vector<UISprite*>& sprites) {
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](UISprite* a, UISprite* b) { return a->localPosition().x < b->localPosition().x; });
}

bool UIHelper::UsesUHDAssets() { return UI::scaleFactor > 3; }

// Scales the reported density by rendered over native width: 400 dpi with 1080 of 1440 pixels
// rendered gives 300. If either input is missing, the reported value is returned as it is.
float UIHelper::InputDpi() {
  const float d = UIPlatform::dpi();
  const int w = UIPlatform::nativeDisplayWidth();
  if (w > 0 && d > 0.0f) return d * (static_cast<float>(UIPlatform::pixelWidth()) / static_cast<float>(w));
  return d;
}

float UIHelper::CalcFontScale() {
  float f;
  if (RefDpi >= 400.0f || UsesUHDAssets() || RefDpi >= 321.0f) f = 1.6f;
  else if (RefDpi >= 300.0f) f = 0.6f;
  else if (RefDpi >= 240.0f) f = UIPlatform::pixelHeight() > 1280 ? 1.2f : 0.6f;
  else if (RefDpi >= 175.0f) f = 0.65f;
  else f = 0.48f;
  // Integer division: scale factors 1, 2, 3 and 4 give 4, 2, 1 and 1. The check keeps a factor of
  // 0 from dividing by zero.
  const int factor = UI::scaleFactor > 0 ? 4 / UI::scaleFactor : 0;
  return f * static_cast<float>(factor);
}

}  // namespace game

/*
 * Loads a bitmap font's glyph table and lays out strings as sprites cut from the font page in the
 * manager's atlas. Construction parses the configuration, then finds where the page sits in the
 * atlas. addTextInstance creates an instance, draws it and records it, while updateText redraws
 * one after a change. Both end in drawText, which wraps the text, makes missing letter sprites,
 * measures the lines and then places the letters. drawText and sizeForText share the wrapped_
 * scratch string, so neither may run inside the other.
 */
#include "game/ui/UIText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Resources.h"
#include "game/ui/UI.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISprite.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
const UIText::UIFontCharInfo kNoGlyph{};
// How many letters ahead a layout pass asks for a letter's fields, then its transform.
constexpr size_t kFieldsAhead = 8, kTransformAhead = 4;

// Float to int without undefined behaviour for values out of range (damaged font files).
int clampToInt(double v) {
  // NaN is the one value that differs from itself. It becomes 0 here because it would pass both
  // range tests below and reach the cast.
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}
}  // namespace

UIText::UIText(const std::string& font, const std::string& page) : UIText(UI::firstToolkit, font, page) {}

UIText::UIText(UIToolkit* manager, const std::string& font, const std::string& page) : _manager(manager) {
  loadConfigfile(font);
  computeTextureOffset(page);
}

UIText::~UIText() {
  // Instances may outlive the font, so their back pointers are cleared before it goes away.
  for (UITextInstance* t : m_TextInstances)
    if (t) t->_parentText = nullptr;
}

void UIText::forget(UITextInstance* instance) { std::erase(m_TextInstances, instance); }

void UIText::computeTextureOffset(const std::string& page) {
  // Reset first, so a missing manager or page leaves a zero offset instead of the previous page's.
  _textureOffset = {0.0f, 0.0f};
  if (!_manager) {
    engine::Log::error("Font page " + page + " has no sprite manager to draw with");
    return;
  }
  if (!_manager->hasFrame(page)) {
    engine::Log::error("Font page " + page + " is not in the atlas " + _manager->texturePackerConfigName);
    return;
  }
  const UITextureInfo& f = _manager->textureInfoForFilename(page);
  // Glyph positions count from the corner of the untrimmed page, while the frame starts where the
  // trimmed image does. With the frame at (512, 256) and a trim of (3, 2), the offset is (509,
  // 254), so a glyph at (10, 20) is read from (519, 274).
  _textureOffset = {f.frame.x - f.spriteSourceSize.x, f.frame.y - f.spriteSourceSize.y};
}

void UIText::ReConfigureUIText(UIToolkit* manager, const std::string& font, const std::string& page,
                               std::vector<UITextInstance*> preserved) {
  _manager = manager;
  if (_fontDetails.size() > 1) _fontDetails.clear();
  // Cleared so that a file without a usable lineHeight does not keep the previous font's value.
  fontLineHeight_ = 0;
  loadConfigfile(font);
  computeTextureOffset(page);
  // The given list replaces the old one, and nothing is redrawn here: updateAllTextInstances
  // brings the kept instances over to the new font.
  m_TextInstances = std::move(preserved);
}

// ---------------------------------------------------------------------------------------
// Configuration text

std::string UIText::forceLowAsciiChar(const std::string& v) {
  // Maps Unicode ids of dashes and curly quotes to their Windows-1252 codes, in decimal text. 8211
  // (0x2013) becomes 150 (0x96), the same code forceLowAsciiString writes into strings, so the
  // lookup matches.
  if (v == "8211") return "150";
  if (v == "8212") return "151";
  if (v == "8216") return "145";
  if (v == "8217") return "146";
  if (v == "8220") return "147";
  if (v == "8221") return "148";
  return v;
}

void UIText::loadConfigfile(const std::string& filename) {
  std::string name = filename;
  // The HD suffix is added to the name before the extensions are tried; without a UI instance it
  // falls back to "2x".
  if (UI::isHD) name += UI::instance ? UI::instance->hdExtension : std::string("2x");
  auto text = engine::Resources::loadText(name, {"txt", "fnt"});
  if (!text) {
    engine::Log::error("Could not find font config file in Resources folder: " + name);
    return;
  }
  parseConfig(*text, name);
}

// Reads words of the form key=value, line by line. An id word starts a glyph and the following
// metric words fill it in, even across lines, until the next id. Bad values are counted and
// skipped, so one damaged number does not lose the rest of the font.
void UIText::parseConfig(const std::string& text, const std::string& filename) {
  int bad = 0;
  UIFontCharInfo* current = nullptr;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    // Accepts LF, CR and CRLF endings; for CRLF the second character is stepped over here.
    if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    if (line.empty()) continue;
    size_t w = 0;
    while (w <= line.size()) {
      size_t we = line.find(' ', w);
      if (we == std::string_view::npos) we = line.size();
      const std::string_view word = line.substr(w, we - w);
      w = we + 1;
      const size_t eq = word.find('=');
      if (eq == std::string_view::npos) continue;
      const std::string_view key = word.substr(0, eq);
      const size_t eq2 = word.find('=', eq + 1);
      // The value ends at a second equals sign, so "x=12=3" gives "12".
      const std::string raw(word.substr(eq + 1, (eq2 == std::string_view::npos ? word.size() : eq2) - eq - 1));
      int32_t* field = nullptr;
      const bool isId = key == "id";
      const bool isLineHeight = key == "lineHeight";
      if (!isId && !isLineHeight) {
        // Other keys leave before the number is parsed, so a font name or a kerning amount does
        // not count as a bad value.
        if (key != "x" && key != "y" && key != "width" && key != "height" && key != "xoffset" && key != "yoffset" &&
            key != "xadvance")
          continue;
      }
      const std::string value = forceLowAsciiChar(raw);
      int32_t v = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
      // The whole value has to be an integer within 32 bits: "12px" stops early and is counted as
      // bad, as is an empty value.
      if (ec != std::errc() || p != value.data() + value.size() || value.empty()) {
        ++bad;
        continue;
      }
      if (isLineHeight) {
        if (v > 0) fontLineHeight_ = v;
        else ++bad;
        continue;
      }
      if (isId) {
        // Codes 145 to 148 are the curly quotes. Finding one tells forceLowAsciiString to keep
        // quotes curly instead of making them straight.
        if (v >= 145 && v <= 148) hasLowAsciiQuotes = true;
        UIFontCharInfo& g = _fontDetails[v];
        // A repeated id starts over with default fields, so metrics of the earlier entry do not
        // mix with the new ones.
        g = UIFontCharInfo{};
        g.charID = v;
        current = &g;
        continue;
      }
      if (!current) {
        ++bad;
        continue;
      }
      if (key == "x") field = &current->posX;
      else if (key == "y") field = &current->posY;
      else if (key == "width") field = &current->w;
      else if (key == "height") field = &current->h;
      else if (key == "xoffset") field = &current->offsetx;
      else if (key == "yoffset") field = &current->offsety;
      else field = &current->xadvance;
      *field = v;
    }
  }
  if (bad > 0)
    engine::Log::warning("Font config file " + filename + ": " + std::to_string(bad) +
                         " values that are not integers, line heights below 1, or glyph values before any id, were skipped");
  // M's height feeds both the line advance and the block height, so its absence is worth a warning
  // of its own.
  if (!_fontDetails.count(ASCII_LINEHEIGHT_REFERENCE))
    engine::Log::warning("Font config file " + filename + " has no glyph M: its line height is 0");
}

// Codes outside the table give a shared default glyph, so layout code needs no check for missing
// letters.
const UIText::UIFontCharInfo& UIText::glyph(int code) const {
  auto it = _fontDetails.find(code);
  return it == _fontDetails.end() ? kNoGlyph : it->second;
}

// Text is sized against a width of 1080: a screen 2160 wide doubles it.
float UIText::ScreenTextScale() { return static_cast<float>(UIScreen::width()) / 1080.0f; }

// ---------------------------------------------------------------------------------------
// Text codecs

std::u16string UIText::toUtf16(const std::string& s) { return engine::Utf8::toUtf16(s); }

std::string UIText::toUtf8(const std::u16string& s) { return engine::Utf8::fromUtf16(s); }

std::u16string UIText::forceLowAsciiString(const std::u16string& t) const {
  std::u16string r = t;
  for (char16_t& c : r) {
    if (c == 0x2013) c = 0x96;
    else if (c == 0x2014) c = 0x97;
    else if (hasLowAsciiQuotes) {
      // These codes are used when the configuration supplied at least one curly quote glyph;
      // otherwise the branch below falls back to plain quotes.
      if (c == 0x2018) c = 0x91;
      else if (c == 0x2019) c = 0x92;
      else if (c == 0x201c) c = 0x93;
      else if (c == 0x201d) c = 0x94;
    } else {
      if (c == 0x2018 || c == 0x2019) c = u'\'';
      else if (c == 0x201c || c == 0x201d) c = u'"';
    }
  }
  return r;
}

// ---------------------------------------------------------------------------------------
// Instances

UITextInstance* UIText::addTextInstance(const std::string& t, float x, float y) {
  return addTextInstance(t, x, y, 1.0f, 1, engine::Color::white(), alignMode, verticalAlignMode);
}
UITextInstance* UIText::addTextInstance(const std::string& t, float x, float y, float sc) {
  return addTextInstance(t, x, y, sc, 1, engine::Color::white(), alignMode, verticalAlignMode);
}
UITextInstance* UIText::addTextInstance(const std::string& t, float x, float y, float sc, int d) {
  return addTextInstance(t, x, y, sc, d, engine::Color::white(), alignMode, verticalAlignMode);
}
UITextInstance* UIText::addTextInstance(const std::string& t, float x, float y, float sc, int d,
                                        const engine::Color& c) {
  return addTextInstance(t, x, y, sc, d, c, alignMode, verticalAlignMode);
}
UITextInstance* UIText::addTextInstance(const std::string& t, float x, float y, float sc, int d,
                                        const engine::Color& c, UITextAlignMode a, UITextVerticalAlignMode va) {
  // A list with one colour applies to each new letter, so this overload needs no colour handling
  // of its own.
  return addTextInstance(t, x, y, sc, d, std::vector<engine::Color>{c}, a, va);
}

UITextInstance* UIText::addTextInstance(const std::string& text, float x, float y, float sc, int d,
                                        const std::vector<engine::Color>& cols, UITextAlignMode a,
                                        UITextVerticalAlignMode va) {
  std::string t = forceLowAscii ? toUtf8(forceLowAsciiString(toUtf16(text))) : text;
  UITextInstance* inst = UIObject::create<UITextInstance>(this, t, x, y, sc, d, cols, a, va);
  if (_manager && inst->client()) inst->client()->transform().setParent(&_manager->sceneObject().transform(), true);
  // The position is read after parenting, and its z becomes the integer depth passed to drawText.
  const engine::Vector3 p = inst->position();
  drawText(inst, p.x, p.y, inst->_scale, clampToInt(p.z), inst->colors, a, va);
  m_TextInstances.push_back(inst);
  return inst;
}

void UIText::updateText(UITextInstance* inst) {
  if (!inst || !inst->client()) return;
  const engine::Vector3 ls = inst->localScale();
  const bool rescale = ls.x != 1.0f || ls.y != 1.0f;
  // The instance's own x and y scale is set to 1 for the layout, so that drawText, which divides
  // letters by the instance's scale, does not cancel it. It is restored afterwards.
  if (rescale) inst->client()->transform().setLocalScale({1.0f, 1.0f, ls.z});
  const engine::Vector3 p = inst->position();
  drawText(inst, p.x, p.y, inst->_scale, clampToInt(p.z), inst->colors, inst->_alignMode,
           inst->_verticalAlignMode);
  if (rescale) {
    inst->client()->transform().setLocalScale(ls);
    const engine::Matrix4x4 m = inst->client()->transform().localToWorldMatrix();
    // drawText placed the letters with a matrix taken at scale 1, so they are recomputed under the
    // restored one.
    for (UISprite* s : inst->textSprites) s->updateTransformUnder(m);
  }
}

void UIText::updateAllTextInstances() {
  // Iterating over a copy keeps the loop valid if the member list changes during a redraw.
  const std::vector<UITextInstance*> list = m_TextInstances;
  for (UITextInstance* t : list)
    if (t && !t->destroyed() && !t->_cleared) {
      updateText(t);
      t->updateSize();
    }
}

// ---------------------------------------------------------------------------------------
// Layout

int UIText::lineAdvance(float s) const {
  // The larger of two truncated heights wins, and lineSpacing stretches the first alone. With s =
  // 2, an M 30 high, spacing 1.5 and a font line height of 40, the candidates are 90 and 80, so
  // lines are 90 apart.
  const float byReference = std::trunc(s * static_cast<float>(glyph(ASCII_LINEHEIGHT_REFERENCE).h) * lineSpacing);
  const float byFont = std::trunc(s * static_cast<float>(fontLineHeight_));
  return clampToInt(static_cast<double>(std::max(byReference, byFont)));
}

float UIText::wordWidth(std::u16string_view word, float s) const {
  float w = 0.0f;
  for (char16_t c : word) w += s * static_cast<float>(glyph(c).xadvance);
  return w;
}

std::u16string UIText::wrapText(const std::u16string& text, float s) const {
  std::u16string out;
  wrapText(text, s, out);
  return out;
}

void UIText::wrapText(const std::u16string& text, float s, std::u16string& out) const {
  const float L = lineWrapWidth * static_cast<float>(UI::scaleFactor);
  out.clear();
  if (wrapMode == UITextLineWrapMode::None) {
    out = text;
    return;
  }
  if (wrapMode == UITextLineWrapMode::AlwaysHyphenate) {
    float sum = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (c == ASCII_NEWLINE) {
        out.push_back(c);
        // The newline glyph's own advance opens the new line's sum, as it does in the measuring
        // and drawing passes.
        sum = static_cast<float>(glyph(c).xadvance);
        continue;
      }
      // The test comes before the current letter is added, so a line ends after the letter that
      // crosses the limit. With a limit of 100 and advances of 30, four letters reach 120 and the
      // fifth starts the next line after a hyphen.
      if (sum > L) {
        if (c == ASCII_SPACE) {
          out.push_back(u'\n');
        } else {
          // No hyphen follows a space or a single leading letter. Testing i < 2 first also keeps i
          // - 1 in range.
          if (i < 2 || text[i - 1] == ASCII_SPACE)
            out.push_back(u'\n');
          else
            out += u"-\n";
          out.push_back(c);
        }
        sum = 0.0f;
      } else {
        out.push_back(c);
      }
      sum += static_cast<float>(glyph(c).xadvance);
    }
    return;
  }
  const float sp = wordWidth(u" ", s);
  float remaining = L;
  size_t start = 0;
  // The bound is inclusive so that text ending in a space yields one last empty word; start then
  // becomes size + 1 and the loop ends.
  while (start <= text.size()) {
    size_t e = text.find(u' ', start);
    if (e == std::u16string::npos) e = text.size();
    const std::u16string_view word = std::u16string_view(text).substr(start, e - start);
    const float ww = wordWidth(word, s);
    // A word is charged with one space. With a limit of 100, a space of 10 and words of 40, 40 and
    // 30, the first two leave 50 and then 0, so the third moves down and leaves 70. A word wider
    // than the limit is not split.
    if (sp + ww > remaining) {
      out.push_back(u'\n');
      out += word;
      out.push_back(u' ');
      remaining = L - ww;
    } else {
      out += word;
      out.push_back(u' ');
      remaining -= sp + ww;
    }
    start = e + 1;
  }
}

engine::Vector2 UIText::sizeForText(const std::string& text, float scale) const {
  return sizeForText(toUtf16(text), scale);
}

engine::Vector2 UIText::sizeForText(const std::u16string& decoded, float scale) const {
  const float s = ScreenTextScale() * scale;
  if (wrapMode != UITextLineWrapMode::None) wrapText(decoded, s, wrapped_);
  const std::u16string& t = wrapMode == UITextLineWrapMode::None ? decoded : wrapped_;
  GlyphCache glyphs{*this};
  const UIFontCharInfo& M = glyphs(ASCII_LINEHEIGHT_REFERENCE);
  int lineY = 0;
  float penX = 0.0f, maxX = 0.0f, lastY = 0.0f;
  for (char16_t c : t) {
    const UIFontCharInfo& g = glyphs(c);
    if (c == ASCII_NEWLINE) {
      lineY = clampToInt(static_cast<double>(lineY) + lineAdvance(s));
      penX = 0.0f;
    } else {
      lastY = s * static_cast<float>(g.offsety) + static_cast<float>(lineY);
    }
    penX += s * static_cast<float>(g.xadvance);
    maxX = std::max(maxX, penX);
  }
  // The height follows the last letter that is not a newline, so trailing newlines add nothing.
  // Unwrapped empty text has zero width and the height of one M.
  return {maxX > 0.0f ? maxX : penX, lastY + s * static_cast<float>(M.h)};
}

void UIText::drawText(UITextInstance* inst, float xPos, float yPos, float scale, int depth,
                      const std::vector<engine::Color>& cols, UITextAlignMode align, UITextVerticalAlignMode valign) {
  if (!inst || !inst->client() || !_manager) return;
  engine::Transform& it = inst->client()->transform();
  it.setPosition({0.0f, 0.0f, 0.0f});
  const float s = ScreenTextScale() * scale;
  const std::u16string& decoded = inst->decodedText();
  if (wrapMode != UITextLineWrapMode::None) wrapText(decoded, s, wrapped_);
  // This may refer to the shared scratch string, so nothing may wrap another text through this
  // font until the letters are placed.
  const std::u16string& str = wrapMode == UITextLineWrapMode::None ? decoded : wrapped_;
  GlyphCache glyphs{*this};
  const UIFontCharInfo& M = glyphs(ASCII_LINEHEIGHT_REFERENCE);
  const float mh = static_cast<float>(M.h);
  const size_t n = str.size();
  const engine::Vector2 ts = _manager->textureSize;
  // What a pass needs of each glyph, the ASCII range worked out once.
  struct Letter {
    const UIFontCharInfo* g = nullptr;
    UIUVRect uv;
    float w = 0.0f, h = 0.0f, offsetX = 0.0f, offsetY = 0.0f, advance = 0.0f;
  };
  Letter ascii[128];
  // One slot serves the codes from 128 up, so a reference to such a letter holds until the next
  // lookup of another one.
  Letter other;
  auto letterFor = [&](char16_t c) -> const Letter& {
    Letter& l = c < 128 ? ascii[c] : other;
    if (l.g && c < 128) return l;
    const UIFontCharInfo& g = glyphs(c);
    l.g = &g;
    const int ax = clampToInt(static_cast<double>(g.posX) + std::trunc(_textureOffset.x));
    const int ay = clampToInt(static_cast<double>(g.posY) + std::trunc(_textureOffset.y));
    l.uv = UIUVRect(ax, ay, g.w, g.h, ts);
    l.w = static_cast<float>(g.w);
    l.h = static_cast<float>(g.h);
    l.offsetX = s * static_cast<float>(g.offsetx);
    l.offsetY = s * static_cast<float>(g.offsety);
    l.advance = s * static_cast<float>(g.xadvance);
    return l;
  };

  // Missing letters are taken from the parked ones or made, while the instance sits at the
  // origin they attach under.
  for (size_t i = inst->textSprites.size(); i < n; ++i) {
    // Newlines get a sprite too, which keeps textSprites[i] matched to str[i]. Letters already
    // present are reused and keep their colour, since colours are set in this loop.
    const Letter& l = letterFor(str[i]);
    UISprite* sprite = inst->unparkLetter();
    if (!sprite) sprite = _manager->addSprite(engine::Rect(0.0f, 0.0f, l.w, l.h), l.uv, 0, false);
    // A short list repeats its last colour: with three colours, the fifth letter gets the third.
    // An empty list gives white.
    const engine::Color col = cols.size() == 1 ? cols.front()
                              : i < cols.size() ? cols[i]
                              : cols.empty()    ? engine::Color::white()
                                                : cols.back();
    sprite->setColor(col);
    sprite->setParentUIObject(inst);
    inst->textSprites.push_back(sprite);
  }

  // Line widths and the block's height come first, so each letter is placed in one pass.
  const int advance = lineAdvance(s);
  // Starts with the height of one line; each newline then adds one advance.
  float totalHeight = lineSpacing * s * mh;
  lineWidths_.clear();
  float penX = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = str[i];
    if (c == ASCII_NEWLINE) {
      totalHeight += static_cast<float>(advance);
      lineWidths_.push_back(penX);
      penX = 0.0f;
    }
    penX += letterFor(c).advance;
  }
  // The last line has no newline to close it, so it is added here. The list thus holds one entry
  // more than there are newlines, which keeps the later lookups in range, even for empty text.
  lineWidths_.push_back(penX);
  auto shiftFor = [align](float w) {
    return align == UITextAlignMode::Center ? w / 2.0f : (align == UITextAlignMode::Right ? w : 0.0f);
  };
  const float charOffset = s * static_cast<float>(M.offsety) * lineSpacing;
  float raise = 0.0f;
  // Without a raise the text hangs below its position. With s and spacing at 1 and an M 30 high
  // with offset 5, one line is raised by 15 + 5 = 20, which places the M at -5 + 20 = 15, half its
  // height above the position.
  if (valign == UITextVerticalAlignMode::Middle) raise = totalHeight / 2.0f + charOffset;
  if (valign == UITextVerticalAlignMode::Bottom) raise = totalHeight + charOffset;

  const engine::Vector3 instScale = inst->scale();
  // Dividing by the instance's scale cancels it: with s = 2 under a scale of 4, the letter gets
  // 0.5 and still appears at 2. A zero scale skips the division.
  const engine::Vector3 letterScale{instScale.x != 0.0f ? s / instScale.x : s, instScale.y != 0.0f ? s / instScale.y : s,
                                    1.0f};
  // Letters keep the text's own scale under a scaled parent: their places shrink with them.
  const float placeX = instScale.x != 0.0f ? 1.0f / instScale.x : 1.0f;
  const float placeY = instScale.y != 0.0f ? 1.0f / instScale.y : 1.0f;
  // The instance leaves the origin once its new letters are attached, and the matrix is taken
  // after this move because the letters are placed with it.
  it.setPosition({xPos, yPos, static_cast<float>(depth)});
  const engine::Matrix4x4 world = it.localToWorldMatrix();
  int lineY = 0;
  float lineTop = 0.0f;
  float glyphY = 0.0f;
  size_t line = 0;
  float shift = shiftFor(lineWidths_[0]);
  penX = 0.0f;
  const bool hide = inst->_hidden;
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = str[i];
    const Letter& l = letterFor(c);
    // A newline letter keeps its unaligned place; the next line's shift starts after it.
    float x;
    if (c == ASCII_NEWLINE) {
      // The sum is made in double and clamped, so very many or very tall lines cannot overflow the
      // integer.
      lineY = clampToInt(static_cast<double>(lineY) + advance);
      lineTop = static_cast<float>(lineY);
      shift = shiftFor(lineWidths_[++line]);
      penX = 0.0f;
      x = penX + l.offsetX;
    } else {
      // Set for visible letters alone, so a newline's sprite stays at the height of the letter
      // before it.
      glyphY = l.offsetY + lineTop;
      x = penX + l.offsetX;
      if (shift != 0.0f) x -= shift;
    }
    // Letters are scattered objects: ask for the next ones ahead of their turn.
    if (i + kFieldsAhead < n) inst->textSprites[i + kFieldsAhead]->prefetchLetterFields();
    if (i + kTransformAhead < n) inst->textSprites[i + kTransformAhead]->prefetchLetterTransform();
    // Layout measures y downwards while the scene's y points up, hence the minus sign before
    // glyphY.
    inst->textSprites[i]->placeLetter(l.uv, l.w, l.h, hide, world, {x * placeX, (-glyphY + raise) * placeY, 0.0f},
                                      letterScale);
    // Applies to newlines as well, matching the widths summed above; otherwise aligned lines would
    // drift from their measured shift.
    penX += l.advance;
  }
  // Letters beyond the drawn string (a shorter redraw) are parked.
  inst->trimLetters(n);
}

}  // namespace game

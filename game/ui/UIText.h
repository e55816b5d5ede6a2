#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class UIToolkit;
class UITextInstance;
class UISprite;

enum class UITextAlignMode { Left = 0, Center = 1, Right = 2 };
enum class UITextVerticalAlignMode { Top = 0, Middle = 1, Bottom = 2 };
enum class UITextLineWrapMode { None = 0, AlwaysHyphenate = 1, MinimumLength = 2 };

// A bitmap font bound to a toolkit whose atlas holds the font's page image. It reads the
// glyph table from the font's configuration text and draws each character of a string as
// one sprite of that toolkit's mesh.
class UIText {
 public:
  struct UIFontCharInfo {
    int32_t charID = 0, posX = 0, posY = 0, w = 0, h = 0, offsetx = 0, offsety = 0, xadvance = 0;
  };

  static constexpr int ASCII_NEWLINE = 10;
  static constexpr int ASCII_SPACE = 32;
  static constexpr int ASCII_HYPHEN_MINUS = 45;
  static constexpr int ASCII_LINEHEIGHT_REFERENCE = 77;

  bool forceLowAscii = false;
  bool hasLowAsciiQuotes = false;
  float lineSpacing = 1.2f;
  std::unordered_map<int, UIFontCharInfo> _fontDetails;
  engine::Vector2 _textureOffset;
  UIToolkit* _manager = nullptr;
  std::vector<UITextInstance*> m_TextInstances;
  UITextAlignMode alignMode = UITextAlignMode::Left;
  UITextVerticalAlignMode verticalAlignMode = UITextVerticalAlignMode::Top;
  UITextLineWrapMode wrapMode = UITextLineWrapMode::None;
  float lineWrapWidth = 500.0f;

  UIText(const std::string& fontFilename, const std::string& pageImageName);
  UIText(UIToolkit* manager, const std::string& fontFilename, const std::string& pageImageName);
  ~UIText();
  UIText(const UIText&) = delete;
  UIText& operator=(const UIText&) = delete;

  // Swaps manager, glyph table and page at run time; follow with updateAllTextInstances.
  void ReConfigureUIText(UIToolkit* manager, const std::string& fontFilename, const std::string& pageImageName,
                         std::vector<UITextInstance*> preserved);

  UITextInstance* addTextInstance(const std::string& text, float xPos, float yPos);
  UITextInstance* addTextInstance(const std::string& text, float xPos, float yPos, float scale);
  UITextInstance* addTextInstance(const std::string& text, float xPos, float yPos, float scale, int depth);
  UITextInstance* addTextInstance(const std::string& text, float xPos, float yPos, float scale, int depth,
                                  const engine::Color& color);
  UITextInstance* addTextInstance(const std::string& text, float xPos, float yPos, float scale, int depth,
                                  const engine::Color& color, UITextAlignMode align, UITextVerticalAlignMode valign);
  UITextInstance* addTextInstance(const std::string& text, float xPos, float yPos, float scale, int depth,
                                  const std::vector<engine::Color>& colors, UITextAlignMode align,
                                  UITextVerticalAlignMode valign);

  void updateText(UITextInstance* instance);
  void updateAllTextInstances();
  engine::Vector2 sizeForText(const std::string& text) const { return sizeForText(text, 1.0f); }
  engine::Vector2 sizeForText(const std::string& text, float scale) const;
  engine::Vector2 sizeForText(const std::u16string& text, float scale) const;
  UIToolkit* manager() const { return _manager; }
  static float ScreenTextScale();

  // Reads the configuration text resource (name + HD suffix is the caller's business).
  void loadConfigfile(const std::string& filename);
  // Parses a configuration text into the glyph table. Lines may end in CR LF, LF or CR;
  // values that are not integers and keys before any "id" are skipped with one log line.
  void parseConfig(const std::string& text, const std::string& filename);

  std::u16string wrapText(const std::u16string& text, float s) const;
  // The same into `out` (cleared first, keeping its room).
  void wrapText(const std::u16string& text, float s, std::u16string& out) const;
  float wordWidth(std::u16string_view word, float s) const;
  // The distance from one line's top to the next at effective scale s: the reference line
  // height times lineSpacing, but never less than the font's own line height (ascent, descent
  // and line gap, the configuration's "lineHeight"), so that descenders and accents of one
  // line stay clear of the next.
  int lineAdvance(float s) const;
  // The font's own line height in page pixels; 0 when its configuration gives none.
  int fontLineHeight() const { return fontLineHeight_; }
  void drawText(UITextInstance* instance, float xPos, float yPos, float scale, int depth,
                const std::vector<engine::Color>& colors, UITextAlignMode align, UITextVerticalAlignMode valign);

  static std::string forceLowAsciiChar(const std::string& value);
  std::u16string forceLowAsciiString(const std::u16string& text) const;
  const UIFontCharInfo& glyph(int code) const;
  // Glyph lookups of one layout pass, with the ASCII range remembered for the pass.
  struct GlyphCache {
    const UIText& font;
    const UIFontCharInfo* ascii[128] = {};
    const UIFontCharInfo& operator()(int code) {
      if (code < 0 || code >= 128) return font.glyph(code);
      if (!ascii[code]) ascii[code] = &font.glyph(code);
      return *ascii[code];
    }
  };

  static std::u16string toUtf16(const std::string& utf8);
  static std::string toUtf8(const std::u16string& utf16);

 private:
  void computeTextureOffset(const std::string& pageImageName);
  void forget(UITextInstance* instance);
  friend class UITextInstance;
  std::vector<float> lineWidths_;
  // The wrapped text of the last layout or measure, reused so that redraws do not allocate.
  mutable std::u16string wrapped_;
  int fontLineHeight_ = 0;
};

}  // namespace game

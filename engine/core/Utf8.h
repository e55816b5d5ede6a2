#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text for the game and the build tools, over utfcpp. Whatever is not valid UTF-8
// (a stray or missing continuation byte, an overlong form, a surrogate, a cut sequence)
// reads as one U+FFFD per bad sequence; nothing here throws.
class Utf8 {
 public:
  static constexpr size_t npos = std::string_view::npos;

  // The offset of the first byte that is not part of valid UTF-8; npos when all is valid.
  static size_t firstInvalid(std::string_view text);
  static bool isValid(std::string_view text) { return firstInvalid(text) == npos; }

  static std::u32string toCodePoints(std::string_view text);
  static std::u16string toUtf16(std::string_view text);
  // The same into `out`, which keeps its room: a text decoded again and again allocates once.
  static void toUtf16(std::string_view text, std::u16string& out);
  // An unpaired surrogate becomes U+FFFD.
  static std::string fromUtf16(std::u16string_view text);
  // Code points beyond U+10FFFF and surrogates become U+FFFD.
  static std::string fromCodePoint(char32_t codePoint);
  // Bytes of the character starting at `offset`: 1 for a bad byte, never past the end.
  static size_t characterLength(std::string_view text, size_t offset);
};

}  // namespace engine

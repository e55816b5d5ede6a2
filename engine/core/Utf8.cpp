/*
 * Converts between UTF-8, UTF-16 and code points, putting U+FFFD where the input is malformed. The
 * decoders pass their text through repaired() first, because the unchecked utfcpp calls after it
 * require valid input. The way back goes through fromCodePoint, which filters out what is not a
 * scalar value.
 */
#include "engine/core/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace engine {
namespace {
constexpr utf8::uint32_t kReplacement = 0xfffd;

bool isScalar(char32_t cp) { return cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff); }

// The text with each bad sequence replaced; the text itself when it is valid.
std::string_view repaired(std::string_view text, std::string& storage) {
  // Valid text is returned without a copy. Otherwise the view points into `storage`, so the caller
  // must keep that string alive as long as the view.
  if (utf8::find_invalid(text.begin(), text.end()) == text.end()) return text;
  storage.clear();
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(storage), kReplacement);
  return storage;
}
}  // namespace

size_t Utf8::firstInvalid(std::string_view text) {
  auto bad = utf8::find_invalid(text.begin(), text.end());
  return bad == text.end() ? npos : static_cast<size_t>(bad - text.begin());
}

std::u32string Utf8::toCodePoints(std::string_view text) {
  std::string storage;
  const std::string_view valid = repaired(text, storage);
  std::u32string out;
  out.reserve(valid.size());
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
  return out;
}

std::u16string Utf8::toUtf16(std::string_view text) {
  std::u16string out;
  toUtf16(text, out);
  return out;
}

void Utf8::toUtf16(std::string_view text, std::u16string& out) {
  std::string storage;
  const std::string_view valid = repaired(text, storage);
  out.clear();
  // The byte count is an upper bound: four bytes give at most two UTF-16 units, and shorter
  // sequences give one.
  out.reserve(valid.size());
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
}

std::string Utf8::fromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xd800 && cp < 0xdc00 && i + 1 < text.size() && text[i + 1] >= 0xdc00 && text[i + 1] < 0xe000) {
      // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its
      // partner skips this and is replaced in fromCodePoint.
      cp = 0x10000 + ((cp - 0xd800) << 10) + (text[i + 1] - 0xdc00);
      ++i;
    }
    out += fromCodePoint(cp);
  }
  return out;
}

std::string Utf8::fromCodePoint(char32_t codePoint) {
  std::string out;
  utf8::unchecked::append(isScalar(codePoint) ? static_cast<utf8::uint32_t>(codePoint) : kReplacement,
                          std::back_inserter(out));
  return out;
}

size_t Utf8::characterLength(std::string_view text, size_t offset) {
  if (offset >= text.size()) return 0;
  const std::string_view rest = text.substr(offset, 4);
  // No shorter prefix of a multi-byte character is valid, so the first valid length is the right
  // one: E2 82 AC fails at 1 and 2 and returns 3. The cut-off E2 82 before an ASCII letter returns
  // 2 from the loop below.
  for (size_t n = 1; n <= rest.size(); ++n)
    if (utf8::is_valid(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(n))) return n;
  // A bad sequence: its lead and the continuation bytes that follow it.
  size_t n = 1;
  while (n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xc0) == 0x80) ++n;
  return n;
}

}  // namespace engine

/*
 * Counts line feeds, or ends every piece of a text with one: "abcde" cut at 2 becomes
 * "ab\ncd\ne\n", the short last piece included.
 */
#include "game/core/StringOps.h"

#include "engine/core/Log.h"

namespace game {

int StringOps::CalcLineFeedCount(std::string_view s, int& index) {
  int n = 0;
  for (char ch : s)
    if (ch == '\n') ++n;
  index = static_cast<int>(s.size());
  return n;
}

std::string StringOps::InsertLineFeeds(std::string_view s, int index) {
  if (index < 1) {
    engine::Log::error("InsertLineFeeds: the piece length must be at least 1, got " + std::to_string(index));
    return std::string(s);
  }
  std::string out;
  const auto step = static_cast<size_t>(index);
  // Room for one line feed per piece, rounded up: 5 characters at step 2 reserve 5 + 2 + 1 = 8.
  out.reserve(s.size() + s.size() / step + 1);
  for (size_t i = 0; i < s.size(); i += step) {
    out.append(s.substr(i, step));
    out.push_back('\n');
  }
  return out;
}

}  // namespace game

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
  out.reserve(s.size() + s.size() / step + 1);
  for (size_t i = 0; i < s.size(); i += step) {
    out.append(s.substr(i, step));
    out.push_back('\n');
  }
  return out;
}

std::string StringOps::FormatN0(int64_t value) {
  const bool negative = value < 0;
  uint64_t magnitude = negative ? 0ull - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (negative) out.push_back('-');
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace game

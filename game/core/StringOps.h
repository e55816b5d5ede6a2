#pragma once
#include <string>
#include <string_view>

namespace game {

class StringOps {
 public:
  StringOps() = delete;

  // The number of line feeds in s; index is set to the length of s.
  static int CalcLineFeedCount(std::string_view s, int& index);
  // s cut into pieces of `index` characters, each followed by "\n". An index below 1 is
  // refused with a log line and s comes back unchanged.
  static std::string InsertLineFeeds(std::string_view s, int index);
};

}  // namespace game

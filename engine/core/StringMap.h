#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Hashes every string type alike, so that a map keyed by std::string is searched with a
// string_view (or a literal) without building a key string.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// A map keyed by name whose lookups allocate nothing.
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

}  // namespace engine

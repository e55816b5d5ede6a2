#pragma once
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Run-time files, found by path without extension under the resource roots (the authored
// data folder and the generated-asset folder), case-insensitively. A path never leaves the
// roots: "..", absolute paths and links that lead outside are refused.
class Resources {
 public:
  // Replaces the roots and rebuilds the index. Earlier roots win on equal names.
  static void setRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& roots();
  static void rescan();

  // The file for `path` (no extension, "/" separated) whose extension is one of `exts`
  // (lower case, without the dot); in `exts` order. Empty `exts`: any extension.
  static std::optional<std::filesystem::path> find(std::string_view path, std::initializer_list<std::string_view> exts);
  static std::optional<std::filesystem::path> find(std::string_view path, const std::vector<std::string>& exts);
  // A file by its full relative path, extension included.
  static std::optional<std::filesystem::path> findExact(std::string_view relativePath);
  // A text resource's whole content (.txt, .json, .fnt, ... any extension when none given).
  static std::optional<std::string> loadText(std::string_view path, std::initializer_list<std::string_view> exts = {});
  // Whether a caller's path is acceptable (relative, inside the roots).
  static bool isSafeRelativePath(std::string_view path);

  // A typed cache: T must provide `static std::shared_ptr<T> loadFromFile(const std::filesystem::path&)`
  // and `static std::vector<std::string> fileExtensions()`. Missing or unreadable: nullptr.
  template <class T>
  static std::shared_ptr<T> load(std::string_view path) {
    auto& cache = cacheFor<T>();
    std::string key = lower(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto file = find(path, T::fileExtensions());
    std::shared_ptr<T> res = file ? T::loadFromFile(*file) : nullptr;
    if (res) cache[key] = res;
    return res;
  }
  template <class T>
  static void clearCache() {
    cacheFor<T>().clear();
  }

  static std::string lower(std::string_view s);

 private:
  template <class T>
  static std::unordered_map<std::string, std::shared_ptr<T>>& cacheFor() {
    static std::unordered_map<std::string, std::shared_ptr<T>> c;
    return c;
  }
};

// Reads a file packed with the game: a plain resource path, or a "file://" URL that points
// inside the resource roots. Any other scheme is refused with a log line.
class PackedFile {
 public:
  static std::optional<std::string> read(std::string_view pathOrUrl);
};

}  // namespace engine

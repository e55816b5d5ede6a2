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
  // The cache holds each loaded resource until it is cleared or let go (below); what a
  // caller still holds stays valid either way.
  template <class T>
  static std::shared_ptr<T> load(std::string_view path) {
    auto& cache = cacheFor<T>();
    // The key is built in a kept buffer, so that finding a cached resource allocates nothing.
    thread_local std::string lookup;
    lowerInto(path, lookup);
    if (auto it = cache.find(lookup); it != cache.end()) return it->second;
    std::string key = lookup;  // loading may come back here for the resources it needs
    auto file = find(path, T::fileExtensions());
    std::shared_ptr<T> res = file ? T::loadFromFile(*file) : nullptr;
    if (res) cache[std::move(key)] = res;
    return res;
  }
  template <class T>
  static void clearCache() {
    cacheFor<T>().clear();
  }
  // Empties every typed cache (setRoots does this too: the same path may now mean another file).
  static void clearCaches();
  // Lets go of the cached resources nobody else holds any more; returns how many.
  static size_t releaseUnused();
  // Resources in the typed caches, of every type.
  static size_t cachedCount();

  static std::string lower(std::string_view s);
  // The same into `out`, which keeps its storage.
  static void lowerInto(std::string_view s, std::string& out);

 private:
  template <class T>
  using Cache = std::unordered_map<std::string, std::shared_ptr<T>>;
  // What the whole-cache operations do to one type's cache.
  struct CacheOps {
    void (*clear)();
    size_t (*releaseUnused)();
    size_t (*count)();
  };
  static void registerCache(const CacheOps& ops);
  static std::vector<CacheOps>& caches();

  template <class T>
  static Cache<T>& cacheFor() {
    static Cache<T> c;
    static const bool registered = (registerCache({[] { cacheFor<T>().clear(); },
                                                   [] {
                                                     return static_cast<size_t>(std::erase_if(
                                                         cacheFor<T>(), [](const auto& e) { return e.second.use_count() == 1; }));
                                                   },
                                                   [] { return cacheFor<T>().size(); }}),
                                    true);
    (void)registered;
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

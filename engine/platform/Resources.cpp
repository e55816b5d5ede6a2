/*
 * Indexes the files under the resource roots by lower-case relative path and answers lookups from
 * that index. setRoots() stores the roots, empties the typed caches and calls rescan(), which
 * rebuilds both maps through scanRoot(). find() and findExact() then look only in the maps, so a
 * file added later stays unseen until the next rescan(). The caches are reached through a list of
 * function pointers, one entry per cached type. PackedFile::read() builds on these lookups for
 * plain paths and checks file URLs against the roots itself.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct Entry {
  std::string ext;  // lower case, no dot
  fs::path file;
};

struct Index {
  std::vector<fs::path> roots;
  // lower-case relative path without extension -> files
  std::unordered_map<std::string, std::vector<Entry>> byStem;
  // lower-case relative path with extension -> file
  std::unordered_map<std::string, fs::path> byName;
};

Index& index() {
  static Index i;
  return i;
}


// Both paths must already be canonical, since this compares text and does not resolve links. The
// added slash keeps "/data" from matching "/database/a.txt"; the root itself does not count as
// inside.
bool inside(const fs::path& root, const fs::path& p) {
  auto r = root.lexically_normal().string();
  auto s = p.lexically_normal().string();
  if (!r.empty() && r.back() != '/') r += '/';
  return s.rfind(r, 0) == 0;
}

void scanRoot(const fs::path& root) {
  std::error_code ec;
  fs::path canonRoot = fs::weakly_canonical(root, ec);
  if (ec || !fs::is_directory(canonRoot, ec)) return;
  Index& idx = index();
  // In name order, so that which of two same-named files wins does not depend on the disk.
  std::vector<fs::path> files;
  fs::recursive_directory_iterator it(canonRoot, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    fs::path real = fs::weakly_canonical(file, ec);
    if (ec || !inside(canonRoot, real)) continue;  // a link that leads out of the root
    // The name comes from where the file sits in the tree, while the stored path is its resolved
    // target, so a link is found under its own name.
    fs::path rel = file.lexically_relative(canonRoot);
    std::string relStr = Resources::lower(rel.generic_string());
    std::string ext = Resources::lower(rel.extension().string());
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    // For "UI/Icon.PNG", relStr is "ui/icon.png" and ext is "png": 11 - 3 - 1 leaves the 7
    // characters "ui/icon".
    std::string stem = ext.empty() ? relStr : relStr.substr(0, relStr.size() - ext.size() - 1);
    // emplace() keeps an entry that exists, and the dup test below does the same per extension, so
    // the first root scanned wins.
    idx.byName.emplace(relStr, real);
    auto& list = idx.byStem[stem];
    bool dup = std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.ext == ext; });
    if (!dup) list.push_back({ext, real});
  }
}

}  // namespace

std::string Resources::lower(std::string_view s) {
  std::string out;
  lowerInto(s, out);
  return out;
}

void Resources::lowerInto(std::string_view s, std::string& out) {
  out.assign(s);
  // Only ASCII letters change, whatever the locale; the bytes of UTF-8 sequences pass through.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

void Resources::setRoots(std::vector<fs::path> roots) {
  index().roots = std::move(roots);
  clearCaches();
  rescan();
}

std::vector<Resources::CacheOps>& Resources::caches() {
  static std::vector<CacheOps> c;
  return c;
}

void Resources::registerCache(const CacheOps& ops) { caches().push_back(ops); }

void Resources::clearCaches() {
  for (const CacheOps& c : caches()) c.clear();
}

size_t Resources::releaseUnused() {
  // A resource may hold others (a model its textures): let go until nothing more goes.
  size_t total = 0;
  for (;;) {
    size_t round = 0;
    for (const CacheOps& c : caches()) round += c.releaseUnused();
    if (round == 0) return total;
    total += round;
  }
}

size_t Resources::cachedCount() {
  size_t n = 0;
  for (const CacheOps& c : caches()) n += c.count();
  return n;
}

const std::vector<fs::path>& Resources::roots() { return index().roots; }

void Resources::rescan() {
  Index& idx = index();
  idx.byStem.clear();
  idx.byName.clear();
  for (const auto& r : idx.roots) scanRoot(r);
}

bool Resources::isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  if (path.size() >= 2 && path[1] == ':') return false;
  size_t start = 0;
  // Only a whole part equal to ".." is refused: "a/../b" fails, "a..b" passes. With "a/", start
  // reaches 2, the size of the path, and the last part is empty.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<fs::path> Resources::find(std::string_view path, std::initializer_list<std::string_view> exts) {
  std::vector<std::string> v;
  for (auto e : exts) v.emplace_back(e);
  return find(path, v);
}

std::optional<fs::path> Resources::find(std::string_view path, const std::vector<std::string>& exts) {
  if (!isSafeRelativePath(path)) {
    Log::warning(fmt::format("refused a resource path that leaves the game's folders: \"{}\"", path));
    return std::nullopt;
  }
  Index& idx = index();
  auto it = idx.byStem.find(lower(path));
  if (it == idx.byStem.end()) return std::nullopt;
  // front() is valid because scanRoot() puts an entry in each list it creates.
  if (exts.empty()) return it->second.front().file;
  // The outer loop runs over exts, so the caller's order decides: with "png" before "jpg", a png
  // wins even if the jpg was indexed first.
  for (const auto& want : exts)
    for (const auto& e : it->second)
      if (e.ext == want) return e.file;
  return std::nullopt;
}

std::optional<fs::path> Resources::findExact(std::string_view relativePath) {
  if (!isSafeRelativePath(relativePath)) {
    Log::warning(fmt::format("refused a resource path that leaves the game's folders: \"{}\"", relativePath));
    return std::nullopt;
  }
  auto& m = index().byName;
  auto it = m.find(lower(relativePath));
  if (it == m.end()) return std::nullopt;
  return it->second;
}

namespace {
// An empty file gives an empty string; nullopt means that it could not be opened or read.
std::optional<std::string> slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}
}  // namespace

std::optional<std::string> Resources::loadText(std::string_view path, std::initializer_list<std::string_view> exts) {
  std::optional<fs::path> f = exts.size() ? find(path, exts) : find(path, {"txt", "json", "fnt", "csv", "xml"});
  // Only a call that named no extensions falls back to any file of that name; a caller's own list
  // is final.
  if (!f && exts.size() == 0) f = find(path, std::vector<std::string>{});
  if (!f) return std::nullopt;
  return slurp(*f);
}

std::optional<std::string> PackedFile::read(std::string_view pathOrUrl) {
  size_t scheme = pathOrUrl.find("://");
  if (scheme == std::string_view::npos) {
    // The path is tried as a name without extension first. "a/b.json" would match "a/b.json.txt"
    // here; otherwise findExact() below picks up "a/b.json" itself.
    if (auto t = Resources::loadText(pathOrUrl)) return t;
    if (!Resources::isSafeRelativePath(pathOrUrl)) return std::nullopt;  // refused and logged by the lookups
    if (auto f = Resources::findExact(pathOrUrl)) return slurp(*f);
    Log::warning(fmt::format("could not read \"{}\": there is no file packed with the game at that path", pathOrUrl));
    return std::nullopt;
  }
  std::string_view kind = pathOrUrl.substr(0, scheme);
  if (Resources::lower(kind) != "file") {
    Log::warning(fmt::format("refused to fetch \"{}\": only files packed with the game can be read", pathOrUrl));
    return std::nullopt;
  }
  fs::path p(std::string(pathOrUrl.substr(scheme + 3)));
  std::error_code ec;
  fs::path real = fs::weakly_canonical(p, ec);
  if (!ec) {
    for (const auto& root : Resources::roots()) {
      fs::path canonRoot = fs::weakly_canonical(root, ec);
      if (!ec && inside(canonRoot, real) && fs::is_regular_file(real, ec)) return slurp(real);
    }
  }
  Log::warning(fmt::format("refused to read \"{}\": it is not a file packed with the game", pathOrUrl));
  return std::nullopt;
}

}  // namespace engine

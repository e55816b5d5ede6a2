/*
 * Answers questions about the machine from environment variables, sysconf() and the standard
 * library, and keeps an install identifier through PreferenceStore; the language override is the
 * only state held here.
 */
#include "engine/platform/SystemInfo.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/PreferenceStore.h"

namespace engine {
namespace {
std::string g_override;
constexpr const char* kInstallIdKey = "engine.installId";

// Cuts a locale name down to its language: "pt_BR.UTF-8" gives "pt", and "de:en" gives "de". "C",
// "POSIX" and results not two or three characters long give an empty string, which sends
// languageCode() on to the next variable.
std::string codeFrom(const char* v) {
  if (!v || !*v) return {};
  std::string s(v);
  if (s == "C" || s == "POSIX") return {};
  size_t cut = s.find_first_of("_.@:");
  s = s.substr(0, cut);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s.size() >= 2 && s.size() <= 3 ? s : std::string{};
}
}  // namespace

std::string SystemInfo::languageCode() {
  if (!g_override.empty()) return g_override;
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string c = codeFrom(std::getenv(var));
    if (!c.empty()) return c;
  }
  return "en";
}

void SystemInfo::setLanguageOverride(std::string code) { g_override = codeFrom(code.c_str()); }

std::string SystemInfo::deviceUniqueIdentifier() {
  std::string id = PreferenceStore::getString(kInstallIdKey);
  if (id.size() == 32) return id;
  std::random_device rd;
  // Four 32-bit values of 8 hex digits each make 32 characters, plus the terminator; the length
  // test above relies on this.
  char buf[33];
  std::snprintf(buf, sizeof buf, "%08x%08x%08x%08x", rd(), rd(), rd(), rd());
  id = buf;
  PreferenceStore::setString(kInstallIdKey, id);
  PreferenceStore::save();
  return id;
}

std::string SystemInfo::operatingSystem() { return "Linux"; }
int SystemInfo::processorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

int SystemInfo::systemMemoryMB() {
  long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
  return pages > 0 && size > 0 ? static_cast<int>((static_cast<long long>(pages) * size) / (1024 * 1024)) : 0;
}

void SystemInfo::reset() { g_override.clear(); }

}  // namespace engine

#pragma once
#include <string>

namespace engine {

// Facts about the machine the game runs on.
class SystemInfo {
 public:
  // The user's language as a lower-case ISO 639-1 code ("en", "de", "ja", ...), from
  // --lang, else LANGUAGE, LC_ALL, LC_MESSAGES or LANG; "en" when none says.
  static std::string languageCode();
  static void setLanguageOverride(std::string code);
  // A random identifier made once per install and kept in the preference store.
  static std::string deviceUniqueIdentifier();
  static std::string operatingSystem();
  static int processorCount();
  static int systemMemoryMB();
  static void reset();
};

}  // namespace engine

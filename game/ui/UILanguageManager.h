#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The toolkit's own token -> text tables, one JSON text resource per table and language
// ("<table>_<suffix>", {"TranslatedStrings": {"TOKEN": {"StringToRead": "text"}}}), with a
// process-wide current language. English ("EN") is known from the start.
class UILanguageManager {
 public:
  static std::map<std::string, std::unique_ptr<UILanguageManager>> _languageManagers;
  static std::map<std::string, std::string> _languages;
  static std::string _currentLanguage;

  // "" names the table "guiText". Made (and loaded in the current language) on first use.
  static UILanguageManager* GetManager(const std::string& filename);
  static void RemoveManager(const std::string& filename);
  static void AddLanguage(const std::string& language, const std::string& extension);
  static bool HasLanguage(const std::string& language);
  static std::vector<std::string> GetLanguages();
  static const std::string& Language();
  static void setLanguage(const std::string& value);
  // Back to English only, no tables.
  static void reset();

  // The text of a token; a missing token is logged and answered with the token itself.
  std::string operator[](const std::string& token) const;

  std::map<std::string, std::string> _texts;
  std::string _filename;
  std::string _localLanguage;

 private:
  static void ensureLanguages();
  // Loads the table in `language` (falling back to English); returns the language loaded.
  std::string load(const std::string& language);
  bool loadFile(const std::string& language);
};

}  // namespace game

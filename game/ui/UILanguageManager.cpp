/*
 * Keeps named text tables in one static map and the current language in another static, shared by
 * the whole process. A table is loaded when first asked for, and a language change reloads the
 * existing tables before the new language counts as current. The public static calls that depend
 * on the language list set up English first, so no separate start call is needed.
 */
#include "game/ui/UILanguageManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace game {

std::map<std::string, std::unique_ptr<UILanguageManager>> UILanguageManager::_languageManagers;
std::map<std::string, std::string> UILanguageManager::_languages;
std::string UILanguageManager::_currentLanguage;

void UILanguageManager::ensureLanguages() {
  // An empty map stands for "not set up", which is why the next call after reset brings English
  // back.
  if (!_languages.empty()) return;
  _languages["English"] = "EN";
  _currentLanguage = "English";
}

void UILanguageManager::reset() {
  _languageManagers.clear();
  _languages.clear();
  _currentLanguage.clear();
}

// The map owns the table, so the returned pointer holds until RemoveManager or reset drops it. A
// table whose files fail to load is stored as well; its lookups then answer with the token.
UILanguageManager* UILanguageManager::GetManager(const std::string& filename) {
  ensureLanguages();
  const std::string name = filename.empty() ? "guiText" : filename;
  auto it = _languageManagers.find(name);
  if (it != _languageManagers.end()) return it->second.get();
  auto m = std::make_unique<UILanguageManager>();
  m->_filename = name;
  m->load(_currentLanguage);
  UILanguageManager* raw = m.get();
  _languageManagers[name] = std::move(m);
  return raw;
}

void UILanguageManager::RemoveManager(const std::string& filename) { _languageManagers.erase(filename); }

void UILanguageManager::AddLanguage(const std::string& language, const std::string& extension) {
  ensureLanguages();
  if (_languages.count(language)) engine::Log::warning("Language extension for " + language + " have been overriden!");
  _languages[language] = extension;
}

bool UILanguageManager::HasLanguage(const std::string& language) {
  ensureLanguages();
  return _languages.count(language) != 0;
}

std::vector<std::string> UILanguageManager::GetLanguages() {
  ensureLanguages();
  std::vector<std::string> out;
  for (const auto& [name, ext] : _languages) out.push_back(name);
  return out;
}

const std::string& UILanguageManager::Language() {
  ensureLanguages();
  return _currentLanguage;
}

// Either the loaded tables all switch or the language stays. A table that falls back to English
// reports "English" instead of the requested name, which counts as a failure, and the tables are
// then loaded again in the old language.
void UILanguageManager::setLanguage(const std::string& value) {
  ensureLanguages();
  if (value.empty() || value == _currentLanguage) return;
  if (!_languages.count(value)) {
    engine::Log::error("Language " + value + " was not found!");
    return;
  }
  bool allLoaded = true;
  for (auto& [name, m] : _languageManagers)
    if (m->_localLanguage != value && m->load(value) != value) allLoaded = false;
  if (!allLoaded) {
    for (auto& [name, m] : _languageManagers) m->load(_currentLanguage);
    return;
  }
  _currentLanguage = value;
}

std::string UILanguageManager::operator[](const std::string& token) const {
  auto it = _texts.find(token);
  if (it != _texts.end()) return it->second;
  engine::Log::error("Token (" + token + ") was not found!");
  return token;
}

bool UILanguageManager::loadFile(const std::string& language) {
  auto ext = _languages.find(language);
  if (ext == _languages.end()) return false;
  auto text = engine::Resources::loadText(_filename + "_" + ext->second, {"json", "txt"});
  if (!text) {
    engine::Log::error("Language file for " + language + " could not be found!");
    return false;
  }
  // With exceptions turned off, bad JSON gives a discarded value that the check below catches.
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  auto strings = root.is_object() ? root.find("TranslatedStrings") : root.end();
  if (root.is_discarded() || !root.is_object() || strings == root.end() || !strings->is_object()) {
    engine::Log::error("Translation file for " + language + " is invalid!");
    return false;
  }
  // Emptied after the new file has passed its checks, so a failed load leaves the previous texts
  // usable.
  _texts.clear();
  for (auto it = strings->begin(); it != strings->end(); ++it) {
    // An entry without a string under "StringToRead" is skipped, and its token counts as missing.
    auto s = it->is_object() ? it->find("StringToRead") : it->end();
    if (it->is_object() && s != it->end() && s->is_string()) _texts[it.key()] = s->get<std::string>();
  }
  _localLanguage = language;
  return true;
}

std::string UILanguageManager::load(const std::string& language) {
  if (loadFile(language)) return language;
  if (language != "English") {
    engine::Log::warning("Defaulting to English if possible.");
    if (loadFile("English")) return "English";
  }
  engine::Log::error("English language was not found. Aborting.");
  // Names the language the table still holds, which is empty if it has not loaded one.
  return _localLanguage;
}

}  // namespace game

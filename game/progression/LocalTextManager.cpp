/*
 * Chooses the game language, loads its five text files into key-to-text tables, and looks texts up
 * with English as the fallback. Init settles the language first because the file paths contain its
 * name. Each file then passes through LoadInto, which fills its table, and a done step, which
 * refreshes the data built from it. When the last file is counted, the UI is set up and the
 * caller's callback runs. A lookup that finds nothing returns the key itself, so a missing text
 * shows up on screen as its key.
 */
#include "game/progression/LocalTextManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "game/core/DebugManager.h"
#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/progression/ZorviniCloudManager.h"

namespace game {
namespace {

using TextTable = LocalTextManager::TextTable;

constexpr const char* kStreamingAssets = "StreamingAssets/";
constexpr const char* kEnglishFallbackFolder = "StreamingAssets/english/";

std::string BaseName(const std::string& fileName) {
  const std::string ext = ".txt";
  // The length is checked first, since subtracting from a shorter name would wrap around to a huge
  // position. Missions.txt becomes Missions; a name without the ending is returned unchanged.
  if (fileName.size() >= ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
    return fileName.substr(0, fileName.size() - ext.size());
  return fileName;
}

// A table value takes up one line of the file, so a line break inside it is written as a backslash
// and an n. These two characters become one newline; a backslash before another character, or at
// the very end, is kept.
std::string UnescapeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void LocalTextManager::Init() {
  if (didInit) return;
  // Set before the loading starts, so a call to Init made during the load returns at once.
  didInit = true;
  LoadDefaultLanguage();
  LoadAllLanguageFiles(nullptr);
}

// The first launch follows the device; from the second on, the language stored by the
// last session (the player's choice, or the device language the first launch stored).
void LocalTextManager::LoadDefaultLanguage() {
  if (PlayerData::AllTimeAppLaunches() < 1)
    SetLanguageFromDevice();
  else
    SetLanguageFromSavedFile();
}

void LocalTextManager::SetLanguageFromSavedFile() {
  // Goes through ChangeLanguage so that an out-of-range stored value is corrected and stored
  // again.
  ChangeLanguage(ZorviniCloudManager::The()->GetIntItem(LanguageKey));
}

LocalTextManager::ZorvinLanguages LocalTextManager::DeviceLanguage() {
  static const std::pair<const char*, ZorvinLanguages> kCodes[] = {
      {"zh", ZorvinLanguages::Chinese},  {"fr", ZorvinLanguages::French},     {"de", ZorvinLanguages::German},
      {"it", ZorvinLanguages::Italian},  {"ja", ZorvinLanguages::Japanese},   {"ko", ZorvinLanguages::Korean},
      {"pt", ZorvinLanguages::Portuguese}, {"ru", ZorvinLanguages::Russian}, {"es", ZorvinLanguages::Spanish}};
  std::string code = engine::SystemInfo::languageCode();
  // The comparison is exact: "fr" gives French, and a code that is not in the list gives English.
  for (auto& [c, lang] : kCodes)
    if (code == c) return lang;
  return ZorvinLanguages::English;
}

void LocalTextManager::SetLanguageFromDevice() {
  m_language = DeviceLanguage();
  ZorviniCloudManager::The()->SetItem(LanguageKey, static_cast<int>(m_language));
  ProgressionHooks::DoLanguageBillboards();
}

void LocalTextManager::ChangeLanguage(int language) {
  // A value above the range becomes English, while zero or a negative value means following the
  // device. Only the language is changed here; the tables keep their old texts until
  // LoadAllLanguageFiles runs.
  if (language > MAX_LANGUAGE_VAL) language = static_cast<int>(ZorvinLanguages::English);
  if (language <= 0) {
    SetLanguageFromDevice();
  } else {
    m_language = static_cast<ZorvinLanguages>(language);
    ProgressionHooks::DoLanguageBillboards();
  }
  ZorviniCloudManager::The()->SetItem(LanguageKey, static_cast<int>(m_language));
}

// Language values start at 1 and the array at 0, so value 1 picks the first name. The name is also
// the folder the text files are loaded from.
std::string LocalTextManager::CurrentLanguageString() { return m_supportedLanguages[static_cast<int>(m_language) - 1]; }

bool LocalTextManager::isAsianLanguageActive() {
  switch (m_language) {
    case ZorvinLanguages::Korean:
    case ZorvinLanguages::Japanese:
    case ZorvinLanguages::Chinese:
    // Russian counts here as well, despite the method's name, so the result must not be read as a
    // test of region.
    case ZorvinLanguages::Russian:
      return true;
    default:
      return false;
  }
}

void LocalTextManager::LoadAllLanguageFiles(AllDoneLoadNotify callback) {
  // The callback and the counter must be set before the first file, because the files are counted
  // during these calls and the last one fires the callback.
  m_doneAllLoadingCallback = std::move(callback);
  m_filesLoaded = 0;
  LoadMissionFiles();
  LoadLevelFiles();
  LoadAllDialogueFiles();
  LoadStoreItemsFiles();
  LoadUIFiles();
}

// Returns whether a non-empty text arrived before this call ended. Text with a bad byte is logged
// but still passed on and counts as arrived.
bool LocalTextManager::LoadFile(const std::string& fileName, const FileDoneLoad& callback) {
  std::string path = kStreamingAssets + CurrentLanguageString() + "/" + BaseName(fileName);
  // The loader may answer a missing file with no call or with an empty text; either way the
  // file has not arrived. (Shared, in case an answer comes after this returns.)
  auto arrived = std::make_shared<bool>(false);
  ProgressionHooks::FileLoad(path, [arrived, callback, path](const std::string& text) {
    if (text.empty()) return;
    if (size_t bad = engine::Utf8::firstInvalid(text); bad != engine::Utf8::npos)
      engine::Log::error("The text file " + path + " is not UTF-8 text (a bad byte at offset " + std::to_string(bad) +
                         "); its texts may show replacement marks");
    *arrived = true;
    if (callback) callback(text);
  });
  if (!*arrived) engine::Log::error("Couldn't load the text file " + path + "; using the English texts");
  return *arrived;
}

void LocalTextManager::LoadInto(const char* fileName, const char* baseName, std::optional<TextTable>& table) {
  bool parsed = LoadFile(fileName, [&table](const std::string& text) { table = FillHashTable(text); });
  // Without the language's own file the whole English table is copied in. If that is missing too
  // the table is set but empty, and lookups return their keys.
  if (!parsed) {
    const TextTable* english = EnglishTable(baseName);
    table = english ? *english : TextTable{};
  }
}

void LocalTextManager::LoadMissionFiles() {
  LoadInto("Missions.txt", "Missions", m_missionTable);
  DoneLoadMissions({});
}
void LocalTextManager::LoadLevelFiles() {
  LoadInto("Levels.txt", "Levels", m_levelTable);
  DoneLoadLevels({});
}
void LocalTextManager::LoadAllDialogueFiles() {
  LoadInto("Tolliver.txt", "Tolliver", m_tolliverTable);
  DoneLoadTolliverFiles({});
}
void LocalTextManager::LoadStoreItemsFiles() {
  LoadInto("StoreItems.txt", "StoreItems", m_storeItemsTable);
  DoneLoadStoreItemsFiles({});
}
void LocalTextManager::LoadUIFiles() {
  LoadInto("UI.txt", "UI", m_uiTable);
  DoneLoadUIFiles({});
}

// The done steps run once the file's table is in place (parsed, or taken from English).
void LocalTextManager::DoneLoadMissions(const std::string&) {
  // Init builds the missions on the first load. On a later load they already exist with texts in
  // the previous language, which is why the reload follows it.
  AllMissionData::Init();
  AllMissionData::ReloadAllMissionText();
  IncrementAndCheckIfAllFilesLoaded();
}
void LocalTextManager::DoneLoadLevels(const std::string&) {
  // Levels may have been built before their table was loaded, for example by the score multiplier,
  // and then have keys as titles; the reload replaces them.
  AllLevelData::Init();
  AllLevelData::ReloadAllLevelText();
  IncrementAndCheckIfAllFilesLoaded();
}
void LocalTextManager::DoneLoadTolliverFiles(const std::string&) { IncrementAndCheckIfAllFilesLoaded(); }
void LocalTextManager::DoneLoadStoreItemsFiles(const std::string&) {
  AllItemData::ReloadAllText();
  IncrementAndCheckIfAllFilesLoaded();
}
void LocalTextManager::DoneLoadUIFiles(const std::string&) { IncrementAndCheckIfAllFilesLoaded(); }

void LocalTextManager::IncrementAndCheckIfAllFilesLoaded() {
  // The test is for equality, so the final steps run once per load, at the file that completes the
  // count, and not for the ones before it.
  if (++m_filesLoaded != ALL_FILES_COUNT) return;
  ProgressionHooks::InitAllUINow();
  ProgressionHooks::ReloadAllUIText();
  if (m_doneAllLoadingCallback) {
    // Runs a copy, so the callback may start another load, which replaces the stored one, without
    // destroying the function being executed.
    AllDoneLoadNotify cb = m_doneAllLoadingCallback;
    cb();
  }
}

// The file alternates between a key line and a value line. A blank line is not skipped but takes
// its turn as key or value, so a stray one shifts all pairs after it. Of two equal keys the later
// one wins, and a last key without a value line is dropped.
LocalTextManager::TextTable LocalTextManager::FillHashTable(std::string_view text) {
  TextTable table;
  // Drops the UTF-8 byte order mark, which would otherwise become part of the first key and make
  // it impossible to find.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string_view key;
  bool haveKey = false;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    // A last line without a newline moves the position to the end, which stops the loop after that
    // line is handled.
    pos = end == std::string_view::npos ? text.size() : end + 1;
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!haveKey) {
      key = line;
      haveKey = true;
    } else {
      table[std::string(key)] = UnescapeLineBreaks(line);
      haveKey = false;
    }
  }
  return table;
}

std::string LocalTextManager::Lookup(const std::optional<TextTable>& table, const char* baseName,
                                     const std::string& key) {
  // An unset or empty table returns the key without trying English. The English texts are
  // consulted only for a key missing from a filled table; a key with an empty value counts as
  // found.
  if (!table || table->empty()) return key;
  if (auto it = table->find(key); it != table->end()) return it->second;
  return EnglishFallback(baseName, key);
}

const LocalTextManager::TextTable* LocalTextManager::EnglishTable(const std::string& baseName) {
  auto it = s_englishFallback.find(baseName);
  if (it == s_englishFallback.end()) {
    std::optional<TextTable> table;
    if (auto text = engine::Resources::loadText(kEnglishFallbackFolder + baseName, {"txt"}))
      table = FillHashTable(*text);
    else
      engine::Log::error("Couldn't find the English text file " + std::string(kEnglishFallbackFolder) + baseName);
    // A failed load is cached too, as an entry without a table, so the file is tried and the error
    // logged once per name until Reset.
    it = s_englishFallback.emplace(baseName, std::move(table)).first;
  }
  return it->second ? &*it->second : nullptr;
}

std::string LocalTextManager::EnglishFallback(const std::string& baseName, const std::string& key) {
  const TextTable* table = EnglishTable(baseName);
  if (!table) return key;
  auto it = table->find(key);
  return it != table->end() ? it->second : key;
}

std::string LocalTextManager::GetUIText(const std::string& key) { return Lookup(m_uiTable, "UI", key); }
std::string LocalTextManager::GetMissionText(const std::string& key) { return Lookup(m_missionTable, "Missions", key); }
std::string LocalTextManager::GetLevelText(const std::string& key) {
  // Only logs; the lookup still runs and returns the key as the title.
  if (!m_levelTable || m_levelTable->empty()) DebugManager::Log("Trying to get levels before table is initialized");
  return Lookup(m_levelTable, "Levels", key);
}
std::string LocalTextManager::GetTolliverText(const std::string& key) {
  return Lookup(m_tolliverTable, "Tolliver", key);
}
std::string LocalTextManager::GetStoreItemText(const std::string& key) {
  return Lookup(m_storeItemsTable, "StoreItems", key);
}

void LocalTextManager::Reset() {
  m_language = ZorvinLanguages::English;
  // Lets Init run again. Until it does, the tables are unset and each text getter returns its key.
  didInit = false;
  m_filesLoaded = 0;
  m_missionTable.reset();
  m_levelTable.reset();
  m_tolliverTable.reset();
  m_storeItemsTable.reset();
  m_uiTable.reset();
  m_doneAllLoadingCallback = nullptr;
  s_englishFallback.clear();
}

}  // namespace game

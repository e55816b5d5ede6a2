#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// Chooses the language, loads the five text files of that language into key -> text
// tables and answers every text lookup, in English when the language lacks a key, else
// with the key itself.
//
// File format: the text is cut at each line feed (a trailing carriage return is dropped,
// nothing else is trimmed); lines pair up as key, then text; a backslash followed by n in a
// text is a line break; a last key without a text line is dropped. A UTF-8 byte-order mark
// is skipped. A file that cannot be read (or is empty) is logged and counted as arrived, its
// table taken from the English file, so the screens are still built.
class LocalTextManager {
 public:
  enum class ZorvinLanguages {
    English = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Portuguese = 6,
    Korean = 7,
    Japanese = 8,
    Chinese = 9,
    Russian = 10
  };
  using AllDoneLoadNotify = std::function<void()>;
  using FileDoneLoad = std::function<void(const std::string& text)>;
  using TextTable = std::unordered_map<std::string, std::string>;

  static constexpr int MAX_LANGUAGE_VAL = 10;
  static constexpr int ALL_FILES_COUNT = 5;
  static constexpr const char* m_supportedLanguages[MAX_LANGUAGE_VAL] = {
      "English", "French", "Italian", "German", "Spanish", "Portuguese", "Korean", "Japanese", "Chinese", "Russian"};
  static constexpr const char* LanguageKey = "language";

  // Once per process: chooses the language, then loads every file with no callback.
  static void Init();
  static void LoadAllLanguageFiles(AllDoneLoadNotify callback);
  // Sets and stores the language (above 10: English; 0 or below: the device's); loads nothing.
  static void ChangeLanguage(int language);
  static void ChangeLanguage(ZorvinLanguages language) { ChangeLanguage(static_cast<int>(language)); }
  static ZorvinLanguages CurrentLanguageType() { return m_language; }
  static std::string CurrentLanguageString();
  // True for Korean, Japanese, Chinese and Russian.
  static bool isAsianLanguageActive();

  static std::string GetUIText(const std::string& key);
  static std::string GetMissionText(const std::string& key);
  static std::string GetLevelText(const std::string& key);
  static std::string GetTolliverText(const std::string& key);
  static std::string GetStoreItemText(const std::string& key);

  // Asks the game flow's file loader for "StreamingAssets/<language folder>/<fileName
  // without .txt>"; `callback` receives the text. Answers whether a non-empty text arrived.
  static bool LoadFile(const std::string& fileName, const FileDoneLoad& callback);
  // The text format above, parsed into a new table.
  static TextTable FillHashTable(std::string_view text);
  // The device language mapped to the ten languages; English for any other.
  static ZorvinLanguages DeviceLanguage();
  static void SetLanguageFromDevice();
  static void SetLanguageFromSavedFile();

  // Back to a process that has loaded nothing (tests).
  static void Reset();

  inline static ZorvinLanguages m_language = ZorvinLanguages::English;
  inline static bool didInit = false;
  inline static int m_filesLoaded = 0;

 private:
  static void LoadDefaultLanguage();
  static void LoadMissionFiles();
  static void LoadLevelFiles();
  static void LoadAllDialogueFiles();
  static void LoadStoreItemsFiles();
  static void LoadUIFiles();
  static void DoneLoadMissions(const std::string& text);
  static void DoneLoadLevels(const std::string& text);
  static void DoneLoadTolliverFiles(const std::string& text);
  static void DoneLoadStoreItemsFiles(const std::string& text);
  static void DoneLoadUIFiles(const std::string& text);
  static void IncrementAndCheckIfAllFilesLoaded();
  // Loads one file into `table`; a file that does not arrive takes the English table.
  static void LoadInto(const char* fileName, const char* baseName, std::optional<TextTable>& table);
  static std::string Lookup(const std::optional<TextTable>& table, const char* baseName, const std::string& key);
  static std::string EnglishFallback(const std::string& baseName, const std::string& key);
  static const TextTable* EnglishTable(const std::string& baseName);

  inline static std::optional<TextTable> m_missionTable;
  inline static std::optional<TextTable> m_levelTable;
  inline static std::optional<TextTable> m_tolliverTable;
  inline static std::optional<TextTable> m_storeItemsTable;
  inline static std::optional<TextTable> m_uiTable;
  inline static AllDoneLoadNotify m_doneAllLoadingCallback;
  inline static std::map<std::string, std::optional<TextTable>> s_englishFallback;
};

}  // namespace game

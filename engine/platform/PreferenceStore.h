#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The device's key-value store: typed int, float and string values kept in SQLite.
// Reads come from memory; writes are held until save(), which commits them all in one
// transaction (rollback journal, synchronous=FULL), so a kill at any moment leaves either
// the old values or the new ones. A Batch makes several writes commit together.
// With no store open, values live in memory only.
class PreferenceStore {
 public:
  enum class OpenResult { Ok, RecoveredFromCorrupt, Locked, Failed };

  // Opens or creates `dir`/`fileName`. A file that cannot be read is renamed aside with a
  // logged line and a fresh store starts. A second process on the same folder gets Locked.
  static OpenResult open(const std::filesystem::path& dir, const std::string& fileName = "profile.db");
  // Saves what is pending and closes. Values stay readable in memory.
  static void close();
  static bool isOpen();
  static std::filesystem::path path();
  // Forgets every value in memory and closes the file (tests).
  static void reset();

  static int getInt(std::string_view key, int defaultValue = 0);
  static float getFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string getString(std::string_view key, std::string_view defaultValue = "");
  static void setInt(std::string_view key, int value);
  static void setFloat(std::string_view key, float value);
  static void setString(std::string_view key, std::string_view value);
  static bool hasKey(std::string_view key);
  static void deleteKey(std::string_view key);
  static void deleteAll();

  // Commits pending writes; false (logged, writes kept pending) when the file refuses.
  // Inside a Batch it only marks the batch for saving at its end.
  static bool save();
  static size_t pendingWrites();

  // Writes made while a Batch lives commit together when the outermost one ends.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace engine

#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/WorldTest.h"

namespace rrtest {

// Forgets every class-wide value of the profile, catalogue, missions, levels and texts, as
// a new process would, and drops the installed hooks.
void ResetProgressionStatics();

// The profile's part of the game's start: the catalogue is built, the profile loaded, the
// current missions drawn, the launch counted and, on the first launch, the balances granted.
void StartGameProfile();

// A world with progression reset before and after; text files can be written under a
// resource root of its own.
class ProgressionTest : public WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new launch: the world and every static forgotten, the store reopened from its file.
  // Nothing uncommitted survives (as after a kill).
  void Relaunch();
  // Writes `text` to <root>/StreamingAssets/<folder>/<base>.txt and points Resources at the root.
  void WriteTextFile(const std::string& folder, const std::string& base, const std::string& text);
  // Writes the five files of `folder`, each holding the given lines (key, text pairs).
  void WriteLanguage(const std::string& folder, const std::map<std::string, std::string>& pairs);

  std::filesystem::path textRoot() const { return texts_.path(); }

 private:
  TempDir texts_;
};

}  // namespace rrtest

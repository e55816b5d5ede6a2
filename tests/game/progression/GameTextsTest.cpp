#include <gtest/gtest.h>

#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "tests/game/progression/ProgressionTest.h"

// The game's own text files, loaded language by language through the loader: every record
// that the catalogue, the missions and the levels build gets a real, non-empty text (an
// empty name would make a bought record count as absent at the next start).
namespace {

using game::LocalTextManager;

class ProgressionGameTexts : public rrtest::ProgressionTest {};

TEST_F(ProgressionGameTexts, EveryLanguageNamesEveryRecord) {
  useGameResources();
  for (int lang = 1; lang <= LocalTextManager::MAX_LANGUAGE_VAL; ++lang) {
    SCOPED_TRACE(LocalTextManager::m_supportedLanguages[lang - 1]);
    rrtest::ResetProgressionStatics();
    game::AllItemData::Init();
    LocalTextManager::ChangeLanguage(lang);
    LocalTextManager::LoadAllLanguageFiles(nullptr);
    EXPECT_FALSE(log.contains("Couldn't load the text file"));
    auto named = [](const std::string& text, const char* what) {
      EXPECT_FALSE(text.empty()) << what;
      EXPECT_NE(text.front(), '_') << what << ": " << text;
    };
    for (auto* c : game::AllItemData::GetCharacterItems()) named(c->m_name, c->UID().c_str());
    for (int i = 0; i < game::AllItemData::GetGadgetCount(); ++i) {
      named(game::AllItemData::GetGadgetItem(i)->m_name, "gadget name");
      named(game::AllItemData::GetGadgetItem(i)->m_desc, "gadget description");
      named(game::AllItemData::GetGadgetItem(i)->m_upgradeExtraText, "gadget extra text");
    }
    for (int i = 0; i < game::AllItemData::GetUpgradeCount(); ++i) {
      auto* u = game::AllItemData::GetUpgradableItem(i);
      named(u->m_name, u->UID().c_str());
      for (auto& d : u->upgradeDescs()) named(d, u->UID().c_str());
    }
    named(game::AllItemData::GetMiscUpgradeItem(0)->m_name, "jump start");
    for (auto& m : game::AllMissionData::m_allMissions) {
      named(m->m_name, m->Key().c_str());
      named(m->m_desc, m->Key().c_str());
    }
    for (auto& l : game::AllLevelData::m_allLevels) named(l->m_title, l->Key().c_str());
  }
}

}  // namespace

/*
 * Checks which sound clips the boss events ask for, and in which order. A test picks the runner's
 * model, clears the log, raises an event or drives the runner through a start trigger, and then
 * reads the requested clips back from the log. Lines with several recordings are matched by stem
 * and number, since the choice among them is random. The last test adds real clips instead and
 * looks at the loop channels.
 */
#include "tests/game/bosses/BossFixture.h"
#include "game/run/Runner.h"

#include <functional>
#include <set>

#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"

namespace {

using A = game::AudioClipFiles;
using game::GameEventManager;
using game::KrellanCruiser;
using game::MiniGameManager;

class BossVoiceTest : public rrtest::BossFightTest {
 protected:
  // The model is set in two places: the hook answers later questions for the name, and the runner
  // already in the scene is switched over. The lambda keeps its own copy of the string, so it may
  // outlive the argument.
  void playAs(const std::string& model) {
    game::ProgressionHooks::get().runnerModelName = [model] { return std::optional<std::string>(model); };
    if (game::Runner* r = game::Runner::The()) r->currentRunner(model);
  }
  // "stem" + n with n from 1 to count.
  static bool inFamily(const std::string& clip, const std::string& stem, int count) {
    // The clip must begin with the stem and go on with digits alone. The digit check comes before
    // stoi, which throws on text that is no number. With a count of 12, stem12 belongs to the
    // family, while stem0, stem13 and the bare stem do not.
    if (clip.rfind(stem, 0) != 0) return false;
    const std::string n = clip.substr(stem.size());
    if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) return false;
    const int v = std::stoi(n);
    return v >= 1 && v <= count;
  }
};

// The lines are listed in the order in which the clips must be asked for; an empty list means that
// the event must stay silent.
struct Situation {
  const char* name;
  std::function<void()> raise;
  std::vector<std::pair<std::string, int>> lines;  // stem and family count (0: one fixed clip)
};

TEST_F(BossVoiceTest, EachBossSituationPlaysItsLines) {
  using W = KrellanCruiser::WeaponType;
  using G = GameEventManager;
  // The rows run one after the other in the same scene, so a new row starts from the state the
  // rows above it leave behind. Pin shots, the balloon's target and hits on the balloon expect
  // silence here.
  const std::vector<Situation> situations = {
      {"roller set off", [] { G::TriggerBossChooseAttack(); }, {{A::BOSSSLOTMACHINE, A::NUMBERBOSSSLOTMACHINE}}},
      {"button", [] { G::TriggerBossButtonPress(); }, {{A::BOSSBUTTONPRESS, 0}}},
      {"fire chosen", [] { G::TriggerBossFireAttackType(); }, {{A::BOSSFIREINTRO, A::NUMBERBOSSFIREINTRO}}},
      {"water chosen", [] { G::TriggerBossWaterAttackType(); }, {{A::BOSSWATERINTRO, A::NUMBERBOSSWATERINTRO}}},
      {"ice chosen", [] { G::TriggerBossIceAttackType(); }, {{A::BOSSICEINTRO, A::NUMBERBOSSICEINTRO}}},
      {"ice shot", [] { G::TriggerBossWeaponShotStart(W::Ice); }, {{A::BOSSICEEFFECTSTART, 0}, {A::BOSSICEEFFECTLOOP, 0}}},
      {"fire shot over", [] { G::TriggerBossWeaponShotEnd(W::Fire); }, {{A::BOSSFIREEFFECTEND, 0}}},
      {"pin shot", [] { G::TriggerBossWeaponShotStart(W::Pin); }, {}},
      {"target open", [] { G::TriggerBossTargetVisible(W::Water); },
       {{A::BOSSTARGETAPPEAR, A::NUMBERBOSSTARGETAPPEAR}, {A::BOSSARMSEXTEND, 0}}},
      {"balloon target", [] { G::TriggerBossTargetVisible(W::Pin); }, {}},
      {"target closed", [] { G::TriggerBossTargetInvisible(W::Fire); }, {{A::BOSSARMSEXTEND, 0}}},
      {"cruiser hit", [] { G::DamageBoss.raise(MiniGameManager::BossType::KrellanCruiser, 1.0f); },
       {{A::BOSSHIT, A::NUMBERBOSSHIT}, {A::BOSSHITSOUNDEFFECT, A::NUMBERBOSSHITSOUNDEFFECT}}},
      {"balloon hit", [] { G::DamageBoss.raise(MiniGameManager::BossType::Puffel, 1.0f); }, {}},
      {"cruiser defeated", [] { G::TriggerBossDead(MiniGameManager::BossType::KrellanCruiser); },
       {{A::BOSSEXPLOSION, 0}, {A::BOSSDEFEATED + "Gullen", 0}, {A::BOSSFLEEEND, 0}}},
      {"balloon defeated", [] { G::TriggerBossDead(MiniGameManager::BossType::Puffel); },
       {{A::BOSSDEFEATED + "Gullen", 0}, {A::BOSSFLEEEND, 0}}},
      {"tease unarmed", [] { G::TriggerBossTease(); }, {{A::BOSSNOWEAPON, A::NUMBERBOSSNOWEAPON}}},
  };
  // The defeat lines end in Gullen, not GullenSuit: the character is recognised within the longer
  // name of the model.
  playAs("GullenSuit");
  for (const auto& s : situations) {
    log.clear();
    s.raise();
    // No frame runs between the event and this read, so a clip that is asked for a frame later
    // would be missed.
    const auto clips = clipsAsked();
    ASSERT_EQ(clips.size(), s.lines.size()) << s.name;
    for (size_t i = 0; i < clips.size(); ++i) {
      const auto& [stem, count] = s.lines[i];
      if (count == 0) {
        EXPECT_EQ(clips[i], stem) << s.name;
      } else {
        EXPECT_TRUE(inFamily(clips[i], stem, count)) << s.name << ": " << clips[i];
      }
    }
  }
}

TEST_F(BossVoiceTest, TheIntroTauntGreetsTheCharacterOrPlaysAGeneralLine) {
  struct Case {
    std::string model;
    std::string ownTaunt;  // empty: the model names none of the characters
  };
  const std::vector<Case> cases = {{"Quennet", A::BOSSQUENNETTUBEEXIT}, {"ZorvinTux", A::BOSSZORVINTUBEEXIT},
                                   {"Klankbot", ""}};
  for (const auto& c : cases) {
    playAs(c.model);
    std::set<std::string> kinds;
    // The taunt is drawn at random. Fixed seeds make the result repeatable, and forty of them give
    // each kind of line room to turn up. Silence is a valid outcome, so it is recorded but not
    // required.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      seedRandom(seed);
      log.clear();
      GameEventManager::TriggerBossIntroTaunt();
      const auto clips = clipsAsked();
      ASSERT_LE(clips.size(), 1u);
      if (clips.empty()) {
        kinds.insert("none");
      } else if (inFamily(clips[0], A::BOSSINTROALL, A::NUMBERBOSSINTROALL)) {
        kinds.insert("general");
      } else {
        // Whatever is not a general line has to be the taunt of this very character; another
        // character's taunt fails here.
        EXPECT_EQ(clips[0], c.ownTaunt) << c.model;
        kinds.insert("own");
      }
    }
    EXPECT_TRUE(kinds.count("general")) << c.model;
    // A set counts a value as 0 or 1, so this asks whether the own taunt came up at all, not how
    // often.
    EXPECT_EQ(kinds.count("own"), c.ownTaunt.empty() ? 0u : 1u) << c.model;
  }
}

TEST_F(BossVoiceTest, TheFirstCruiserFightOfARunIntroducesTheBossAndLaterOnesReturn) {
  playAs("Bodrick");
  log.clear();
  passStartTrigger();
  std::string stem = A::BOSSINTROCHARACTER;
  // The constant holds the word CHARACTER as a placeholder, nine letters long, which gives way to
  // the character's name.
  stem.replace(stem.find("CHARACTER"), 9, "Bodrick");
  auto clips = clipsAsked();
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0], A::BOSSMACHINEWHIRLLOOP);
  EXPECT_TRUE(inFamily(clips[1], stem, A::NUMBERBOSSINTROCHARACTER)) << clips[1];
  EXPECT_EQ(clips[2], A::BOSSINCOMINGALERT);
  // The music is logged in different words from the missing clips, so it is not among the three
  // counted above.
  EXPECT_TRUE(log.contains("the Music track " + A::BOSSTHEME));

  // Ends the fight but not the run, so the next start trigger meets a boss that has already been
  // introduced.
  GameEventManager::TriggerBossEnd(MiniGameManager::BossType::KrellanCruiser);
  log.clear();
  passStartTrigger();
  clips = clipsAsked();
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_TRUE(inFamily(clips[1], A::BOSSREAPPEAR, A::NUMBERBOSSREAPPEAR)) << clips[1];
}

// Covers the six frames in which the runner passes the trigger; lines asked for later are outside
// this test.
TEST_F(BossVoiceTest, TheBalloonsStartIsNotVoicedHere) {
  log.clear();
  passPuffelStartTrigger();
  EXPECT_TRUE(clipsAsked().empty());
}

TEST_F(BossVoiceTest, AFightEndingMidShotLeavesNoLoopPlaying) {
  // The loops need clips that can be found, since a request for a missing one has nothing to keep
  // playing.
  for (const std::string* loop : {&A::BOSSSLOTSOUNDEFFECT, &A::BOSSWEAPONSCHARGE, &A::BOSSWATEREFFECTLOOP})
    addClip(*loop, 1.0f);
  GameEventManager::TriggerBossSlotMachineStart();
  GameEventManager::TriggerBossWeaponChargeStart();
  GameEventManager::TriggerBossWeaponShotStart(KrellanCruiser::WeaponType::Water);
  // Without three running loops the check for an empty list below would prove nothing.
  ASSERT_EQ(gm().m_SoundLoopChannels.size(), 3u);
  // None of the three loops gets its own end event; the end of the fight alone has to stop them.
  GameEventManager::TriggerBossEnd(MiniGameManager::BossType::KrellanCruiser);
  EXPECT_TRUE(gm().m_SoundLoopChannels.empty());
}

}  // namespace

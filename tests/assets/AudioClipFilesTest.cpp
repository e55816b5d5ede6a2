/*
 * Builds the list of clip paths from the AudioClipFiles constants and checks the files behind
 * them. families describes the numbered clips, effectAndVoiceClips expands them and adds the
 * single ones, and musicTracks covers the music folder. The AudioClips fixture points the resource
 * lookup at the data and asset directories, so each path is resolved by engine::Resources before
 * readWav examines the samples. Existence is reported by one test; the format and similarity tests
 * pass over clips that aren't found.
 */
#include "game/core/AudioClipFiles.h"
#include "engine/platform/Resources.h"
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::AudioClipFiles;
namespace fs = std::filesystem;

// Spelled with capitals because they are put into BOSSINTROCHARACTER and appended to BOSSDEFEATED;
// the lower-case words below complete TOLLIVERGREATJOB instead.
const std::vector<std::string> kBaseNames = {"Zorvin", "Bodrick", "Quennet", "Gullen"};
const std::vector<std::string> kGreatJobWords = {"zorvin", "quennet", "gullen", "generic"};

struct Family {
    std::string stem;
    int count;
};

// Every numbered family as the call sites complete it: stem + n, n from 1 to the count.
std::vector<Family> families() {
    using A = AudioClipFiles;
    // The counts come from the same constants as the stems, so raising one makes these tests
    // demand the additional files.
    std::vector<Family> f = {
        {A::GROUNDHIT, A::NUMBEROFGROUNDHITCLIPS}, {A::BEAMSHOT, A::NUMBEROFBEAMSHOTS},
        {A::FOOTSTEP, A::NUMBEROFFOOTSTEPS}, {A::SCAFFOLDCREAK, A::NUMBEROFSCAFFOLDCREAKS},
        {A::BOSSHITSOUNDEFFECT, A::NUMBERBOSSHITSOUNDEFFECT}, {A::BOSSINTROALL, A::NUMBERBOSSINTROALL},
        {A::BOSSTAUNT, A::NUMBERBOSSTAUNT}, {A::BOSSSLOTMACHINE, A::NUMBERBOSSSLOTMACHINE},
        {A::BOSSICEINTRO, A::NUMBERBOSSICEINTRO}, {A::BOSSFIREINTRO, A::NUMBERBOSSFIREINTRO},
        {A::BOSSWATERINTRO, A::NUMBERBOSSWATERINTRO}, {A::BOSSHASWEAPON, A::NUMBERBOSSHASWEAPON},
        {A::BOSSNOWEAPON, A::NUMBERBOSSNOWEAPON}, {A::BOSSTARGETAPPEAR, A::NUMBERBOSSTARGETAPPEAR},
        {A::BOSSHIT, A::NUMBERBOSSHIT}, {A::BOSSREAPPEAR, A::NUMBERBOSSREAPPEAR},
        {A::TOLLIVERMISSIONINTRO, A::NUMBERTOLLIVERMISSIONINTRO},
        {A::TOLLIVERGAMEINTROCHAR + "generic", A::NUMBERTOLLIVERGAMEINTRO},
        {A::TOLLIVERGAMEINTROGOODLUCK, A::NUMBERTOLLIVERGOODLUCK},
        {A::TOLLIVERALLMISSIONCOMPLETE, A::NUMBERTOLLIVERALLMISSIONCOMPLETE},
        {A::TOLLIVERAFTERMISSIONCOMPLETEOPT, A::NUMBERTOLLIVERAFTERMISSIONCOMPLETEOPT},
        {A::TOLLIVERMISSIONCOMPLETE, A::NUMBERTOLLIVERMISSIONCOMPLETE},
        {A::TOLLIVERNOMISSIONCOMPLETE, A::NUMBERTOLLIVERNOMISSIONCOMPLETE},
    };
    for (const auto& name : kBaseNames) {
        // Copied on each pass, since the replacement uses up the placeholder.
        std::string stem = A::BOSSINTROCHARACTER;
        // 9 is the length of "CHARACTER". The stem must contain that word: if find fails, replace
        // throws std::out_of_range.
        stem.replace(stem.find("CHARACTER"), 9, name);
        f.push_back({stem, A::NUMBERBOSSINTROCHARACTER});
    }
    for (const auto& word : kGreatJobWords) f.push_back({A::TOLLIVERGREATJOB + word, A::NUMBERTOLLIVERGREATJOB});
    return f;
}

// Every clip the game can ask for, under "Audio/".
std::vector<std::string> effectAndVoiceClips() {
    using A = AudioClipFiles;
    // Clips whose constant is already the complete path, with no number or name to append.
    std::vector<std::string> out = {
        A::JUMPSOUND, A::BRICKCRASH, A::COINCOLLECT, A::COINCOLLECT2, A::CRANEBALL, A::FALL, A::FALLINGBEAM,
        A::NOSWIPE, A::ORGANICCRASH, A::ROLL, A::SWIPELEFT, A::SWIPERIGHT, A::SCAFFOLDCRASH, A::STEELCRASH,
        A::WOODCRASH, A::COPTERLOOP, A::GLIDERLIFT, A::GLIDERLEFT, A::GLIDERRIGHT, A::GLIDERAMBIENT, A::BLASTERFIRE,
        A::LAIRINTROSTING, A::GLASSBREAK, A::METALDOORDOWN, A::METALDOORUP, A::TUBESWOOSH, A::TUBESWOOSHEND,
        A::COINAPPEAR, A::DOUBLECOIN, A::EAGLE, A::EAGLELOOP, A::INVINCIBLE, A::MAGNET, A::SCOREMULTIPLIER,
        A::BOSSARMSEXTEND, A::BOSSBUTTONPRESS, A::BOSSWEAPONSCHARGE, A::BOSSFLEEEND, A::BOSSSUPERHITSOUNDEFFECT,
        A::BOSSEXPLOSION, A::BOSSFIREEFFECTSTART, A::BOSSFIREEFFECTLOOP, A::BOSSFIREEFFECTEND, A::BOSSINCOMINGALERT,
        A::BOSSMACHINEWHIRLLOOP, A::BOSSWATEREFFECTSTART, A::BOSSWATEREFFECTLOOP, A::BOSSWATEREFFECTEND,
        A::BOSSICEEFFECTSTART, A::BOSSICEEFFECTLOOP, A::BOSSICEEFFECTEND, A::BOSSSLOTSOUNDEFFECT,
        A::BOSSZORVINTUBEEXIT, A::BOSSBODRICKTUBEEXIT, A::BOSSQUENNETTUBEEXIT, A::BOSSGULLENTUBEEXIT,
        A::BOSSFIRSTAPPEARZORVIN, A::BOSSFIRSTAPPEARNOTZORVIN, A::BOSSLEAVE, A::UIWOOSH, A::UICLICK, A::UIPOPUP,
        A::UIPURCHASE, A::UISTINGER, A::TOLLIVERGAMEINTROFIRSTTIME};
    // These tables can repeat a path that families also yields, such as BOSSHITSOUNDEFFECT + "1".
    // A repeat only means the same clip is checked again.
    for (const auto& s : A::BossPuffelExplosion) out.push_back(s);
    for (const auto& s : A::BossPuffelDestroyed) out.push_back(s);
    for (const auto& s : A::BossPuffelAttackTaunt) out.push_back(s);
    for (const auto& s : A::BossPuffelDoesNothing) out.push_back(s);
    for (const auto& s : A::BossPuffelFliesAwaySafely) out.push_back(s);
    for (const auto& name : kBaseNames) out.push_back(A::BOSSDEFEATED + name);
    for (const auto& f : families())
        for (int n = 1; n <= f.count; ++n) out.push_back(f.stem + std::to_string(n));
    return out;
}

// Kept apart from the other clips because music lies under "Audio/Music/" and has a much longer
// minimum length.
std::vector<std::string> musicTracks() {
    using A = AudioClipFiles;
    return {A::ROOFTOPTHEME, A::HANGLIDERTHEME, A::BOSSTHEME, A::PIPPETTHEME, A::LAIRTHEME, A::MENUTHEME};
}

class AudioClips : public ::testing::Test {
protected:
    // The roots are shared by the whole process, so they are set before each test and cleared
    // afterwards to keep them from reaching other tests.
    void SetUp() override { engine::Resources::setRoots({rrtest::assets::dataDir(), rrtest::assets::assetDir()}); }
    void TearDown() override { engine::Resources::setRoots({}); }
    // Takes a path without an extension. An ogg file satisfies the existence test, but readWav
    // gives nullopt for it, so the format test would fail.
    static std::optional<fs::path> clip(const std::string& path) {
        return engine::Resources::find(path, {"wav", "ogg"});
    }
};

TEST_F(AudioClips, FolderConstantsAreEmptySoFolderPlusPathIsThePath) {
    EXPECT_EQ(AudioClipFiles::TUBEFOLDER + AudioClipFiles::TUBESWOOSH, "06_Tube/zorvin_tubeswoosh_01");
    for (const auto* f : {&AudioClipFiles::ROOFTOPFOLDER, &AudioClipFiles::HANGGLIDERFOLDER,
                          &AudioClipFiles::BOSSFOLDER, &AudioClipFiles::POWERUPFOLDER})
        EXPECT_TRUE(f->empty());
    EXPECT_FLOAT_EQ(AudioClipFiles::COINLOOPTIMEOUT, 1.0f);
    // Ties the first table entry to the numbered family, so that renaming one without the other is
    // noticed.
    EXPECT_EQ(AudioClipFiles::BossPuffelExplosion[0], AudioClipFiles::BOSSHITSOUNDEFFECT + "1");
}

TEST_F(AudioClips, EveryCatalogueClipAndVariantExists) {
    // Collects every absent path so that a single run reports the full list.
    std::string missing;
    for (const auto& p : effectAndVoiceClips())
        if (!clip("Audio/" + p)) missing += "\n  Audio/" + p;
    for (const auto& t : musicTracks())
        if (!clip("Audio/Music/" + t)) missing += "\n  Audio/Music/" + t;
    EXPECT_TRUE(missing.empty()) << "missing clips:" << missing;
}

TEST_F(AudioClips, ClipsAreMonoPcmOfSensibleLength) {
    struct Case {
        std::string path;
        double minSeconds;
    };
    std::vector<Case> cases;
    // 0.03 s at 22050 Hz is 661.5, so even the shortest effect needs 662 samples.
    for (const auto& p : effectAndVoiceClips()) cases.push_back({"Audio/" + p, 0.03});
    for (const auto& t : musicTracks()) cases.push_back({"Audio/Music/" + t, 10.0});
    // Loops and spoken lines: a talking state ends when its line ends.
    for (const auto& p : {AudioClipFiles::COPTERLOOP, AudioClipFiles::EAGLELOOP, AudioClipFiles::GLIDERAMBIENT,
                          AudioClipFiles::BOSSFIREEFFECTLOOP, AudioClipFiles::BOSSSLOTSOUNDEFFECT})
        cases.push_back({"Audio/" + p, 0.9});
    for (const auto& p : {AudioClipFiles::TOLLIVERMISSIONINTRO + "1", AudioClipFiles::TOLLIVERGAMEINTROFIRSTTIME,
                          AudioClipFiles::BOSSHIT + "27", AudioClipFiles::BOSSLEAVE})
        cases.push_back({"Audio/" + p, 0.5});
    for (const auto& c : cases) {
        const auto f = clip(c.path);
        if (!f) continue; // reported by the existence test
        const auto w = rrtest::assets::readWav(*f);
        // An unreadable file ends the whole test, because the checks below dereference the result.
        ASSERT_TRUE(w) << c.path << " is not a readable WAV";
        EXPECT_EQ(w->channels, 1) << c.path;
        EXPECT_EQ(w->bits, 16) << c.path;
        EXPECT_EQ(w->rate, 22050) << c.path;
        // The sample count covers all channels together, so this quotient is a duration in seconds
        // only for mono, which is checked above.
        EXPECT_GE(w->samples.size() / double(w->rate), c.minSeconds) << c.path;
        int peak = 0;
        // Widening to int first matters for -32768, whose absolute value doesn't fit in 16 bits.
        for (int16_t s : w->samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 3000) << c.path << " is nearly silent";
    }
}

TEST_F(AudioClips, NumberedVariantsDifferFromTheirSiblings) {
    for (const auto& f : families()) {
        std::vector<rrtest::assets::Wav> clips;
        for (int n = 1; n <= f.count; ++n)
            if (auto p = clip("Audio/" + f.stem + std::to_string(n)))
                if (auto w = rrtest::assets::readWav(*p)) clips.push_back(*w);
        for (size_t a = 0; a < clips.size(); ++a)
            for (size_t b = a + 1; b < clips.size(); ++b) {
                const auto& x = clips[a].samples;
                const auto& y = clips[b].samples;
                // Only the part that both clips have can be compared sample by sample; the rest is
                // left to the length test below.
                const size_t n = std::min(x.size(), y.size());
                // energy starts at 1 so that a silent first clip doesn't cause a division by zero.
                double diff = 0, energy = 1;
                for (size_t i = 0; i < n; ++i) {
                    diff += std::pow(double(x[i]) - y[i], 2);
                    energy += std::pow(double(x[i]), 2);
                }
                // With 20000 samples in the shorter clip, the lengths must differ by more than
                // 1000.
                const bool lengthsDiffer = std::abs(double(x.size()) - double(y.size())) > 0.05 * n;
                // Either difference is enough. Identical samples give a ratio of 0; a copy at 80%
                // volume gives 0.2 squared, 0.04, and fails, while one at half volume gives 0.25
                // and passes.
                EXPECT_TRUE(lengthsDiffer || diff / energy > 0.1)
                    << f.stem << (a + 1) << " sounds like " << f.stem << (b + 1);
            }
    }
}

} // namespace

/*
 * Declares constant sound paths and the number of variants that some of them have, with two
 * functions that join them into complete, cached strings. A caller picks a constant, completes it
 * with a folder or a variant number, and plays the result. Stems and counts are tied only by their
 * names, so the compiler does not check that a number fits its stem. The strings are defined
 * outside the class, so static initializers in other source files must not rely on them being
 * constructed yet.
 */
#pragma once

#include <array>
#include <string>

namespace game {

// The one place where the game names its sounds. Effect and voice paths are played as
// "Audio/" + path, music tracks as "Audio/Music/" + track. A path that names a family of
// numbered variants is a stem that the caller completes with a number from 1 to the family's
// count, written in decimal. In BOSSINTROCHARACTER the word "CHARACTER" is replaced by the
// character's base name before the number; BOSSDEFEATED takes the base name appended.
// The folder constants are empty, so folder + path is the path itself.
class AudioClipFiles {
public:
    AudioClipFiles() = delete;

    // folder + clip, and stem + number for a numbered variant, made once and kept, so that
    // playing a sound builds no string. Only for the constants below and what Path returns
    // (the cache is keyed by their addresses).
    static const std::string& Path(const std::string& folder, const std::string& clip);
    // Don't pass a stem put together on the fly, such as BOSSINTROCHARACTER with its word
    // replaced: another string may later occupy the same address and would then find the wrong
    // entry.
    static const std::string& Numbered(const std::string& stem, int number);

    static const std::string ROOFTOPFOLDER;
    static const std::string HANGGLIDERFOLDER;
    static const std::string BOSSFOLDER;
    static const std::string TUBEFOLDER;
    static const std::string POWERUPFOLDER;
    // The THEME constants are music tracks and need the "Audio/Music/" prefix; played as an
    // effect, they would be looked for one folder too high.
    static const std::string ROOFTOPTHEME;
    static const std::string HANGLIDERTHEME;
    static const std::string BOSSTHEME;
    static const std::string PIPPETTHEME;
    static const std::string LAIRTHEME;
    static const std::string MENUTHEME;
    // From here to WOODCRASH, the constants with a count below are GROUNDHIT, BEAMSHOT, FOOTSTEP
    // and SCAFFOLDCREAK. Those need a number; the others are used as they are.
    static const std::string JUMPSOUND;
    static const std::string GROUNDHIT;
    static const std::string BEAMSHOT;
    static const std::string BRICKCRASH;
    static const std::string COINCOLLECT;
    static const std::string COINCOLLECT2;
    static const std::string CRANEBALL;
    static const std::string FALL;
    static const std::string FALLINGBEAM;
    static const std::string FOOTSTEP;
    static const std::string NOSWIPE;
    static const std::string ORGANICCRASH;
    static const std::string ROLL;
    static const std::string SWIPELEFT;
    static const std::string SWIPERIGHT;
    static const std::string SCAFFOLDCRASH;
    static const std::string SCAFFOLDCREAK;
    static const std::string STEELCRASH;
    static const std::string WOODCRASH;
    static const std::string COPTERLOOP;
    static const std::string GLIDERLIFT;
    static const std::string GLIDERLEFT;
    static const std::string GLIDERRIGHT;
    static const std::string GLIDERAMBIENT;
    static const std::string BLASTERFIRE;
    static const std::string LAIRINTROSTING;
    static const std::string GLASSBREAK;
    static const std::string METALDOORDOWN;
    static const std::string METALDOORUP;
    static const std::string TUBESWOOSH;
    static const std::string TUBESWOOSHEND;
    static const std::string COINAPPEAR;
    static const std::string DOUBLECOIN;
    static const std::string EAGLE;
    static const std::string EAGLELOOP;
    static const std::string INVINCIBLE;
    static const std::string MAGNET;
    static const std::string SCOREMULTIPLIER;
    static const std::string BOSSARMSEXTEND;
    static const std::string BOSSBUTTONPRESS;
    static const std::string BOSSWEAPONSCHARGE;
    static const std::string BOSSFLEEEND;
    // Not the same family as BOSSHIT further down: this one has 5 variants and BOSSHIT has 27, so
    // a number drawn with the wrong count can name a variant that is not there.
    static const std::string BOSSHITSOUNDEFFECT;
    static const std::string BOSSSUPERHITSOUNDEFFECT;
    static const std::string BOSSEXPLOSION;
    static const std::string BOSSFIREEFFECTSTART;
    static const std::string BOSSFIREEFFECTLOOP;
    static const std::string BOSSFIREEFFECTEND;
    static const std::string BOSSINCOMINGALERT;
    static const std::string BOSSMACHINEWHIRLLOOP;
    static const std::string BOSSWATEREFFECTSTART;
    static const std::string BOSSWATEREFFECTLOOP;
    static const std::string BOSSWATEREFFECTEND;
    static const std::string BOSSICEEFFECTSTART;
    static const std::string BOSSICEEFFECTLOOP;
    static const std::string BOSSICEEFFECTEND;
    static const std::string BOSSSLOTSOUNDEFFECT;
    static const std::string BOSSZORVINTUBEEXIT;
    static const std::string BOSSBODRICKTUBEEXIT;
    static const std::string BOSSQUENNETTUBEEXIT;
    static const std::string BOSSGULLENTUBEEXIT;
    // The four characters with tube exit paths share two first-appearance paths, one for Zorvin
    // and one for the rest, so the caller has to choose by character.
    static const std::string BOSSFIRSTAPPEARZORVIN;
    static const std::string BOSSFIRSTAPPEARNOTZORVIN;
    static const std::string BOSSINTROALL;
    static const std::string BOSSINTROCHARACTER;
    static const std::string BOSSTAUNT;
    static const std::string BOSSSLOTMACHINE;
    static const std::string BOSSICEINTRO;
    static const std::string BOSSFIREINTRO;
    static const std::string BOSSWATERINTRO;
    static const std::string BOSSHASWEAPON;
    static const std::string BOSSNOWEAPON;
    static const std::string BOSSTARGETAPPEAR;
    static const std::string BOSSHIT;
    // Has no count below, because a name completes it and no number follows.
    static const std::string BOSSDEFEATED;
    static const std::string BOSSREAPPEAR;
    static const std::string BOSSLEAVE;

    // These lists carry their own length and are indexed from 0, unlike the numbered families:
    // this one takes 0 to 4, where a family of five takes 1 to 5.
    static const std::array<std::string, 5> BossPuffelExplosion;
    static const std::array<std::string, 2> BossPuffelDestroyed;
    static const std::array<std::string, 3> BossPuffelAttackTaunt;
    static const std::array<std::string, 1> BossPuffelDoesNothing;
    static const std::array<std::string, 2> BossPuffelFliesAwaySafely;

    // UICLICK, UIPOPUP and UIPURCHASE have counts below and need a number; UIWOOSH and UISTINGER
    // have none.
    static const std::string UIWOOSH;
    static const std::string UICLICK;
    static const std::string UIPOPUP;
    static const std::string UIPURCHASE;
    static const std::string UISTINGER;
    static const std::string TOLLIVERMISSIONINTRO;
    static const std::string TOLLIVERGAMEINTROCHAR;
    static const std::string TOLLIVERGAMEINTROFIRSTTIME;
    static const std::string TOLLIVERGAMEINTROGOODLUCK;
    static const std::string TOLLIVERALLMISSIONCOMPLETE;
    static const std::string TOLLIVERAFTERMISSIONCOMPLETEOPT;
    static const std::string TOLLIVERGREATJOB;
    static const std::string TOLLIVERMISSIONCOMPLETE;
    static const std::string TOLLIVERNOMISSIONCOMPLETE;

    // Seconds.
    static constexpr float COINLOOPTIMEOUT = 1.0f;

    // Each count is also the highest valid number, so a zero-based random index needs 1 added:
    // with 3 clips, indices 0 to 2 become numbers 1 to 3. Raise a count only together with the
    // clips it promises.
    static constexpr int NUMBEROFGROUNDHITCLIPS = 3;
    static constexpr int NUMBEROFSCAFFOLDCREAKS = 2;
    static constexpr int NUMBEROFCLICKCLIPS = 3;
    static constexpr int NUMBEROFPOPUPCLIPS = 2;
    static constexpr int NUMBEROFPURCHASECLIPS = 2;
    static constexpr int NUMBEROFFOOTSTEPS = 4;
    static constexpr int NUMBEROFBEAMSHOTS = 6;
    static constexpr int NUMBERBOSSHITSOUNDEFFECT = 5;
    static constexpr int NUMBERBOSSINTROALL = 6;
    static constexpr int NUMBERBOSSINTROCHARACTER = 5;
    static constexpr int NUMBERBOSSTAUNT = 2;
    static constexpr int NUMBERBOSSSLOTMACHINE = 2;
    static constexpr int NUMBERBOSSICEINTRO = 3;
    static constexpr int NUMBERBOSSFIREINTRO = 3;
    static constexpr int NUMBERBOSSWATERINTRO = 3;
    static constexpr int NUMBERBOSSHASWEAPON = 2;
    static constexpr int NUMBERBOSSNOWEAPON = 3;
    static constexpr int NUMBERBOSSTARGETAPPEAR = 3;
    // The only family here whose numbers reach two digits.
    static constexpr int NUMBERBOSSHIT = 27;
    static constexpr int NUMBERBOSSREAPPEAR = 3;
    static constexpr int NUMBERTOLLIVERMISSIONINTRO = 6;
    // A family of one is still a stem and takes the number 1.
    static constexpr int NUMBERTOLLIVERGAMEINTRO = 1;
    static constexpr int NUMBERTOLLIVERGOODLUCK = 2;
    static constexpr int NUMBERTOLLIVERALLMISSIONCOMPLETE = 1;
    static constexpr int NUMBERTOLLIVERAFTERMISSIONCOMPLETEOPT = 1;
    static constexpr int NUMBERTOLLIVERGREATJOB = 3;
    static constexpr int NUMBERTOLLIVERMISSIONCOMPLETE = 2;
    static constexpr int NUMBERTOLLIVERNOMISSIONCOMPLETE = 4;
};

} // namespace game

/*
 * Holds the game's clip names and builds the composed ones on demand. Path joins a folder and a
 * clip, Numbered joins a stem and a number; both keep the result in one shared map and return a
 * reference to it, so a repeated call does not join the text again. The map is keyed by the
 * addresses of the argument strings, not by their text, which fits long-lived constants such as
 * those defined below. Some constants are complete names, others are stems that still need an
 * ending.
 */
#include "game/core/AudioClipFiles.h"

#include <map>
#include <tuple>

namespace game {

namespace {
using PathKey = std::tuple<const std::string*, const std::string*, int>;
// Being local to the function, the map is built on the first call, whenever that comes. A std::map
// does not move its entries when others are added, so references handed out earlier stay valid; a
// container that relocates its elements would break them. For the same reason entries must not be
// erased while a caller may hold one.
std::map<PathKey, std::string>& paths() {
  static std::map<PathKey, std::string> m;
  return m;
}
}  // namespace

// The first call for a pair creates an empty entry and fills it; later calls find it filled. Both
// strings must stay alive with unchanged text: if one were a temporary, another string could later
// sit at the same address and be given the earlier path. Equal text held in two different objects
// gets two entries, each with the right result.
const std::string& AudioClipFiles::Path(const std::string& folder, const std::string& clip) {
  // With nothing to put in front, the caller's own string is returned and nothing is stored, so
  // this reference lasts only as long as clip does.
  if (folder.empty()) return clip;
  std::string& p = paths()[PathKey{&folder, &clip, 0}];
  // The folder is not empty at this point, so a filled entry can't be empty and emptiness reliably
  // marks a new one.
  if (p.empty()) p = folder + clip;
  return p;
}

// Appends the number as plain decimal, without padding or separator. The stem must be long-lived,
// as in Path, because its address is part of the key. The same stem with 1 and with 2 gives two
// entries, since the number is in the key too.
const std::string& AudioClipFiles::Numbered(const std::string& stem, int number) {
  // The null first field keeps these entries apart from those of Path, which always puts an
  // address there.
  std::string& p = paths()[PathKey{nullptr, &stem, number}];
  if (p.empty()) p = stem + std::to_string(number);
  return p;
}

// TriggerVoskObstacle and WreckingBallObstacle put this in front of a clip name with a plain +,
// and Path joins in the same way. None of them adds a slash, so a separator has to be part of one
// of the two strings.
const std::string AudioClipFiles::ROOFTOPFOLDER = "";
const std::string AudioClipFiles::HANGGLIDERFOLDER = "";
const std::string AudioClipFiles::BOSSFOLDER = "";
const std::string AudioClipFiles::TUBEFOLDER = "";
const std::string AudioClipFiles::POWERUPFOLDER = "";
const std::string AudioClipFiles::ROOFTOPTHEME = "8. Zorvin Long Record Mix TRACK_L3";
const std::string AudioClipFiles::HANGLIDERTHEME = "zorvin_hangliding_01L";
const std::string AudioClipFiles::BOSSTHEME = "zorvin_boss_01L";
const std::string AudioClipFiles::PIPPETTHEME = "Pippet Lulo - gameplay";
const std::string AudioClipFiles::LAIRTHEME = "zorvin_lair_01L";
const std::string AudioClipFiles::MENUTHEME = "zorvin_menu_01L";
// This name and those after it already contain a folder, unlike the themes above; joining one to a
// further folder through Path would put two in front.
const std::string AudioClipFiles::JUMPSOUND = "01_Rooftops/zorvin_jump_whoosh_06";
// Ends in "_0", so a single digit completes it: Numbered(GROUNDHIT, 3) gives
// "01_Rooftops/groundhit_03". From 10 up the zero stays, and 12 gives "groundhit_012".
const std::string AudioClipFiles::GROUNDHIT = "01_Rooftops/groundhit_0";
const std::string AudioClipFiles::BEAMSHOT = "01_Rooftops/zorvin_beamshot_0";
const std::string AudioClipFiles::BRICKCRASH = "01_Rooftops/zorvin_brickcrash_01";
const std::string AudioClipFiles::COINCOLLECT = "01_Rooftops/zorvin_coincollect_01";
// Differs from COINCOLLECT only in lacking "_01". Numbered adds no underscore, so 2 would give
// "zorvin_coincollect2".
const std::string AudioClipFiles::COINCOLLECT2 = "01_Rooftops/zorvin_coincollect";
const std::string AudioClipFiles::CRANEBALL = "01_Rooftops/zorvin_craneball_01";
const std::string AudioClipFiles::FALL = "01_Rooftops/zorvin_fall_01";
const std::string AudioClipFiles::FALLINGBEAM = "01_Rooftops/zorvin_fallingbeam_01";
// Another text ending in "_0": Numbered(FOOTSTEP, 4) ends in "generic_04".
const std::string AudioClipFiles::FOOTSTEP = "01_Rooftops/zorvin_footstep_generic_0";
const std::string AudioClipFiles::NOSWIPE = "01_Rooftops/zorvin_noswipe_01";
const std::string AudioClipFiles::ORGANICCRASH = "01_Rooftops/zorvin_organiccrash_01";
const std::string AudioClipFiles::ROLL = "01_Rooftops/zorvin_roll_01";
const std::string AudioClipFiles::SWIPELEFT = "01_Rooftops/zorvin_swipeleft_01";
const std::string AudioClipFiles::SWIPERIGHT = "01_Rooftops/zorvin_swiperight_01";
const std::string AudioClipFiles::SCAFFOLDCRASH = "01_Rooftops/zorvin_scaffoldcrash_01";
const std::string AudioClipFiles::SCAFFOLDCREAK = "01_Rooftops/zorvin_scaffoldingcreak_0";
const std::string AudioClipFiles::STEELCRASH = "01_Rooftops/zorvin_steelcrash_01";
const std::string AudioClipFiles::WOODCRASH = "01_Rooftops/zorvin_woodcrash_01";
const std::string AudioClipFiles::COPTERLOOP = "01_Rooftops/zorvin_copterzoom";
const std::string AudioClipFiles::GLIDERLIFT = "03_Hangliding/zorvin_hangliding_Lift_01";
const std::string AudioClipFiles::GLIDERLEFT = "03_Hangliding/zorvin_hangliding_BankLeft_01";
const std::string AudioClipFiles::GLIDERRIGHT = "03_Hangliding/zorvin_hangliding_BankRight_01";
const std::string AudioClipFiles::GLIDERAMBIENT = "03_Hangliding/zorvin_hangliding_WindAmbient_01";
const std::string AudioClipFiles::BLASTERFIRE = "01_Rooftops/zorvin_blasterfire_01";
const std::string AudioClipFiles::LAIRINTROSTING = "01_Rooftops/Vosk Dread Co. Jingle FULL-En";
const std::string AudioClipFiles::GLASSBREAK = "01_Rooftops/zorvin_glassbreak_01";
const std::string AudioClipFiles::METALDOORDOWN = "01_Rooftops/zorvin_metaldoordown_01";
const std::string AudioClipFiles::METALDOORUP = "01_Rooftops/zorvin_metaldoorup_01";
const std::string AudioClipFiles::TUBESWOOSH = "06_Tube/zorvin_tubeswoosh_01";
const std::string AudioClipFiles::TUBESWOOSHEND = "06_Tube/zorvin_swooshend_01";
const std::string AudioClipFiles::COINAPPEAR = "07_PowerUps/zorvin_powerups_CoinAppear_01";
const std::string AudioClipFiles::DOUBLECOIN = "07_PowerUps/zorvin_powerups_DoubleCoin_01";
const std::string AudioClipFiles::EAGLE = "07_PowerUps/zorvin_powerups_Eagle_01";
const std::string AudioClipFiles::EAGLELOOP = "07_PowerUps/zorvin_powerups_EagleLoop_01";
const std::string AudioClipFiles::INVINCIBLE = "07_PowerUps/zorvin_powerups_InvincibleLoop_01";
const std::string AudioClipFiles::MAGNET = "07_PowerUps/zorvin_powerups_MagnetLoop_01";
const std::string AudioClipFiles::SCOREMULTIPLIER = "07_PowerUps/zorvin_powerups_ScoreMultiplier_01";
const std::string AudioClipFiles::BOSSARMSEXTEND = "04_Boss Fight/zorvin_armsextend_01";
const std::string AudioClipFiles::BOSSBUTTONPRESS = "04_Boss Fight/zorvin_buttonpress_01";
const std::string AudioClipFiles::BOSSWEAPONSCHARGE = "04_Boss Fight/zorvin_charge_02";
const std::string AudioClipFiles::BOSSFLEEEND = "04_Boss Fight/zorvin_voskendFLEE_01";
// With 1 to 5 appended by Numbered this gives the same texts as the entries of
// BossPuffelExplosion, so renaming those clips means changing both places.
const std::string AudioClipFiles::BOSSHITSOUNDEFFECT = "04_Boss Fight/zorvin_voskhit";
const std::string AudioClipFiles::BOSSSUPERHITSOUNDEFFECT = "04_Boss Fight/zorvin_voskSUPERhit_01";
const std::string AudioClipFiles::BOSSEXPLOSION = "04_Boss Fight/zorvin_explosion";
// The fire, water and ice effects each have three names that differ only in nothing, "LOOP" or
// "END" before "_01". They are complete: a number appended to this one would give "_011".
const std::string AudioClipFiles::BOSSFIREEFFECTSTART = "04_Boss Fight/zorvin_fireblast_01";
const std::string AudioClipFiles::BOSSFIREEFFECTLOOP = "04_Boss Fight/zorvin_fireblastLOOP_01";
const std::string AudioClipFiles::BOSSFIREEFFECTEND = "04_Boss Fight/zorvin_fireblastEND_01";
const std::string AudioClipFiles::BOSSINCOMINGALERT = "04_Boss Fight/zorvin_flightmachinealert_01";
const std::string AudioClipFiles::BOSSMACHINEWHIRLLOOP = "04_Boss Fight/zorvin_flightmachinewhirl_02";
const std::string AudioClipFiles::BOSSWATEREFFECTSTART = "04_Boss Fight/zorvin_waterblast_01";
const std::string AudioClipFiles::BOSSWATEREFFECTLOOP = "04_Boss Fight/zorvin_waterblastLOOP_01";
const std::string AudioClipFiles::BOSSWATEREFFECTEND = "04_Boss Fight/zorvin_waterblastEND_01";
const std::string AudioClipFiles::BOSSICEEFFECTSTART = "04_Boss Fight/zorvin_iceblast_01";
const std::string AudioClipFiles::BOSSICEEFFECTLOOP = "04_Boss Fight/zorvin_iceblastLOOP_01";
const std::string AudioClipFiles::BOSSICEEFFECTEND = "04_Boss Fight/zorvin_iceblastEND_01";
const std::string AudioClipFiles::BOSSSLOTSOUNDEFFECT = "04_Boss Fight/zorvin_slotspinning_02";
const std::string AudioClipFiles::BOSSZORVINTUBEEXIT = "BossBattle/TubeExit/Vosk_Taunt_WellHello_Zorvin";
const std::string AudioClipFiles::BOSSBODRICKTUBEEXIT = "BossBattle/TubeExit/Vosk_Taunt_WellHello_Bodrick";
const std::string AudioClipFiles::BOSSQUENNETTUBEEXIT = "BossBattle/TubeExit/Vosk_Taunt_WellHello_Quennet";
const std::string AudioClipFiles::BOSSGULLENTUBEEXIT = "BossBattle/TubeExit/Vosk_Taunt_WellHello_Gullen";
const std::string AudioClipFiles::BOSSFIRSTAPPEARZORVIN = "BossBattle/FirstAppear/Vosk_FirstAppear_Zorvin";
const std::string AudioClipFiles::BOSSFIRSTAPPEARNOTZORVIN = "BossBattle/FirstAppear/Vosk_FirstAppear_NotZorvin";
const std::string AudioClipFiles::BOSSINTROALL = "BossBattle/AllIntro/Vosk_Taunt_Intro";
const std::string AudioClipFiles::BOSSINTROCHARACTER = "BossBattle/CHARACTER/Vosk_Taunt_Intro";
const std::string AudioClipFiles::BOSSTAUNT = "BossBattle/Taunt/Vosk_Taunt";
const std::string AudioClipFiles::BOSSSLOTMACHINE = "BossBattle/SlotMachine/Vosk_Slot";
const std::string AudioClipFiles::BOSSICEINTRO = "BossBattle/IceIntro/IceIntro";
const std::string AudioClipFiles::BOSSFIREINTRO = "BossBattle/FireIntro/Vosk_BattleFireIntro";
const std::string AudioClipFiles::BOSSWATERINTRO = "BossBattle/WaterIntro/WaterIntro";
const std::string AudioClipFiles::BOSSHASWEAPON = "BossBattle/HasWeapon/Vosk_BattleHasWeapon";
const std::string AudioClipFiles::BOSSNOWEAPON = "BossBattle/NoWeapon/Vosk_BattleNoWeapon";
const std::string AudioClipFiles::BOSSTARGETAPPEAR = "BossBattle/TargetAppear/Vusk_BattleTargetOpen";
const std::string AudioClipFiles::BOSSHIT = "BossBattle/Hit/hit";
// The closing underscore is part of the name, so an ending is joined to it directly.
const std::string AudioClipFiles::BOSSDEFEATED = "BossBattle/Defeated/Vosk_Defeat_CurseYou_";
const std::string AudioClipFiles::BOSSREAPPEAR = "BossBattle/Reappear/Vosk_ReturnAfterDefeat";
const std::string AudioClipFiles::BOSSLEAVE = "BossBattle/Vosk_Leave";

// Complete names, numbered from 1 while the array counts from 0: index 2 holds "zorvin_voskhit3".
// The size is part of the type, so a longer list fails to compile until it is raised here and in
// the declaration, and a shorter one leaves empty strings at the end.
const std::array<std::string, 5> AudioClipFiles::BossPuffelExplosion = {
    "04_Boss Fight/zorvin_voskhit1", "04_Boss Fight/zorvin_voskhit2", "04_Boss Fight/zorvin_voskhit3",
    "04_Boss Fight/zorvin_voskhit4", "04_Boss Fight/zorvin_voskhit5"};
const std::array<std::string, 2> AudioClipFiles::BossPuffelDestroyed = {
    "PuffelBattle/Hit/Vosk_PuffelPop_Low_Agents_53b_tvx", "PuffelBattle/Hit/Vosk_PuffelPop_No_Agents_52_tvx"};
const std::array<std::string, 3> AudioClipFiles::BossPuffelAttackTaunt = {
    "PuffelBattle/Intro/Vosk_PuffelIntro_Go_Agents_47a_tvx",
    "PuffelBattle/Intro/Vosk_PuffelIntro_InflatableDoom_Agents_48b_tvx",
    "PuffelBattle/Intro/Vosk_PuffelIntro_InflatableWrath_Agents_49c_tvx"};
// The same clip as the first entry of BossPuffelAttackTaunt, written out again, so a rename has to
// reach both.
const std::array<std::string, 1> AudioClipFiles::BossPuffelDoesNothing = {
    "PuffelBattle/Intro/Vosk_PuffelIntro_Go_Agents_47a_tvx"};
const std::array<std::string, 2> AudioClipFiles::BossPuffelFliesAwaySafely = {
    "PuffelBattle/Outro/Vosk_PuffelOutro_Tempermental_Agents_51c_tvx",
    "PuffelBattle/Outro/Vosk_PuffelOutro_WhatWasThat_Agents_50a_tvx"};

const std::string AudioClipFiles::UIWOOSH = "02_UI/zorvin_ui_woosh_01";
const std::string AudioClipFiles::UICLICK = "02_UI/zorvin_ui_menuclick_01";
const std::string AudioClipFiles::UIPOPUP = "02_UI/zorvin_ui_popup_01";
const std::string AudioClipFiles::UIPURCHASE = "02_UI/zorvin_ui_purchase_01";
const std::string AudioClipFiles::UISTINGER = "02_UI/Zorvin Sting FULL-En";
// Ends in an underscore, so Numbered(TOLLIVERMISSIONINTRO, 2) gives a name ending in
// "MissionIntro_2".
const std::string AudioClipFiles::TOLLIVERMISSIONINTRO = "Tolliver/MissionIntro/MissionIntro_";
// Completed by the caller with "generic" and the variant number.
const std::string AudioClipFiles::TOLLIVERGAMEINTROCHAR = "Tolliver/GameIntro/Intro_";
// A complete name among stems: it takes no number or word at the end.
const std::string AudioClipFiles::TOLLIVERGAMEINTROFIRSTTIME = "Tolliver/GameIntro/Tolv_MissionsScreen_OutThere_40p_tvx";
const std::string AudioClipFiles::TOLLIVERGAMEINTROGOODLUCK = "Tolliver/GameIntro/GoodLuck_";
const std::string AudioClipFiles::TOLLIVERALLMISSIONCOMPLETE = "Tolliver/MissionComplete/AllMissionsComplete_";
const std::string AudioClipFiles::TOLLIVERAFTERMISSIONCOMPLETEOPT = "Tolliver/MissionComplete/AfterMissionCompleteOpt_";
// Completed by the caller with the character word and the variant number.
const std::string AudioClipFiles::TOLLIVERGREATJOB = "Tolliver/GreatJob/GreatJob_";
// Shares its folder with the two stems above it that begin "AllMissionsComplete_" and
// "AfterMissionCompleteOpt_"; only the last part tells the three apart.
const std::string AudioClipFiles::TOLLIVERMISSIONCOMPLETE = "Tolliver/MissionComplete/MissionComplete_";
const std::string AudioClipFiles::TOLLIVERNOMISSIONCOMPLETE = "Tolliver/NoMissionComplete/NoMissionComplete_";

} // namespace game

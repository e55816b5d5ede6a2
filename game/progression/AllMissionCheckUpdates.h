#pragma once

namespace game {

// The 45 mission checks: each reads the profile as it is now and answers whether the
// mission's goal is met.
struct AllMissionCheckUpdates {
  using Check = bool (*)();
  // Mission n's check at index n - 1.
  static Check ForMission(int n);
  // The model names of the costumes that mission 38 asks for.
  static constexpr const char* COSTUME_MODEL_NAMES[] = {"ZorvinTutu",  "BodrickDapper", "ZorvinSuper",
                                                        "ZorvinFunky", "QuennetTutu",   "GullenViking"};

  static bool Mission1();
  static bool Mission2();
  static bool Mission3();
  static bool Mission4();
  static bool Mission5();
  static bool Mission6();
  static bool Mission7();
  static bool Mission8();
  static bool Mission9();
  static bool Mission10();
  static bool Mission11();
  static bool Mission12();
  static bool Mission13();
  static bool Mission14();
  static bool Mission15();
  static bool Mission16();
  static bool Mission17();
  static bool Mission18();
  static bool Mission19();
  static bool Mission20();
  static bool Mission21();
  static bool Mission22();
  static bool Mission23();
  static bool Mission24();
  static bool Mission25();
  static bool Mission26();
  static bool Mission27();
  static bool Mission28();
  static bool Mission29();
  static bool Mission30();
  static bool Mission31();
  static bool Mission32();
  static bool Mission33();
  static bool Mission34();
  static bool Mission35();
  static bool Mission36();
  static bool Mission37();
  static bool Mission38();
  static bool Mission39();
  static bool Mission40();
  static bool Mission41();
  static bool Mission42();
  static bool Mission43();
  static bool Mission44();
  static bool Mission45();
};

}  // namespace game

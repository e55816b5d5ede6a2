#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "game/core/HubEvent.h"
#include "game/screens/run/TolliverTalkingHandler.h"

namespace game {

class Mission;
class PurchasableItem;

// The front-end hub of the 2D screens: menu navigation, buying, the play button's hand-over
// to the run, the commander's talking and the profile's notifications. Same dispatch as the
// in-run hub. It holds no menu state: the GUI root does.
class MainMenuEventManager {
 public:
  MainMenuEventManager() = delete;

  enum class MenuState : int32_t {
    Main_Menu_Character_Select = 0,
    Main_Menu_Missions = 1,
    InGame_IntroAnim = 2,
    InGame_Score_Menu = 3,
    InGame_Missions_Menu = 4,
    Pause_Menu = 5,
    Settings_Menu = 6,
    Settings_Info_Menu = 7,
    Settings_Storage_Menu = 8,
    Pop_Up_Buy_Mission = 9,
    Store_Menu_Tokens = 10,
    Store_Menu_Gadgets = 11,
    Store_Menu_Upgrades = 12,
    Store_Menu_FreeTokens = 13,
    Game_HUD = 14,
    Game_ContinueScreen = 15,
    Game_ContinueGame = 16,
    Story = 17,
    Zare = 18,
  };

  using MainMenuEvent = engine::Event<>;
  using MainMenuChangeStateEvent = engine::Event<MenuState>;
  // Records travel by reference; the hub reads none of their fields.
  using MissionBuyPopUpEvent = engine::Event<Mission*>;
  using BuyStoreItem = engine::Event<PurchasableItem*>;
  using MainMenuIntEvent = engine::Event<int32_t>;
  using TolliverTalkEvent = engine::Event<TolliverTalkingHandler::TolliverTalkingState>;

  RR_HUB_EVENT1(MainMenuChangeStateEvent, GoToNextMenu, TriggerGoToNextMenu, MenuState)
  RR_HUB_EVENT0(MainMenuEvent, GoToPreviousMenu, TriggerGoToPreviousMenu)
  RR_HUB_EVENT1(MissionBuyPopUpEvent, BuyMissionPopUp, TriggerBuyMissionPopUp, Mission*)
  RR_HUB_EVENT0(MainMenuEvent, StartAnimation, TriggerStartAnimation)
  RR_HUB_EVENT0(MainMenuEvent, EndAnimation, TriggerEndAnimation)
  RR_HUB_EVENT1(BuyStoreItem, BuyGadgetItem, TriggerBuyGadgetItem, PurchasableItem*)
  RR_HUB_EVENT1(BuyStoreItem, BuyUpgradeItem, TriggerBuyUpgradeItem, PurchasableItem*)
  RR_HUB_EVENT1(BuyStoreItem, BuyCharacterItem, TriggerBuyCharacter, PurchasableItem*)
  RR_HUB_EVENT1(BuyStoreItem, BuyPurchasableItem, TriggerBuyPurchasableItem, PurchasableItem*)
  RR_HUB_EVENT1(MainMenuIntEvent, PlayWithCurrentCharacter, TriggerPlayWithCurrentCharacter, int32_t)
  RR_HUB_EVENT0(MainMenuEvent, FinishedCapsuleEndAnimsEvents, TriggerFinishedCapsuleEndAnims)
  RR_HUB_EVENT0(MainMenuEvent, UseJumpStart, TriggerUseJumpStart)
  RR_HUB_EVENT1(TolliverTalkEvent, StartTolliverTalking, TriggerStartTolliverTalking,
                TolliverTalkingHandler::TolliverTalkingState)
  RR_HUB_EVENT1(TolliverTalkEvent, StopTolliverTalking, TriggerStopTolliverTalking,
                TolliverTalkingHandler::TolliverTalkingState)
  RR_HUB_EVENT1(MainMenuIntEvent, ShowMeterNotification, TriggerShowMeterNotification, int32_t)
  RR_HUB_EVENT1(MissionBuyPopUpEvent, ShowMissionNotification, TriggerMissionNotification, Mission*)
  RR_HUB_EVENT0(MainMenuEvent, StartRecording, TriggerStartRecording)
  RR_HUB_EVENT0(MainMenuEvent, StopRecording, TriggerStopRecording)
  RR_HUB_EVENT0(MainMenuEvent, SelectNextChar, TriggerSelectNextChar)
  RR_HUB_EVENT0(MainMenuEvent, SelectPrevChar, TriggerSelectPrevChar)
  RR_HUB_EVENT0(MainMenuEvent, BuyCurrentCharacter, TriggerBuyCurrentCharacter)

  // Hands the mission to the GUI root to be completed; `getScoreBonus` is not used. Without
  // a GUI root it logs and does nothing.
  static void TriggerCompleteMissionPopUp(Mission* mission, bool getScoreBonus);
};

}  // namespace game

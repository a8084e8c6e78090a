// What the game screen shows and which mode it is in, as the rules read and write it: open panels,
// map modes, the selection, the running turn and the tutorial.
#pragma once

#include <vector>

#include "engine/hex/hex_layout.h"
#include "engine/hex/hex_point.h"
#include "model/card_speech.h"
#include "model/ending_screen.h"
#include "model/group_handle.h"
#include "model/item_id.h"
#include "model/stable_list.h"

struct Location;

// The map modes; at most one is on.
enum class MapMode : int { None = 0, SplitJoin = 1, Throw = 2, PushCar = 3 };

enum class Throwable : int { Grenade = 0, Molotov = 1 };

// The intro the black curtain plays as the game screen opens.
enum class IntroKind : int { None = 0, NewGame = 1, ContinuedGame = 2 };

struct OpenPanels {
  bool event = false;
  bool question = false;
  bool talk = false;  // the diplomatic talk with a gang
  bool attackOrTalk = false;
  bool confirmDoubleAction = false;
  bool groupInventory = false;
  bool characterCard = false;
  bool splitJoin = false;
  bool storeAtCamp = false;
  bool camp = false;
  bool location = false;
  bool farmPurchase = false;  // buying a farm beside the camp
  bool farm = false;          // the farm under the selected group
  bool workshop = false;
  bool laboratory = false;
  bool garage = false;
  bool car = false;
  bool radio = false;
  bool information = false;
  bool options = false;
  bool quitConfirmation = false;
  bool cheats = false;
  bool ending = false;
  bool injectZVirus = false;        // the choice of the body part for a Z virus injection
  bool carTutorialTooltip = false;  // the hint shown the first time a group gets into a car

  // A panel that keeps the map from taking presses. The character card is not one: it stays open
  // beside the map while the group walks and the turns go by.
  bool HasAnyMenuOpen() const {
    return event || question || talk || attackOrTalk || confirmDoubleAction || groupInventory || splitJoin ||
           storeAtCamp || camp || location || farmPurchase || farm || workshop || laboratory || garage ||
           options || quitConfirmation || cheats || ending;
  }
};

// The guided tutorial of a new game and the one-time tooltip boxes. At most one box is shown;
// the covers, pointers and basics list go with the boxes as the tutorial moves on.
struct TutorialState {
  int boxShown = -1;  // the tutorial box on show, 1..16, -1 none
  bool skippedTutorial = false;
  bool isBlockShown = false;                     // the cover over the map and screen around the box
  bool isBlockButtonsShown = false;              // the cover over the HUD's action buttons
  bool isBlockButtonsButInventoryShown = false;  // the same, with the inventory button left free
  bool isActionsButtonsPointerShown = false;
  bool isActionPointsShown = false;
  bool isAttackPowerShown = false;
  bool isCharPortraitPointerShown = false;
  bool isCharacterListPointerShown = false;
  bool isSelectActionsButtonShown = false;  // the highlight on the inventory button
  bool isNextTurnSelectPointerShown = false;
  bool isSkipButtonShown = false;
  bool isBasicsPanelShown = true;
  int basicsEntriesShown = 0;  // the basics learned so far, shown in order, 0..6
  // The one-time tooltips, each with the flag that its close button sets.
  bool alreadyShowTutorialLocation = false;
  bool alreadyShowTutorialAssignJob = false;
  bool alreadyShowTutorialEncampment = false;
  bool alreadyShowTutorialAfterAmputation = false;
  bool alreadyShowTutorialCollectWood = false;
  bool alreadyShowTutorialEnterLocation = false;
  bool alreadyShowTutorialCar1 = false;
  bool alreadyShowTutorialCar2 = false;
  bool isLocationHintShown = false;
  bool isAssignJobHintShown = false;
  bool isEncampmentHintShown = false;
  // The hints shown while a group walks.
  bool isEnterLocationHintShown = false;
  bool isCar1HintShown = false;
  bool isCollectWoodHintShown = false;
  bool isAfterAmputationHintShown = false;
};

// The battle summary of the group panel and the attack marks on its cards, while the pointer
// rests on a target. Damage is counted in common zombies.
struct AttackPreview {
  bool isShown = false;
  int ownMin = 0;
  int ownMax = 0;
  bool isReturnShown = false;
  int returnMax = 0;
  std::vector<bool> memberMarked;  // by member index: the card's attack mark is on
};

// The question before an item of the storage tab is scrapped. It holds while both lists stay as
// they were when it was asked; any change closes it without scrapping.
struct ScrapQuestion {
  bool isShown = false;
  bool isStorageItem = false;  // the item lies in the camp's storage, else in the group's inventory
  int index = -1;
  std::vector<ItemId> storageIds;
  std::vector<ItemId> groupIds;
};

// The modifier keys held as the pointer last went down, which an item slot's click reads.
struct PressKeys {
  bool leftAlt = false;
  bool leftControl = false;
  bool leftShift = false;
  // A left press with Control picks instead of acting; Shift or Alt with it make it a plain one.
  bool IsMultipleSelection() const { return leftControl && !leftShift && !leftAlt; }
};

struct InterfaceState {
  OpenPanels panels;
  PressKeys pressKeys;
  MapMode mapMode = MapMode::None;
  bool isScrapMode = false;
  bool isDisposeModeOn = false;
  // Inventory positions picked for throwing away or for a gift; each at most once.
  std::vector<int> indexOfItemsSelectedToThrowAway;
  bool isRemovalBoxShown = false;  // the question before the picked items are thrown away
  int sortValue = 0;               // the order the inventory's sort button applies next
  int equippedSurvivors = 0;       // main weapons equipped since the game screen opened
  bool isFollowCamera = false;
  engine::WorldPoint cameraTarget;  // the point the map view follows; saved with the game
  bool isNameEditing = false;
  bool isGameInterfaceHidden = false;  // a scripted scene shows the map alone
  IntroKind intro = IntroKind::None;
  bool isIntroCurtainShown = false;  // until the intro lifts it, or Space does

  GroupHandle selectedGroup;                // the selected token, player group or not
  int currentPlayerGroupIndexSelected = 0;  // the position in the player groups that X selects next
  bool isCodeFieldShown = false;            // the developer's code field takes the keys
  bool isCheatButtonShown = false;          // until the game screen is left
  int currentCheatPanel = 0;                // 0 the cheat menu, 1 to 9 a sub-panel
  int currentSelectedCharacterIndex = 0;
  // The member who used the Z virus; the injection panel infects only this one.
  GroupHandle zVirusGroup;
  int zVirusMember = -1;
  Throwable currentThrowableSelected = Throwable::Grenade;

  bool isTurnRunning = false;         // from the next-turn press until its control is given back
  bool isNextTurnButtonShown = true;  // the next-turn control is on the screen and may be pressed
  int walkingGroups = 0;              // player groups walking now; the turn waits for them
  bool canPassTurnByAutoTurn = true;
  bool isGameLost = false;
  bool isBossMusicPlaying = false;  // the brute's music has taken over from the map's
  bool hasVIPDied = false;
  EndingScreen ending;
  RefuelPanel refuelPanel;
  CardSpeech speech;                 // the bubbles over the member cards
  double questButtonFlashedAt = -1;  // real-clock seconds the quest button last flashed
  // The member whose health row, and after a meal hunger row, of the character card flash from
  // that real-clock second; the card stops them when it shows another member.
  int characterCurrentWithHealthEffect = -1;
  double healthRowsFlashedAt = -1;
  bool isHungerRowFlashing = false;

  // What the question and choice panels act on once answered.
  int questionType = 0;
  GroupHandle questionGroup;  // the group selected when the question opened, which Yes acts on
  int questionMember = 0;     // the member shown on the character card then
  GroupHandle auxCharacterGroup;
  engine::HexPoint auxPointToAttackOrMove;
  engine::HexPoint auxPointOfAttackDialogOption;
  bool isRangedAttack = false;
  engine::HexPoint auxPointClicked;

  // The pointer on the map.
  int numberOfClicks = 0;
  float timeMouseDown = 0;
  bool isSwiping = false;

  AttackPreview attackPreview;

  TutorialState tutorial;
  bool isCampCountdownShown = false;  // the turns left until the camp is founded by force
  int campCountdownTurnsLeft = 10;    // what the countdown reads; it keeps its last figure
  int nightTint = -1;                 // the night's shade over the map, 0..128 of 255; -1 the screen's own
  // The camp manager and the location panel: the place they show, the group and cell they were
  // opened for (they close when either changes), the open building and the chosen zone.
  StableList<Location>::Handle auxCurrentLocation;
  GroupHandle placePanelGroup;
  engine::HexPoint placePanelCell;
  int currentEncampmentBuildingOpen = -1;  // a Building, -1 none
  bool isUpgradePanelShown = false;
  bool isStorageTabShown = false;  // the camp manager shows its storage tab, not the buildings
  ScrapQuestion scrapQuestion;
  bool isFarmInformationShown = false;  // the farm panel's description and upgrade
  int selectedLocationDropZone = -1;    // 0..3 the areas, 4 the runway, -1 none

  bool IsSelected(GroupHandle group) const { return !group.IsNone() && group == selectedGroup; }
};

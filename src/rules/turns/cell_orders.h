// What a press and release on a map cell orders, and which pointer marker the cell shows while
// the pointer rests on it. One decision serves both: OrderForCellRelease reads the game, changes
// nothing and says what a release would order and why; the marker is a view of that decision, and
// GiveCellOrder carries it out. The cell input and the question panel's Yes both decide here.
#pragma once

#include "engine/hex/hex_point.h"

struct CharacterGroup;
struct GameManager;

enum class CellOrderKind {
  Nothing,
  RangedAttackZombie,
  MeleeAttackZombie,
  RangedAttackGang,
  MeleeAttackGang,
  AttackOrTalk,  // the choice panel between attacking a gang and talking to it
  Ask,           // the question panel first: survivors explore or the group cuts wood
  NoFirearmsLine,
  NoAmmoLine,
  Walk,
  DoubleAction,  // join or store at the camp, with the group on the cell
  Drive,
  Ram,
  SplitJoinPanel,
  Throw,
  EndThrowMode,
  PushCar,
  SelectGroup,
  ShowHordeInfo,
  ShowGangInfo,
};

// Why the order is what it is, as far as the pointer's marker tells it.
enum class CellOrderWhy {
  None,          // nothing on the cell for the marker to tell
  AttackNear,    // a blow at the horde or hostile gang beside, or the question before it
  AttackRanged,  // a shot at two cells, or the question before it
  SniperShot,    // a shot from the watch tower, three to five cells away
  Throw,         // a grenade or molotov at the horde or gang, or the question before it
  Talk,          // a gang that is not hostile: the choice between attacking and talking
  Ram,           // the car drives into the horde or gang beside
  CannotAct,     // a horde or gang in reach that the group cannot attack now
  Unannounced,   // a horde in reach that the release gives no order: the marker stays as it was
};

struct CellOrder {
  CellOrderKind kind = CellOrderKind::Nothing;
  CellOrderWhy why = CellOrderWhy::None;
  engine::HexPoint cell;
  int questionType = 0;                    // Ask
  bool isRangedAttack = false;             // AttackOrTalk
  bool onEnemy = false;                    // Throw
  bool canJoin = false;                    // DoubleAction: the group on the cell is not in a car
  bool notEnoughActionPointsLine = false;  // written before the order, whatever it is
  bool endModes = false;                   // the map modes end first (left on from before, or a refusal)
  bool continueTutorial = false;           // the attack tutorial box goes on
  friend bool operator==(const CellOrder&, const CellOrder&) = default;
};

// `group` is the selected token (none, a player group, or a horde or gang on view).
CellOrder OrderForCellRelease(GameManager& game, CharacterGroup* group, engine::HexPoint p);
void GiveCellOrder(GameManager& game, CharacterGroup* group, const CellOrder& order);
// The question panel's Yes: the group and cell remembered when it opened, its jobs cleared.
void AnswerCellQuestionYes(GameManager& game);

enum class PointerMarkerKind { Reset, Keep, Attack, NoAction, SniperShot, Talk, Car };
enum class AttackPreviewCall { Leave, Hide, Near, Ranged };

struct PointerMarker {
  PointerMarkerKind marker = PointerMarkerKind::Reset;
  bool attackTint = false;
  AttackPreviewCall preview = AttackPreviewCall::Leave;
  bool showPath = false;  // the path preview is drawn anew; otherwise it is hidden
  friend bool operator==(const PointerMarker&, const PointerMarker&) = default;
};

// The marker that announces a decision.
PointerMarker PointerMarkerFor(const CellOrder& order);
// The marker for the release's decision on the cell, with the path preview while the button is held.
PointerMarker PointerMarkerForCell(GameManager& game, CharacterGroup* group, engine::HexPoint p);

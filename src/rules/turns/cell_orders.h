// What a press and release on a map cell orders, and which pointer marker the cell shows while
// the pointer rests on it. The cell input and the question panel's Yes both decide here; the
// decision reads the game and changes nothing, GiveCellOrder then carries it out.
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

struct CellOrder {
  CellOrderKind kind = CellOrderKind::Nothing;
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

PointerMarker PointerMarkerForCell(GameManager& game, CharacterGroup* group, engine::HexPoint p);

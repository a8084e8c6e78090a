#include "rules/turns/cell_orders.h"

#include <algorithm>
#include <optional>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/group.h"
#include "rules/survivors/item_actions.h"
#include "rules/survivors/split_join.h"
#include "rules/survivors/wood.h"
#include "rules/turns/attack_orders.h"
#include "rules/turns/gang_fights.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/melee.h"
#include "rules/turns/move_orders.h"
#include "rules/turns/previews.h"
#include "rules/turns/question.h"
#include "rules/turns/store_at_camp.h"
#include "rules/turns/throwing.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"
#include "texts/console/combat_lines.h"
#include "texts/console/finds_lines.h"

using engine::HexPoint;

namespace {

constexpr engine::Seconds kDoubleClickTime{0.5};
// How long the pointer is held on a cell before the path to it is shown.
constexpr float kPathPreviewHold = 0.3f;

// Two selecting releases within the double-click time count as a double click.
engine::Routine StopNumberOfClicks(GameManager& game) {
  co_await engine::WaitRealSeconds{kDoubleClickTime};
  game.ui.numberOfClicks = 0;
}

int Count(const CharacterGroup& g, ItemId id) {
  return static_cast<int>(std::count_if(g.itemsInInventory.begin(), g.itemsInInventory.end(),
                                        [id](const Item& i) { return i.itemID == id; }));
}

// The terms of a decision, for the group S and the cell P.
struct Situation {
  GameManager& game;
  CharacterGroup* s = nullptr;
  HexPoint p;
  bool player = false;  // S is a player group
  bool lit = false;
  bool canAct = false;
  bool inCar = false;
  bool zombieNear = false;
  bool zombieAtTwo = false;
  bool zombieSniper = false;
  bool gangNear = false;
  bool gangAtTwo = false;
  bool hostile = false;
  bool exploring = false;
  bool cuttingWood = false;
  bool armed = false;
  MapMode mode = MapMode::None;
  bool endModes = false;
};

Situation Read(GameManager& game, CharacterGroup* s, HexPoint p) {
  Situation x{.game = game, .s = s, .p = p};
  MapGenerator& world = game.world;
  const WalkableNodeCell* cell = world.Cell(p);
  x.lit = cell && cell->isLit;
  x.mode = game.ui.mapMode;
  x.player = s && s->isCharacterGroupActive && s->IsPlayerGroup();
  // With no player group selected, a mode left on from before acts for nobody.
  if (!x.player && x.mode != MapMode::None) {
    x.mode = MapMode::None;
    x.endModes = true;
  }
  if (s == nullptr) return x;
  x.canAct = s->actionPoints >= 1 && s->canAction;
  x.inCar = s->isInsideCar;
  x.zombieNear = HasZombieCharacterNextTo(world, *s, p);
  x.zombieAtTwo = HasZombieAt2Range(world, *s, p);
  x.zombieSniper =
      HasZombieMoreThan2DistanceAndLessThanMax(world, *s, p) && SelectedGroupHasASniperOnTower(game);
  x.gangNear = HasNPCSurvivorGroupNextTo(world, *s, p);
  x.gangAtTwo = HasNPCSurvivorAt2Range(world, *s, p);
  if (const CharacterGroup* on = ReturnCharacterGroupIn(world, p))
    x.hostile = on->IsGang() && HasNPCSurvivorGroupIsHostile(*on);
  x.exploring = ThisCharacterGroupHasExploringChars(*s);
  x.cuttingWood = s->isChoppingWood;
  x.armed = HasCharactersWithFirearms(*s) && HasAtLeastOneAmmo(*s) && HasAtLeast1FireArmCharacterEnable(*s);
  return x;
}

CellOrder Make(const Situation& x, CellOrderKind kind) {
  return CellOrder{.kind = kind, .cell = x.p, .endModes = x.endModes};
}

CellOrder Make(const Situation& x, CellOrderKind kind, CellOrderWhy why) {
  CellOrder order = Make(x, kind);
  order.why = why;
  return order;
}

CellOrder Ask(const Situation& x, int type, CellOrderWhy why = CellOrderWhy::None) {
  CellOrder order = Make(x, CellOrderKind::Ask, why);
  order.questionType = type;
  return order;
}

// What is on a cell out of sight is not told: a horde or gang there is no reason the marker shows.
CellOrderWhy InSight(const Situation& x, CellOrderWhy why) { return x.lit ? why : CellOrderWhy::None; }

CellOrderWhy Shot(const Situation& x, bool atTwo) {
  return InSight(x, atTwo ? CellOrderWhy::AttackRanged : CellOrderWhy::SniperShot);
}

bool ThrowReady(const Situation& x) {
  if (x.mode != MapMode::Throw || !x.player) return false;
  return Count(*x.s, GetThrowableItemBeingUsed(x.game)) >= 1;
}

bool IsTarget(const Situation& x) {
  const auto& targets = x.game.world.possiblePointsToUse;
  return std::find(targets.begin(), targets.end(), x.p) != targets.end();
}

// The highlight leaves walkability to the split: a mountain is no place for a new group.
bool IsWalkableSplitTarget(const Situation& x) {
  const WalkableNodeCell* cell = x.game.world.Cell(x.p);
  return cell != nullptr && cell->isWalkable && !cell->isMountain;
}

// A throw: a cell that is not highlighted only ends the mode; the questions come after.
CellOrder ThrowAt(const Situation& x, bool onEnemy) {
  if (!IsTarget(x)) return Make(x, CellOrderKind::EndThrowMode);
  const CellOrderWhy why = onEnemy ? InSight(x, CellOrderWhy::Throw) : CellOrderWhy::None;
  if (x.exploring) return Ask(x, kQuestionThrowWhileExploring, why);
  if (x.cuttingWood) return Ask(x, kQuestionThrowWhileCuttingWood, why);
  CellOrder order = Make(x, CellOrderKind::Throw, why);
  order.onEnemy = onEnemy;
  return order;
}

bool FreeForMoves(const Situation& x) {
  return !HasAnyCharacterGroup(x.game.world, x.p) && x.mode == MapMode::None && !x.game.ui.panels.splitJoin &&
         !IsTarget(x) && !BlockingMoveTutsActive(x.game);
}

bool CarBlockedAt(const Situation& x) {
  MapGenerator& world = x.game.world;
  return HasAnyTempLocationButTinyTown(world, x.p) || GetIndexOfCarAt(world, x.p) >= 0 ||
         IsCurrentPositionForest(world, x.p);
}

CellOrder Tail(const Situation& x);

// A zombie in reach: a shot at two cells or at a sniper's reach, a blow beside.
std::optional<CellOrder> OrderOnZombie(const Situation& x) {
  const bool tutorial = IsTutorialBoxShown(x.game, TutorialBox::Attack);
  if (x.zombieAtTwo || x.zombieSniper) {
    const CellOrderWhy shot = Shot(x, x.zombieAtTwo);
    if (x.exploring && x.armed) return Ask(x, kQuestionAttackWhileExploring, shot);
    if (x.armed && x.lit) {
      CellOrder order = Make(x, CellOrderKind::RangedAttackZombie, shot);
      order.continueTutorial = tutorial;
      return order;
    }
    const CellOrderWhy refused = InSight(x, CellOrderWhy::CannotAct);
    if (!HasAtLeast1FireArmCharacterEnable(*x.s) || !HasCharactersWithFirearms(*x.s))
      return Make(x, CellOrderKind::NoFirearmsLine, refused);
    if (!HasAtLeastOneAmmo(*x.s)) return Make(x, CellOrderKind::NoAmmoLine, refused);
    return Make(x, CellOrderKind::Nothing);
  }
  if (x.zombieNear) {
    const CellOrderWhy blow = InSight(x, CellOrderWhy::AttackNear);
    if (x.exploring) return Ask(x, kQuestionAttackWhileExploring, blow);
    CellOrder order = Make(x, CellOrderKind::MeleeAttackZombie, blow);
    order.continueTutorial = tutorial;
    return order;
  }
  return std::nullopt;
}

// A gang in reach: a hostile one is attacked, another is asked whether to attack or to talk.
std::optional<CellOrder> OrderOnGang(const Situation& x) {
  const bool gangSniper = HasNPCSurvivorMoreThan2DistanceAndLessThanMax(x.game.world, *x.s, x.p) &&
                          SelectedGroupHasASniperOnTower(x.game);
  if (x.gangAtTwo || gangSniper) {
    const CellOrderWhy talk = InSight(x, CellOrderWhy::Talk);
    const CellOrderWhy shot = Shot(x, x.gangAtTwo);
    // Yes to the question shoots only at a hostile gang in sight; otherwise it offers the talk.
    if (x.exploring && x.armed)
      return Ask(x, kQuestionAttackWhileExploring, x.hostile && x.lit ? shot : talk);
    if (x.armed && x.lit && x.hostile) return Make(x, CellOrderKind::RangedAttackGang, shot);
    // A refused shot at a gang leaves the map modes all the same.
    CellOrder refused = Make(x, CellOrderKind::NoFirearmsLine, InSight(x, CellOrderWhy::CannotAct));
    refused.endModes = true;
    if (x.hostile && (!HasAtLeast1FireArmCharacterEnable(*x.s) || !HasCharactersWithFirearms(*x.s)))
      return refused;
    refused.kind = CellOrderKind::NoAmmoLine;
    if (x.hostile && !HasAtLeastOneAmmo(*x.s)) return refused;
    CellOrder order = Make(x, CellOrderKind::AttackOrTalk, talk);
    order.isRangedAttack = true;
    return order;
  }
  if (x.gangNear) {
    const CellOrderWhy why = InSight(x, x.hostile ? CellOrderWhy::AttackNear : CellOrderWhy::Talk);
    if (x.exploring) return Ask(x, kQuestionAttackWhileExploring, why);
    if (x.hostile) return Make(x, CellOrderKind::MeleeAttackGang, why);
    return Make(x, CellOrderKind::AttackOrTalk, why);
  }
  return std::nullopt;
}

// Another player group beside at the camp: its menu of double actions.
bool BesidePlayerGroupAtCamp(const Situation& x, const CharacterGroup* on) {
  MapGenerator& world = x.game.world;
  return x.player && !x.inCar && on && on != x.s && on->IsPlayerGroup() &&
         HasPlayerSurvivorGroup(world, x.p) && IsPointPlayerEncampment(world, x.p) &&
         PointIsNeighbour(world, *x.s, x.p);
}

// A group in a car drives to a free cell, or rams a group beside; the car needs a point, two off
// the road.
CellOrderKind CarOrder(const Situation& x) {
  const CarScript* car = DrivenCar(x.game.world, *x.s);
  if (car == nullptr || car->actionPoints < 1 || CarBlockedAt(x)) return CellOrderKind::Nothing;
  if (FreeForMoves(x)) {
    const bool offRoadShort = !IsRoadPoint(x.game.world, x.p) && car->actionPoints < 2;
    return offRoadShort ? CellOrderKind::Nothing : CellOrderKind::Drive;
  }
  return CellOrderKind::Ram;
}

CellOrder DecideOrder(const Situation& x) {
  const bool throwOff = x.mode != MapMode::Throw;
  const bool ready = x.player && x.canAct && !x.inCar;
  if (ready && throwOff) {
    if (std::optional<CellOrder> order = OrderOnZombie(x)) return *order;
    if (std::optional<CellOrder> order = OrderOnGang(x)) return *order;
  }
  if (ready && FreeForMoves(x)) {
    if (!x.exploring && !x.cuttingWood) return Make(x, CellOrderKind::Walk);
    return Ask(x, x.exploring ? kQuestionWalkWhileExploring : kQuestionWalkWhileCuttingWood);
  }
  bool noPointsLine = false;
  CharacterGroup* on = ReturnCharacterGroupIn(x.game.world, x.p);
  if (BesidePlayerGroupAtCamp(x, on)) {
    if (x.s->actionPoints >= 1) {
      CellOrder order = Make(x, CellOrderKind::DoubleAction);
      order.canJoin = !on->isInsideCar;
      return order;
    }
    noPointsLine = true;
  }
  CellOrder order = Make(x, CellOrderKind::Nothing);
  const bool driving = x.player && x.canAct && x.inCar;
  if (driving && (FreeForMoves(x) || (throwOff && (x.zombieNear || x.gangNear)))) {
    order.kind = CarOrder(x);
    // Beside a horde or gang, the car rams it, or cannot.
    if (!FreeForMoves(x))
      order.why = InSight(x, order.kind == CellOrderKind::Ram ? CellOrderWhy::Ram : CellOrderWhy::CannotAct);
  } else {
    order = Tail(x);
  }
  order.notEnoughActionPointsLine = noPointsLine;
  return order;
}

// A horde in reach that the group cannot attack now (no action point, or a turn it may not act) is
// told as such; one in reach that the release leaves alone keeps the marker as it was. Only a
// player group's orders are told.
CellOrder Decide(const Situation& x) {
  CellOrder order = DecideOrder(x);
  if (!x.player || order.why != CellOrderWhy::None) return order;
  const bool hordeInReach = x.zombieNear || x.zombieAtTwo;
  if (!x.canAct && x.lit && (hordeInReach || x.zombieSniper)) {
    order.why = CellOrderWhy::CannotAct;
  } else if (hordeInReach) {
    order.why = CellOrderWhy::Unannounced;
  }
  return order;
}

// The release that is no order on the map: modes, selection and the info panels.
CellOrder Tail(const Situation& x) {
  MapGenerator& world = x.game.world;
  const bool hasGroup = HasAnyCharacterGroup(world, x.p);
  if (GetLocationWithThePoint(world, x.p) == nullptr && !hasGroup && x.mode != MapMode::PushCar) {
    if (x.mode == MapMode::SplitJoin && IsTarget(x) && IsWalkableSplitTarget(x))
      return Make(x, CellOrderKind::SplitJoinPanel);
    if (ThrowReady(x)) return ThrowAt(x, false);
  }
  if (x.mode == MapMode::PushCar && IsTarget(x)) return Make(x, CellOrderKind::PushCar);
  if (HasPlayerSurvivorGroup(world, x.p)) {
    if (x.mode == MapMode::SplitJoin && IsTarget(x) && x.player)
      return Make(x, CellOrderKind::SplitJoinPanel);
    if (x.mode != MapMode::SplitJoin) {
      if (ThrowReady(x)) return ThrowAt(x, false);
      return Make(x, CellOrderKind::SelectGroup);
    }
  }
  if (HasZombieCharacter(world, x.p) && x.lit && x.player) {
    if (ThrowReady(x)) return ThrowAt(x, true);
    return Make(x, CellOrderKind::ShowHordeInfo);
  }
  if (HasNPCSurvivorGroup(world, x.p) && x.lit && x.player) {
    if (ThrowReady(x)) return ThrowAt(x, true);
    return Make(x, CellOrderKind::ShowGangInfo);
  }
  return Make(x, CellOrderKind::Nothing);
}

void ModesOff(GameManager& game) {
  game.ui.mapMode = MapMode::None;
  DisablePossibleSplitJoinHexLocations(game.world);
  game.ui.panels.splitJoin = false;
}

void Select(GameManager& game, CharacterGroup& group) {
  DeselectAnyCharacterGroup(game);
  game.ui.selectedGroup = group.Handle();
}

// A second release within the double-click time opens the group's inventory.
void SelectPlayerGroupOn(GameManager& game, HexPoint p) {
  CharacterGroup* group = ReturnCharacterGroupIn(game.world, p);
  if (group == nullptr) return;
  InterfaceState& ui = game.ui;
  ++ui.numberOfClicks;
  game.routines.Start(&game.ui, StopNumberOfClicks(game));
  const int clicks = ui.numberOfClicks;
  Select(game, *group);
  ModesOff(game);
  HideAllCharactersThatCanAttackSignal(game);
  // Chosen on the map as by the next-group key: its throwable, its hunger, where it is going.
  ShowAndRefreshCharacterGroupInfo(game);
  if (clicks >= 2) {
    OnClick_OpenInventory(game, false);
  } else {
    ContinueTutorialFrom(game, TutorialBox::SelectGroup);
  }
}

}  // namespace

CellOrder OrderForCellRelease(GameManager& game, CharacterGroup* group, HexPoint p) {
  return Decide(Read(game, group, p));
}

namespace {

// Yes to the question: what the release orders once the survivors have given up their work.
CellOrder OrderAfterYes(GameManager& game, CharacterGroup& group, HexPoint p) {
  Situation x = Read(game, &group, p);
  x.exploring = x.cuttingWood = false;
  return Decide(x);
}

// The attacks that take the survivors from their work; one that comes to nothing (a shot at a
// cell out of sight, a line) leaves them at it. A walk asked about always does.
bool TakesSurvivorsFromWork(int questionType, CellOrderKind kind) {
  if (questionType != kQuestionAttackWhileExploring) return true;
  switch (kind) {
    case CellOrderKind::RangedAttackZombie:
    case CellOrderKind::MeleeAttackZombie:
    case CellOrderKind::RangedAttackGang:
    case CellOrderKind::MeleeAttackGang:
    case CellOrderKind::AttackOrTalk: return true;
    default: return false;
  }
}

}  // namespace

void GiveCellOrder(GameManager& game, CharacterGroup* s, const CellOrder& order) {
  game.ui.panels.attackOrTalk = false;
  if (order.endModes) ModesOff(game);
  if (order.notEnoughActionPointsLine) SetMessageNotEnoughActionPoints(game);
  const HexPoint p = order.cell;
  InterfaceState& ui = game.ui;
  switch (order.kind) {
    case CellOrderKind::Nothing: return;
    case CellOrderKind::RangedAttackZombie:
      ModesOff(game);
      AttackRangedEnemyCharacterZombie(game, *s, p);
      break;
    case CellOrderKind::MeleeAttackZombie:
      ModesOff(game);
      AttackEnemyCharacterZombie(game, *s, p);
      break;
    case CellOrderKind::RangedAttackGang:
      ModesOff(game);
      AttackRangedEnemyNPCSurvivor(game, *s, p);
      break;
    case CellOrderKind::MeleeAttackGang:
      ModesOff(game);
      AttackEnemyNPCSurvivor(game, *s, p);
      break;
    case CellOrderKind::AttackOrTalk:
      ModesOff(game);
      ui.auxPointOfAttackDialogOption = p;
      ui.isRangedAttack = order.isRangedAttack;
      ui.panels.attackOrTalk = true;
      break;
    case CellOrderKind::Ask:
      SetQuestionPanel(game, order.questionType);
      ui.auxCharacterGroup = s->Handle();
      ui.auxPointToAttackOrMove = p;
      ModesOff(game);
      break;
    case CellOrderKind::NoFirearmsLine: SetMessageNoCharsWithFirearms(game); break;
    case CellOrderKind::NoAmmoLine:
      game.cues.Push(cue::Sound{std::string(sound::kOutOfAmmo)});
      SetMessageNotEnoughAmmo(game);
      break;
    case CellOrderKind::Walk:
      ModesOff(game);
      MovePlayerCharacterGroupTo(game, *s, p);
      break;
    case CellOrderKind::DoubleAction:
      ModesOff(game);
      OpenCampActionMenu(game, p, order.canJoin);
      break;
    case CellOrderKind::Drive:
      ModesOff(game);
      MovePlayerCharacterInsideCarTo(game, *s, p, false);
      break;
    case CellOrderKind::Ram:
      ModesOff(game);
      MovePlayerCharacterInsideCarTo(game, *s, p, true);
      break;
    case CellOrderKind::SplitJoinPanel: OpenSplitJoinGroupPanel(game, p); break;
    case CellOrderKind::Throw:
      ModesOff(game);
      AttackEnemyCharacterWithThrowable(game, *s, p, order.onEnemy);
      break;
    case CellOrderKind::EndThrowMode: ModesOff(game); break;
    case CellOrderKind::PushCar:
      ModesOff(game);
      PushCarTo(game, *s, p);
      break;
    case CellOrderKind::SelectGroup: SelectPlayerGroupOn(game, p); break;
    case CellOrderKind::ShowHordeInfo:
    case CellOrderKind::ShowGangInfo:
      if (CharacterGroup* g = ReturnCharacterGroupIn(game.world, p)) {
        Select(game, *g);
        ModesOff(game);
      }
      break;
  }
  if (order.continueTutorial) ContinueTutorialFrom(game, TutorialBox::Attack);
}

void AnswerCellQuestionYes(GameManager& game) {
  game.ui.panels.question = false;
  CharacterGroup* group = game.world.Group(game.ui.auxCharacterGroup);
  if (group == nullptr || !group->isCharacterGroupActive) return;
  const HexPoint p = game.ui.auxPointToAttackOrMove;
  const int type = game.ui.questionType;
  if (type != kQuestionThrowWhileExploring && type != kQuestionThrowWhileCuttingWood) {
    const CellOrder order = OrderAfterYes(game, *group, p);
    if (TakesSurvivorsFromWork(type, order.kind)) RemoveAnyCharacterJob(*group);
    GiveCellOrder(game, group, order);
    return;
  }
  RemoveAnyCharacterJob(*group);
  // The throw mode ended when the question opened; the throw asked about still needs its item and
  // a cell within its reach.
  if (Count(*group, GetThrowableItemBeingUsed(game)) < 1 || !IsThrowTarget(game.world, *group, p)) return;
  const bool onEnemy = HasZombieCharacter(game.world, p) || HasNPCSurvivorGroup(game.world, p);
  AttackEnemyCharacterWithThrowable(game, *group, p, onEnemy);
}

PointerMarker PointerMarkerFor(const CellOrder& order) {
  PointerMarker marker;
  const auto attack = [&marker](PointerMarkerKind kind, AttackPreviewCall preview) {
    marker.marker = kind;
    marker.attackTint = true;
    marker.preview = preview;
  };
  switch (order.why) {
    case CellOrderWhy::None: marker.preview = AttackPreviewCall::Hide; break;
    case CellOrderWhy::AttackNear: attack(PointerMarkerKind::Attack, AttackPreviewCall::Near); break;
    case CellOrderWhy::AttackRanged: attack(PointerMarkerKind::Attack, AttackPreviewCall::Ranged); break;
    case CellOrderWhy::SniperShot: attack(PointerMarkerKind::SniperShot, AttackPreviewCall::Ranged); break;
    case CellOrderWhy::Throw: attack(PointerMarkerKind::Attack, AttackPreviewCall::Hide); break;
    case CellOrderWhy::Talk: marker.marker = PointerMarkerKind::Talk; break;
    case CellOrderWhy::Ram: attack(PointerMarkerKind::Car, AttackPreviewCall::Leave); break;
    case CellOrderWhy::CannotAct: attack(PointerMarkerKind::NoAction, AttackPreviewCall::Hide); break;
    case CellOrderWhy::Unannounced: marker.marker = PointerMarkerKind::Keep; break;
  }
  return marker;
}

PointerMarker PointerMarkerForCell(GameManager& game, CharacterGroup* s, HexPoint p) {
  // Only a player group's orders are announced; a horde or gang on view shows none.
  if (s == nullptr || !s->isCharacterGroupActive || !s->IsPlayerGroup()) return {};
  PointerMarker marker = PointerMarkerFor(OrderForCellRelease(game, s, p));
  const bool canAct = s->actionPoints >= 1 && s->canAction;
  marker.showPath = !HasAnyCharacterGroup(game.world, p) && s->isControllable &&
                    game.ui.timeMouseDown >= kPathPreviewHold && canAct &&
                    game.ui.mapMode != MapMode::SplitJoin && !game.ui.panels.HasAnyMenuOpen();
  return marker;
}

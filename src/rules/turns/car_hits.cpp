/*
 * Plays out a car ramming a horde or a gang. Each entry point starts a routine that draws damage
 * from the driven car's range, deals it, updates the struck group and slides the survivors to a
 * neighbouring cell. A common horde may land on another common horde and merges into it after the
 * slide. Since groups can leave the pool during that wait, the routines hold handles and look the
 * groups up again afterwards. Ramming a horde also wears the car down, and at condition 0 or below
 * it is wrecked.
 */
#include "rules/turns/car_hits.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/composition.h"
#include "rules/survivors/group.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/animation_timing.h"
#include "rules/turns/gang_fights.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/hit_reports.h"
#include "rules/world/effects_pool.h"
#include "rules/world/map_queries.h"
#include "save/lifetime_statistics.h"
#include "texts/console/finds_lines.h"
#include "texts/notifications/notification_setters.h"

using engine::HexPoint;
namespace timing = animation_timing;

namespace {

// Each kind of hit runs under a routine name of its own, given to routines.Start together with the
// struck group.
constexpr char kZombieHitRoutine[] = "GetsAttackedByCar";
constexpr char kGangHitRoutine[] = "NPCGetsAttackedByCar";
constexpr int kCarDamageShare = 4;  // the car loses a quarter of what it reports

// By direction number.
constexpr std::array<HexPoint, 6> kDirectionSteps{{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}}};

// The struck token bleeds: the special zombies and the gangs by their own kind of blood.
void SetBloodEffect(GameManager& game, const CharacterGroup& group) {
  MapEffect kind = MapEffect::ZombieBloodBurst;
  switch (group.Type()) {
    case GroupType::Screamer: kind = MapEffect::ScreamerBloodBurst; break;
    case GroupType::Brute: kind = MapEffect::BruteBloodBurst; break;
    default:
      if (!group.IsZombieGroup()) kind = MapEffect::HumanBloodBurst;
      break;
  }
  PlayEffect(game, group.currentPositionCell, kind);
}

using D = MoveDirection;
// The cells a rammed group may be thrown to, by the direction of travel.
constexpr std::array<std::array<MoveDirection, 3>, 6> kThrowCandidates{{
    {D::NorthEast, D::NorthWest, D::East},
    {D::NorthEast, D::SouthEast, D::East},
    {D::SouthWest, D::SouthEast, D::East},
    {D::SouthWest, D::SouthEast, D::West},
    {D::SouthWest, D::NorthWest, D::West},
    {D::NorthEast, D::NorthWest, D::West},
}};

// Directions three apart in kDirectionSteps are opposite steps: 1 is {1, 0} and 4 is {-1, 0}. The
// remainder wraps the upper half round, so 5 gives 2.
MoveDirection Opposite(MoveDirection d) { return static_cast<MoveDirection>((static_cast<int>(d) + 3) % 6); }

// Without a driven car the pool is 0.
int DrawRamPool(GameManager& game, const CharacterGroup& driver) {
  const CarScript* car = DrivenCar(game.world, driver);
  return car ? game.random.Range(car->GetCarMinDMG(), car->GetCarMaxDMG()) : 0;
}

// The landing cell must exist, be walkable and hold no survivors. Brutes and screamers block it
// even for a common horde; the last test settles the remaining hordes.
bool Qualifies(GameManager& game, const CharacterGroup& thrown, HexPoint p) {
  MapGenerator& world = game.world;
  const WalkableNodeCell* cell = world.Cell(p);
  if (cell == nullptr || !cell->isWalkable) return false;
  if (HasNPCSurvivorGroup(world, p) || HasPlayerSurvivorGroup(world, p)) return false;
  if (HasZombieBruteCharacter(world, p) || HasZombieScreamerCharacter(world, p)) return false;
  // One group to a cell: only a common horde merges, and only into another.
  if (const CharacterGroup* there = GetZombieCharacter(world, p))
    return IsCommonHorde(thrown) && IsCommonHorde(*there);
  return true;
}

// The hit group slides to its new cell; the cell it leaves is the car's group's now.
void Throw(GameManager& game, CharacterGroup& group, HexPoint to) {
  // Read before MoveGroup changes the position, because the hop needs both ends.
  const HexPoint from = group.currentPositionCell;
  MoveGroup(game.world, group, to);
  game.cues.Push(cue::Hop{.group = group.Handle(), .from = from, .to = to});
}

void WreckCarIfBroken(GameManager& game, CharacterGroup& driver) {
  CarScript* car = DrivenCar(game.world, driver);
  // Runs after the wear was taken off, so it sees the condition this hit left behind.
  if (car == nullptr || car->condition > 0) return;
  SetDrivingThisCar(game, driver, -1, false);
  game.ui.panels.car = false;
  ShowAndRefreshCharacterGroupInfo(game);
  SetMessageCarTurnedWreck(game);
  SetNotificationCarTurnedWreck(game, driver);
}

// The horde goes into the one it was thrown onto: gone at once, its cell the other horde's.
void MergeInto(GameManager& game, CharacterGroup& horde, CharacterGroup& into) {
  // The size is read before the list is cleared below, and the update then recounts the enlarged
  // horde. The absorbed horde is switched off here by hand instead of through
  // UpdateCharacterGroup, which would treat its empty list as a death and could pay a reward.
  AddCommonZombieGroup(into, static_cast<int>(horde.listOfCharacters.size()));
  UpdateCharacterGroup(game, into, AttackKind::Car);
  horde.isCharacterGroupActive = false;
  horde.numberOfZombies = 0;
  horde.listOfCharacters.clear();
  if (game.ui.IsSelected(horde.Handle())) game.ui.selectedGroup = {};
  // False leaves no blood puddle, as nobody died; the token still fades and goes back to the pool.
  FadeOutCharacterGroup(game, horde, false);
}

engine::Routine GetsAttackedByCar(GameManager& game, GroupHandle hordeHandle, MoveDirection direction,
                                  GroupHandle driverHandle) {
  CharacterGroup* horde = game.world.Group(hordeHandle);
  CharacterGroup* driver = game.world.Group(driverHandle);
  if (horde == nullptr || driver == nullptr) co_return;
  game.cues.Push(cue::Sound{std::string(sound::kCarHit)});
  DropPendingDestination(game.world, *horde);
  // Kept from before the damage, for the choice of blood and the report at the end.
  const GroupType kind = horde->Type();
  game.cues.Push(cue::HitShake{.group = hordeHandle, .attacker = driverHandle});
  const int result = ZombieGroupTakesDamageByCar(game, *horde, *driver);
  UpdateCharacterGroup(game, *horde, AttackKind::Car);
  // The car loses a quarter of the result, rounded down: 11 costs it 2. A result below 4 would
  // cost nothing, so the car is not touched.
  if (CarScript* car = DrivenCar(game.world, *driver); car && result >= kCarDamageShare) {
    car->condition -= result / kCarDamageShare;
    RefreshCar(*car);
  }
  WreckCarIfBroken(game, *driver);
  // Still good after a deadly hit, because a fallen horde is released only once its fade has run.
  const HexPoint cell = horde->currentPositionCell;
  if (IsBossKind(kind)) {
    SetBloodEffect(game, *horde);
  } else {
    PlayEffect(game, cell, MapEffect::ZombieBloodBurst);
    PlayEffect(game, cell, MapEffect::BloodPuddle);
  }
  if (horde->isCharacterGroupActive && !horde->listOfCharacters.empty()) {
    const HexPoint to = GetRandomPointPushedByCarToZombie(game, *horde, cell, direction);
    // Must be looked up before the throw: afterwards the rammed horde stands on that cell as well.
    // The handle carries the answer over the wait, and an empty one means there is nothing to
    // merge with.
    CharacterGroup* into = GetZombieCharacter(game.world, to);
    const GroupHandle intoHandle = into ? into->Handle() : GroupHandle{};
    Throw(game, *horde, to);
    co_await engine::WaitSeconds{timing::kHop};
    horde = game.world.Group(hordeHandle);
    into = game.world.Group(intoHandle);
    // Either horde may have gone or turned inactive during the hop, and then the merge is dropped.
    if (horde && into && into->isCharacterGroupActive && horde->isCharacterGroupActive)
      MergeInto(game, *horde, *into);
  }
  horde = game.world.Group(hordeHandle);
  if (horde == nullptr) co_return;
  ShowAndRefreshCharacterGroupInfo(game);
  ReportHitOnHorde(game, *horde, kind, result, true);
}

// Follows the horde's routine, with two differences: the gang's mood turns before the damage is
// dealt, and no wear is taken off the car here. A gang with nobody alive is not thrown, so the
// routine then runs through without a wait.
engine::Routine NPCGetsAttackedByCar(GameManager& game, GroupHandle gangHandle, MoveDirection direction,
                                     GroupHandle driverHandle) {
  CharacterGroup* gang = game.world.Group(gangHandle);
  CharacterGroup* driver = game.world.Group(driverHandle);
  if (gang == nullptr || driver == nullptr) co_return;
  game.cues.Push(cue::Sound{std::string(sound::kCarHit)});
  WasAttacked(*gang);
  DropPendingDestination(game.world, *gang);
  game.cues.Push(cue::HitShake{.group = gangHandle, .attacker = driverHandle});
  const int dealt = SetSurvivorAttackNPCSurvivorOnCar(game, *gang, *driver);
  UpdateCharacterGroup(game, *gang, AttackKind::Car);
  if (game.random.Range(0, 3) == 0) SetBloodEffect(game, *gang);
  if (gang->isCharacterGroupActive && gang->GetNumberOfAliveCharacters() > 0) {
    Throw(game, *gang, GetRandomPointPushedByCarToZombie(game, *gang, gang->currentPositionCell, direction));
    co_await engine::WaitSeconds{timing::kHop};
  }
  gang = game.world.Group(gangHandle);
  if (gang == nullptr) co_return;
  ShowAndRefreshCharacterGroupInfo(game);
  UpdateCharacterGroup(game, *gang, AttackKind::Melee);
  // Most of the time a ram may deal nothing, and then no number floats up.
  if (dealt > 0) SetDamageOnThisChar(game, *gang, dealt);
}

}  // namespace

// Works for neighbouring cells: from (2, 3) to (3, 2) the step is {1, -1}, direction 2. The same
// cell twice, or cells further apart, match no step and give NorthEast.
MoveDirection GetDirectionOfTheMovementBetweenTwoPoints(HexPoint pointA, HexPoint pointB) {
  const HexPoint d = pointB - pointA;
  for (int i = 0; i < 6; ++i) {
    if (kDirectionSteps[static_cast<std::size_t>(i)] == d) return static_cast<MoveDirection>(i);
  }
  return MoveDirection::NorthEast;
}

HexPoint StepInDirection(HexPoint from, MoveDirection direction) {
  return from + kDirectionSteps[static_cast<std::size_t>(direction)];
}

HexPoint GetRandomPointPushedByCarToZombie(GameManager& game, const CharacterGroup& thrown,
                                           HexPoint fromPoint, MoveDirection direction) {
  std::vector<HexPoint> open;
  for (const MoveDirection d : kThrowCandidates[static_cast<std::size_t>(direction)]) {
    const HexPoint p = StepInDirection(fromPoint, d);
    if (Qualifies(game, thrown, p)) open.push_back(p);
  }
  // With no candidate open the group goes one cell back along the line of travel, and this cell is
  // not put through Qualifies. From (5, 5) with step {1, 0} that is (4, 5).
  if (open.empty()) return StepInDirection(fromPoint, Opposite(direction));
  return game.random.Pick(open);
}

// The pool is drawn once and run over the whole horde; ResultFor then turns the outcome into the
// figure for this kind of horde.
int ZombieGroupTakesDamageByCar(GameManager& game, CharacterGroup& horde, const CharacterGroup& driver) {
  return ResultFor(horde.Type(), RunDamagePoolOverHorde(game, horde, DrawRamPool(game, driver)));
}

// The ram harms the gang in one case out of three, and then each living member is tested on its
// own. The pool is not used up from one member to the next.
int SetSurvivorAttackNPCSurvivorOnCar(GameManager& game, CharacterGroup& gang, CharacterGroup& driver) {
  const int pool = DrawRamPool(game, driver);
  std::vector<CharacterStats*> alive = ListOfAliveCharacters(gang);
  game.random.Shuffle(alive);
  int dealt = 0;
  if (game.random.Range(0, 3) == 0) {
    for (CharacterStats* m : alive) {
      // Speed lowers the chance: speed 10 is hit on 30 of 50 rolls, and from speed 39 upwards it
      // stays at 1 in 50.
      if (game.random.Range(0, 50) >= std::max(40 - m->GetSpeed(), 1)) continue;
      // A pool of 43 against endurance 3 costs 43 / 5 - 3 = 5 health. A hit takes at least 1,
      // however high the endurance.
      const int loss = std::max(pool / 5 - m->GetEndurance(), 1);
      m->GetHit(loss);
      dealt += loss;
    }
  }
  // The list holds those who were alive before the ram, so earlier dead are not counted again.
  const int died = static_cast<int>(std::count_if(
      alive.begin(), alive.end(), [](const CharacterStats* m) { return m->currentHealth <= 0; }));
  AddCountToTotalCharactersKilled(game, died);
  // Called only when somebody is left to have lost a member; a gang wiped out is dealt with by the
  // caller's update.
  if (died > 0 && gang.GetNumberOfAliveCharacters() > 0) {
    LostCharacterMember(game, gang, driver);
  }
  return dealt;
}

void AttackedByCar(GameManager& game, CharacterGroup& horde, MoveDirection directionComming,
                   CharacterGroup& driver) {
  game.routines.Start(&horde, kZombieHitRoutine,
                      GetsAttackedByCar(game, horde.Handle(), directionComming, driver.Handle()));
}

void NPCAttackedByCar(GameManager& game, CharacterGroup& gang, MoveDirection directionComming,
                      CharacterGroup& driver) {
  game.routines.Start(&gang, kGangHitRoutine,
                      NPCGetsAttackedByCar(game, gang.Handle(), directionComming, driver.Handle()));
}

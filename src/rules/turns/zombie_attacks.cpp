/*
 * Carries out what hordes, brutes, pukers and screamers do to survivors, gangs and the player's
 * camp. An attack first asks whether the target is a player group in a camp with defence points
 * left. If so, the defences take the blow and strike back; otherwise the strike lands on the
 * members, the survivors answer and both groups are updated. Rules draw from game.random, while
 * the choice among sounds has its own generator. Most strikes are shown only when the attacker is
 * in sight.
 */
#include "rules/turns/zombie_attacks.h"

#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/defences.h"
#include "rules/survivors/cars.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/gang_fights.h"
#include "rules/turns/melee.h"
#include "rules/turns/next_turn.h"
#include "rules/turns/noise.h"
#include "rules/turns/spawning.h"
#include "rules/world/effects_pool.h"
#include "rules/world/map_queries.h"
#include "texts/console/combat_lines.h"
#include "texts/console/finds_lines.h"
#include "texts/console/health_lines.h"
#include "texts/notifications/notification_setters.h"

using engine::HexPoint;

namespace {

constexpr int kBiteMissOdds = 20;  // out of 100, less twice the speed
constexpr int kInfectionRoll = 24;
constexpr int kDodgeOddsBase = 10;
constexpr int kDodgeBonus = 3;
constexpr int kBruteCallDistance = 8;

// clang-format off
struct DifficultyRow { int easy, normal, hard; };
inline constexpr DifficultyRow kCarDamageDivisor{11, 9, 7};
// The larger the number, the rarer an infection.
inline constexpr DifficultyRow kInfectionSpread{40, 20, 10};   // added to 20 x endurance
inline constexpr DifficultyRow kInfectionFromTurn{200, 100, 0};  // bites infect after this turn
// clang-format on

int ByDifficulty(const GameManager& game, DifficultyRow row) {
  switch (game.settings.GetDifficulty()) {
    case Difficulty::Easy: return row.easy;
    case Difficulty::Normal: return row.normal;
    // Hard, and any value not named above, takes the last column.
    default: return row.hard;
  }
}

bool IsSelected(const GameManager& game, const CharacterGroup& group) {
  return group.isControllable && game.ui.IsSelected(group.Handle());
}

// A uniformly chosen living member; in the player's turn one still switched on for attacks.
int PickVictim(GameManager& game, const CharacterGroup& target, bool isPlayerTurn) {
  std::vector<int> victims;
  for (std::size_t i = 0; i < target.listOfCharacters.size(); ++i) {
    const CharacterStats& m = target.listOfCharacters[i];
    if (m.IsAlive() && (!isPlayerTurn || m.isEnableToAttack)) victims.push_back(static_cast<int>(i));
  }
  // A result of -1 means that nobody can be hit. The callers end the attack on it, and Pick is
  // never given an empty list.
  return victims.empty() ? -1 : game.random.Pick(victims);
}

// The member's card shows the "Blinded" mark, on the selected group only.
void SetCharacterBlinded(GameManager& game, const CharacterGroup& group, int index) {
  if (IsSelected(game, group))
    game.cues.Push(cue::CardMood{.group = group.Handle(), .memberIndex = index, .blinded = true});
}

// The victim's card flashes on the selected group, the blow lands, and it counts in the totals.
void HitMember(GameManager& game, CharacterGroup& target, int index, int damage) {
  if (IsSelected(game, target)) game.cues.Push(cue::Flash{target.Handle(), index});
  GetHitCharacter(game, target, index, damage);
  target.RecordDamageTaken(index, damage);
  target.listOfCharacters[static_cast<std::size_t>(index)].totalDmgTaken += damage;
}

// The upper bound of a roll in which anything above 3 avoids the blow. The base of 10 avoids 6
// times in 10; with both bonuses the bound is 16 and 12 of 16 rolls avoid it.
int DodgeOdds(const CharacterStats& m) {
  return kDodgeOddsBase + (m.HasPerk(Perk::Evasion) ? kDodgeBonus : 0) +
         (m.HasProfession(Profession::Athlete) ? kDodgeBonus : 0);
}

// The chance in 100 that a bite lands. Speed 4 with Evasion and Athlete gives 20 - 8 - 1 - 2 = 9.
// The floor of 1 means that even the fastest member can be bitten.
int BiteHitOdds(const CharacterStats& m) {
  int odds = kBiteMissOdds - 2 * m.GetSpeed();
  if (m.HasPerk(Perk::Evasion)) odds -= 1;
  if (m.HasProfession(Profession::Athlete)) odds -= 2;
  return std::max(odds, 1);
}

// For a roll of 0 to 99 the shares are head 2, torso 3, left arm 28, right arm 27, left leg 20 and
// right leg 20.
void SetInfectedLimb(CharacterStats& m, int roll) {
  if (roll <= 1)
    m.infectedInTheHead = true;
  else if (roll <= 4)
    m.infectedInTheTorso = true;
  else if (roll <= 32)
    m.infectedInTheLeftArm = true;
  else if (roll <= 59)
    m.infectedInTheRightArm = true;
  else if (roll <= 79)
    m.infectedInTheLeftLeg = true;
  else
    m.infectedInTheRightLeg = true;
  // Starts the count of infected turns at 1.
  m.turnsInfected = 1;
}

bool BiteMayInfect(GameManager& game, const CharacterStats& victim) {
  // Endurance 3 on Normal draws from 20 x 3 + 20 = 80 values, one of which infects. The draw is
  // made even when infection is switched off.
  const int roll = game.random.Range(0, 20 * victim.GetEndurance() + ByDifficulty(game, kInfectionSpread));
  // alwaysInfectedSurvivor replaces the lucky roll only; the setting, the turn limit and the
  // health test still apply. The bite has already landed by now, so a victim it killed is not
  // infected.
  return game.settings.survivorsGetInfected &&
         (roll == kInfectionRoll || game.world.alwaysInfectedSurvivor) &&
         game.world.turnCounter > ByDifficulty(game, kInfectionFromTurn) && victim.currentHealth >= 1;
}

// True when the bite infected the victim, after which no bite of the attack can.
bool InfectAfterBite(GameManager& game, CharacterGroup& target, int index) {
  CharacterStats& victim = target.listOfCharacters[static_cast<std::size_t>(index)];
  if (!BiteMayInfect(game, victim)) return false;
  if (victim.IsCharacterInfected() || !victim.HasAtLeastLimbs(4)) return false;
  // Tested after the roll, so the message appears only when the bite would otherwise have
  // infected. The false answer leaves later bites of the same attack free to infect someone else.
  if (victim.HasPerk(Perk::ZVirusImmunity)) {
    SetMessageIsImmuneToVirus(game, victim);
    return false;
  }
  SetInfectedLimb(victim, game.random.Range(0, 100));
  SetMessageWasInfected(game, victim);
  SetNotificationWasInfected(game, target, victim.characterName, victim.isFemale, victim.characterID);
  game.cues.Push(cue::Sound{std::string(sound::kStingBitten)});
  return true;
}

// Whole parts of the divisor only: a small horde cannot hurt a car.
void BiteTheCar(GameManager& game, CharacterGroup& horde, CharacterGroup& target) {
  // On Normal 30 zombies do 30 / 9 = 3 damage, and 8 zombies do none.
  const int damage = horde.numberOfZombies / ByDifficulty(game, kCarDamageDivisor);
  // An index of -1 turns into a huge unsigned value, so the single range test below also covers a
  // group with no car.
  const auto carIndex = static_cast<std::size_t>(target.currentIndexOfCarDriving);
  if (damage < 1 || carIndex >= game.world.listOfUsableCars.size()) return;
  CarScript& car = game.world.listOfUsableCars[carIndex];
  car.GetHit(damage);
  if (car.condition > 0) return;
  // A car with no condition left is given up: the group stops driving it and the car panel closes,
  // then the loss is announced.
  SetDrivingThisCar(game, target, -1, false);
  game.ui.panels.car = false;
  SetMessageCarTurnedWreck(game);
  SetNotificationCarTurnedWreck(game, target);
}

void FaceTarget(CharacterGroup& horde, HexPoint toward) {
  horde.facingLeft = IsMoveLeftOrRight(horde.currentPositionCell, toward);
}

void ShowStrike(GameManager& game, CharacterGroup& horde, CharacterGroup& target) {
  // A horde out of sight shows no strike, though its damage has been dealt.
  if (!horde.isSeen) return;
  game.cues.Push(cue::HitShake{target.Handle(), horde.Handle()});
  game.cues.Push(cue::Strike{horde.Handle(), target.currentPositionCell});
}

// The blows and bites themselves: a brute's blows, a horde's bites, or bites on a gang.
void DealStrike(GameManager& game, CharacterGroup& horde, CharacterGroup& target) {
  // Gangs are sorted out first, so even a brute deals them ordinary bites. The false below means
  // that it is not the player's turn, which makes every living member a possible victim.
  if (!target.isControllable) {
    SetZombieAttackNPCSurvivor(game, horde, target);
  } else if (horde.Type() == GroupType::Brute) {
    SetZombieBruteAttackSurvivor(game, horde, target, false);
  } else {
    SetZombieAttackSurvivor(game, horde, target, false);
  }
}

Location* DefendedCampOf(GameManager& game, const CharacterGroup& target) {
  if (!target.isControllable || !IsInLocationPlayerEncampment(game.world, target)) return nullptr;
  Location* camp = GetLocationWithThePoint(game.world, target.currentPositionCell);
  // The pointer is also the answer: null stands for no camp as well as for a camp whose defences
  // are used up.
  return camp && camp->currentDefensePoints > 0 ? camp : nullptr;
}

// What the survivors did to the horde while they defended: damage to a special zombie, else kills.
void ReportFightBack(GameManager& game, CharacterGroup& horde, int dealt) {
  switch (horde.Type()) {
    case GroupType::Screamer: SetDamageDoneToScreamerZombieDefending(game, dealt); break;
    case GroupType::Puker: SetDamageDoneToZombiePuker(game, dealt); break;
    case GroupType::Brute: SetDamageDoneToBruteZombieDefending(game, dealt); break;
    default:
      SetKillOnThisChar(game, horde, dealt);
      SetKilledZombiesDefendingConsoleMessage(game, dealt);
      // Kills are credited here, so the line for damage after the switch must be skipped.
      return;
  }
  SetDamageOnThisChar(game, horde, dealt);
}

void AfterTheAttackOn(GameManager& game, const CharacterGroup& target) {
  // An attack on a group that is not selected does not start the automatic next turn from here.
  if (IsSelected(game, target)) StartAutoNextTurnIfDue(game);
}

}  // namespace

void AttackCharacterSurvivorGroup(GameManager& game, CharacterGroup& horde, CharacterGroup& target) {
  horde.hasHeardSound = false;
  if (target.isControllable)
    game.cues.Push(cue::Sound{sound::AnyOf(
        game.soundRandom, horde.Type() == GroupType::Brute ? sound::kBruteAttack : sound::kHordeAttack)});
  // While the defences hold, the strike on the members below is not run at all.
  if (Location* camp = DefendedCampOf(game, target)) {
    ZombieGroupAttackEncampmentDefenses(game, horde, *camp, target.currentPositionCell);
    ZombieGroupTakeDamageFromDefences(game, horde, *camp, &target);
  } else {
    Functions_AttackCharacterSurvivorGroup(game, horde, target);
  }
  AfterTheAttackOn(game, target);
}

void AttackCharacterSurvivorGroupWithPuke(GameManager& game, CharacterGroup& horde, CharacterGroup& target) {
  horde.hasHeardSound = false;
  if (target.isControllable) game.cues.Push(cue::Sound{std::string(sound::kPukerVomit)});
  if (Location* camp = DefendedCampOf(game, target)) {
    ZombieGroupAttackEncampmentDefenses(game, horde, *camp, target.currentPositionCell);
    ZombieGroupTakeDamageFromDefences(game, horde, *camp, &target);
  } else {
    Function_AttackSurvivorGroupWithPuke(game, horde, target);
  }
  // Unlike the ordinary attack, this asks for the automatic next turn whoever the target was.
  StartAutoNextTurnIfDue(game);
}

void Functions_AttackCharacterSurvivorGroup(GameManager& game, CharacterGroup& horde,
                                            CharacterGroup& target) {
  FaceTarget(horde, target.currentPositionCell);
  DealStrike(game, horde, target);
  ShowStrike(game, horde, target);
  if (target.IsGang()) SetNPCSurvivorAttackZombie(game, target, horde);
  // The answer comes from the group as the strike has left it. A gang strikes back through the
  // call above and adds nothing to this figure, which is reported for player groups only.
  const int fightBack = target.isControllable ? SetSurvivorAttackZombie(game, target, horde) : 0;
  UpdateCharacterGroup(game, target, AttackKind::HordeOwnAttack);
  UpdateCharacterGroup(game, horde, AttackKind::HordeOwnAttack);
  if (target.isControllable) ReportFightBack(game, horde, fightBack);
}

void Function_AttackSurvivorGroupWithPuke(GameManager& game, CharacterGroup& horde, CharacterGroup& target) {
  FaceTarget(horde, target.currentPositionCell);
  // Blinding is all that the puke does to a player group; a gang is blinded and then bitten as
  // well.
  SetZombiePukeSurvivor(game, target);
  if (target.isControllable) {
    // The puker spits towards the side its target lies on.
    const auto side = horde.facingLeft ? cue::TokenEffectKind::VomitLeft : cue::TokenEffectKind::VomitRight;
    game.cues.Push(cue::TokenEffect{horde.Handle(), side});
  } else {
    SetZombieAttackNPCSurvivor(game, horde, target);
  }
  // The splash is seen, and pooled, only where the puker is in sight.
  if (horde.isSeen) {
    game.cues.Push(cue::HitShake{target.Handle(), horde.Handle()});
    PlayEffect(game, target.currentPositionCell, MapEffect::BoomerExplosion);
  }
  UpdateCharacterGroup(game, target, AttackKind::HordeOwnAttack);
  UpdateCharacterGroup(game, horde, AttackKind::HordeOwnAttack);
}

// The upper bound is excluded. Four living members draw 4 or 5 bites on Easy, 4 to 7 on Normal and
// 4 to 11 on Hard.
int GetZombiesToAttackBasedOnDifficulty(GameManager& game, const CharacterGroup& target) {
  const int n = target.GetNumberOfAliveCharacters();
  switch (game.settings.GetDifficulty()) {
    case Difficulty::Easy: return game.random.Range(n, n * 3 / 2);
    case Difficulty::Normal: return game.random.Range(n, 2 * n);
    default: return game.random.Range(n, 3 * n);
  }
}

void SetZombieAttackSurvivor(GameManager& game, CharacterGroup& horde, CharacterGroup& target,
                             bool isPlayerTurn) {
  // The count is brought in line with the list first, because the bites and the damage to a car
  // are both worked out from it.
  horde.numberOfZombies = static_cast<int>(horde.listOfCharacters.size());
  if (horde.numberOfZombies == 0) return;
  // A small horde bites at most once per zombie: 3 zombies give 3 bites at the most, whatever was
  // drawn.
  const int bites = std::min(horde.numberOfZombies, GetZombiesToAttackBasedOnDifficulty(game, target));
  // A car takes the whole attack, so nobody inside is bitten or infected.
  if (target.isInsideCar) {
    BiteTheCar(game, horde, target);
    return;
  }
  bool someoneInfected = false;
  for (int i = 0; i < bites; ++i) {
    // Drawn anew for each bite, since the one before may have killed its victim.
    const int victim = PickVictim(game, target, isPlayerTurn);
    if (victim < 0) return;
    const CharacterStats& m = target.listOfCharacters[static_cast<std::size_t>(victim)];
    if (game.random.Range(0, 100) >= BiteHitOdds(m)) continue;
    HitMember(game, target, victim, 1);
    // After the first infection the test is not even rolled for the bites that follow.
    if (!someoneInfected) someoneInfected = InfectAfterBite(game, target, victim);
  }
}

void SetZombieBruteAttackSurvivor(GameManager& game, CharacterGroup& brute, CharacterGroup& target,
                                  bool isPlayerTurn) {
  if (brute.GetNumberOfAliveCharacters() == 0) return;  // a brute just killed strikes no more
  // The three figures are for Easy, Normal and Hard. The pool is then 2 to 5, 3 to 6 or 4 to 7
  // points of damage.
  const int pool0 = ByDifficulty(game, {2, 3, 4});
  int pool = game.random.Range(pool0, pool0 + 4);
  while (pool >= 1) {
    // The upper bound is excluded, so a pool of 5 gives a blow of 1 to 4 and the rest goes into
    // further blows, each with a new victim. The attack ends when the pool is spent or nobody is
    // left to hit.
    const int blow = game.random.Range(1, pool);
    const int victim = PickVictim(game, target, isPlayerTurn);
    if (victim < 0) return;
    const CharacterStats& m = target.listOfCharacters[static_cast<std::size_t>(victim)];
    if (game.random.Range(0, DodgeOdds(m)) > 3) continue;  // drawn again, the pool unspent
    HitMember(game, target, victim, blow);
    pool -= blow;
  }
}

void SetZombieAttackNPCSurvivor(GameManager& game, CharacterGroup& horde, CharacterGroup& gang) {
  if (horde.numberOfZombies <= 0) return;
  const int bites = std::min(horde.numberOfZombies, GetZombiesToAttackBasedOnDifficulty(game, gang));
  for (int i = 0; i < bites; ++i) {
    const int victim = PickVictim(game, gang, false);
    if (victim < 0) return;
    CharacterStats& m = gang.listOfCharacters[static_cast<std::size_t>(victim)];
    // Speed 5 is hit 10 times in 100. Perks and professions do not count here, and the damage goes
    // straight to the member, without card flash, damage totals or infection.
    if (game.random.Range(0, 100) < std::max(kBiteMissOdds - 2 * m.GetSpeed(), 1)) m.GetHit(1);
  }
}

void SetZombiePukeSurvivor(GameManager& game, CharacterGroup& target) {
  for (std::size_t i = 0; i < target.listOfCharacters.size(); ++i) {
    CharacterStats& m = target.listOfCharacters[i];
    // Each living member rolls alone, with the same odds as against a brute's blow: 4 in 10 are
    // blinded at the base.
    if (!m.IsAlive() || game.random.Range(0, DodgeOdds(m)) > 3) continue;
    m.SetBlinded();
    SetMessageWasBlinded(game, m);
    SetCharacterBlinded(game, target, static_cast<int>(i));
  }
}

void ZombieGroupAttackEncampmentDefenses(GameManager& game, CharacterGroup& horde, Location& camp,
                                         HexPoint face) {
  FaceTarget(horde, face);
  // A brute's damage does not depend on its numbers; that of any other horde is worked out from
  // its zombie count.
  if (horde.Type() == GroupType::Brute) {
    DamageDefencesZombieBrute(game, camp);
  } else {
    DamageDefences(game, camp, horde.numberOfZombies);
  }
  GetHitByZombies(game, camp);
  if (horde.isSeen) game.cues.Push(cue::Strike{horde.Handle(), face});
}

void SetDamageThisEncampment(GameManager& game, CharacterGroup& brute, HexPoint campCell) {
  brute.hasHeardSound = false;
  if (brute.isSeen) game.cues.Push(cue::Sound{sound::AnyOf(game.soundRandom, sound::kBruteAttack)});
  Location* camp = GetLocationWithThePoint(game.world, campCell);
  if (!camp) return;
  // Without defences the brute goes for the buildings. This branch turns the token and shows the
  // strike itself, which the other branch leaves to the shared method.
  if (camp->currentDefensePoints <= 0) {
    DamageRandomBuildings(game, *camp);
    FaceTarget(brute, campCell);
    GetHitByZombies(game, *camp);
    if (brute.isSeen) game.cues.Push(cue::Strike{brute.Handle(), campCell});
  } else {
    ZombieGroupAttackEncampmentDefenses(game, brute, *camp, campCell);
  }
}

void ZombieCallerAbility(GameManager& game, CharacterGroup& screamer) {
  game.cues.Push(cue::TokenEffect{screamer.Handle(), cue::TokenEffectKind::ZombieCall});
  // The noise goes out before the spawn check, so it reaches the hordes already on the map and not
  // those the check may add.
  SetZombiesHeardNoiseTo(game, screamer.currentPositionCell);
  CheckForZombieSpawnAfterCallAbility(game, screamer.currentPositionCell);
  // The call is heard only from a screamer in sight, while its noise and the spawn check work
  // regardless.
  if (screamer.isSeen) game.cues.Push(cue::Sound{std::string(sound::kScreamerCall)});
}

void ZombieBossCallEffect(GameManager& game, CharacterGroup& brute, HexPoint cell) {
  game.cues.Push(cue::TokenEffect{brute.Handle(), cue::TokenEffectKind::ZombieCall});
  // Easy has a figure of its own; Normal and Hard share the other.
  const int odds = game.settings.GetDifficulty() == Difficulty::Easy ? 9 : 8;
  SpawnZombiesAroundAndPointToAttackAndDistance(game, cell, kBruteCallDistance, odds);
  if (brute.isSeen) game.cues.Push(cue::Sound{sound::Variant(sound::kBruteAppear, 2)});
}

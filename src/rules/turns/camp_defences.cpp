/*
 * Lets a camp's built defences strike a horde, in the fixed order of wall, fence and traps. Each
 * defence rolls once for each zombie it gets to, against tables indexed by the Defence number.
 * Common zombies die outright and leave the list during the rolls, while a special zombie loses
 * health and stays in the list until all three defences are done. Then the horde is recounted and
 * handed to UpdateCharacterGroup, which removes it from the map if nobody is left.
 */
#include <array>

#include "model/game_manager.h"
#include "rules/locations/defences.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/zombie_attacks.h"
#include "save/lifetime_statistics.h"
#include "texts/console/combat_lines.h"

namespace {

constexpr int kDefenceRoll = 10;              // Random(0, 10) for each zombie
constexpr int kFenceRollWithElectrician = 5;  // an electrician among the defenders
constexpr int kCommonZombieHealth = 6;

// The numbers are indexes into the tables below and are cast straight to CampDefence, so the order
// must stay the same in all of them.
enum class Defence { SpikedWall = 0, ElectricFence = 1, GroundTraps = 2 };

struct Harm {
  int min = 0;
  int max = 0;  // excluded, as Random draws
};

// What one roll does to a special zombie: the rolls that hit, and the damage.
struct SpecialRow {
  bool (*hits)(int roll);
  Harm harm;
};

// These tests take a roll of 0 to 9, or 0 to 4 for the fence with an electrician. The smaller roll
// raises the odds: ZeroOrOne hits 2 times in 10, but 2 in 5 with the electrician, and UpTo4 then
// hits on every roll.
bool UpTo2(int r) { return r <= 2; }
bool UpTo4(int r) { return r <= 4; }
bool Zero(int r) { return r == 0; }
bool ZeroOrTwo(int r) { return r == 0 || r == 2; }
bool FiveOrSeven(int r) { return r == 5 || r == 7; }
bool ZeroOrOne(int r) { return r <= 1; }

// clang-format off
// By defence: spiked wall, electric fence, ground traps.
inline constexpr std::array<bool (*)(int), 3> kCommonKills{FiveOrSeven, ZeroOrOne, Zero};
// Harm's upper end is excluded, so {5, 10} deals 5 to 9.
inline constexpr std::array<SpecialRow, 3> kScreamer{{{UpTo2, {5, 10}}, {UpTo2, {10, 20}}, {Zero, {5, 10}}}};
inline constexpr std::array<SpecialRow, 3> kBrute{{{UpTo4, {10, 30}}, {UpTo4, {30, 60}}, {ZeroOrTwo, {10, 20}}}};
inline constexpr std::array<SpecialRow, 3> kPuker{{{UpTo2, {5, 10}}, {UpTo2, {10, 20}}, {ZeroOrTwo, {10, 20}}}};
// clang-format on

const std::array<SpecialRow, 3>* SpecialRows(GroupType type) {
  switch (type) {
    case GroupType::Screamer: return &kScreamer;
    case GroupType::Brute: return &kBrute;
    case GroupType::Puker: return &kPuker;
    default: return nullptr;
  }
}

bool IsBuilt(const Location& camp, Defence d) {
  switch (d) {
    case Defence::SpikedWall: return camp.GetHasThisBuilding(Building::SpikedWall);
    // The fence counts only when it is built, switched on and the camp has solar panels.
    case Defence::ElectricFence:
      return camp.GetHasThisBuilding(Building::ElectricFence) && camp.isElectricFenceOn &&
             camp.GetHasThisBuilding(Building::SolarPanels);
    default: return camp.GetHasThisBuilding(Building::GroundTraps);
  }
}

// Defenders may be null, which means nobody is there to improve the fence.
int RollSize(Defence d, const CharacterGroup* defenders) {
  const bool electrician = defenders && defenders->HasAliveProfession(Profession::Electrician);
  return d == Defence::ElectricFence && electrician ? kFenceRollWithElectrician : kDefenceRoll;
}

// One defence's rolls against a common horde; each kill shortens the run. Returns the kills.
int KillCommonZombies(GameManager& game, CharacterGroup& horde, Defence d, int rollSize) {
  int kills = 0;
  // The limit is read anew each time while kills shrink the list. With 4 zombies and nothing but
  // hits, the run stops after 2 rolls, with 2 killed and 2 left.
  for (int rolls = 0; rolls < static_cast<int>(horde.listOfCharacters.size()); ++rolls) {
    if (!kCommonKills[static_cast<std::size_t>(d)](game.random.Range(0, rollSize))) continue;
    horde.listOfCharacters.front().GetHit(kCommonZombieHealth);
    horde.listOfCharacters.erase(horde.listOfCharacters.begin());
    ++kills;
  }
  return kills;
}

// One defence's rolls against a special zombie's one member. Returns the damage dealt.
int HurtSpecialZombie(GameManager& game, CharacterGroup& horde, Defence d, int rollSize,
                      const SpecialRow& row) {
  int total = 0;
  // Nobody is erased here, even at 0 health, so front() still has a member when the next defence
  // rolls.
  for (int rolls = 0; rolls < static_cast<int>(horde.listOfCharacters.size()); ++rolls) {
    if (!row.hits(game.random.Range(0, rollSize))) continue;
    const int damage = game.random.Range(row.harm.min, row.harm.max);
    horde.listOfCharacters.front().GetHit(damage);
    total += damage;
  }
  (void)d;
  return total;
}

void CountKills(Location& camp, Defence d, int kills) {
  switch (d) {
    case Defence::SpikedWall: camp.spikedWallKills += kills; break;
    case Defence::ElectricFence: camp.electricFenceKills += kills; break;
    default: camp.trapsKills += kills; break;
  }
}

CampDefence ToCampDefence(Defence d) { return static_cast<CampDefence>(static_cast<int>(d)); }

// Told also when the defence did no harm.
void ReportSpecialZombieDamage(GameManager& game, const CharacterGroup& horde, Defence d, int damage) {
  switch (horde.Type()) {
    case GroupType::Brute: SetMessageZombieBruteTookDamage(game, damage, ToCampDefence(d)); break;
    case GroupType::Screamer: SetMessageZombieScreamerTookDamage(game, damage, ToCampDefence(d)); break;
    default: SetMessageZombiePukerTookDamage(game, damage, ToCampDefence(d)); break;
  }
}

// A special zombie at 0 health leaves its horde now, so that it cannot fight on at no health.
void RemoveDeadSpecialZombie(CharacterGroup& horde) {
  std::erase_if(horde.listOfCharacters, [](const CharacterStats& m) { return !m.IsAlive(); });
}

}  // namespace

void ZombieGroupTakeDamageFromDefences(GameManager& game, CharacterGroup& horde, Location& camp,
                                       const CharacterGroup* defenders) {
  const auto* special = SpecialRows(horde.Type());
  int allKills = 0;
  for (const Defence d : {Defence::SpikedWall, Defence::ElectricFence, Defence::GroundTraps}) {
    if (!IsBuilt(camp, d)) continue;
    const int rollSize = RollSize(d, defenders);
    if (special) {
      const int damage = HurtSpecialZombie(game, horde, d, rollSize, (*special)[static_cast<std::size_t>(d)]);
      ReportSpecialZombieDamage(game, horde, d, damage);
    } else {
      const int kills = KillCommonZombies(game, horde, d, rollSize);
      if (kills > 0) {
        SetMessageZombiesKilledByDefence(game, kills, ToCampDefence(d));
        CountKills(camp, d, kills);
      }
      allKills += kills;
    }
    // Runs after the wall's kills were added to the camp, and also when the wall killed nobody.
    if (d == Defence::SpikedWall) CheckForBloodedSpikedAll(camp);
  }
  AddCountToTotalZombiesKilled(game, allKills);
  // Must come before the recount, because UpdateCharacterGroup takes a horde for dead only when
  // its list is empty.
  if (special) RemoveDeadSpecialZombie(horde);
  horde.numberOfZombies = static_cast<int>(horde.listOfCharacters.size());
  // Melee is neither an explosion nor the horde's own attack, so a horde that falls to the
  // defences can still pay its reward.
  UpdateCharacterGroup(game, horde, AttackKind::Melee);
}

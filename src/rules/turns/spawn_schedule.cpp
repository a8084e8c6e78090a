/*
 * Decides once per turn which enemies appear, from the turn number, the settings and the number of
 * groups already alive. The counts are taken first, then a gang camp may be founded, then the band
 * for the turn supplies one rule per kind of horde, and last comes the brute test. Hordes are
 * spawned directly, while a brute invasion is only raised as an event. The brute period is kept in
 * the world between turns, because early turns leave it unchanged.
 */
#include <array>

#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"

namespace {

// One column of the schedule: while the count of that kind is within the cap (q + capOver, the
// cap itself included or not), spawn `count` on a draw of one in `oneIn` (0: no draw).
struct HordeRule {
  int capOver = 0;
  bool capIncluded = false;
  int oneIn = 0;
  int count = 0;  // 0: this kind does not spawn in the band
};

// Both ends belong to the band. A rule left as {} has count 0, which switches that kind off for
// these turns.
struct HordeBand {
  int first;
  int last;  // included
  HordeRule migration, attacker, explorer, patrol, screamer, puker;
};

constexpr int kNoEnd = 1 << 30;

// clang-format off
inline constexpr std::array<HordeBand, 5> kHordeBands{{
  //  turns        migration        attacker          explorer          patrol            screamer          puker
    {51, 99,      {2, true, 0, 1}, {},               {2, false, 6, 1}, {2, false, 10, 1}, {},               {}},
    {101, 149,    {3, true, 0, 1}, {},               {3, false, 6, 1}, {3, false, 9, 1},  {0, true, 5, 1},  {}},
    {151, 199,    {5, true, 0, 1}, {0, true, 20, 1}, {3, false, 5, 1}, {3, false, 8, 1},  {2, false, 5, 1}, {}},
    {201, 299,    {5, true, 0, 2}, {0, true, 19, 1}, {4, false, 4, 1}, {5, false, 7, 1},  {2, false, 5, 1}, {}},
    {300, kNoEnd, {10, true, 0, 2}, {0, true, 15, 2}, {10, false, 4, 1}, {10, false, 6, 1}, {3, false, 5, 1}, {0, true, 5, 1}},
}};

// The brute period by difficulty, from the first turn of each band on, for invasion 1, 2 and 3.
// A turn before the first band leaves the period as it was.
struct BruteBand {
  int first;
  std::array<int, 3> period;
};
// The outer index is the difficulty. Bands must stay in ascending order of first turn, because
// BrutePeriod lets the last one reached win.
inline constexpr std::array<std::array<BruteBand, 3>, 3> kBruteBands{{
    {{{800, {800, 400, 300}}, {2401, {600, 300, 250}}, {3001, {500, 250, 220}}}},
    {{{700, {700, 300, 280}}, {1401, {600, 250, 220}}, {2001, {400, 200, 180}}}},
    {{{600, {450, 300, 250}}, {1201, {350, 200, 180}}, {1401, {300, 150, 140}}}},
}};
// clang-format on

constexpr int kGangCampEvery = 50;
constexpr EventId kBruteInvasionEvent = EventId::BruteInvasion;

// The result is the base to which each rule adds its capOver. Any other setting gives 0, so the
// caps then come from capOver alone.
int HordeQuantity(int zombieQuantity) {
  switch (zombieQuantity) {
    case 0: return 1;
    case 1: return 4;
    case 2: return 8;
    default: return 0;
  }
}

struct Counts {
  int migration, attacker, explorer, patrol, screamer, puker;
};

// The cap is tested once, before the loop, against a count taken at the start of the turn. In the
// band from turn 201 with q = 4 the migration cap is 9, included: nine groups still allow two
// more, making eleven. An excluded cap of 9 would stop at nine. The draw comes after the cap test,
// so a full kind uses no random number, and a spawn that returns null is not tried again.
void ApplyRule(GameManager& game, const HordeRule& rule, int count, int q,
               CharacterGroup* (*spawn)(GameManager&)) {
  if (rule.count == 0) return;
  const int cap = q + rule.capOver;
  if (rule.capIncluded ? count > cap : count >= cap) return;
  if (rule.oneIn > 0 && game.random.Range(0, rule.oneIn) != 0) return;
  for (int i = 0; i < rule.count; ++i) spawn(game);
}

// Turns between bands, such as 100 or 150, and those before 51 match nothing, and the caller then
// spawns no hordes.
const HordeBand* BandOf(int turn) {
  for (const HordeBand& band : kHordeBands) {
    if (turn >= band.first && turn <= band.last) return &band;
  }
  return nullptr;
}

void SpawnHordesOfTheBand(GameManager& game, const Counts& counts, int q) {
  const HordeBand* band = BandOf(game.world.turnCounter);
  if (!band) return;
  ApplyRule(game, band->migration, counts.migration, q, SpawnZombieMigrationHorde);
  // GetPlayerEncampmentPoint falls back on a player group's cell, so without this test attackers
  // would also march when the player has no camp.
  if (HasPlayerEncampment(game.world))
    ApplyRule(game, band->attacker, counts.attacker, q,
              [](GameManager& g) { return SpawnZombieAttackerHorde(g); });
  ApplyRule(game, band->explorer, counts.explorer, q, SpawnZombieExplorerHordeNew);
  ApplyRule(game, band->patrol, counts.patrol, q, SpawnZombiePatrolHordeNew);
  ApplyRule(game, band->screamer, counts.screamer, q, SpawnZombieCaller);
  ApplyRule(game, band->puker, counts.puker, q, SpawnZombiePuker);
}

// The period is stored before any early return, so it follows the bands even while no invasion is
// due. At difficulty index 0 and invasion 1 the period is 800 from turn 800, which gives events on
// 800, 1600 and 2400; from 2401 it is 600, so the next falls on 3000. A stored period of 0 or less
// stops here, before the modulo would divide by zero.
void TestBruteInvasion(GameManager& game) {
  MapGenerator& world = game.world;
  const int invasion = game.settings.zombieBruteInvasionValue;
  world.turnToSpawnBossBrute =
      BrutePeriod(game.settings.GetDifficulty(), world.turnCounter, invasion, world.turnToSpawnBossBrute);
  if (invasion < 1 || world.turnToSpawnBossBrute <= 0) return;
  if (world.turnCounter % world.turnToSpawnBossBrute != 0) return;
  CharacterGroup* group = ReturnFirstCharacterGroup(world);
  if (!group) return;
  SetGameEvent(game, kBruteInvasionEvent, *group, 0);
}

}  // namespace

// The range test also guards the index invasion - 1 into the three periods. The difficulty is used
// as an index without a test of its own, so it must be 0 to 2.
int BrutePeriod(Difficulty difficulty, int turn, int invasion, int current) {
  if (invasion < 1 || invasion > 3) return current;
  int period = current;
  for (const BruteBand& band : kBruteBands[static_cast<std::size_t>(ToInt(difficulty))]) {
    if (turn >= band.first) period = band.period[static_cast<std::size_t>(invasion - 1)];
  }
  return period;
}

void CheckForZombieSpawn(GameManager& game) {
  MapGenerator& world = game.world;
  const int q = HordeQuantity(game.settings.zombieQuantity);
  const Counts counts{GetNumberOfZombieMigrationGroups(world), GetNumberOfZombieAttackerGroups(world),
                      GetNumberOfZombieExplorerGroups(world),  GetNumberOfZombiePatrolGroups(world),
                      GetNumberOfZombieCalledGroups(world),    GetNumberOfZombiePukersGroups(world)};
  const int difficulty = game.settings.gameDifficulty;
  // A difficulty outside 0 to 2 ends the whole test, so neither camps, hordes nor brutes come that
  // turn.
  if (difficulty < 0 || difficulty > 2) return;
  if (world.turnCounter % kGangCampEvery == 0 &&
      GetNumberOfNPCCamps(world) < game.settings.npcSurvivorEncampments)
    GenerateHostileSurvivorCamp(game);
  SpawnHordesOfTheBand(game, counts, q);
  TestBruteInvasion(game);
}

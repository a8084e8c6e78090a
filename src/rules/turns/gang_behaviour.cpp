/*
 * Chooses what a gang does at one of its actions. Reputation picks the band (up to 40, 41 to 80,
 * above 80), then behaviour picks the function and mood picks the branch inside it. These
 * functions return true once the gang has acted, and that result is handed on so that a later band
 * does not act again. After the action, DrawStayLength checks whether the stay in this behaviour
 * has run out. The same mood leads to different actions under different behaviours, so a mood must
 * be read together with the behaviour.
 */
#include "rules/turns/gang_behaviour.h"

#include "model/game_manager.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/events/gang_standing.h"
#include "rules/survivors/group.h"
#include "rules/survivors/morale.h"
#include "rules/turns/gang_fights.h"
#include "rules/turns/gang_movement.h"
#include "rules/world/time_of_day.h"

namespace {

constexpr int kLowBandUpTo = 40;
constexpr int kMiddleBandUpTo = 80;
constexpr int kRestHeal = 2;

bool Is(const CharacterGroup& gang, GangMood mood) { return gang.currentBehaviourNPC == mood; }
bool IsEither(const CharacterGroup& gang, GangMood a, GangMood b) { return Is(gang, a) || Is(gang, b); }

// What the gang does about a player group it has met; the calm defender talks unless a talk is
// already on the screen.
enum class Answer { Melee, Ranged, Chase };

void MeetPlayer(GameManager& game, CharacterGroup& gang, CharacterGroup& player, Answer answer) {
  if (Is(gang, GangMood::Calm) && !game.ui.panels.talk) {
    SetDiplomaticChat(game, gang, player, 0);
    return;
  }
  // An aggressive gang comes here, and so does a calm one that finds a talk already open. The
  // latter turns aggressive, so it will not offer a talk at its next meeting while that mood
  // lasts.
  gang.currentBehaviourNPC = GangMood::Aggressive;
  switch (answer) {
    case Answer::Melee: NPCGroupAttackSurvivorGroupNear(game, gang, player); break;
    case Answer::Ranged: NPCGroupAttackSurvivorGroupAtRange(game, gang, player); break;
    case Answer::Chase: MoveNPCSurvivorChaseSurvivor(game, gang, player); break;
  }
}

void Rest(GameManager& game, CharacterGroup& gang, bool upperBand) {
  // Range leaves out its upper bound, so the whole gang heals in one rest out of nine.
  if (game.random.Range(0, 9) == 0) {
    for (int i = 0; i < static_cast<int>(gang.listOfCharacters.size()); ++i)
      RestoreHP(game, gang, i, kRestHeal);
  }
  ++gang.currentBehaviourController;
  // In the upper band a rest counts two instead of one, so a stay of 300 is used up after 150
  // rests rather than 300.
  if (upperBand) {
    CountToCanTalkAgain(gang);
    ++gang.currentBehaviourController;
  }
  if (Is(gang, GangMood::Appeased)) {
    CountToTurnHostile(gang);
  } else {
    CountToTurnDefenderOfHome(gang);
  }
}

bool ScavengerLowBand(GameManager& game, CharacterGroup& gang) {
  MapGenerator& world = game.world;
  const bool day = !IsNightTime(game);
  // Only an appeased scavenger attacks a neighbour, four times in five. The draw comes last, so no
  // random number is used up when the other conditions fail.
  if (CharacterGroup* p = IsSurvivorGroupNextToThisNPCGroup(world, gang);
      p && Is(gang, GangMood::Appeased) && game.random.Range(0, 5) < 4) {
    NPCGroupAttackSurvivorGroupNear(game, gang, *p);
    return true;
  }
  CharacterGroup* seen = IsPlayerInLineOfSightOfNPCGroup(world, gang);
  if (seen && Is(gang, GangMood::Appeased) && HasCharactersWithFirearms(gang) &&
      game.random.Range(0, 5) < 4 && day) {
    NPCGroupAttackSurvivorGroupAtRange(game, gang, *seen);
    return true;
  }
  // A calm scavenger that sees a player group matches no branch here and stays where it is for
  // this action.
  if (!seen && Is(gang, GangMood::Calm)) {
    GenerateScavengingPoint(game, gang);
    return true;
  }
  // For a scavenger this mood means it is on its way to the scavenging point, not that it looks
  // for a fight.
  if (Is(gang, GangMood::Aggressive)) {
    MoveNPCSurvivorGroupToScavengePoint(game, gang);
    return true;
  }
  if (IsEither(gang, GangMood::Appeased, GangMood::GoingHome)) {
    MoveNPCSurvivorGroupToHome(game, gang);
    return true;
  }
  return false;
}

bool RaiderLowBand(GameManager& game, CharacterGroup& gang) {
  MapGenerator& world = game.world;
  const bool onRaid = IsEither(gang, GangMood::Aggressive, GangMood::GoingHome);
  if (CharacterGroup* p = IsSurvivorGroupNextToThisNPCGroup(world, gang); p && onRaid) {
    NPCGroupAttackSurvivorGroupNear(game, gang, *p);
    return true;
  }
  CharacterGroup* seen = IsPlayerInLineOfSightOfNPCGroup(world, gang);
  const bool firearms = HasCharactersWithFirearms(gang);
  if (seen && onRaid && firearms && !IsNightTime(game)) {
    NPCGroupAttackSurvivorGroupAtRange(game, gang, *seen);
    return true;
  }
  // Only a gang without firearms gives chase, by night as well. An armed one that sees a player
  // group at night neither shoots nor follows; if aggressive it stays put, if going home it walks
  // on.
  if (seen && onRaid && !firearms) {
    MoveNPCSurvivorChaseSurvivor(game, gang, *seen);
    return true;
  }
  if (!seen && Is(gang, GangMood::Aggressive)) {
    // The raid goes on three times in four. Otherwise the mood changes before the walk, so later
    // actions keep heading home.
    if (game.random.Range(0, 4) < 3) {
      MoveNPCSurvivorGroupToRaid(game, gang);
    } else {
      gang.currentBehaviourNPC = GangMood::GoingHome;
      MoveNPCSurvivorGroupToHome(game, gang);
    }
    return true;
  }
  if (Is(gang, GangMood::Calm)) {
    MoveNPCSurvivorGroupToRaid(game, gang);
    return true;
  }
  // Calm was handled just above, so this covers the moods of going home, retreating and being
  // appeased.
  if (!Is(gang, GangMood::Aggressive)) {
    MoveNPCSurvivorGroupToHome(game, gang);
    return true;
  }
  return false;
}

bool DefenderLowBand(GameManager& game, CharacterGroup& gang) {
  MapGenerator& world = game.world;
  const bool day = !IsNightTime(game);
  // A defender in another mood ignores player groups, even one standing next to it.
  const bool watchful = IsEither(gang, GangMood::Calm, GangMood::Aggressive);
  if (CharacterGroup* p = IsSurvivorGroupNextToThisNPCGroup(world, gang); p && watchful) {
    MeetPlayer(game, gang, *p, Answer::Melee);
    return true;
  }
  CharacterGroup* seen = IsPlayerInLineOfSightOfNPCGroup(world, gang);
  const bool firearms = HasCharactersWithFirearms(gang);
  if (seen && firearms && watchful && day) {
    MeetPlayer(game, gang, *seen, Answer::Ranged);
    return true;
  }
  // Seen from afar, a player group is answered only by day; at night only a neighbouring one is.
  if (seen && watchful && !firearms && day) {
    MeetPlayer(game, gang, *seen, Answer::Chase);
    return true;
  }
  return false;
}

// Noises, home, and the rest at home that the counters follow.
bool DefenderAtHome(GameManager& game, CharacterGroup& gang, bool upperBand) {
  // Order matters here: a noise comes before the way home, and the counters in Rest move only once
  // the gang stands on its home cell.
  if (gang.hasHeardSound && !Is(gang, GangMood::Appeased)) {
    MoveNPCSurvivorToHeardNoise(game, gang);
    return true;
  }
  if (gang.currentPositionCell != gang.currentHomePoint) {
    MoveNPCSurvivorGroupToHome(game, gang);
    return true;
  }
  Rest(game, gang, upperBand);
  // Resting does not count as an action, so the caller still sees the gang as not having acted.
  return false;
}

// The moods lead to the same walks as in the low band, but player groups are neither looked for
// nor attacked.
bool ScavengerUpperBand(GameManager& game, CharacterGroup& gang) {
  switch (gang.currentBehaviourNPC) {
    case GangMood::Calm: GenerateScavengingPoint(game, gang); return true;
    case GangMood::Aggressive: MoveNPCSurvivorGroupToScavengePoint(game, gang); return true;
    case GangMood::Appeased:
    case GangMood::GoingHome: MoveNPCSurvivorGroupToHome(game, gang); return true;
    default: return false;
  }
}

void DrawStayLength(GameManager& game, CharacterGroup& gang, bool mayTurnRaider) {
  // A maximum of 0 means that no stay was drawn yet; the first call then draws a length and leaves
  // the behaviour alone. With a maximum of 300, a counter of 299 returns here and 300 goes on.
  if (gang.maxBehaviourController != 0 && gang.currentBehaviourController < gang.maxBehaviourController)
    return;
  const Difficulty difficulty = game.settings.GetDifficulty();
  if (gang.maxBehaviourController != 0) {
    bool raider = false;
    if (mayTurnRaider) {
      switch (difficulty) {
        case Difficulty::Easy: {
          const int d = game.random.Range(0, 20);
          // Three of the 20 possible values make a raider, 15 percent, against 20 percent on
          // Normal and 25 on Hard.
          raider = d == 3 || d == 6 || d == 9;
          break;
        }
        case Difficulty::Normal: raider = game.random.Range(0, 5) == 0; break;
        case Difficulty::Hard: raider = game.random.Range(0, 4) == 0; break;
      }
    }
    // Whatever the gang was before, it leaves this line a raider or a scavenger; a defender's stay
    // at home thus ends here.
    gang.characterGroupBehavior = raider ? GroupBehavior::Raider : GroupBehavior::Scavenge;
  }
  switch (difficulty) {
    case Difficulty::Easy: gang.maxBehaviourController = game.random.Range(250, 350); break;
    case Difficulty::Normal: gang.maxBehaviourController = game.random.Range(225, 350); break;
    case Difficulty::Hard: gang.maxBehaviourController = game.random.Range(150, 300); break;
  }
  gang.currentBehaviourController = 0;
}

bool LowBand(GameManager& game, CharacterGroup& gang) {
  bool acted = false;
  switch (gang.characterGroupBehavior) {
    case GroupBehavior::Scavenge: acted = ScavengerLowBand(game, gang); break;
    case GroupBehavior::Raider: acted = RaiderLowBand(game, gang); break;
    case GroupBehavior::Defender:
      // The home part runs only when the defender met nobody, which keeps it to one action.
      acted = DefenderLowBand(game, gang) || DefenderAtHome(game, gang, false);
      break;
    default: return false;
  }
  DrawStayLength(game, gang, true);
  return acted;
}

bool UpperBand(GameManager& game, CharacterGroup& gang, bool acted) {
  switch (gang.characterGroupBehavior) {
    case GroupBehavior::Scavenge:
      if (!acted) acted = ScavengerUpperBand(game, gang);
      break;
    case GroupBehavior::Defender:
      if (!acted) acted = DefenderAtHome(game, gang, true);
      break;
    // Raiders have no upper band: they do nothing here and their stay is not checked.
    default: return acted;
  }
  DrawStayLength(game, gang, false);
  return acted;
}

}  // namespace

void DecideGangAction(GameManager& game, CharacterGroup& gang) {
  bool acted = false;
  if (gang.currentReputation <= kLowBandUpTo) acted = LowBand(game, gang);
  // Reputation is read again for each band because the action before may have changed it. If it
  // crosses 40 on the way, the second band gets the first one's result and does not act twice.
  if (gang.currentReputation > kLowBandUpTo && gang.currentReputation <= kMiddleBandUpTo)
    acted = UpperBand(game, gang, acted);
  if (gang.currentReputation > kMiddleBandUpTo) UpperBand(game, gang, acted);
}

engine::Routine NPCSurvivor_SetBehaviour(GameManager& game, GroupHandle handle) {
  // The gang may have died out before its routine runs, so the handle is checked first.
  if (CharacterGroup* gang = game.world.Group(handle); gang && gang->isCharacterGroupActive) {
    DecideGangAction(game, *gang);
  }
  co_await engine::WaitFrames{1};
}

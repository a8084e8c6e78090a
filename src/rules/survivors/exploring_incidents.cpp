/*
 * One random incident is played on one random living explorer: the member is picked first, then
 * the kind of incident, and each branch applies its effects before writing its console line.
 * Several helpers take a position rather than a reference, so the picked member is also turned
 * into its index in the group.
 */
#include "rules/survivors/exploring_incidents.h"

#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/feeding.h"
#include "rules/survivors/group.h"
#include "rules/survivors/morale.h"
#include "texts/console/finds_lines.h"

namespace {

constexpr int kChocolateHunger = 20;

enum class Incident { SneakPast, KillZombie, CheapSoda, PremiumSoda, Wine, Closet, ChocolateBar };
constexpr int kIncidentCount = 7;

// 0 to 2 damage to a member with 3 health or more; nobody dies of an incident.
int SmallFight(GameManager& game, CharacterStats& member) {
  // The upper bound of Range is excluded, so a member with 3 health loses at most 2 and keeps 1.
  // Below 3 health the damage is 0 and no random number is drawn.
  const int damage = member.currentHealth >= 3 ? game.random.Range(0, 3) : 0;
  member.GetHit(damage);
  return damage;
}

}  // namespace

void SetRandomExploringMessageEvent(GameManager& game, CharacterGroup& group) {
  // This guard uses the same test as the list below, living and exploring, so Pick has at least
  // one member to choose from.
  if (!HasAnyCharacterExploring(group)) return;
  CharacterStats& member = *game.random.Pick(GetListOfCharactersExploring(group));
  // The picked pointer leads into the group's own list, which is what lets GetCharacterPos find it
  // by address.
  const int who = GetCharacterPos(group, member);
  // The draw gives 0 to 6, so kIncidentCount must match the number of Incident values or some
  // would never come up.
  switch (static_cast<Incident>(game.random.Range(0, kIncidentCount))) {
    case Incident::SneakPast: SetMessageExploringEventSneakZombie(game, member); break;
    case Incident::KillZombie: {
      const int damage = SmallFight(game, member);
      SetMessageExploringEventKillZombie(game, damage, member);
      break;
    }
    case Incident::CheapSoda:
      game.cues.Push(cue::Sound{std::string(sound::kDrink)});
      SetMorale(game, group, 1, who);
      SetMessageExploringEventsSipCheapSoda(game, member);
      break;
    case Incident::PremiumSoda:
      game.cues.Push(cue::Sound{std::string(sound::kDrink)});
      RestoreHP(game, group, who, 1);
      SetMorale(game, group, 2, who);
      SetMessageExploringEventsSipPremiumSoda(game, member);
      break;
    case Incident::Wine:
      // The line says +1 morale, and so it gives.
      game.cues.Push(cue::Sound{std::string(sound::kDrink)});
      SetMorale(game, group, 1, who);
      SetMessageExploringEventsSipWine(game, member);
      break;
    case Incident::Closet: {
      const int damage = SmallFight(game, member);
      SetMorale(game, group, -1, who);
      SetMessageExploringEventsOpenCloset(game, damage, member);
      break;
    }
    case Incident::ChocolateBar:
      PlayRandomEatSound(game);
      SetMorale(game, group, 3, who);
      group.listOfCharacters[static_cast<std::size_t>(who)].RestoreHunger(kChocolateHunger);
      SetMessageExploringEventChocolateBar(game, member);
      break;
  }
}

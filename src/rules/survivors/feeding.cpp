/*
 * Food is taken from the place or the inventory, applied to a member and followed by a sound. The
 * automatic feeding and the politician's meal both check that the member lives, then go through
 * Eat, which removes the food with TakeFirstFood and passes its id to ConsumeItem. ConsumeItem is
 * the common end for food and medicine: it counts the use, handles the special injections on their
 * own paths, and lets the rest change the member's stats. It does not remove anything itself, so
 * its caller must have done so.
 */
#include "rules/survivors/feeding.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/card_speech.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/morale.h"
#include "rules/world/map_queries.h"
#include "save/lifetime_statistics.h"
#include "texts/notifications/notification_setters.h"

namespace {

constexpr int kMedicBagHealth = 4;

// The first food of the place the group stands on, else of its inventory; None without food.
ItemId TakeFirstFood(GameManager& game, CharacterGroup& group) {
  // Food at the place comes first, so the group's own supply is untouched while the place has
  // some.
  if (Location* place = GetLocationWithThePoint(game.world, group.currentPositionCell);
      place && place->HasAnyFood())
    return place->ConsumeFirstFood();
  auto& items = group.itemsInInventory;
  const auto food = std::find_if(items.begin(), items.end(), [](const Item& i) { return i.IsFood(); });
  if (food == items.end()) return ItemId::None;
  // The id is copied before the erase, which invalidates the iterator.
  const ItemId id = food->itemID;
  items.erase(food);
  return id;
}

bool Eat(GameManager& game, CharacterGroup& group, int charNumber) {
  const ItemId food = TakeFirstFood(game, group);
  // Without food nothing is consumed and no sound plays, and the false result keeps the politician
  // from speaking about a meal.
  if (food == ItemId::None) return false;
  ConsumeItem(game, group, charNumber, food);
  PlayRandomEatSound(game);
  return true;
}

// The lifetime counts, each stored as soon as it grows.
void CountConsumed(GameManager& game, ItemId id) {
  switch (id) {
    case ItemId::CannedFood:
    case ItemId::CannedFood2:
    case ItemId::CannedFood3: IncreaseTotalCannedFoodConsumed(game); break;
    case ItemId::Adrenaline: IncreaseTotalAdrenalineConsumed(game); break;
    case ItemId::Broccoli:
    case ItemId::Carrot:
    case ItemId::Potato:
    case ItemId::Tomato: IncreaseTotalFarmedFoodConsumed(game); break;
    default: break;
  }
}

// Meals flash the health and hunger rows of the character card, cures its health row.
void FlashCardRows(GameManager& game, ItemId id) {
  const bool meal = id == ItemId::CannedFood || id == ItemId::CannedFood2 || id == ItemId::CannedFood3 ||
                    (ToInt(id) >= ToInt(ItemId::Broccoli) && ToInt(id) <= ToInt(ItemId::Tomato));
  const bool cure = id == ItemId::FirstAidKit || id == ItemId::Painkiller || id == ItemId::MedicBag;
  // An item that is neither leaves the time and the row flag alone, so a flash already under way
  // is not restarted.
  if (!meal && !cure) return;
  game.ui.healthRowsFlashedAt = game.clock.RealNow().count();
  game.ui.isHungerRowFlashing = meal;
}

}  // namespace

void PlayRandomEatSound(GameManager& game) { game.cues.Push(cue::Sound{sound::EatSound(game.soundRandom)}); }

void SetConsumeItemSound(GameManager& game, ItemId indexOfConsumedItem) {
  switch (indexOfConsumedItem) {
    case ItemId::FirstAidKit:
    case ItemId::MedicBag: game.cues.Push(cue::Sound{std::string(sound::kMedkit)}); break;
    case ItemId::Adrenaline:
    case ItemId::ZVirusImmunity:
    case ItemId::ZVirus: game.cues.Push(cue::Sound{std::string(sound::kAdrenaline)}); break;
    case ItemId::Painkiller: game.cues.Push(cue::Sound{std::string(sound::kPills)}); break;
    case ItemId::CannedFood:
    case ItemId::CannedFood2:
    case ItemId::CannedFood3:
    case ItemId::Broccoli:
    case ItemId::Carrot:
    case ItemId::Potato:
    case ItemId::Tomato:
    case ItemId::Apple:
    case ItemId::Berries: PlayRandomEatSound(game); break;
    default: break;
  }
}

// A higher threshold means eating sooner, since a lower hungryLevel is a hungrier member. With
// setting 2, a member at 40 eats and one at 41 waits.
int AutoFeedThreshold(int autoFeedTrigger) {
  switch (autoFeedTrigger) {
    case 0: return 200;
    case 1: return 100;
    case 2: return 40;
    default: return -1;
  }
}

void CheckIfPersonNeedsToBeFeed(GameManager& game, CharacterGroup& group, int charNumber) {
  const CharacterStats* member = group.MemberAt(charNumber);
  // Food gives health, so a member killed earlier in the turn would rise again.
  if (!member || !member->IsAlive()) return;
  if (member->hungryLevel > AutoFeedThreshold(game.settings.autoFeedTrigger)) return;
  Eat(game, group, charNumber);
}

void MakePoliticianEat(GameManager& game, CharacterGroup& group, int charNumber) {
  const CharacterStats* member = group.MemberAt(charNumber);
  if (!member || !member->IsAlive()) return;
  if (Eat(game, group, charNumber)) SetPoliticianEatSpeech(game, group, charNumber);
}

void OpenInjectZVirusPanel(GameManager& game, const CharacterGroup& group, int member) {
  game.ui.panels.injectZVirus = true;
  game.ui.currentSelectedCharacterIndex = member;
  game.ui.zVirusGroup = group.Handle();
  // The group is kept as a handle and the member as a position, so the panel's answer can be
  // applied later without holding a pointer into the member list.
  game.ui.zVirusMember = member;
}

void ConsumeItem(GameManager& game, CharacterGroup& group, int characterConsuming, ItemId id) {
  CharacterStats* member = group.MemberAt(characterConsuming);
  if (!member) return;
  // The member is noted before the item is sorted out, so this is set for injections too, although
  // they return before SetHealthEffectOnThisChar.
  game.ui.characterCurrentWithHealthEffect = characterConsuming;
  CountConsumed(game, id);
  if (id == ItemId::ZVirusImmunity) {
    game.achievements->SetUnlockAchievement("use_cure");
    // A second dose must not list the immunity twice.
    member->AddPerkOnce(ToInt(Perk::ZVirusImmunity));
    member->RemoveInfectionZ();
    return;
  }
  if (id == ItemId::ZVirus) {
    // An immune member gets no panel. For others nothing happens to the member here; the effect
    // waits for the choice made in the panel.
    if (!member->HasPerk(Perk::ZVirusImmunity)) OpenInjectZVirusPanel(game, group, characterConsuming);
    return;
  }
  if (id == ItemId::Adrenaline) {
    // Adrenaline gives the point to the whole group, not to the member who took it, and skips
    // Consume.
    ++group.actionPoints;
    return;
  }
  // One living nurse or chef is enough, and either of them improves food and medicine alike;
  // having both adds nothing more.
  const bool buffed =
      group.HasAliveProfession(Profession::Nurse) || group.HasAliveProfession(Profession::Chef);
  member->Consume(id, buffed);
  SetHealthEffectOnThisChar(game, group, characterConsuming);
  FlashCardRows(game, id);
  // Consume must have run before this test. The flag is cleared at once so that the next
  // painkiller does not announce the same addiction again.
  if (id == ItemId::Painkiller && member->wasJustAddictedToPills) {
    member->wasJustAddictedToPills = false;
    SetNotificationHasBecomeAddicted(game, group, member->characterName, member->characterID);
    game.cues.Push(cue::Sound{std::string(sound::kAddiction)});
  }
  if (id == ItemId::MedicBag) {
    // The loop covers the user as well, who gets these 4 points on top of what Consume gave.
    for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
      RestoreHP(game, group, i, kMedicBagHealth);
    }
  }
}

/*
 * Turns game events into notification icons and resolves a pressed icon back to a map cell. Each
 * setter picks a text in the game's language, takes an icon from game.notifications and ends in
 * SetTypeOfNotification, which writes kind and target and may queue a sound. Most go through
 * Raise, item finds through RaiseFind, and the two about a named survivor's condition fill the
 * icon themselves. The target holds handles and a cell rather than pointers, so
 * NotificationTargetCell can follow what still exists and fall back to the cell for what does not.
 */
#include "texts/notifications/notification_setters.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <string>

#include "model/game_manager.h"
#include "model/item_id.h"
#include "model/literal_text.h"
#include "model/notifications.h"
#include "model/text.h"
#include "save/lifetime_statistics.h"
#include "texts/feedback_sounds.h"

namespace {

// Separate female and male texts, because the participle agrees in Spanish and Portuguese
// ("mordida", "mordido") and the pronoun changes in English. {name} is looked up by Fill at run
// time, so a misspelt placeholder in a translation compiles and then throws when that text is
// formatted.
constexpr Text kBittenFemale{
    "<color=#ffdb00>{name}</color> was bitten by a zombie, take action before she dies",
    "<color=#ffdb00>{name}</color> fue mordida por un zombie, tome medidas antes que muera.",
    "<color=#ffdb00>{name}</color> foi mordida por um zumbi, faça algo antes que morra."};
constexpr Text kBittenMale{
    "<color=#ffdb00>{name}</color> was bitten by a zombie, take action before he dies.",
    "<color=#ffdb00>{name}</color> fue mordido por un zombie, tome medidas antes que muera.",
    "<color=#ffdb00>{name}</color> foi mordido por um zumbi, faça algo antes que morra."};

// Indexed by the item category, so the row order is a rule: row 0 is the melee weapon, row 6 the
// firearm. A new category needs a row here and in kGroupFound, at the same index.
constexpr std::array<Text, 7> kSurvivorFound{{
    {"<color=#ffdb00>{name}</color> found a Melee Weapon.",
     "<color=#ffdb00>{name}</color> encontró una Arma cuerpo a cuerpo.",
     "<color=#ffdb00>{name}</color> encontrou uma Arma branca."},
    {"<color=#ffdb00>{name}</color> found a Cloth.", "<color=#ffdb00>{name}</color> encontró Ropa.",
     "<color=#ffdb00>{name}</color> encontrou Roupa."},
    {"<color=#ffdb00>{name}</color> found an Acessory.", "<color=#ffdb00>{name}</color> encontró Accesorio.",
     "<color=#ffdb00>{name}</color> encontrou um Acessório."},
    {"<color=#ffdb00>{name}</color> found a Consumable.",
     "<color=#ffdb00>{name}</color> encontró un Consumible.",
     "<color=#ffdb00>{name}</color> encontrou um Consumível."},
    {"<color=#ffdb00>{name}</color> found a Resource.", "<color=#ffdb00>{name}</color> encontró un Recurso.",
     "<color=#ffdb00>{name}</color> encontrou um Recurso."},
    {"<color=#ffdb00>{name}</color> found Food.", "<color=#ffdb00>{name}</color> encontró Comida.",
     "<color=#ffdb00>{name}</color> encontrou Comida."},
    {"<color=#ffdb00>{name}</color> found a Firearm.",
     "<color=#ffdb00>{name}</color> encontró una Arma de fuego.",
     "<color=#ffdb00>{name}</color> encontrou uma Arma de fogo."},
}};

// Same row order as kSurvivorFound, but without {name}: these texts are copied out unformatted, so
// a placeholder added here would show up literally.
constexpr std::array<Text, 7> kGroupFound{{
    {"The group found a Weapon.", "El Grupo encontró una Arma.", "O Grupo encontrou uma Arma."},
    {"The group found a Cloth.", "El Grupo encontró Ropa.", "O Grupo encontrou Roupa."},
    {"The group found an Acessory.", "El Grupo encontró Accesorio.", "O Grupo encontrou um Acessório."},
    {"The group found a Consumable.", "El Grupo encontró un Consumible.", "O Grupo encontrou um Consumível."},
    {"The group found a Resource.", "El Grupo encontró un Recurso.", "O Grupo encontrou um Recurso."},
    {"The group found Food.", "El Grupo encontró Comida.", "O Grupo encontrou Comida."},
    {"The group found military grade weapon.", "El Grupo encontró arma de grado militar.",
     "O Grupo encontrou arma de grau militar."},
}};
constexpr Text kGroupFoundMilitaryWeapon{"The group found a military grade weapon.",
                                         "El Grupo encontró una arma de grado militar.",
                                         "O Grupo encontrou uma arma de grau militar."};

// Takes {item}, which SetNotificationItemCraft supplies. Fill passes only a name, so formatting
// this text through it would throw.
constexpr Text kCrafted{"{item} has been crafted", "{item} ha sido creado.", "{item} foi criada."};
constexpr Text kConstructionComplete{"Construction complete.", "Construcción completada.",
                                     "Construção concluída."};
constexpr Text kNewLocation{"New location found.", "Nueva ubicación encontrada.", "Novo local encontrado."};
constexpr Text kSearchSurvivor{"Search for survivor.", "Busca al sobreviviente.", "Procure o sobrevivente."};
constexpr Text kPlaneCrashed{"A plane crashed.", "Un avión se estrelló.", "Um avião caiu."};
constexpr Text kChopperCrashed{"A Chopper crashed.", "Un helicóptero se estrelló.", "Um helicóptero caiu."};
constexpr Text kRaided{"Encampment was raided.", "Campamento fue asaltado.", "Acampamento foi invadido."};
constexpr Text kRobbed{"You successfully robbed resources.", "Robaste recursos con éxito.",
                       "Você roubou recursos com sucesso."};
constexpr Text kSupplies{"Supplies!", "¡Suministros!", "Suprimentos!"};
constexpr Text kCarWreck{"The car is too damaged to be usable.",
                         "El auto está demasiado dañado para ser utilizable.",
                         "O carro está muito danificado para ser usado."};
// One text serves both sexes, the Spanish by writing "adicto(a)", so its setter needs no isFemale.
constexpr Text kAddicted{"<color=#ffdb00>{name}</color> has become addicted to painkillers.",
                         "<color=#ffdb00>{name}</color> se volvió adicto(a) a Analgésicos.",
                         "<color=#ffdb00>{name}</color> pegou vicio em analgésicos."};
constexpr Text kAmbush{"Zombie ambush.", "Emboscada zombie.", "Emboscada zumbi."};
constexpr Text kZombieInRange{"Zombie in range of encampment.", "Zombie en rango de campamento.",
                              "Zumbi no alcance do acampamento."};

// Serves both as the highest category CountFind accepts and as the category given to a
// military-grade find.
constexpr int kFirearm = static_cast<int>(FoundItemKind::Firearm);

// Formats a text with the single argument {name}. A text without the placeholder works too, since
// fmt ignores unused arguments.
std::string Fill(const GameManager& game, const Text& text, std::string_view characterName = {}) {
  return fmt::format(fmt::runtime(text.In(game.language())), fmt::arg("name", LiteralText(characterName)));
}

// Stores the handle and the present cell together: the handle lets the icon follow a moving group,
// and the cell remains as the fallback once the group is gone. Members not named here keep their
// defaults.
NotificationTarget TargetOf(const CharacterGroup& group) {
  return {.group = group.Handle(), .cell = group.currentPositionCell};
}
// The handle comes from the same world list that NotificationTargetCell searches later.
NotificationTarget TargetOf(const GameManager& game, const Location& place) {
  return {.location = game.world.listOfLocations.HandleOf(place), .cell = place.myHexPoint};
}
NotificationTarget TargetOf(const GameManager& game, const TempLocation& place) {
  return {.tempLocation = game.world.listOfTempLocations.HandleOf(place), .cell = place.myHexPoint};
}

// Shows the icon with its kind and target; the kinds that call the player to the map ring.
void SetTypeOfNotification(GameManager& game, Notification& icon, NotificationKind kind,
                           NotificationTarget target) {
  // The icon may be a reused one, so its state is written over here, including a highlight left
  // from its earlier use.
  icon.isActivated = true;
  icon.notificationNumber = kind;
  icon.involvedCharacter = target;
  icon.isHighlighted = false;
  const int k = static_cast<int>(kind);
  // A range test on the enumerators' values, so the declaration order of NotificationKind matters:
  // a kind inserted between NewLocation and CampRaided gets the sound, and one moved out of the
  // range loses it.
  if (k >= static_cast<int>(NotificationKind::NewLocation) &&
      k <= static_cast<int>(NotificationKind::CampRaided)) {
    game.cues.Push(cue::Sound{std::string(sound::kNotification)});
  }
}

// The common path for icons that need no face index. The text is taken by value and moved into the
// tooltip.
void Raise(GameManager& game, NotificationKind kind, NotificationTarget target, std::string text) {
  Notification& icon = game.notifications.CreateNotificationOrReUseAndReturn();
  icon.textOfTooltip = std::move(text);
  SetTypeOfNotification(game, icon, kind, target);
}

// For an ItemFound icon indexOfFaceToShow holds the item category, while for Bitten and Addicted
// it holds the survivor's characterID. Code that reads the field has to look at the kind first.
void RaiseFind(GameManager& game, const CharacterGroup& group, int typeOfItem, std::string text) {
  Notification& icon = game.notifications.CreateNotificationOrReUseAndReturn();
  icon.indexOfFaceToShow = typeOfItem;
  icon.textOfTooltip = std::move(text);
  SetTypeOfNotification(game, icon, NotificationKind::ItemFound, TargetOf(group));
}

// Adds a find to the lifetime totals. Melee weapons and firearms share one total, so categories 0
// and 6 both count as weapons, while 3, 4 and 5 (consumable, resource, food) reach the default and
// count nowhere. The range check comes before the cast, so -1 or 7 is dropped.
void CountFind(GameManager& game, int typeOfItem) {
  if (typeOfItem < 0 || typeOfItem > kFirearm) return;
  switch (static_cast<FoundItemKind>(typeOfItem)) {
    case FoundItemKind::MeleeWeapon:
    case FoundItemKind::Firearm: AddCountToTotalWeaponsFound(game, 1); break;
    case FoundItemKind::Cloth: AddCountToTotalClothesFound(game, 1); break;
    case FoundItemKind::Accessory: AddCountToTotalAccessoriesFound(game, 1); break;
    default: break;
  }
}

// Returns nullptr for a category outside the table, such as -1 or 7, and the callers then use an
// empty tooltip. The pointer leads into the table passed in, so that table must outlive it, as the
// two constants above do.
const Text* ByCategory(const std::array<Text, 7>& table, int typeOfItem) {
  if (typeOfItem < 0 || typeOfItem >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(typeOfItem)];
}

}  // namespace

void SetNotificationWasInfected(GameManager& game, const CharacterGroup& characterGroup,
                                std::string_view characterName, bool isFemale, int characterID) {
  // Fills the icon directly instead of calling Raise, because the survivor's face has to be set as
  // well.
  Notification& icon = game.notifications.CreateNotificationOrReUseAndReturn();
  icon.indexOfFaceToShow = characterID;
  icon.textOfTooltip = Fill(game, isFemale ? kBittenFemale : kBittenMale, characterName);
  SetTypeOfNotification(game, icon, NotificationKind::Bitten, TargetOf(characterGroup));
}

void SetNotificationFoundNewItem(GameManager& game, const CharacterGroup& characterGroup,
                                 std::string_view characterName, int typeOfItem) {
  // An unknown category is not counted, yet the icon is still raised, with an empty tooltip.
  CountFind(game, typeOfItem);
  const Text* text = ByCategory(kSurvivorFound, typeOfItem);
  RaiseFind(game, characterGroup, typeOfItem, text ? Fill(game, *text, characterName) : std::string());
}

void SetNotificationGroupFoundItem(GameManager& game, const CharacterGroup& characterGroup, int typeOfItem) {
  CountFind(game, typeOfItem);
  const Text* text = ByCategory(kGroupFound, typeOfItem);
  RaiseFind(game, characterGroup, typeOfItem, text ? std::string(text->In(game.language())) : std::string());
}

// Counts the weapon itself, as CountFind would for category 6. Calling
// SetNotificationGroupFoundItem for the same find would count it twice and raise a second icon.
void SetNotificationGroupFoundMilitaryGradeWeapon(GameManager& game, const CharacterGroup& characterGroup) {
  AddCountToTotalWeaponsFound(game, 1);
  RaiseFind(game, characterGroup, kFirearm, std::string(kGroupFoundMilitaryWeapon.In(game.language())));
}

void SetNotificationItemCraft(GameManager& game, const Item& item, const Location& location) {
  // Queued whatever the kind. SetTypeOfNotification queues the same sound for its own range of
  // kinds, so a craft kind placed in that range would sound twice.
  game.cues.Push(cue::Sound{std::string(sound::kNotification)});
  // Medical consumables differ in kind only; the tooltip wording is the same for both.
  const auto kind = item.GetTypeOfItem() == TypeOfItem::MedicalConsumable ? NotificationKind::MedicalCrafted
                                                                          : NotificationKind::ItemCrafted;
  // The item's name is fetched in the same language as the sentence around it.
  Raise(game, kind, TargetOf(game, location),
        fmt::format(fmt::runtime(kCrafted.In(game.language())),
                    fmt::arg("item", item.GetItemName(game.language()))));
}

void SetNotificationConstructionComplete(GameManager& game, const Location& location) {
  Raise(game, NotificationKind::ConstructionComplete, TargetOf(game, location),
        std::string(kConstructionComplete.In(game.language())));
}

void SetNotificationNewLocationFound(GameManager& game, const Location& thisLocation) {
  Raise(game, NotificationKind::NewLocation, TargetOf(game, thisLocation),
        std::string(kNewLocation.In(game.language())));
}

// The target is a TempLocation, so the overload of TargetOf fills tempLocation and leaves the
// location handle at its default.
void SetNotificationNewTempLocationQuest(GameManager& game, const TempLocation& thisLocation) {
  Raise(game, NotificationKind::SearchSurvivor, TargetOf(game, thisLocation),
        std::string(kSearchSurvivor.In(game.language())));
}

// Shares the kind Crash with the chopper, so the two icons differ in their tooltip and target, not
// in their kind.
void SetNotificationOnPlaneCrash(GameManager& game, const TempLocation& thisLocation) {
  Raise(game, NotificationKind::Crash, TargetOf(game, thisLocation),
        std::string(kPlaneCrashed.In(game.language())));
}

void SetNotificationOnChopperCrash(GameManager& game, const TempLocation& thisLocation) {
  Raise(game, NotificationKind::Crash, TargetOf(game, thisLocation),
        std::string(kChopperCrashed.In(game.language())));
}

void SetNotificationEncampmentRaided(GameManager& game, const Location& thisLocation) {
  Raise(game, NotificationKind::CampRaided, TargetOf(game, thisLocation),
        std::string(kRaided.In(game.language())));
}

void SetNotificationGroupRobbedNPC(GameManager& game, const CharacterGroup& characterGroup) {
  Raise(game, NotificationKind::ResourcesRobbed, TargetOf(characterGroup),
        std::string(kRobbed.In(game.language())));
}

// Has a cell but no group or place behind it. The handles stay at their defaults, and
// NotificationTargetCell is left with the stored cell.
void SetNotificationSupplies(GameManager& game, engine::HexPoint cell) {
  Raise(game, NotificationKind::Supplies, {.cell = cell}, std::string(kSupplies.In(game.language())));
}

void SetNotificationCarTurnedWreck(GameManager& game, const CharacterGroup& characterGroup) {
  Raise(game, NotificationKind::CarWrecked, TargetOf(characterGroup),
        std::string(kCarWreck.In(game.language())));
}

// As with a bite, the icon needs the survivor's face, so Raise is not used.
void SetNotificationHasBecomeAddicted(GameManager& game, const CharacterGroup& characterGroup,
                                      std::string_view characterName, int characterID) {
  Notification& icon = game.notifications.CreateNotificationOrReUseAndReturn();
  icon.indexOfFaceToShow = characterID;
  icon.textOfTooltip = Fill(game, kAddicted, characterName);
  SetTypeOfNotification(game, icon, NotificationKind::Addicted, TargetOf(characterGroup));
}

void SetNotificationZombieAmbush(GameManager& game, const CharacterGroup& characterGroup) {
  Raise(game, NotificationKind::ZombieAmbush, TargetOf(characterGroup),
        std::string(kAmbush.In(game.language())));
}

void SetNotificationZombieInRange(GameManager& game, const CharacterGroup& characterGroup) {
  Raise(game, NotificationKind::ZombieInRange, TargetOf(characterGroup),
        std::string(kZombieInRange.In(game.language())));
}

// Tries each handle in turn and takes the first that still resolves. TargetOf sets one handle at
// most, so the order does not decide between rivals. A group raised at one cell that has since
// moved gives its new cell; if it no longer exists, the cell stored at raising is returned.
engine::HexPoint NotificationTargetCell(const GameManager& game, const Notification& notification) {
  const NotificationTarget& target = notification.involvedCharacter;
  if (const CharacterGroup* group = game.world.Group(target.group)) return group->currentPositionCell;
  if (const Location* place = game.world.listOfLocations.Find(target.location)) return place->myHexPoint;
  if (const TempLocation* place = game.world.listOfTempLocations.Find(target.tempLocation))
    return place->myHexPoint;
  return target.cell;
}

engine::HexPoint PressNotification(GameManager& game, std::size_t index) {
  // An index past the end removes nothing and returns a default HexPoint.
  if (index >= game.notifications.icons.size()) return {};
  // The cell has to be read before the removal, because afterwards the index need not refer to the
  // same icon.
  const engine::HexPoint cell = NotificationTargetCell(game, game.notifications.icons[index]);
  game.notifications.RemoveNotification(index);
  return cell;
}

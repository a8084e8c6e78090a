/*
 * Reports changes in a survivor's health, stats and item use as console lines in English, Spanish
 * or Portuguese. The setters pass a constant wording and the values it names to Write, which
 * formats it for the current language and appends it. Two of them choose their wording first, the
 * immunity line by sex and the item line by item id, and the stat line looks up a translated stat
 * name. Survivors arrive as const references, so nothing about them changes here.
 */
#include "texts/console/health_lines.h"

#include <array>
#include <cstddef>

#include "model/item.h"
#include "texts/console/line_format.h"

using namespace console_line;

namespace {

constexpr Text kKilledByZombification{"<color=#ff0002>{name} has succumbed to the zombie infection</color>",
                                      "<color=#ff0002>{name} ha sucumbido a la infección zombie</color>",
                                      "<color=#ff0002>{name} sucumbiu à infecção zumbi</color>"};
// Bitten survivors are "mordido" in both languages, whatever their sex.
constexpr Text kWasInfected{"<color=#ffdb00>{name} was bitten by a zombie</color>",
                            "<color=#ffdb00>{name} fue mordido por un zombie</color>",
                            "<color=#ffdb00>{name} foi mordido por um zumbi</color>"};
// The "(a)" ending covers both sexes in Spanish and Portuguese, so one wording is enough and the
// setter needs no BySex.
constexpr Text kWasBlinded{"<color=#ffdb00>{name} was been Blinded</color>",
                           "<color=#ffdb00>{name} fue cegado(a)</color>",
                           "<color=#ffdb00>{name} foi cegado(a)</color>"};
// Here the English pronoun and the Spanish and Portuguese participle change with the sex, so the
// line exists twice, and both versions take only `{name}`.
constexpr Text kImmuneFemale{
    "<color=#087B00>{name} was bitten by a zombie, but she is immune to the virus.</color>",
    "<color=#087B00>{name} mordida por un zombie, pero es inmune al virus.</color>",
    "<color=#087B00>{name} mordida por um zumbi, mas é imune ao vírus.</color>"};
constexpr Text kImmuneMale{
    "<color=#087B00>{name} was bitten by a zombie, but he is immune to the virus.</color>",
    "<color=#087B00>{name} mordido por un zombie, pero es inmune al virus.</color>",
    "<color=#087B00>{name} mordido por um zumbi, mas ele é imune ao vírus.</color>"};
constexpr Text kLowHealth{"<color=#ad4041>{name} is low on HP</color>",
                          "<color=#ad4041>{name} tiene poco de Salud</color>",
                          "<color=#ad4041>{name} está com pouca Vida</color>"};

constexpr Text kMaximumStat{"<color=#ff0002>{name} is already at maximum {stat}</color>",
                            "<color=#ff0002>{name} ya está en su máximo de {stat}</color>",
                            "<color=#ff0002>{name} já está no máximo de {stat}</color>"};
// The position is the stat number, 0 to 4, so reordering or inserting a row changes which stat a
// caller's number names. The array size is spelled out: a sixth row needs it raised, after which
// the range check in SetMessageCharacterMaximumStat follows by itself.
constexpr std::array<Text, 5> kStatNames{{
    {"Strength", "Fuerza", "Força"},
    {"Speed", "Velocidad", "Rapidez"},
    {"Focus", "Atención", "Foco"},
    {"Endurance", "Resistencia", "Resistência"},
    {"Intelligence", "Inteligencia", "Inteligência"},
}};

// `{item}` is the item's name in the current language. The word after it varies with the item in
// Spanish and Portuguese, which is why ConsumedEnding picks a whole sentence.
constexpr Text kItemUsed{"<color=#ffdb00>{item} used</color>", "<color=#ffdb00>{item} usado</color>",
                         "<color=#ffdb00>{item} usado</color>"};
// The Portuguese item names of the adrenaline and the medic bag are feminine.
constexpr Text kItemUsedFeminine{"<color=#ffdb00>{item} used</color>", "<color=#ffdb00>{item} usado</color>",
                                 "<color=#ffdb00>{item} usada</color>"};
constexpr Text kItemInjected{"<color=#ffdb00>{item} injected</color>",
                             "<color=#ffdb00>{item} inyectada</color>",
                             "<color=#ffdb00>{item} injetada</color>"};
constexpr Text kItemConsumed{"<color=#ffdb00>{item} consumed</color>",
                             "<color=#ffdb00>{item} consumado</color>",
                             "<color=#ffdb00>{item} consumida</color>"};

constexpr Text kPsychologist{
    "Thanks to the <color=#ffdb00>psychologists</color> presence, morale impact decreased.",
    "Gracias a la presencia de los <color=#ffdb00>psicólogos</color>, el impacto en la moral disminuyó.",
    "Graças à presença dos <color=#ffdb00>psicólogos</color>, o impacto na moral diminuiu."};
constexpr Text kDoctorCouldNotCreateBag{
    "<color=#ffdb00>{name}</color> couldn't craft a Medic Bag, inventory is full",
    "<color=#ffdb00>{name}</color> no pudo fabricar una Bolsa de Doctor, el inventario está lleno",
    "<color=#ffdb00>{name}</color> não conseguiu fabricar uma Bolsa de Médico, o inventário está cheio"};
constexpr Text kDoctorCreatedBag{"<color=#ffdb00>{name}</color> crafted a Medic Bag",
                                 "<color=#ffdb00>{name}</color> fabricó una Bolsa de Doctor",
                                 "<color=#ffdb00>{name}</color> fabricou uma Bolsa de Médico"};
constexpr Text kOnlyMedicCanConsume{"<color=#ff0002>Only the Medic can consume the Medic Bag</color>",
                                    "<color=#ff0002>Solo el Médico puede consumir la Bolsa de Doctor</color>",
                                    "<color=#ff0002>Apenas o Médico pode consumir a Bolsa de Médico</color>"};
constexpr Text kMustBeAmputee{
    "<color=#FF0000FF>Only amputee survivors can equip a prosthetics.</color>",
    "<color=#FF0000FF>Solo los sobrevivientes amputados pueden equipar una prótesis.</color>",
    "<color=#FF0000FF>Apenas sobreviventes amputados podem equipar uma prótese.</color>"};

// Picks the sentence by how the item is taken. An id without its own case falls to "consumed",
// which suits food, so a new medicine needs a case here or it will read as eaten. The returned
// reference points to a constant and does not expire.
const Text& ConsumedEnding(ItemId id) {
  switch (id) {
    case ItemId::FirstAidKit:
    case ItemId::Painkiller: return kItemUsed;
    case ItemId::Adrenaline:
    case ItemId::MedicBag: return kItemUsedFeminine;
    case ItemId::ZVirusImmunity:
    case ItemId::ZVirus: return kItemInjected;
    default: return kItemConsumed;
  }
}

// Only the food and medicine items are eaten or used.
bool IsConsumable(int id) {
  // Both ends are included, so 6000 and 6014 pass while 5999 and 6015 fail. The test relies on the
  // enum's numbering: an item of another kind given a number between CannedFood and Berries would
  // count as consumable.
  return id >= static_cast<int>(ItemId::CannedFood) && id <= static_cast<int>(ItemId::Berries);
}

}  // namespace

void SetMessageCharacterKilledByZombification(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kKilledByZombification, {.name = Name(thisCharacter)});
}
void SetMessageWasInfected(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kWasInfected, {.name = Name(thisCharacter)});
}
void SetMessageWasBlinded(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kWasBlinded, {.name = Name(thisCharacter)});
}
void SetMessageIsImmuneToVirus(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, BySex(thisCharacter, kImmuneFemale, kImmuneMale), {.name = Name(thisCharacter)});
}
void SetMessageLowHealth(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kLowHealth, {.name = Name(thisCharacter)});
}

void SetMessageCharacterMaximumStat(GameManager& game, const CharacterStats& thisCharacter, int statNumber) {
  // Checked before the cast to an unsigned index, since -1 would otherwise turn into a huge one.
  // With 2 the name is Focus; with 5 or -1 the name is empty and the line is still written, with
  // nothing after "maximum".
  const bool known = statNumber >= 0 && statNumber < static_cast<int>(kStatNames.size());
  const std::string_view stat =
      known ? kStatNames[static_cast<std::size_t>(statNumber)].In(game.language()) : "";
  Write(game, kMaximumStat, {.name = Name(thisCharacter), .stat = stat});
}

void SetMessageItemConsumed(GameManager& game, int ID_To_Consume) {
  // Runs before an Item is built, so no item is constructed from an id outside the consumable
  // range.
  if (!IsConsumable(ID_To_Consume)) {
    SetTextConsoleScrollCorrect(game, "");
    return;
  }
  // Kept in a local so that the name it returns can be used until Write has formatted it.
  const Item item(static_cast<ItemId>(ID_To_Consume));
  Write(game, ConsumedEnding(item.itemID), {.item = item.GetItemName(game.language())});
}

void SetMessagePsychologistIntervene(GameManager& game) { Write(game, kPsychologist); }
void SetMessageDoctorCouldNotCreateBag(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kDoctorCouldNotCreateBag, {.name = Name(thisCharacter)});
}
void SetMessageDoctorCreatedBag(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kDoctorCreatedBag, {.name = Name(thisCharacter)});
}
void SetMessageOnlyMedicCanConsume(GameManager& game) { Write(game, kOnlyMedicCanConsume); }

void SetMessageCharMustBeAmputeeToEquip(GameManager& game) {
  PlayRefusal(game);
  Write(game, kMustBeAmputee);
}

/*
 * Turns an item into the wording of its tooltip, choosing each phrase from constant three-language
 * tables. ItemTooltipBody branches on the item's type and hands over to a helper for damage, stat
 * bonuses or healing, which reads the numbers from the item's entry. The other functions are plain
 * lookups by item type, by hint or for one fixed sentence. Nothing here keeps state, so calls may
 * come in any order.
 */
#include "texts/tooltips/item_tooltip_texts.h"

#include <fmt/format.h>

#include <array>

namespace {

// The numeric value of TypeOfItem picks the row, so the order here must follow that enum. A type
// past the tenth row gets an empty label.
constexpr std::array<Text, 10> kKindLabels{{
    {"[Melee Attack]", "[Ataque cuerpo a cuerpo]", "[Ataque corpo a corpo]"},
    {"[Ranged Attack, makes noise]", "[Ataque a distancia, hace ruido]", "[Ataque à distância, faz barulho]"},
    {"[Clothing]", "[Ropa]", "[Roupa]"},
    {"[Accessory]", "[Accesorio]", "[Acessório]"},
    {"[Resource]", "[Recurso]", "[Recurso]"},
    {"[Consumable]", "[Consumible]", "[Consumível]"},
    {"[Food]", "[Comida]", "[Comida]"},
    {"[Ammo]", "[Munición]", "[Munição]"},
    {"[Headwear]", "[Sombrero]", "[Chapéu]"},
    {"[Junk]", "[Chatarra]", "[Sucata]"},
}};

// Same order as the bonuses array in StatLines, which pairs the two by index.
constexpr std::array<Text, 5> kStatLabels{{
    {"STR", "FUE", "FOR"},
    {"SPD", "VEL", "VEL"},
    {"FOC", "CON", "FOC"},
    {"END", "RES", "RES"},
    {"INT", "INT", "INT"},
}};

constexpr Text kRestore{"Restore", "Restaura", "Restaura"};
constexpr Text kToAll{"to all", "a todos", "a todos"};
constexpr Text kDecreaseHunger{"Decrease Hunger", "Reduce el hambre", "Diminui a fome"};
constexpr Text kActionPoint{"Action Point", "Punto de acción", "Ponto de ação"};
constexpr Text kCureEffect{"Survivor gains immunity to the Z Virus",
                           "El sobreviviente se vuelve inmune al virus Z",
                           "O sobrevivente fica imune ao vírus Z"};
constexpr Text kVirusEffect{"Infects the survivor with Z Virus", "Infecta al sobreviviente con el virus Z",
                            "Infecta o sobrevivente com o vírus Z"};

// Rows follow ItemHint. The blank first row lets ItemHint::None yield an empty text without a
// branch.
constexpr std::array<Text, 6> kHints{{
    {"", "", ""},
    {"to unequip", "para desequipar", "para desequipar"},
    {"to equip", "para equipar", "para equipar"},
    {"to consume", "para consumir", "para consumir"},
    {"to consume (Medic Only)", "para consumir (solo el médico)", "para consumir (só o médico)"},
    {"to transfer", "para transferir", "para transferir"},
}};

constexpr Text kRemoved{"Item will be removed!", "¡El objeto se perderá!", "O item será perdido!"};
constexpr Text kStaysInStorage{"Too much to carry: it stays in the storage",
                               "Demasiado para cargar: se queda en el almacén",
                               "Peso demais para carregar: fica no armazém"};
constexpr Text kDivide{"Double Tap to divide", "Doble toque para dividir", "Toque duplo para dividir"};

// Shows the range of the item's entry alone; neither mods nor the bearer's stats are added here.
std::string DamageLine(const Item& item) {
  return fmt::format("DMG<color=#FF0000>  {}-{}</color>", item.Entry().attack.min, item.Entry().attack.max);
}

std::string StatLines(Language language, const Item& item) {
  const AttributeBonus& b = item.Entry().bonus;
  const std::array<int, 5> bonuses{b.strength, b.speed, b.focus, b.endurance, b.intelligence};
  std::string body;
  for (std::size_t i = 0; i < bonuses.size(); ++i) {
    // Zero and negative bonuses get no line. A strength of 2 gives "STR  +2" in English, with the
    // 2 in yellow.
    if (bonuses[i] >= 1) {
      body += fmt::format("{}  +<color=#FFFF00>{}</color>\n", kStatLabels[i].In(language), bonuses[i]);
    }
  }
  if (const std::string_view desc = item.GetDesc(language); !desc.empty()) body += fmt::format("{}\n", desc);
  // Each part above ends in a newline, so the last one is dropped to avoid a blank line at the
  // bottom.
  if (!body.empty() && body.back() == '\n') body.pop_back();
  return body;
}

// The same hpRestore number is worded as action points for adrenaline and as health for the
// others, while the two virus items show a fixed sentence and ignore it.
std::string MedicalLine(Language language, const Item& item) {
  const int hp = item.Entry().hpRestore;
  switch (item.itemID) {
    case ItemId::MedicBag: return fmt::format("{} {} HP {}", kRestore.In(language), hp, kToAll.In(language));
    case ItemId::Adrenaline:
      return fmt::format("{} {} {}", kRestore.In(language), hp, kActionPoint.In(language));
    case ItemId::ZVirusImmunity: return std::string(kCureEffect.In(language));
    case ItemId::ZVirus: return std::string(kVirusEffect.In(language));
    default: return fmt::format("{} {} HP", kRestore.In(language), hp);
  }
}

}  // namespace

std::string_view ItemKindLabel(Language language, TypeOfItem type) {
  // A negative value becomes a huge unsigned number in this cast, so the one size comparison
  // covers both ends.
  const auto index = static_cast<std::size_t>(type);
  return index < kKindLabels.size() ? kKindLabels[index].In(language) : std::string_view{};
}

std::string ItemTooltipBody(Language language, const Item& item) {
  switch (item.GetTypeOfItem()) {
    case TypeOfItem::Melee:
    case TypeOfItem::Firearm: return DamageLine(item);
    case TypeOfItem::Armor:
    case TypeOfItem::Helmet:
    case TypeOfItem::Accessory: return StatLines(language, item);
    case TypeOfItem::MedicalConsumable: return MedicalLine(language, item);
    case TypeOfItem::Food:
      return fmt::format("{} {} HP\n{}", kRestore.In(language), item.Entry().hpRestore,
                         kDecreaseHunger.In(language));
    // Ammunition has damage of its own to show when it counts as a support weapon; otherwise the
    // body stays empty.
    case TypeOfItem::Ammo: return item.GetIsSupportWeapon() ? DamageLine(item) : std::string{};
    default: return {};
  }
}

// The index is not checked, so the hint must be one of the enumerators of ItemHint.
std::string_view ItemHintText(Language language, ItemHint hint) {
  return kHints[static_cast<std::size_t>(hint)].In(language);
}

std::string_view ItemRemovedWarning(Language language) { return kRemoved.In(language); }
std::string_view ItemStaysInStorageWarning(Language language) { return kStaysInStorage.In(language); }
std::string_view DivideHint(Language language) { return kDivide.In(language); }

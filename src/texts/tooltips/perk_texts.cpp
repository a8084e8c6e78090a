/*
 * Builds the title, description and missing requirements of a perk from constant tables, and finds
 * professions and dog races through keys into the text resource. SetButtonTypeTooltip serves perks
 * on offer and adds the unmet requirements; SetButtonStaticTooltip serves what a member already
 * has and leaves them empty. Both assemble their result from the smaller functions here, which
 * return an empty string for a number they do not know. The member is only read, for the timers
 * and the requirement check.
 */
#include "texts/tooltips/perk_texts.h"

#include <fmt/format.h>

#include <array>

#include "model/character_stats.h"
#include "model/perk.h"
#include "texts/language/localization.h"

namespace {

// clang-format off
constexpr std::array<Text, kPerkCount> kPerkDescriptions{{
    {"+4 Maximum Firearm damage", "+4 de Daño Máximo con Armas de Fuego", "+4 de Dano Máximo com Armas de Fogo"},
    {"+2 Minimum Firearm damage", "+2 de Daño Mínimo con Armas de Fuego", "+2 de Dano Mínimo com Armas de Fogo"},
    {"+2 Minimum/Maximum Firearm damage", "+2 de Daño Mínimo/Máximo con Armas de Fuego", "+2 de Dano Mínimo/Máximo com Armas de Fogo"},
    {"+10% chance of finding Items", "+10% de probabilidad de encontrar Objetos", "+10% de chance de encontrar Itens"},
    {"+4 Max Melee Damage", "+4 de Daño Máximo Cuerpo a Cuerpo", "+4 de Dano Máximo Corpo a Corpo"},
    {"+4 Minimum Melee Damage", "+4 de Daño Mínimo Cuerpo a Cuerpo", "+4 de Dano Mínimo Corpo a Corpo"},
    {"+2 Minimum/Maximum Melee damage", "+2 de Daño Mínimo/Máximo Cuerpo a Cuerpo", "+2 de Dano Mínimo/Máximo Corpo a Corpo"},
    {"+5% Chance to dodge from a zombie attack", "+5% de probabilidad de esquivar el ataque de un zombi", "+5% de chance de se esquivar do ataque de um zumbi"},
    {"Takes only half of negative morale and doubles the positive morale", "Recibe solo la mitad de la moral negativa y duplica la positiva", "Recebe só metade da moral negativa e dobra a positiva"},
    {"Food needs, halved", "Necesita la mitad de comida", "Precisa da metade da comida"},
    {"Can craft Ammunition", "Puede fabricar Munición", "Pode fabricar Munição"},
    {"Amputations got +20% chance of being successfull", "Las amputaciones tienen +20% de probabilidad de éxito", "As amputações têm +20% de chance de sucesso"},
    {"Craft items 2x Faster", "Fabrica objetos 2 veces más rápido", "Fabrica itens 2 vezes mais rápido"},
    {"+3 Attack if doesn't have a equipped weapon", "+3 de Ataque si no tiene un arma equipada", "+3 de Ataque se não tiver uma arma equipada"},
    {"Upon finding an item, can additionally find a painkiller", "Al encontrar un objeto, puede encontrar además un analgésico", "Ao encontrar um item, pode encontrar também um analgésico"},
    {"-50% chance of triggering traps or get in dangerous situations", "-50% de probabilidad de activar trampas o meterse en situaciones peligrosas", "-50% de chance de ativar armadilhas ou entrar em situações perigosas"},
    {"Can craft and upgrade Firearms", "Puede fabricar y mejorar Armas de Fuego", "Pode fabricar e melhorar Armas de Fogo"},
    {"Can craft medical items", "Puede fabricar objetos médicos", "Pode fabricar itens médicos"},
    {"Can craft the Z virus immunity", "Puede fabricar la inmunidad al virus Z", "Pode fabricar a imunidade ao vírus Z"},
    {"20% chance of not Attacking (from low morale)", "20% de probabilidad de no Atacar (por moral baja)", "20% de chance de não Atacar (por moral baixa)"},
    {"40% chance of not Attacking (from very low morale)", "40% de probabilidad de no Atacar (por moral muy baja)", "40% de chance de não Atacar (por moral muito baixa)"},
    {"10% chance of double damage (from positive morale)", "10% de probabilidad de doble daño (por moral positiva)", "10% de chance de dano dobrado (por moral positiva)"},
    {"20% chance of double damage (from very positive morale)", "20% de probabilidad de doble daño (por moral muy positiva)", "20% de chance de dano dobrado (por moral muito positiva)"},
    {"This character is immune to the Z Virus.", "Este personaje es inmune al Virus Z.", "Este personagem é imune ao Vírus Z."},
    {"Gets 1 additional XP from actions.\n({n}", "Gana 1 XP adicional por sus acciones.\n({n}", "Ganha 1 XP adicional por suas ações.\n({n}"},
    {"Painkillers only restore 1 hp. \n({n}", "Los analgésicos solo restauran 1 hp. \n({n}", "Os analgésicos só restauram 1 hp. \n({n}"},
    {"Survivor won't be able to attack.\n({n}", "El sobreviviente no podrá atacar.\n({n}", "O sobrevivente não poderá atacar.\n({n}"},
    {"Increase cargo capacity by 3.", "Aumenta la capacidad de carga en 3.", "Aumenta a capacidade de carga em 3."},
    {"+15% chance of finding Items", "+15% de probabilidad de encontrar Objetos", "+15% de chance de encontrar Itens"},
    {"+20% chance of finding Items", "+20% de probabilidad de encontrar Objetos", "+20% de chance de encontrar Itens"},
    {"+25% chance of finding Items", "+25% de probabilidad de encontrar Objetos", "+25% de chance de encontrar Itens"},
    {"+5 Max Damage", "+5 de Daño Máximo", "+5 de Dano Máximo"},
    {"+5 Min/Max Damage", "+5 de Daño Mín/Máx", "+5 de Dano Mín/Máx"},
    {"+6 Min/Max Damage", "+6 de Daño Mín/Máx", "+6 de Dano Mín/Máx"},
}};
// clang-format on

constexpr Text kTurnsRemaining{" turns remaining)", " turnos)", " turnos restantes)"};
// The {0} is filled by fmt when the line is built, so each translation must keep it, though it may
// stand anywhere in the sentence.
constexpr Text kRequiresPerk{"Requires {0}", "Require {0}", "Requer {0}"};
constexpr Text kRequiresAtLeastLevel{"Requires at least Level {0}", "Requiere al menos Nivel {0}",
                                     "Requer pelo menos Nível {0}"};
constexpr Text kRequiresLevel{"Requires Level {0}", "Requiere Nivel {0}", "Requer Nível {0}"};
constexpr Text kRequiresIntelligence{"Requires {0} Intelligence", "Requiere {0} de Inteligencia",
                                     "Requer {0} de Inteligência"};
// The top of the virologist's ladder reads as a goal, not a floor.
constexpr int kPlainLevelRequirement = 20;

// Guards every lookup in the perk tables, as their rows are indexed by the perk number without a
// further check.
bool IsPerk(int perk) { return perk >= 0 && perk < kPerkCount; }

// Gives -1 for a perk without a timer. Zero is a real count, so a timed perk on its last turn
// still gets its turns line.
int TurnsLeft(const CharacterStats& m, int perk) {
  switch (static_cast<Perk>(perk)) {
    case Perk::WellRested: return m.wellRestedTimer;
    case Perk::PainkillerAddiction: return m.addictionPillsTimer;
    case Perk::Blinded: return m.tempBlinded;
    default: return -1;
  }
}

}  // namespace

std::string PerkTitle(Language language, int perk) {
  if (!IsPerk(perk)) return {};
  return std::string(kPerkNames[static_cast<std::size_t>(perk)].In(language));
}

std::string PerkDescription(Language language, const CharacterStats& member, int perk) {
  if (!IsPerk(perk)) return {};
  const std::string_view text = kPerkDescriptions[static_cast<std::size_t>(perk)].In(language);
  const int turns = TurnsLeft(member, perk);
  // Untimed descriptions are returned as they stand and never pass through fmt, so a placeholder
  // in one of them would be shown literally.
  if (turns < 0) return std::string(text);
  // The timed rows end in an open bracket and {n}, and kTurnsRemaining closes the bracket. With 3
  // turns left, the English text of the XP perk ends in "(3 turns remaining)". A perk newly added
  // to TurnsLeft needs a row of the same shape. The text is picked at run time, hence
  // fmt::runtime; fmt then reports a malformed placeholder by throwing instead of at compile time.
  return fmt::format(fmt::runtime(text), fmt::arg("n", turns)) + std::string(kTurnsRemaining.In(language));
}

std::string RequirementLine(Language language, PerkRequirement requirement) {
  switch (requirement.kind) {
    case RequirementKind::Perk:
      // The required perk is named through PerkTitle, so the line uses the same wording and
      // language as that perk's own tooltip.
      return fmt::format(fmt::runtime(kRequiresPerk.In(language)), PerkTitle(language, requirement.value));
    case RequirementKind::Level: {
      // A level of 10 reads "Requires at least Level 10", while 20 reads "Requires Level 20". Both
      // cases pass the same number; the wording alone differs.
      const Text& text = requirement.value >= kPlainLevelRequirement ? kRequiresLevel : kRequiresAtLeastLevel;
      return fmt::format(fmt::runtime(text.In(language)), requirement.value);
    }
    case RequirementKind::Intelligence:
      return fmt::format(fmt::runtime(kRequiresIntelligence.In(language)), requirement.value);
  }
  // Reached for a kind outside the three above, which yields an empty line.
  return {};
}

std::string UnmetRequirementLines(Language language, const CharacterStats& member, int perk) {
  std::string lines;
  for (const PerkRequirement& r : UnmetRequirements(member, perk)) {
    // The separator goes before each line but the first, so the text has no trailing newline and
    // stays empty when nothing is unmet.
    if (!lines.empty()) lines += '\n';
    lines += RequirementLine(language, r);
  }
  return lines;
}

// Profession keys count from 0 and dog race keys from 1, hence the extra + 1. With the id ranges
// given in the header, 52 becomes "professionNameList2" and 67 becomes "dogRace1".
std::string PerkTitleKey(int id) {
  if (IsProfessionId(id)) return fmt::format("professionNameList{}", id - kFirstProfession);
  if (IsDogRaceId(id)) return fmt::format("dogRace{}", id - kFirstDogRace + 1);
  return {};
}

// Must accept the same ids as PerkTitleKey, because SetButtonStaticTooltip tests the title key
// alone before it uses both.
std::string PerkDescriptionKey(int id) {
  if (IsProfessionId(id)) return fmt::format("professionDescList{}", id - kFirstProfession);
  if (IsDogRaceId(id)) return fmt::format("dogRaceDesc{}", id - kFirstDogRace + 1);
  return {};
}

std::optional<PerkTooltip> SetButtonTypeTooltip(Language language, const CharacterStats& member, int perk) {
  // The morale and timed perks come and go by themselves and are never offered.
  const bool offered =
      (perk >= 0 && perk <= ToInt(Perk::Scared)) || (perk >= ToInt(Perk::DogBackpack) && IsPerk(perk));
  // Tells "not on offer" apart from a perk whose requirements are all met, which returns a tooltip
  // with an empty requirements text.
  if (!offered) return std::nullopt;
  return PerkTooltip{PerkTitle(language, perk), PerkDescription(language, member, perk),
                     UnmetRequirementLines(language, member, perk)};
}

std::optional<PerkTooltip> SetButtonStaticTooltip(Language language, const LocalizationManager& texts,
                                                  const CharacterStats& member, int perk) {
  // Perk numbers are answered from the tables here and need no resource. The requirements stay
  // empty, since the member already has the perk.
  if (IsPerk(perk))
    return PerkTooltip{PerkTitle(language, perk), PerkDescription(language, member, perk), {}};
  const std::string key = PerkTitleKey(perk);
  // An empty key means the id is neither a profession nor a dog race, so the resource is not asked
  // for it.
  if (key.empty()) return std::nullopt;
  return PerkTooltip{texts.GetLocalizedValue(key), texts.GetLocalizedValue(PerkDescriptionKey(perk)), {}};
}

/*
 * Maps a tooltip number to its text. TooltipText tests the number against consecutive ranges:
 * labels, quest items, quest actions and weather come from constant tables, while body parts,
 * stats and damage are worked out from the subject's member. The stat and damage texts also need
 * the text resource, so the subject must carry both for those. The tables are indexed by the
 * distance from the first number of their range, which ties their row order to the constants in
 * tip.
 */
#include "texts/tooltips/stat_tooltips.h"

#include <fmt/format.h>

#include <array>

#include "model/character_stats.h"
#include "texts/language/localization.h"

namespace {

// Stands between the explanation and the figures in the stat and damage tooltips; its own newlines
// set it on a separate line.
constexpr std::string_view kRule = "\n-------------------------------------\n";

// clang-format off
constexpr std::array<Text, 14> kLabels{{
    {"Melee Weapons", "Armas Cuerpo-a-Cuerpo", "Armas Brancas"},
    {"Firearms", "Armas de Fuego", "Armas de Fogo"},
    {"Clothes", "Ropa", "Roupas"},
    {"Accessories", "Accesorios", "Acessórios"},
    {"Consumables", "Consumibles", "Consumíveis"},
    {"Food", "Comida", "Comida"},
    {"Resources", "Recursos", "Recursos"},
    {"Wood", "Madera", "Madeira"},
    {"Construction Materials", "Materiales de Construcción", "Materiais de Construção"},
    {"Tools", "Herramientas", "Ferramentas"},
    {"Mechanic Pieces", "Piezas Mecánicas", "Peças Mecânicas"},
    {"Circuits", "Circuitos", "Circuitos"},
    {"Advanced Tools", "Herramientas Avanzadas", "Ferramentas Avançadas"},
    {"Send to group inventory", "Enviar al inventario del grupo", "Enviar para o inventário do grupo"},
}};

// One row for each number from tip::kSatelliteDish to tip::kMilitaryCodes, in that order.
constexpr std::array<Text, 3> kQuestItems{{
    {"Advanced Satellite Dish", "Antena Parabólica Avanzada", "Antena Parabólica Avançada"},
    {"Advanced Radio Transmissor", "Transmisor de Radio Avanzado", "Transmissor de Rádio Avançado"},
    {"Military Radio Codes", "Códigos de Radio Militar", "Códigos de Rádio Militar"},
}};

// Rows count from tip::kFirstQuestAction up to the number just before tip::kNight. Two numbers
// share the words "Get Rescue"; each needs its own row, or the rows after it would shift.
constexpr std::array<Text, 8> kQuestActions{{
    {"Special Military Safe", "Caja Fuerte Militar Especial", "Cofre Militar Especial"},
    {"Start Refueling", "Empezar a Repostar", "Começar a Reabastecer"},
    {"Get Rescue", "Ser Rescatados", "Ser Resgatados"},
    {"Repair the Communications Center", "Reparar el Centro de Comunicaciones", "Reparar o Centro de Comunicações"},
    {"Use the Communications Center", "Usar el Centro de Comunicaciones", "Usar o Centro de Comunicações"},
    {"Contact about the rescue", "Contactar por el rescate", "Contatar sobre o resgate"},
    {"Get Rescue", "Ser Rescatados", "Ser Resgatados"},
    {"Research Safe Vault", "Investigar la Cámara Acorazada", "Pesquisar o Cofre-Forte"},
}};

constexpr Text kNight{"Night\n-1 line of sight", "Noche\n-1 línea de visión", "Noite\n-1 linha de visão"};
constexpr Text kRemoveItems{"Remove Items", "Remover Items", "Remover Items"};

// The row comes from RainView::Slot, so the order runs from light to heavy rain.
constexpr std::array<Text, 3> kRain{{
    {"Light Rain\nNo adverse effect", "Lluvia ligera\nSin efecto adverso", "Chuva leve\nNenhum efeito adverso"},
    {"Medium Rain\n-10% melee damage\n-10% firearm damage",
     "Lluvia mediana\n-10% daño cuerpo a cuerpo\n-10% daño de arma de fuego",
     "Chuva Média\n-10% de dano corpo-a-corpo\n-10% danos por arma de fogo"},
    {"Heavy Rain\n-20% melee damage\n-25% firearm damage\n-1 line of sight",
     "Lluvia Fuerte\n-20% daño cuerpo a cuerpo\n-25% daño de arma de fuego\n-1 línea de visión",
     "Chuva forte\n-20% de dano corpo-a-corpo\n-25% danos por arma de fogo\n-1 linha de visão"},
}};

// One body part in its four states; the head and torso are never missing.
struct BodyPartTexts {
  Text name;
  Text infected;
  Text amputated;
  Text prosthetic;
};

// Shared by the left and right arm, so the text names no side.
constexpr Text kProstheticArm{"Prosthetic Arm\nNegates amputation negative bonus",
                              "Brazo Protésico\nAnula la penalización por amputación",
                              "Braço Protético\nAnula a penalidade da amputação"};
constexpr Text kProstheticLeg{"Prosthetic Leg\nNegates amputation negative bonus",
                              "Pierna Protésica\nAnula la penalización por amputación",
                              "Perna Protética\nAnula a penalidade da amputação"};

// Ordered by number from tip::kHead to tip::kTorso. The empty texts of the head and torso are not
// reached, as BodyPart leaves missing false for both.
constexpr std::array<BodyPartTexts, 6> kBodyParts{{
    {{"Head", "Cabeza", "Cabeça"}, {"Infected Head", "Cabeza infectada", "Cabeça Infectada"}, {}, {}},
    {{"Left Arm", "Brazo Izquierdo", "Braço Esquerdo"},
     {"Infected Left Arm", "Brazo Izquierdo infectado", "Braço Esquerdo Infectado"},
     {"Amputated Left Arm\n-2 STRENGTH", "Brazo Izquierdo Amputado\n-2 FUERZA", "Braço Esquerdo Amputado\n-2 FORÇA"},
     kProstheticArm},
    {{"Right Arm", "Brazo Derecho", "Braço Direito"},
     {"Infected Right Arm", "Brazo Derecho infectado", "Braço Direito Infectado"},
     {"Amputated Right Arm\n-2 STRENGTH", "Brazo Derecho Amputado\n-2 FUERZA", "Braço Direito Amputado\n-2 FORÇA"},
     kProstheticArm},
    {{"Left Leg", "Pierna Izquierda", "Perna Esquerda"},
     {"Infected Left Leg", "Pierna Izquierda infectada", "Perna Esquerda Infectada"},
     {"Amputated Left Leg\n-2 SPEED", "Pierna Izquierda Amputada\n-2 VELOCIDAD", "Perna Esquerda Amputada\n-2 RAPIDEZ"},
     kProstheticLeg},
    {{"Right Leg", "Pierna Derecha", "Perna Direita"},
     {"Infected Right Leg", "Pierna Derecha infectada", "Perna Direita Infectada"},
     {"Amputated Right Leg\n-2 SPEED", "Pierna Derecha Amputada\n-2 VELOCIDAD", "Perna Direita Amputada\n-2 RAPIDEZ"},
     kProstheticLeg},
    {{"Torso", "Torso", "Torso"}, {"Infected Torso", "Torso infectado", "Torso Infectado"}, {}, {}},
}};
// clang-format on

struct StatKeys {
  // Resource keys: info is the explanation at the top, base labels the member's own value, and
  // bonus labels a line that appears from 1 upward.
  std::string_view info, base, bonus;
};
// The keys are spelt as the text resources hold them.
constexpr std::array<StatKeys, 5> kStatKeys{{
    {"strengthinfo", "basetrength", "bonustrength"},
    {"speedinfo", "basespeed", "bonuspeed"},
    {"focusinfo", "basefocus", "bonusfocus"},
    {"enduranceinfo", "basendurance", "bonusendurance"},
    {"intelligenceinfo", "baseintelligence", "bonusintelligence"},
}};

// Picks one of four texts for a body part. The number must lie between tip::kHead and tip::kTorso,
// which TooltipText checks before the call, since the row index is not tested again.
std::string BodyPart(Language language, const CharacterStats& m, int number) {
  const BodyPartTexts& part = kBodyParts[static_cast<std::size_t>(number - tip::kHead)];
  bool infected = false;
  bool missing = false;
  bool prosthetic = false;
  switch (number) {
    case tip::kHead: infected = m.infectedInTheHead; break;
    case tip::kLeftArm:
      // The prosthesis question is asked for arms in general, not for this side. A member with
      // both arms missing and an arm prosthesis therefore shows the prosthetic text on both.
      infected = m.infectedInTheLeftArm, missing = !m.hasLeftArm, prosthetic = m.HasArmProsthetic();
      break;
    case tip::kRightArm:
      infected = m.infectedInTheRightArm, missing = !m.hasRightArm, prosthetic = m.HasArmProsthetic();
      break;
    case tip::kLeftLeg:
      infected = m.infectedInTheLeftLeg, missing = !m.hasLeftLeg, prosthetic = m.HasLegProsthetic();
      break;
    case tip::kRightLeg:
      infected = m.infectedInTheRightLeg, missing = !m.hasRightLeg, prosthetic = m.HasLegProsthetic();
      break;
    // Within the caller's range this is the torso, the one part without a case of its own.
    default: infected = m.infectedInTheTorso; break;
  }
  // A worn prosthesis stands in for a missing limb only; a whole limb keeps its own state.
  if (missing) return std::string((prosthetic ? part.prosthetic : part.amputated).In(language));
  // Reached by parts that are present. A missing limb has already returned above, so its infection
  // flag has no effect on the text.
  return std::string((infected ? part.infected : part.name).In(language));
}

// Gives "label -> value" without a newline; the callers put one in front where a line follows
// another.
std::string Line(const LocalizationManager& texts, std::string_view key, std::string_view value) {
  return fmt::format("{} -> {}", texts.GetLocalizedValue(key), value);
}

std::string Range(int low, int high) { return fmt::format("{}-{}", low, high); }

// Lists the base value, then a bonus and an amputation loss where there are any. The offset from
// tip::kStrength picks the same stat in all three arrays, so they must keep one order: strength,
// speed, focus, endurance, intelligence.
std::string Stat(const LocalizationManager& texts, const CharacterStats& m, int number) {
  const int stat = number - tip::kStrength;
  const StatKeys& keys = kStatKeys[static_cast<std::size_t>(stat)];
  // Pointers to members let one function read any of the five stats by index instead of switching
  // on the number.
  constexpr std::array<int CharacterStats::*, 5> kBase{
      &CharacterStats::baseStrength, &CharacterStats::baseSpeed, &CharacterStats::baseFocus,
      &CharacterStats::baseEndurance, &CharacterStats::baseIntelligence};
  constexpr std::array<int CharacterStats::*, 5> kBonus{
      &CharacterStats::bonusStrength, &CharacterStats::bonusSpeed, &CharacterStats::bonusFocus,
      &CharacterStats::bonusEndurance, &CharacterStats::bonusIntelligence};
  std::string text = std::string(texts.GetLocalizedValue(keys.info)) + std::string(kRule) +
                     Line(texts, keys.base, std::to_string(m.*kBase[static_cast<std::size_t>(stat)]));
  const int bonus = m.*kBonus[static_cast<std::size_t>(stat)];
  // A bonus of zero or less gets no line.
  if (bonus >= 1) text += "\n" + Line(texts, keys.bonus, std::to_string(bonus));
  // A worn prosthesis cancels the penalty, so then there is no loss to tell.
  int missing = 0;
  // Each negated flag counts as 0 or 1, so the sum is the number of lost arms. With both gone and
  // no prosthesis, the line below shows minus twice kLimbPenalty.
  if (number == tip::kStrength && !m.HasArmProsthetic()) missing = !m.hasLeftArm + !m.hasRightArm;
  // The number after tip::kStrength is speed, the stat that lost legs reduce. The other three
  // stats keep missing at 0 and get no such line.
  if (number == tip::kStrength + 1 && !m.HasLegProsthetic()) missing = !m.hasLeftLeg + !m.hasRightLeg;
  if (missing > 0) text += "\n" + Line(texts, "fromamp", std::to_string(-kLimbPenalty * missing));
  return text;
}

// Splits the damage into its sources, one line each, without adding them up. The first line of
// either branch is unconditional and follows kRule directly; every later one brings its own
// leading newline, so any of them can be left out.
std::string Damage(const LocalizationManager& texts, const CharacterStats& member) {
  std::string text = std::string(texts.GetLocalizedValue("daminfo")) + std::string(kRule);
  // The perks' line tells what they add to each end of the card's range.
  const DamageRange perks = member.GetPerkDamageRange();
  const auto perksLine = [&] {
    // One end of at least 1 is enough for the line, and the other is printed as it is: a perk that
    // adds 4 to the maximum alone reads "0-4".
    return perks.min >= 1 || perks.max >= 1 ? "\n" + Line(texts, "fromperks", Range(perks.min, perks.max))
                                            : std::string();
  };
  if (!member.equipmentWeaponItem) {
    // Unarmed damage shows the member's strength at both ends, even when it is 0, because this
    // line must open the list.
    text += Line(texts, "fromstats", Range(member.GetStrength(), member.GetStrength()));
    text += perksLine();
    if (member.HasPerk(Perk::Adaptive))
      text += "\n" + Line(texts, "fromfist", Range(kAdaptiveUnarmedDamage, kAdaptiveUnarmedDamage));
    return text;
  }
  // The check above has returned for a member without a weapon, so there is an item to refer to
  // from here on.
  const Item& weapon = *member.equipmentWeaponItem;
  const auto attack = weapon.Entry().attack;
  text += Line(texts, "fromweapon", Range(attack.min, attack.max));
  // With a weapon, the stat's share comes from GetStatDamage instead of the plain strength, and a
  // share below 1 is left out.
  if (const int stat = member.GetStatDamage(); stat >= 1)
    text += "\n" + Line(texts, "fromstats", Range(stat, stat));
  text += perksLine();
  // The grip raises the lower end and the sight the upper one. The two figures are additions to
  // the weapon's range, so with one mod fitted the other end reads 0.
  const int modMin = weapon.HasMod(WeaponMod::Grip) ? kWeaponModDamage : 0;
  const int modMax = weapon.HasMod(WeaponMod::Sight) ? kWeaponModDamage : 0;
  if (modMin > 0 || modMax > 0) text += "\n" + Line(texts, "frommods", Range(modMin, modMax));
  return text;
}

}  // namespace

// Returns nullopt for a number outside the known ranges and for a subject that lacks what the
// number needs.
std::optional<std::string> TooltipText(const TooltipSubject& subject, int number) {
  const Language language = subject.language;
  if (number >= tip::kMeleeWeapons && number <= tip::kSendToGroup) {
    // The number is used as the row without an offset, so this range has to start at the table's
    // first row.
    return std::string(kLabels[static_cast<std::size_t>(number)].In(language));
  }
  if (number >= tip::kSatelliteDish && number <= tip::kMilitaryCodes) {
    return std::string(kQuestItems[static_cast<std::size_t>(number - tip::kSatelliteDish)].In(language));
  }
  // The upper limit is the next constant rather than the table's size, so a number added before
  // tip::kNight also needs a row in kQuestActions.
  if (number >= tip::kFirstQuestAction && number < tip::kNight) {
    return std::string(kQuestActions[static_cast<std::size_t>(number - tip::kFirstQuestAction)].In(language));
  }
  if (number == tip::kNight) return std::string(kNight.In(language));
  if (number == tip::kRemoveItems) return std::string(kRemoveItems.In(language));
  if (number == tip::kRain) {
    // A level outside light to heavy has no row, so the tooltip has no text then. The test must
    // come before Slot's result is used as an index.
    if (subject.rain < RainLevel::Light || subject.rain > RainLevel::Heavy) return std::nullopt;
    return std::string(kRain[RainView::Slot(subject.rain)].In(language));
  }
  const CharacterStats* member = subject.member;
  if (!member || number < tip::kHead || number > tip::kDamage) return std::nullopt;
  // Body parts are worded from the tables here, so they are answered before the text resource is
  // required.
  if (number <= tip::kTorso) return BodyPart(language, *member, number);
  if (!subject.texts) return std::nullopt;
  // Everything between tip::kTorso and tip::kDamage is taken as a stat, so those numbers must
  // match the five rows that Stat indexes.
  if (number < tip::kDamage) return Stat(*subject.texts, *member, number);
  return Damage(*subject.texts, *member);
}

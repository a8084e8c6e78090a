/*
 * Writes the console lines about fights, from fixed refusals to tallies with a number filled in.
 * Most functions pick one Text and give it to Write with a count or a name. Damage that a special
 * zombie takes from a camp defence is built differently, from two texts joined end to end. Lines
 * about a defence pick their wording from small tables indexed by CampDefence, and the line about
 * a find picks from a table indexed by a plain number.
 */
#include "texts/console/combat_lines.h"

#include <array>
#include <cstddef>

#include "texts/console/line_format.h"

using namespace console_line;

namespace {

// The pieces of each string are joined as they stand, so every piece but the last ends in a space.
// Dropping one would run two words together.
constexpr Text kNoCharsWithFirearms{
    "<color=#FF0000FF>For a ranged attack, one survivor with a firearm and enabled to attack "
    "required</color>",
    "<color=#FF0000FF>Para un ataque a distancia, se requiere un sobreviviente con un arma de fuego y "
    "habilitado "
    "para atacar.</color>",
    "<color=#FF0000FF>Para um ataque à distância, é necessário um sobrevivente com uma arma de fogo e "
    "habilitado "
    "para atacar.</color>"};
constexpr Text kNotEnoughAmmo{"<color=#FF0000FF>No ammo</color>", "<color=#FF0000FF>Sin munición</color>",
                              "<color=#FF0000FF>Sem munição</color>"};

// In the tallies only the number has a colour tag, and the two spaces before it belong to the
// text. With n = 12 the English reads "Zombies killed while attacking:  12".
constexpr Text kKilledWhileAttacking{"Zombies killed while attacking:  <color=#FFFFFFFF>{n}</color>",
                                     "Zombies muertos en el ataque:  <color=#FFFFFFFF>{n}</color>",
                                     "Zumbis mortos no ataque:  <color=#FFFFFFFF>{n}</color>"};
constexpr Text kDamageToBrute{"Damage done to Zombie Brute:  <color=#FFFFFFFF>{n}</color>",
                              "Daños al zombie bruto:  <color=#FFFFFFFF>{n}</color>",
                              "Dano ao zumbi brutamontes:  <color=#FFFFFFFF>{n}</color>"};
constexpr Text kDamageToScreamer{"Damage done to Zombie Screamer:  <color=#FFFFFFFF>{n}</color>",
                                 "Daños al Zombie Screamer:  <color=#FFFFFFFF>{n}</color>",
                                 "Dano ao Zumbi Screamer:  <color=#FFFFFFFF>{n}</color>"};
constexpr Text kDamageToPuker{"Damage done to Zombie Puker:  <color=#FFFFFFFF>{n}</color>",
                              "Daños al Zombie Vomitador:  <color=#FFFFFFFF>{n}</color>",
                              "Dano ao Zumbi Vomito:  <color=#FFFFFFFF>{n}</color>"};
constexpr Text kKilledWhileDefending{"Zombies killed while defending:  <color=#FFFFFFFF>{n}</color>",
                                     "Zombies muertos mientras defendían:  <color=#FFFFFFFF>{n}</color>",
                                     "Zumbis mortos enquanto defendendo:  <color=#FFFFFFFF>{n}</color>"};
// The defending tallies are full sentences of their own, not the attacking ones with an ending
// added, because the word order differs between languages.
constexpr Text kDamageToBruteDefending{
    "Damage to Zombie Brute while defending:  <color=#FFFFFFFF>{n}</color>",
    "Daños al zombie bruto mientras defendían: <color=#FFFFFFFF>{n}</color>",
    "Dano ao Zumbi brutamontes enquanto defendendo:  <color=#FFFFFFFF>{n}</color>"};
constexpr Text kDamageToScreamerDefending{
    "Damage to Zombie Screamer while defending:  <color=#FFFFFFFF>{n}</color>",
    "Daños al zombie screamer mientras defendían: <color=#FFFFFFFF>{n}</color>",
    "Dano ao Zumbi screamer enquanto defendendo:  <color=#FFFFFFFF>{n}</color>"};

constexpr Text kCharacterKilled{"<color=#ff0002>{name} has died.</color>",
                                "<color=#ff0002>{name} ha muerto.</color>",
                                "<color=#ff0002>{name} morreu.</color>"};
constexpr Text kGroupEliminated{"A survivor group has been eliminated",
                                "Un grupo de sobrevivientes ha sido eliminado",
                                "Um grupo de sobreviventes foi eliminado"};

// The rows must follow the values of CampDefence: 0 spiked wall, 1 electric fence, 2 ground traps.
// Swapping two rows would credit the kills to the wrong defence.
constexpr std::array<Text, 3> kKilledByDefence{{
    {"Spiked Wall killed {n} zombies", "Muro de Espetos mató {n} zombies",
     "Muros de Espetos matou {n} zumbis"},
    {"Electric fence killed {n} zombies", "Cerca Electrica mató {n} zombies",
     "Cerca Eletrica matou {n} zumbis"},
    {"Ground traps killed {n} zombies", "Trampa de Tierra mató {n} zombies",
     "Armadilha Terrestres matou {n} zumbis"},
}};

// What the special zombie took from each defence, after its name and the number.
constexpr std::array<Text, 3> kDamageFromDefence{{
    {" damage from Spiked Wall", " de daños del Muro de Espetos", " de dano do Muro de Espetos"},
    {" damage from Electric Fence", " de daños de la Cerca Electrica", " de dano da Cerca Electrica"},
    {" damage from Ground Traps", " de daños de Trampas de Tierra", " de dano da Armadilha Terrestre"},
}};
// The first half of a line whose ending comes from kDamageFromDefence. It has no space at its end
// because each ending starts with one.
constexpr Text kBruteTook{"Zombie Brute took {n}", "Zombie bruto recibió {n}", "Zumbi brutamontes levou {n}"};
constexpr Text kScreamerTook{"Zombie Screamer took {n}", "Zombie Screamer recibió {n}",
                             "Zumbi Screamer levou {n}"};
constexpr Text kPukerTook{"Zombie Puker took {n}", "Zombie Vomitador recibió {n}", "Zumbi Vomitor levou {n}"};

// There is no article before the marker, so the phrase put there has to bring its own where the
// language wants one.
constexpr Text kZombieHadItem{
    "After killing the zombies, the survivors found <color=#ffdb00>{item}</color>",
    "Después de matar a los zombies, los sobrevivientes encontraron <color=#ffdb00>{item} "
    "</color>",
    "Depois de matar os zumbis, os sobreviventes encontraram <color=#ffdb00>{item}</color>"};
// The position of a row is the item number that SetMessageZombieHadItem receives. Entry 0 makes
// the English line end in "found a Melee Weapon", while entry 5 gives "found Food" with no
// article.
constexpr std::array<Text, 6> kZombieItemKinds{{
    {"a Melee Weapon", "una Arma cuerpo a cuerpo", "uma Arma corpo a corpo"},
    {"Clothes", "una Ropa", "uma Roupa"},
    {"an Accessory", "un Accesorio", "um Acessório"},
    {"a Medical Item", "un objeto Médico", "um item Médico"},
    {"a Resource", "un Recurso", "um Recurso"},
    {"Food", "Comida", "Comida"},
}};

constexpr Text kNoAmmoMadeMelee{
    "<color=#ffdb00>{name} had no ammo, made a melee attack.</color>",
    "<color=#ffdb00>{name} no tenía munición, hizo un ataque cuerpo a cuerpo.</color>",
    "<color=#ffdb00>{name} não tinha munição, fez um ataque corpo-a-corpo.</color>"};

// Uses the enumerator's value as the index without a range check, so it relies on the caller
// passing one of the three. A new defence needs a row in both tables before it is used here. The
// reference returned points into a constant table and stays valid.
const Text& ByDefence(const std::array<Text, 3>& table, CampDefence defence) {
  return table[static_cast<std::size_t>(defence)];
}

// Joins two texts, so it calls the console directly instead of going through Write, which the
// other lines use with a single text. For the Brute, 15 and the electric fence, the halves are
// "Zombie Brute took 15" and " damage from Electric Fence".
void WriteSpecialZombieDamage(GameManager& game, const Text& took, int healthTaken, CampDefence defence) {
  // Format fills the number in the first half only, so the endings must not contain a marker. The
  // ending is turned into a std::string so that + can join it to the formatted half.
  SetTextConsoleScrollCorrect(game,
                              Format(game, took, {.n = healthTaken}) +
                                  std::string(ByDefence(kDamageFromDefence, defence).In(game.language())));
}

}  // namespace

// The two refusals of a ranged attack only write their line. No refusal sound is requested here.
void SetMessageNoCharsWithFirearms(GameManager& game) { Write(game, kNoCharsWithFirearms); }
void SetMessageNotEnoughAmmo(GameManager& game) { Write(game, kNotEnoughAmmo); }

// The count is written as it comes, zero included. A caller that wants no line for an attack
// without kills has to skip the call.
void SetKilledZombiesConsoleMessage(GameManager& game, int killedZombies) {
  Write(game, kKilledWhileAttacking, {.n = killedZombies});
}
void SetDamageDoneToBruteZombie(GameManager& game, int healthTaken) {
  Write(game, kDamageToBrute, {.n = healthTaken});
}
void SetDamageDoneToScreamerZombie(GameManager& game, int healthTaken) {
  Write(game, kDamageToScreamer, {.n = healthTaken});
}
void SetDamageDoneToZombiePuker(GameManager& game, int healthTaken) {
  Write(game, kDamageToPuker, {.n = healthTaken});
}
void SetKilledZombiesDefendingConsoleMessage(GameManager& game, int killedZombies) {
  Write(game, kKilledWhileDefending, {.n = killedZombies});
}
void SetDamageDoneToBruteZombieDefending(GameManager& game, int healthTaken) {
  Write(game, kDamageToBruteDefending, {.n = healthTaken});
}
void SetDamageDoneToScreamerZombieDefending(GameManager& game, int healthTaken) {
  Write(game, kDamageToScreamerDefending, {.n = healthTaken});
}

// Needs the character's data for the name, so the call has to come while that data still exists.
void SetMessageCharacterKilled(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kCharacterKilled, {.name = Name(thisCharacter)});
}
void SetMessageCharacterGroupEliminated(GameManager& game) { Write(game, kGroupEliminated); }

// Here the table gives the whole sentence, with the number inside it. Three zombies and the ground
// traps give "Ground traps killed 3 zombies".
void SetMessageZombiesKilledByDefence(GameManager& game, int killedZombies, CampDefence typeOfDefense) {
  Write(game, ByDefence(kKilledByDefence, typeOfDefense), {.n = killedZombies});
}
// The three functions for special zombies differ only in the opening half they pass on. The shared
// helper adds the number and the defence.
void SetMessageZombieBruteTookDamage(GameManager& game, int healthTaken, CampDefence typeOfDefense) {
  WriteSpecialZombieDamage(game, kBruteTook, healthTaken, typeOfDefense);
}
void SetMessageZombieScreamerTookDamage(GameManager& game, int healthTaken, CampDefence typeOfDefense) {
  WriteSpecialZombieDamage(game, kScreamerTook, healthTaken, typeOfDefense);
}
void SetMessageZombiePukerTookDamage(GameManager& game, int healthTaken, CampDefence typeOfDefense) {
  WriteSpecialZombieDamage(game, kPukerTook, healthTaken, typeOfDefense);
}

void SetMessageZombieHadItem(GameManager& game, int typeOfItem) {
  // Unlike the defence, the item kind arrives as a plain int, so it is checked against the six
  // entries first. 0 to 5 pass.
  const bool known = typeOfItem >= 0 && typeOfItem < static_cast<int>(kZombieItemKinds.size());
  // An unknown kind leaves the item empty. The sentence is still written and ends after "found".
  const std::string_view item =
      known ? kZombieItemKinds[static_cast<std::size_t>(typeOfItem)].In(game.language()) : "";
  Write(game, kZombieHadItem, {.item = item});
}

// Reports that the attack went ahead as a melee attack. It is therefore not a refusal like
// SetMessageNotEnoughAmmo, and it names the survivor.
void SetMessageCharacterHadNoAmmoMadeMelee(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kNoAmmoMadeMelee, {.name = Name(thisCharacter)});
}

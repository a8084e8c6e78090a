/*
 * Writes the console lines for meetings with survivors, amputations, safes, car alarms and last
 * stands against zombies. The wording sits in constants at the top, and each public function picks
 * one and hands it to Write with the game, either directly or through WriteNamed when the line
 * mentions a member. Where the grammar depends on sex, ByPortrait or BySex chooses between two
 * constants first. Nothing here decides an outcome or changes health or items: the caller does
 * that and then calls the matching function. The one further effect is an achievement, unlocked by
 * the two functions that report a successful amputation.
 */
#include "texts/events/survivor_event_lines.h"

#include "model/names.h"
#include "texts/console/line_format.h"

using namespace console_line;

namespace {

// Shared by the stranger's and the member's amputation, so both successes ask for the same
// achievement. The string is a key, not wording: it has no translations, and altering it would ask
// for a different achievement.
constexpr std::string_view kAmputationAchievement = "amputate1";

// The colour tag is part of each translation, so all three need both the opening and the closing
// half. #ffdb00 is red 255, green 219, blue 0, a yellow. The unnamed namespace keeps these
// constants private to this source file, so short names such as kLoot cannot clash at link time
// with another file's.
constexpr Text kSurvivorLeft{"<color=#ffdb00>The survivor left</color>",
                             "<color=#ffdb00>El sobreviviente se fue</color>",
                             "<color=#ffdb00>O sobrevivente foi embora</color>"};
constexpr Text kNoLoot{"<color=#ffdb00>The survivor had nothing of value</color>",
                       "<color=#ffdb00>El sobreviviente no tenía nada de valor</color>",
                       "<color=#ffdb00>O sobrevivente não tinha nada de valor</color>"};
constexpr Text kLoot{"<color=#ffdb00>The survivor had some valued items</color>",
                     "<color=#ffdb00>El sobreviviente tenía algunos objetos valiosos</color>",
                     "<color=#ffdb00>O sobrevivente tinha alguns itens valiosos</color>"};
// Speaks of "a character in your group" and has no `{name}` marker, because the function that
// writes it receives no character. Naming the injured member would take a new parameter as well as
// new wording.
constexpr Text kNoLootDamaging{
    "<color=#ffdb00>The survivor had nothing of value, a character in your group took some damage</color>",
    "<color=#ffdb00>El sobreviviente no tenía nada de valor, un personaje de tu grupo recibió daño</color>",
    "<color=#ffdb00>O sobrevivente não tinha nada de valor, um personagem do seu grupo sofreu dano</color>"};
constexpr Text kLootDamaging{
    "<color=#ffdb00>The survivor had some valued items, a character in your group took some damage</color>",
    "<color=#ffdb00>El sobreviviente tenía algunos objetos valiosos, un personaje de tu grupo recibió "
    "daño</color>",
    "<color=#ffdb00>O sobrevivente tinha alguns itens valiosos, um personagem do seu grupo sofreu "
    "dano</color>"};
constexpr Text kEscaped{"<color=#ffdb00>The survivor escaped</color>",
                        "<color=#ffdb00>El sobreviviente escapó</color>",
                        "<color=#ffdb00>O sobrevivente escapou</color>"};
// The damaging version repeats the whole sentence instead of adding a second line, so one outcome
// gives one console line. A change to the first half belongs in kEscaped too.
constexpr Text kEscapedDamaging{
    "<color=#ffdb00>The survivor escaped, a character in your group took some damage</color>",
    "<color=#ffdb00>El sobreviviente escapó, un personaje de tu grupo recibió daño</color>",
    "<color=#ffdb00>O sobrevivente escapou, um personagem do seu grupo sofreu dano</color>"};
constexpr Text kLeftToDie{"<color=#ffdb00>You left the survivor to die</color>",
                          "<color=#ffdb00>Dejaste morir al sobreviviente</color>",
                          "<color=#ffdb00>Você deixou o sobrevivente para morrer</color>"};
constexpr Text kStrangerDiedAmputation{
    "<color=#ffdb00>The survivor didn't survive the amputation</color>",
    "<color=#ffdb00>El sobreviviente no sobrevivió a la amputación</color>",
    "<color=#ffdb00>O sobrevivente não sobreviveu à amputação</color>"};
constexpr Text kStrangerJoinedAfterAmputation{
    "<color=#ffdb00>Amputation was successful, the survivor decided to join your group</color>",
    "<color=#ffdb00>La amputación fue un éxito, el sobreviviente decidió unirse a tu grupo</color>",
    "<color=#ffdb00>A amputação foi um sucesso, o sobrevivente decidiu se juntar ao seu grupo</color>"};
// The three lines of thanks share their opening and differ in what follows: an item, a quick
// departure, or a new member. Exactly one of them fits a given outcome.
constexpr Text kThankedWithItem{
    "<color=#ffdb00>The survivor appreciated the help and rewarded an item</color>",
    "<color=#ffdb00>El sobreviviente agradeció la ayuda y te recompensó con un objeto</color>",
    "<color=#ffdb00>O sobrevivente agradeceu a ajuda e deu um item como recompensa</color>"};
constexpr Text kThankedNoItem{
    "<color=#ffdb00>The survivor appreciated the help and quickly left</color>",
    "<color=#ffdb00>El sobreviviente agradeció la ayuda y se fue rápidamente</color>",
    "<color=#ffdb00>O sobrevivente agradeceu a ajuda e foi embora rapidamente</color>"};
constexpr Text kThankedAndJoined{
    "<color=#ffdb00>The survivor appreciated the help and decided to join your group</color>",
    "<color=#ffdb00>El sobreviviente agradeció la ayuda y decidió unirse a tu grupo</color>",
    "<color=#ffdb00>O sobrevivente agradeceu a ajuda e decidiu se juntar ao seu grupo</color>"};
constexpr Text kAlarmOnSafe{"<color=#ffdb00>The safe was rigged with an alarm</color>",
                            "<color=#ffdb00>La caja fuerte tenía una alarma</color>",
                            "<color=#ffdb00>O cofre tinha um alarme</color>"};
constexpr Text kCarAlarmMuted{
    "<color=#ffdb00>The car alarm was so rapidly muted that no zombies showed up.</color>",
    "<color=#ffdb00>La alarma del coche se apagó tan rápido que no apareció ningún zombie.</color>",
    "<color=#ffdb00>O alarme do carro foi silenciado tão rápido que nenhum zumbi apareceu.</color>"};
// The pronoun in "aguantarla" and "aguentá-la" is feminine and fixed, so this line presumes a
// woman. It has no male counterpart and takes no character to choose by.
constexpr Text kCelebrity{"<color=#ffdb00>Now not even the zombies will be bothered.</color>",
                          "<color=#ffdb00>Ahora ni los zombies tendrán que aguantarla.</color>",
                          "<color=#ffdb00>Agora nem os zumbis vão ter que aguentá-la.</color>"};

// The sexes differ here in the person, not the kit: "el sobreviviente" against "la sobreviviente",
// and "he" against "she". Spanish "usado" agrees with the kit and stays the same in both versions.
constexpr Text kFirstKitMale{
    "<color=#ffdb00>First kit used on survivor, he joined the group</color>",
    "<color=#ffdb00>Botiquín Primeros Auxilios usado en el sobreviviente, se unió al grupo</color>",
    "<color=#ffdb00>Kit Médico usado no sobrevivente, ele entrou no grupo</color>"};
constexpr Text kFirstKitFemale{
    "<color=#ffdb00>First kit used on survivor, she joined the group</color>",
    "<color=#ffdb00>Botiquín Primeros Auxilios usado en la sobreviviente, se unió al grupo</color>",
    "<color=#ffdb00>Kit Médico usado na sobrevivente, ela entrou no grupo</color>"};
// "Usada" is feminine even in this male version because it agrees with "bolsa", the bag. Changing
// it to match the survivor would break the sentence.
constexpr Text kMedicBagMale{
    "<color=#ffdb00>Medic Bag used on survivor, he joined the group</color>",
    "<color=#ffdb00>Bolsa de Doctor usada en el sobreviviente, se unió al grupo</color>",
    "<color=#ffdb00>Bolsa de Médico usada no sobrevivente, ele entrou no grupo</color>"};
constexpr Text kMedicBagFemale{
    "<color=#ffdb00>Medic Bag used on survivor, she joined the group</color>",
    "<color=#ffdb00>Bolsa de Doctor usada en la sobreviviente, se unió al grupo</color>",
    "<color=#ffdb00>Bolsa de Médico usada na sobrevivente, ela entrou no grupo</color>"};

constexpr Text kSurvivedAmputation{"<color=#ffdb00>{name} survived the amputation</color>",
                                   "<color=#ffdb00>{name} sobrevivió a la amputación</color>",
                                   "<color=#ffdb00>{name} sobreviveu à amputação</color>"};
// The one line in this file tagged #ff0002, a red, instead of the yellow. The other lines that
// report a member's death, such as kEatenAlive and kDiedInDespair, stay yellow, so colour alone
// does not tell a reader of the console that someone died.
constexpr Text kDiedAmputation{"<color=#ff0002>{name} did not survive the amputation</color>",
                               "<color=#ff0002>{name} no sobrevivió a la amputación</color>",
                               "<color=#ff0002>{name} não sobreviveu à amputação</color>"};
constexpr Text kSafeOpened{"<color=#ffdb00>{name} successful open the safe and found an item</color>",
                           "<color=#ffdb00>{name} logró abrir la caja fuerte y encontró un objeto</color>",
                           "<color=#ffdb00>{name} conseguiu abrir o cofre e encontrou um item</color>"};
constexpr Text kSafeFailed{"<color=#ffdb00>{name} failed to open the safe</color>",
                           "<color=#ffdb00>{name} no pudo abrir la caja fuerte</color>",
                           "<color=#ffdb00>{name} não conseguiu abrir o cofre</color>"};
// Kept apart from kSafeOpened so that the console tells how the safe gave way. Both lines promise
// an item, so they fit only when one was in fact found.
constexpr Text kSafeForced{
    "<color=#ffdb00>{name} successful open the safe by force and found an item</color>",
    "<color=#ffdb00>{name} abrió la caja fuerte a la fuerza y encontró un objeto</color>",
    "<color=#ffdb00>{name} abriu o cofre à força e encontrou um item</color>"};
constexpr Text kSafeNoise{
    "<color=#ffdb00>{name} failed to force the safe, making too much noise</color>",
    "<color=#ffdb00>{name} no pudo forzar la caja fuerte e hizo demasiado ruido</color>",
    "<color=#ffdb00>{name} não conseguiu forçar o cofre e fez barulho demais</color>"};
constexpr Text kAlarmEscaped{
    "<color=#ffdb00>The car alarm attracted many zombies but {name} successfully escaped without being "
    "noticed.</color>",
    "<color=#ffdb00>La alarma del coche atrajo a muchos zombies, pero {name} logró escapar sin ser "
    "visto.</color>",
    "<color=#ffdb00>O alarme do carro atraiu muitos zumbis, mas {name} conseguiu fugir sem ser "
    "notado.</color>"};
// The counterpart of kAlarmEscaped for the attempt to flee. Hiding has a separate pair,
// kAlarmHidden and kAlarmSeen, so being noticed while running and being noticed in hiding read
// differently.
constexpr Text kAlarmSpotted{
    "<color=#ffdb00>The car alarm attracted many zombies, {name} was spotted by many of them.</color>",
    "<color=#ffdb00>La alarma del coche atrajo a muchos zombies, y muchos de ellos vieron a {name}.</color>",
    "<color=#ffdb00>O alarme do carro atraiu muitos zumbis, e muitos deles viram {name}.</color>"};
constexpr Text kAlarmNotDisarmed{
    "<color=#ffdb00>{name} failed to disarm the car alarm, hordes of zombies showed up.</color>",
    "<color=#ffdb00>{name} no pudo desactivar la alarma del coche, aparecieron hordas de zombies.</color>",
    "<color=#ffdb00>{name} não conseguiu desativar o alarme do carro, hordas de zumbis apareceram.</color>"};
constexpr Text kAlarmHidden{
    "<color=#ffdb00>The car alarm attracted many zombies,but {name} was able to hide without being seen and "
    "move out of the area.</color>",
    "<color=#ffdb00>La alarma del coche atrajo a muchos zombies, pero {name} pudo esconderse sin ser visto y "
    "salir de la zona.</color>",
    "<color=#ffdb00>O alarme do carro atraiu muitos zumbis, mas {name} conseguiu se esconder sem ser visto e "
    "sair da área.</color>"};
constexpr Text kAlarmSeen{
    "<color=#ffdb00>The car alarm attracted many zombies, {name} was seen by zombies.</color>",
    "<color=#ffdb00>La alarma del coche atrajo a muchos zombies, y los zombies vieron a {name}.</color>",
    "<color=#ffdb00>O alarme do carro atraiu muitos zumbis, e os zumbis viram {name}.</color>"};
constexpr Text kEatenAlive{"<color=#ffdb00>{name} was eaten alive by zombies.</color>",
                           "<color=#ffdb00>Los zombies devoraron vivo a {name}.</color>",
                           "<color=#ffdb00>{name} foi devorado vivo pelos zumbis.</color>"};
// Two languages need this second version: "vivo" becomes "viva" in Spanish, and "devorado vivo"
// becomes "devorada viva" in Portuguese. The English is repeated so that either constant is
// complete by itself.
constexpr Text kEatenAliveFemale{"<color=#ffdb00>{name} was eaten alive by zombies.</color>",
                                 "<color=#ffdb00>Los zombies devoraron viva a {name}.</color>",
                                 "<color=#ffdb00>{name} foi devorada viva pelos zumbis.</color>"};
constexpr Text kHeroicAct{
    "<color=#ffdb00>{name} miraculously killed all zombies. What an heroic act.</color>",
    "<color=#ffdb00>{name} mató milagrosamente a todos los zombies. Qué acto tan heroico.</color>",
    "<color=#ffdb00>{name} matou milagrosamente todos os zumbis. Que ato heroico.</color>"};
constexpr Text kDiedInDespair{
    "<color=#ffdb00>{name} died fighting zombies in a despair act.</color>",
    "<color=#ffdb00>{name} murió luchando contra los zombies en un acto desesperado.</color>",
    "<color=#ffdb00>{name} morreu lutando contra os zumbis num ato de desespero.</color>"};
// English is the only reason for the pair here: "his life" against "her life". The Spanish and
// Portuguese strings are the same in both constants and must be edited together.
constexpr Text kVentsMale{
    "<color=#ffdb00>{name} managed to get in the ventilation conduct, saving his life.</color>",
    "<color=#ffdb00>{name} logró meterse en el conducto de ventilación y salvó su vida.</color>",
    "<color=#ffdb00>{name} conseguiu entrar no duto de ventilação e salvou a própria vida.</color>"};
constexpr Text kVentsFemale{
    "<color=#ffdb00>{name} managed to get in the ventilation conduct, saving her life.</color>",
    "<color=#ffdb00>{name} logró meterse en el conducto de ventilación y salvó su vida.</color>",
    "<color=#ffdb00>{name} conseguiu entrar no duto de ventilação e salvou a própria vida.</color>"};
constexpr Text kVentsMissed{
    "<color=#ffdb00>{name} couldn't reach the ventilation conduct, became lunch for zombies.</color>",
    "<color=#ffdb00>{name} no pudo llegar al conducto de ventilación y acabó como almuerzo de los "
    "zombies.</color>",
    "<color=#ffdb00>{name} não conseguiu alcançar o duto de ventilação e virou almoço de zumbi.</color>"};
constexpr Text kBrutalAttack{"<color=#ffdb00>{name} brutally attacked the zombie.</color>",
                             "<color=#ffdb00>{name} atacó brutalmente al zombie.</color>",
                             "<color=#ffdb00>{name} atacou brutalmente o zumbi.</color>"};
constexpr Text kHumane{
    "<color=#ffdb00>{name} gave the zombie a humane death. May the soul rest in peace.</color>",
    "<color=#ffdb00>{name} le dio al zombie una muerte humana. Que su alma descanse en paz.</color>",
    "<color=#ffdb00>{name} deu ao zumbi uma morte humana. Que a alma descanse em paz.</color>"};
constexpr Text kHugged{
    "<color=#ffdb00>{name} couldn't hold the emotions and hugged the zombie, got infected and died.</color>",
    "<color=#ffdb00>{name} no pudo contener la emoción y abrazó al zombie, se infectó y murió.</color>",
    "<color=#ffdb00>{name} não conteve a emoção e abraçou o zumbi, foi infectado e morreu.</color>"};
// Only the Portuguese differs from kHugged, "infectada" for "infectado". Spanish says "se
// infectó", which has no gender, and the English has none either.
constexpr Text kHuggedFemale{
    "<color=#ffdb00>{name} couldn't hold the emotions and hugged the zombie, got infected and died.</color>",
    "<color=#ffdb00>{name} no pudo contener la emoción y abrazó al zombie, se infectó y murió.</color>",
    "<color=#ffdb00>{name} não conteve a emoção e abraçou o zumbi, foi infectada e morreu.</color>"};

// Fills in the `name` field alone and leaves the rest of that argument at its defaults, so a text
// passed here should need no value but `{name}`. For instance, kSafeFailed with a member called
// Ana is meant to read "Ana failed to open the safe". The temporary argument lives until Write
// returns.
void WriteNamed(GameManager& game, const Text& text, const CharacterStats& c) {
  Write(game, text, {.name = Name(c)});
}

// Chooses by portrait number, for callers that hold a survivor's id and no CharacterStats. The
// female text comes first, as in the BySex calls below; both parameters have the same type, so
// swapped arguments would compile and give the wrong gender. The result refers to one of the
// arguments and copies nothing, so pass constants that outlive the call, not temporaries.
const Text& ByPortrait(int survivorID, const Text& female, const Text& male) {
  return IsFemalePortrait(survivorID) ? female : male;
}

}  // namespace

void SetMessageSurvivorLeft(GameManager& game) { Write(game, kSurvivorLeft); }
void SetMessageNoLootFromSurvivor(GameManager& game) { Write(game, kNoLoot); }
void SetMessageLootFromSurvivor(GameManager& game) { Write(game, kLoot); }
// The plain and the damaging functions are alternatives. Calling both for one robbery would report
// the same empty search twice.
void SetMessageNoLootFromSurvivorDamaging(GameManager& game) { Write(game, kNoLootDamaging); }
void SetMessageLootFromSurvivorDamaging(GameManager& game) { Write(game, kLootDamaging); }
void SetMessageLoneSurvivorEscaped(GameManager& game) { Write(game, kEscaped); }
void SetMessageLoneSurvivorEscapedDamaging(GameManager& game) { Write(game, kEscapedDamaging); }
void SetMessageYouLeftTheSurvivor(GameManager& game) { Write(game, kLeftToDie); }
void SetMessageSurvivorDidNotSurviveAmputation(GameManager& game) { Write(game, kStrangerDiedAmputation); }
// Does more than write a line: it also unlocks the achievement, so it must be called only when the
// stranger really lived. Adding the stranger to the group is not done here, although the line
// announces it.
void SetMessageSurvivorDidSurviveAmputationAndJoinYou(GameManager& game) {
  // `achievements` is followed without a test, so it has to be set before this function is called.
  // The unlock is requested on each call, with no check here for an earlier one.
  game.achievements->SetUnlockAchievement(kAmputationAchievement);
  Write(game, kStrangerJoinedAfterAmputation);
}
// The function's name mentions only thanks and leaving, but the line says an item was given. Use
// the next function when the survivor leaves without giving one.
void SetMessageSurvivorThankYouAndLeft(GameManager& game) { Write(game, kThankedWithItem); }
void SetMessageSurvivorThankYouAndLeftNoItem(GameManager& game) { Write(game, kThankedNoItem); }
void SetMessageSurvivorThankYouAndLeftAndDecideToJoin(GameManager& game) { Write(game, kThankedAndJoined); }
void SetMessageAlarmOnSafe(GameManager& game) { Write(game, kAlarmOnSafe); }
void SetMessageDisableAlarmCarSuccessful(GameManager& game) { Write(game, kCarAlarmMuted); }
void SetMessageKilledCelebrity(GameManager& game) { Write(game, kCelebrity); }

// The id is used only to choose the wording. For a female portrait the result is kFirstKitFemale,
// "she joined the group"; otherwise it is kFirstKitMale. Neither the kit nor the group is touched,
// so using up the item and adding the survivor belong to the caller.
void SetMessageFirstKitUsedForCharacter(GameManager& game, int survivorID) {
  Write(game, ByPortrait(survivorID, kFirstKitFemale, kFirstKitMale));
}
void SetMessageMedicBagUsedForCharacter(GameManager& game, int survivorID) {
  Write(game, ByPortrait(survivorID, kMedicBagFemale, kMedicBagMale));
}

// The member's version of the stranger's success above: same achievement, but the line carries a
// name and nobody joins. The achievement needs the game's `achievements` to be set, which the
// failure below does not.
void SetMessageCharacterDidSurviveAmputation(GameManager& game, const CharacterStats& c) {
  game.achievements->SetUnlockAchievement(kAmputationAchievement);
  WriteNamed(game, kSurvivedAmputation, c);
}
void SetMessageCharacterDidNotSurviveAmputation(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kDiedAmputation, c);
}
void SetMessageSafeSuccessfulOpen(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kSafeOpened, c);
}
void SetMessageCouldNotOpenSafe(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kSafeFailed, c);
}
void SetMessageSafeOpenByForce(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kSafeForced, c);
}
// Reports a failed attempt to force the safe and the noise it made. Despite the name, the line
// says nothing of a zombie or a death, so whatever the noise brings has to be reported separately.
void SetMessageNoiseSafeAttractZombieKilled(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kSafeNoise, c);
}
void SetMessageSurvivorSuccessEscapeAreaWithCarAlarm(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kAlarmEscaped, c);
}
void SetMessageSurvivorFailedToEscapeAreaWithCarAlarm(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kAlarmSpotted, c);
}
// Covers a failed attempt to silence the alarm, where the hordes arrive as part of the same
// sentence. The successful attempt is SetMessageDisableAlarmCarSuccessful, which takes no
// character because its line names nobody.
void SetMessageFailedToDisableCarAlarm(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kAlarmNotDisarmed, c);
}
void SetMessageHideSuccessFromAlarmCar(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kAlarmHidden, c);
}
void SetMessageHideFailFromAlarmCar(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kAlarmSeen, c);
}
// BySex picks the wording and WriteNamed then puts in the name; both must be given the same
// character, or the gender and the name could belong to different people.
void SetMessageCharacterWasNoHopeWasEaten(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, BySex(c, kEatenAliveFemale, kEatenAlive), c);
}
void SetMessageSurvivorMiraculousKilledAllZombies(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kHeroicAct, c);
}
void SetMessageSurvivorDiedFightingToTheDead(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kDiedInDespair, c);
}
// The two texts part only in English, yet the choice is made whatever language is shown, so this
// function need not know which one is in use.
void SetMessageSurvivorEscapedThroughVents(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, BySex(c, kVentsFemale, kVentsMale), c);
}
void SetMessageSurvivorCouldNotReachVent(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kVentsMissed, c);
}
// The line says the zombie was attacked, not that it died or who it had been.
// SetMessageZombieHumaneDeath is the gentler alternative for the same kind of encounter, and its
// line does state the death.
void SetMessageBrutallyKilledBelovedOne(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kBrutalAttack, c);
}
void SetMessageZombieHumaneDeath(GameManager& game, const CharacterStats& c) { WriteNamed(game, kHumane, c); }
// The line already tells of both the infection and the death, so it needs no separate death line.
// It changes nothing in the character, which is const here; removing the member is up to the
// caller.
void SetMessageSurvivorHugedZombie(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, BySex(c, kHuggedFemale, kHugged), c);
}

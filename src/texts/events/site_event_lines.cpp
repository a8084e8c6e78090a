/*
 * Reports how the car, rescue, trap and armory events ended by writing one line to the console for
 * each outcome. Outcomes that concern the group or a stranger write a fixed sentence straight
 * away. Those about one member go through WriteNamed, which puts the member's name and, where the
 * sentence has room for it, the damage into the text. The functions hold no state and decide
 * nothing: the caller works out the result first, then calls the one function that fits.
 */
#include "texts/events/site_event_lines.h"

#include "texts/console/line_format.h"

using namespace console_line;

namespace {

// In the fixed sentences the colour tags enclose the whole line, so all of it is tinted. Each
// translation needs its own opening and closing tag.
constexpr Text kSurrendered{"<color=#ffdb00>The survivor surrendered the items</color>",
                            "<color=#ffdb00>El sobreviviente entregó sus objetos</color>",
                            "<color=#ffdb00>O sobrevivente entregou os itens</color>"};
constexpr Text kNothingToSteal{"<color=#ffdb00>The survivor had nothing of value</color>",
                               "<color=#ffdb00>El sobreviviente no tenía nada de valor</color>",
                               "<color=#ffdb00>O sobrevivente não tinha nada de valor</color>"};
constexpr Text kRefusedAndLeft{"<color=#ffdb00>The survivor refused and left.</color>",
                               "<color=#ffdb00>El sobreviviente se negó y se fue.</color>",
                               "<color=#ffdb00>O sobrevivente recusou e foi embora.</color>"};
constexpr Text kAcceptedAndJoined{"<color=#ffdb00>The survivor accepted and joined the group.</color>",
                                  "<color=#ffdb00>El sobreviviente aceptó y se unió al grupo.</color>",
                                  "<color=#ffdb00>O sobrevivente aceitou e entrou no grupo.</color>"};
constexpr Text kCarOpened{"<color=#ffdb00>The group successfully opened the car and got the items.</color>",
                          "<color=#ffdb00>El grupo logró abrir el coche y sacó los objetos.</color>",
                          "<color=#ffdb00>O grupo conseguiu abrir o carro e pegou os itens.</color>"};
// The Spanish and Portuguese texts are each built from two adjacent literals. The space after
// "muchos" and "zumbis" joins the halves properly, and only the commas mark where one language
// ends; a lost comma would merge two translations into one.
constexpr Text kCarNotOpened{
    "<color=#ffdb00>The group failed to open the car and the alarm went off! Many zombies appeared</color>",
    "<color=#ffdb00>¡El grupo no pudo abrir el coche y la alarma se disparó! Aparecieron muchos "
    "zombies</color>",
    "<color=#ffdb00>O grupo não conseguiu abrir o carro e o alarme disparou! Muitos zumbis "
    "apareceram</color>"};
// Reports the gain and the alarm together, so it replaces kCarOpened for this way in and is not
// written in addition to it.
constexpr Text kWindowsSmashed{
    "<color=#ffdb00>The group smashed the car windows and got the items. The car alarm went off! Many "
    "zombies appeared</color>",
    "<color=#ffdb00>El grupo rompió las ventanas del coche y sacó los objetos. ¡La alarma se disparó! "
    "Aparecieron muchos zombies</color>",
    "<color=#ffdb00>O grupo quebrou as janelas do carro e pegou os itens. O alarme disparou! Muitos zumbis "
    "apareceram</color>"};
// Shares its opening with kRescuedItem and differs only in the reward, joining here and an item
// there. A change to the shared part belongs in both.
constexpr Text kRescuedJoin{
    "<color=#ffdb00>You managed to kill all zombies. The survivor appreciated the help and decided to join "
    "you.</color>",
    "<color=#ffdb00>Lograste matar a todos los zombies. El sobreviviente agradeció la ayuda y decidió unirse "
    "a ti.</color>",
    "<color=#ffdb00>Você conseguiu matar todos os zumbis. O sobrevivente agradeceu a ajuda e decidiu se "
    "juntar a você.</color>"};
constexpr Text kRescuedItem{
    "<color=#ffdb00>You managed to kill all zombies. The survivor appreciated the help and rewarded you an "
    "item.</color>",
    "<color=#ffdb00>Lograste matar a todos los zombies. El sobreviviente agradeció la ayuda y te dio un "
    "objeto.</color>",
    "<color=#ffdb00>Você conseguiu matar todos os zumbis. O sobrevivente agradeceu a ajuda e te deu um "
    "item.</color>"};
// The third ending of a won fight: the zombies are dead, but the group gets neither a member nor
// an item.
constexpr Text kKilledButFled{
    "<color=#ffdb00>Although you killed all the zombies, the survivor took advantage of an opening and ran "
    "away.</color>",
    "<color=#ffdb00>Aunque mataste a todos los zombies, el sobreviviente aprovechó un descuido y "
    "huyó.</color>",
    "<color=#ffdb00>Embora você tenha matado todos os zumbis, o sobrevivente aproveitou uma brecha e "
    "fugiu.</color>"};
// Counterpart of kRescuedJoin for luring the zombies away. It speaks of distracting "enough"
// zombies, so it does not claim that they were killed.
constexpr Text kDistractedJoin{
    "<color=#ffdb00>You managed to distract enough zombies for the survivor to escape. The survivor "
    "appreciated the help and decided to join you.</color>",
    "<color=#ffdb00>Lograste distraer a suficientes zombies para que el sobreviviente escapara. El "
    "sobreviviente agradeció la ayuda y decidió unirse a ti.</color>",
    "<color=#ffdb00>Você conseguiu distrair zumbis suficientes para o sobrevivente escapar. O sobrevivente "
    "agradeceu a ajuda e decidiu se juntar a você.</color>"};
constexpr Text kDistractedItem{
    "<color=#ffdb00>You managed to distract enough zombies for the survivor to escape. The survivor "
    "appreciated the help and rewarded you an item.</color>",
    "<color=#ffdb00>Lograste distraer a suficientes zombies para que el sobreviviente escapara. El "
    "sobreviviente agradeció la ayuda y te dio un objeto.</color>",
    "<color=#ffdb00>Você conseguiu distrair zumbis suficientes para o sobrevivente escapar. O sobrevivente "
    "agradeceu a ajuda e te deu um item.</color>"};
// Tells of the survivor's death, so it suits an outcome in which there is nobody left to join or
// give a reward.
constexpr Text kDistractionFailed{
    "<color=#ffdb00>You failed to distract enough zombies for the survivor to escape. The survivor panicked, "
    "slipped and became zombie lunch.</color>",
    "<color=#ffdb00>No lograste distraer a suficientes zombies para que el sobreviviente escapara. Entró en "
    "pánico, resbaló y acabó como almuerzo de los zombies.</color>",
    "<color=#ffdb00>Você não conseguiu distrair zumbis suficientes para o sobrevivente escapar. Ele entrou "
    "em pânico, escorregou e virou almoço de zumbi.</color>"};
constexpr Text kJoinedGroup{"<color=#ffdb00>The survivor joined the group.</color>",
                            "<color=#ffdb00>El sobreviviente se unió al grupo.</color>",
                            "<color=#ffdb00>O sobrevivente entrou no grupo.</color>"};
// Says the same as kSurrendered apart from the full stop at the end, but is written by a different
// function. Rewording one leaves the other as it was.
constexpr Text kSurrenderedItems{"<color=#ffdb00>The survivor surrendered the items.</color>",
                                 "<color=#ffdb00>El sobreviviente entregó sus objetos.</color>",
                                 "<color=#ffdb00>O sobrevivente entregou os itens.</color>"};
// Mentions damage without a number or a name because several members may be hurt. It therefore
// needs no values and is written like the other fixed lines.
constexpr Text kFoughtForItems{
    "<color=#ffdb00>The survivor surrendered the items but not without a fight. Some of your survivors took "
    "some damage.</color>",
    "<color=#ffdb00>El sobreviviente entregó sus objetos, pero no sin pelear. Algunos de tus sobrevivientes "
    "recibieron daño.</color>",
    "<color=#ffdb00>O sobrevivente entregou os itens, mas não sem briga. Alguns dos seus sobreviventes "
    "sofreram dano.</color>"};
constexpr Text kArmoryFailed{"<color=#ffdb00>Could not open the armory, the alarm was triggered.</color>",
                             "<color=#ffdb00>No se pudo abrir la armería, se activó la alarma.</color>",
                             "<color=#ffdb00>Não foi possível abrir o arsenal, o alarme disparou.</color>"};
constexpr Text kArmoryOpened{"<color=#ffdb00>You successful opened the police armory.</color>",
                             "<color=#ffdb00>Lograste abrir la armería de la policía.</color>",
                             "<color=#ffdb00>Você conseguiu abrir o arsenal da polícia.</color>"};

// From here on the closing tag follows {name} directly, so only the name is tinted and the rest
// keeps the console's usual colour. The placeholder has to stay between the tags in each language.
constexpr Text kRetrieved{"<color=#ffdb00>{name}</color> retrieved the item successfully.",
                          "<color=#ffdb00>{name}</color> tomó el objeto con éxito.",
                          "<color=#ffdb00>{name}</color> pegou o item com sucesso."};
// {n} is the damage. English attaches the unit "HP" while Spanish and Portuguese say only "de
// daño" and "de dano", so the unit belongs to the text and must not be passed along with the
// number.
constexpr Text kRetrieveFailed{
    "<color=#ffdb00>{name}</color> failed to retrieve the item. Took {n}HP damage.",
    "<color=#ffdb00>{name}</color> no pudo tomar el objeto. Recibió {n} de daño.",
    "<color=#ffdb00>{name}</color> não conseguiu pegar o item. Sofreu {n} de dano."};
constexpr Text kEscapedFine{"<color=#ffdb00>{name}</color> escaped sucessfuly.",
                            "<color=#ffdb00>{name}</color> escapó con éxito.",
                            "<color=#ffdb00>{name}</color> escapou com sucesso."};
constexpr Text kEscapedHurt{"<color=#ffdb00>{name}</color> escaped but took {n}HP damage.",
                            "<color=#ffdb00>{name}</color> escapó, pero recibió {n} de daño.",
                            "<color=#ffdb00>{name}</color> escapou, mas sofreu {n} de dano."};
// Has no {n}: once the member is dead, the amount of damage is not told. The same holds for
// kDiedFighting and kDiedInTrap.
constexpr Text kDiedEscaping{"<color=#ffdb00>{name}</color> died while trying to escape.",
                             "<color=#ffdb00>{name}</color> murió intentando escapar.",
                             "<color=#ffdb00>{name}</color> morreu tentando escapar."};
// Says outright that no damage was taken, so it is right only for a result of zero; kKilledAllHurt
// covers the rest.
constexpr Text kKilledAllUnhurt{
    "<color=#ffdb00>{name}</color> killed all the zombies without taking any damage.",
    "<color=#ffdb00>{name}</color> mató a todos los zombies sin recibir daño.",
    "<color=#ffdb00>{name}</color> matou todos os zumbis sem sofrer dano."};
constexpr Text kKilledAllHurt{
    "<color=#ffdb00>{name}</color> killed all zombies but took {n}HP damage.",
    "<color=#ffdb00>{name}</color> mató a todos los zombies, pero recibió {n} de daño.",
    "<color=#ffdb00>{name}</color> matou todos os zumbis, mas sofreu {n} de dano."};
constexpr Text kDiedFighting{"<color=#ffdb00>{name}</color> died fighting the zombies.",
                             "<color=#ffdb00>{name}</color> murió luchando contra los zombies.",
                             "<color=#ffdb00>{name}</color> morreu lutando contra os zumbis."};
constexpr Text kTrapDisabled{"<color=#ffdb00>{name}</color> successfully disabled the trap.",
                             "<color=#ffdb00>{name}</color> desactivó la trampa con éxito.",
                             "<color=#ffdb00>{name}</color> desativou a armadilha com sucesso."};
constexpr Text kTrapExploded{
    "<color=#ffdb00>{name}</color> failed to disable the trap, took {n} HP damage.",
    "<color=#ffdb00>{name}</color> no pudo desactivar la trampa, recibió {n} de daño.",
    "<color=#ffdb00>{name}</color> não conseguiu desativar a armadilha, sofreu {n} de dano."};
// The trap still goes off in this sentence, only too late to hurt the member, which sets it apart
// from kTrapDisabled.
constexpr Text kOutran{"<color=#ffdb00>{name}</color> ran before the trap exploded.",
                       "<color=#ffdb00>{name}</color> corrió antes de que la trampa explotara.",
                       "<color=#ffdb00>{name}</color> correu antes que a armadilha explodisse."};
constexpr Text kNotFastEnough{
    "<color=#ffdb00>{name}</color> was not fast enough, the trap exploded, took {n}HP damage.",
    "<color=#ffdb00>{name}</color> no fue lo bastante rápido, la trampa explotó, recibió {n} de daño.",
    "<color=#ffdb00>{name}</color> não foi rápido o bastante, a armadilha explodiu, sofreu {n} de dano."};
constexpr Text kDiedInTrap{"<color=#ffdb00>{name}</color> died with the trap explosion.",
                           "<color=#ffdb00>{name}</color> murió en la explosión de la trampa.",
                           "<color=#ffdb00>{name}</color> morreu na explosão da armadilha."};

// Common path for every line about one member. The damage defaults to 0 for sentences that have no
// {n}, where the value is passed but never appears. A sentence that does have {n} must be given
// its damage, or it would report 0.
void WriteNamed(GameManager& game, const Text& text, const CharacterStats& c, int damage = 0) {
  // Both values are handed over each time, and the text decides which of them it uses. With damage
  // 12, kEscapedHurt ends in "escaped but took 12HP damage." while kEscapedFine would ignore the
  // number.
  Write(game, text, {.name = Name(c), .n = damage});
}

}  // namespace

// Each function in this block ties one outcome to one sentence and does nothing more. Items, new
// members, zombies and damage are not touched, so a call without the matching change would tell
// the player something untrue.
void SetMessageSurvivorHadItemsToSteal(GameManager& game) { Write(game, kSurrendered); }
void SetMessageSurvivorHadNoItemsToSteal(GameManager& game) { Write(game, kNothingToSteal); }
// The sentence written says that the survivor refused and left, so it also serves as the answer to
// a declined invitation.
void SetMessageSurvivorRunOffLikeCrazy(GameManager& game) { Write(game, kRefusedAndLeft); }
void SetMessageTheCharacterJoinYou(GameManager& game) { Write(game, kAcceptedAndJoined); }
void SetMessageSuccessfulOpenCarAddItems(GameManager& game) { Write(game, kCarOpened); }
void SetMessageCouldNotOpenTheCar(GameManager& game) { Write(game, kCarNotOpened); }
void SetMessageWindowsSmashCarItems(GameManager& game) { Write(game, kWindowsSmashed); }
void SetMessageSurvivorRescuedZombiesKilledJoin(GameManager& game) { Write(game, kRescuedJoin); }
void SetMessageSurvivorRescuedZombiesKilledItem(GameManager& game) { Write(game, kRescuedItem); }
void SetMessageSurvivorsKilledZombiesSurvivorFleed(GameManager& game) { Write(game, kKilledButFled); }
void SetMessageZombiesAttractedElsewhereJoin(GameManager& game) { Write(game, kDistractedJoin); }
void SetMessageZombiesAttractedElsewhereItem(GameManager& game) { Write(game, kDistractedItem); }
// What the player reads here is that the survivor slipped and was eaten, not that they got away.
void SetMessageZombiesFailedToBeAttractedSurvivorFleed(GameManager& game) { Write(game, kDistractionFailed); }
void SetMessageSurvivorJoinedGroup(GameManager& game) { Write(game, kJoinedGroup); }
// For items given up without resistance; SetMessageSurvivorFoughtForItems is the version in which
// members were hurt.
void SetMessageSurvivorSurrenderedItems(GameManager& game) { Write(game, kSurrenderedItems); }
void SetMessageSurvivorFoughtForItems(GameManager& game) { Write(game, kFoughtForItems); }
void SetMessageCouldNotOpenCopArmory(GameManager& game) { Write(game, kArmoryFailed); }
void SetMessageSuccessfulOpenCopArmory(GameManager& game) { Write(game, kArmoryOpened); }

// Passes no damage because kRetrieved has no place for a number.
void SetMessageRunAndRetrieveItemSuccessful(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kRetrieved, c);
}
// The damage is reported as given and not worked out or limited here. It should be the positive
// amount lost, since the sentence already says "took".
void SetMessageRunFailedZombiesDidDamage(GameManager& game, const CharacterStats& c, int damageTaken) {
  WriteNamed(game, kRetrieveFailed, c, damageTaken);
}
void SetMessageSurvivorEscapedSuccessful(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kEscapedFine, c);
}
// For a member who survived the escape. If the damage was fatal, the AndDied version has to be
// called in its place, so health must be checked before choosing between them.
void SetMessageSurvivorTookDamageWhileTryingToEscape(GameManager& game, const CharacterStats& c,
                                                     int damageTaken) {
  WriteNamed(game, kEscapedHurt, c, damageTaken);
}
// The damage parameter is unnamed because the sentence does not mention it; callers still pass a
// value. Adding {n} to kDiedEscaping would also require naming the parameter and handing it to
// WriteNamed, or the line would show 0.
void SetMessageSurvivorTookDamageWhileTryingToEscapeAndDied(GameManager& game, const CharacterStats& c, int) {
  WriteNamed(game, kDiedEscaping, c);
}
void SetMessageSurvivorKilledAllTheZombiesNoDamage(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kKilledAllUnhurt, c);
}
// Meant for damage above zero. A fight without a scratch has its own function, and calling this
// one with 0 would read as "took 0HP damage".
void SetMessageSurvivorKilledAllZombies(GameManager& game, const CharacterStats& c, int damageTaken) {
  WriteNamed(game, kKilledAllHurt, c, damageTaken);
}
// Accepts the damage and drops it, as the line about dying during an escape does.
void SetMessageSurvivorDiedFightingZombies(GameManager& game, const CharacterStats& c, int) {
  WriteNamed(game, kDiedFighting, c);
}
void SetMessageSurvivorSuccessfulDisableTrap(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kTrapDisabled, c);
}
// The member is hurt but alive in this sentence; a fatal explosion is reported by
// SetMessageSurvivorDiedInTheTrap.
void SetMessageSurvivorFailedDisableTrapGrenadeExplode(GameManager& game, const CharacterStats& c,
                                                       int damageTaken) {
  WriteNamed(game, kTrapExploded, c, damageTaken);
}
void SetMessageSurvivorSuccessfulRunBeforeTrapExploded(GameManager& game, const CharacterStats& c) {
  WriteNamed(game, kOutran, c);
}
// Differs from the failed disarming only in the cause told to the player, being too slow instead
// of mishandling the trap. The damage is passed on in the same way.
void SetMessageSurvivorFailedToOutRunGrenadeExplode(GameManager& game, const CharacterStats& c,
                                                    int damageTaken) {
  WriteNamed(game, kNotFastEnough, c, damageTaken);
}
// One line serves both fatal cases, failing to disable the trap and failing to outrun it, because
// it names only the explosion. The damage is ignored.
void SetMessageSurvivorDiedInTheTrap(GameManager& game, const CharacterStats& c, int) {
  WriteNamed(game, kDiedInTrap, c);
}

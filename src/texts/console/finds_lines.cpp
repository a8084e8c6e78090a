/*
 * Turns what happens to a group while it moves, works, explores or drives into one coloured
 * console line. The wordings sit in constants holding English, Spanish and Portuguese in that
 * order, and each setter hands one of them to Write, which picks the current language, fills the
 * named placeholders through fmt and appends the result to the game's console. Nothing is stored
 * here and no game rule is checked: the caller decides that an event took place. Four setters, for
 * an unavailable action and for a full inventory, queue the refusal sound first.
 */
#include "texts/console/finds_lines.h"

#include "model/car_script.h"
#include "texts/console/line_format.h"

using namespace console_line;

namespace {

// The wordings are fmt format strings parsed at run time, so a literal brace must be doubled and a
// misspelt placeholder throws when the line is written, not when the program is built. The colour
// tags are plain text to fmt.
constexpr Text kNotEnoughActionPoints{"<color=#ff0002>Not enough action points</color>",
                                      "<color=#ff0002>No hay suficientes Puntos de Acción</color>",
                                      "<color=#ff0002>Pontos de Ação insuficientes</color>"};
constexpr Text kAlreadyCollectingWood{"<color=#ff0002>The group is already collecting wood</color>",
                                      "<color=#ff0002>El grupo ya está recolectando madera</color>",
                                      "<color=#ff0002>O grupo já está coletando madeira</color>"};
constexpr Text kActionNotAvailable{"<color=#FF0000FF>Action unavailable right now.</color>",
                                   "<color=#FF0000FF>Acción no disponible en este momento.</color>",
                                   "<color=#FF0000FF>Ação indisponível no momento.</color>"};
// `{n}` takes the amount handed to the setter: with 3 the English line reads "3 wood collected".
constexpr Text kWoodCollected{"<color=#ffdb00>{n} wood collected</color>",
                              "<color=#ffdb00>{n} de madera recogida</color>",
                              "<color=#ffdb00>{n} de madeira coletada</color>"};
constexpr Text kCantCollectWood{"<color=#FF0000FF>Can't collect wood, inventory is full</color>",
                                "<color=#FF0000FF>No se puede recolectar madera, Inventario lleno</color>",
                                "<color=#FF0000FF>Não é possível coletar madeira, Inventario cheio</color>"};
constexpr Text kCantHarvest{"<color=#FF0000FF>Inventory is full! Can't harvest</color>",
                            "<color=#FF0000FF>El Inventario está lleno! No se puede cosechar</color>",
                            "<color=#FF0000FF>Inventario está cheio! Não pode colher</color>"};
constexpr Text kInventoryIsFull{"<color=#FF0000FF>Inventory is full!</color>",
                                "<color=#FF0000FF>El Inventario está lleno!</color>",
                                "<color=#FF0000FF>Inventario está cheio!</color>"};
constexpr Text kFarmHarvested{"<color=#ffdb00>Farm harvested</color>",
                              "<color=#ffdb00>Cultivos cosechados</color>",
                              "<color=#ffdb00>Cultivos colhidos</color>"};
// Shared by the forest fruit and the car food setters, so a rewording shows in both places.
constexpr Text kFoodFound{"<color=#ffdb00>Food was found</color>",
                          "<color=#ffdb00>Comida fue encontrada</color>",
                          "<color=#ffdb00>Comida foi encontrada</color>"};
constexpr Text kCarEmpty{"<color=#ffdb00>Nothing to loot, maybe next time</color>",
                         "<color=#ffdb00>Nada para saquear, intenta en la próxima</color>",
                         "<color=#ffdb00>Nada a saquear, talvez da próxima vez</color>"};
constexpr Text kMeleeOnCar{"<color=#ffdb00>A melee weapon was found</color>",
                           "<color=#ffdb00>Se encontró un arma cuerpo a cuerpo</color>",
                           "<color=#ffdb00>Uma arma branca foi encontrada</color>"};
constexpr Text kFirearmOnCar{"<color=#ffdb00>A firearm was found</color>",
                             "<color=#ffdb00>Un arma de fuego fue encontrada</color>",
                             "<color=#ffdb00>Uma arma de fogo foi encontrada</color>"};
constexpr Text kClothOnCar{"<color=#ffdb00>A utility cloth was found</color>",
                           "<color=#ffdb00>Una ropa fue encontrado</color>",
                           "<color=#ffdb00>Uma roupa  foi encontrada</color>"};
constexpr Text kAccessoryOnCar{"<color=#ffdb00>An accessory was found</color>",
                               "<color=#ffdb00>Se encontró un accesorio</color>",
                               "<color=#ffdb00>Um acessório foi encontrado</color>"};
constexpr Text kMedicalOnCar{"<color=#ffdb00>A medical item was found</color>",
                             "<color=#ffdb00>Se encontró un objeto médico</color>",
                             "<color=#ffdb00>Um item médico foi encontrado</color>"};
constexpr Text kGrabbedSupplies{"<color=#ffdb00>You grabbed the supplies.</color>",
                                "<color=#ffdb00>Agarraste los suministros.</color>",
                                "<color=#ffdb00>Você pegou os suprimentos.</color>"};

// The survivor's name is a value of this line. The colour tag closes right after it, so the rest
// of the sentence carries no colour of its own.
constexpr Text kSneakZombie{"<color=#ffdb00>{name}</color> saw a zombie but decided to sneak past it.",
                            "<color=#ffdb00>{name}</color> vio un zombi pero decidió pasar a escondidas.",
                            "<color=#ffdb00>{name}</color> viu um zumbi mas decidiu passar escondido."};
// Placeholders are matched by name and not by position, so a translation may put `{n}` before
// `{name}`. For a survivor Ana who lost 5, the English line says that Ana saw a zombie and "lost 5
// HP".
constexpr Text kKillZombie{
    "<color=#ffdb00>{name}</color> saw a zombie and decided to kill it, lost <color=#FF0000>{n}</color> HP.",
    "<color=#ffdb00>{name}</color> vio un zombi y decidió matarlo, perdió <color=#FF0000>{n}</color> de "
    "Salud.",
    "<color=#ffdb00>{name}</color> viu um zumbi e decidiu matá-lo, perdeu <color=#FF0000>{n}</color> de "
    "Vida."};
constexpr Text kCheapSoda{
    "<color=#ffdb00>{name}</color> took a sip from a closed can of cheap soda.",
    "<color=#ffdb00>{name}</color> tomó un sorbo de una lata cerrada de una gaseosa barata.",
    "<color=#ffdb00>{name}</color> tomou um gole de uma lata fechada de refrigerante barato."};
// The restored 1 HP is part of the wording, as the setter receives no amount; if the effect
// changes, the three languages must be edited by hand.
constexpr Text kPremiumSoda{
    "<color=#ffdb00>{name}</color> took a sip from a closed can of premium soda, restored "
    "<color=#00FF00>1</color> HP.",
    "<color=#ffdb00>{name}</color> tomó un sorbo de una lata cerrada de una gaseosa premium, restauró "
    "<color=#00FF00>1</color> de Salud.",
    "<color=#ffdb00>{name}</color> tomou um gole de uma lata fechada de refrigerante premium, restaurou "
    "<color=#00FF00>1</color> de Vida."};
constexpr Text kWine{
    "<color=#ffdb00>{name}</color> took a sip from a closed bottle of wine, +1 Morale.",
    "<color=#ffdb00>{name}</color> tomó un sorbo de una botella cerrada de vino, +1 de Moral.",
    "<color=#ffdb00>{name}</color> tomou um gole de uma garrafa fechada de vinho, +1 de Moral."};
// The morale gain is fixed text here too, as it is for the wine.
constexpr Text kChocolate{
    "<color=#ffdb00>{name}</color> found a chocolate bar, delicious, 3+ Morale.",
    "<color=#ffdb00>{name}</color> encontró una barra de chocolate, deliciosa, 3+ de Moral.",
    "<color=#ffdb00>{name}</color> encontrou uma barra de chocolate, deliciosa, 3+ de Moral."};
// Neighbouring literals join into one string and only the commas part the languages. Dropping a
// comma after a language would glue two translations together and shift the later one out of its
// place.
constexpr Text kClosetFemale{
    "Upon opening a closet a zombie surprised <color=#ffdb00>{name}</color>, but she managed to kill it, "
    "lost "
    "<color=#FF0000>{n}</color> HP.",
    "Al abrir un armario, un zombi sorprendió a <color=#ffdb00>{name}</color>, pero ella logró matarlo, "
    "perdió "
    "<color=#FF0000>{n}</color> de Salud.",
    "Ao abrir um armário, um zumbi surpreendeu <color=#ffdb00>{name}</color>, mas ela conseguiu matá-lo, "
    "perdeu "
    "<color=#FF0000>{n}</color> de Vida."};
// The counterpart for a male survivor. Both wordings must keep to the same placeholders, since one
// call fills whichever is chosen.
constexpr Text kClosetMale{
    "Upon opening a closet a zombie surprised <color=#ffdb00>{name}</color>, but he managed to kill it, lost "
    "<color=#FF0000>{n}</color> HP.",
    "Al abrir un armario, un zombi sorprendió a <color=#ffdb00>{name}</color>, pero elle logró matarlo, "
    "perdió "
    "<color=#FF0000>{n}</color> de Salud.",
    "Ao abrir um armário, um zumbi surpreendeu <color=#ffdb00>{name}</color>, mas ele conseguiu matá-lo, "
    "perdeu "
    "<color=#FF0000>{n}</color> de Vida."};
constexpr Text kAlreadyExplored{"<color=#ffdb00>{name}</color> has nothing more to explore",
                                "<color=#ffdb00>{name}</color> no tiene nada más que explorar",
                                "<color=#ffdb00>{name}</color> não tem mais nada a explorar"};

// Fuel and battery have separate wordings because SetMessageNoFuel serves both kinds of car.
constexpr Text kOutOfFuel{"<color=#FF0000FF>Car is out of fuel</color>",
                          "<color=#FF0000FF>El auto se quedó sin combustible</color>",
                          "<color=#FF0000FF>O carro está sem combustível</color>"};
constexpr Text kOutOfBattery{"<color=#FF0000FF>Car is out of battery</color>",
                             "<color=#FF0000FF>El auto se quedó sin batería</color>",
                             "<color=#FF0000FF>O carro está sem bateria</color>"};
constexpr Text kCarWreck{"<color=#ff0002>The car is too damaged to be usable.</color>",
                         "<color=#ff0002>El auto está demasiado dañado para ser utilizable.</color>",
                         "<color=#ff0002>O carro está muito danificado para ser usado.</color>"};
constexpr Text kCarSeatsOutOfLimit{
    "<color=#ff0002>The number of survivors exceeds the car's max limit.</color>",
    "<color=#ff0002>El número de sobrevivientes excede el límite máximo del automóvil.</color>",
    "<color=#ff0002>O número de sobreviventes excede o limite máximo do carro.</color>"};
// Refuses the next turn because of an event, while kCantNextTurn gives no cause. The caller picks
// between them.
constexpr Text kDealWithEventFirst{
    "<color=#FF0000FF>Can't pass turns while in events.</color>",
    "<color=#FF0000FF>No puede pasar turno mientras está en el evento</color>",
    "<color=#FF0000FF>Não pode passar turno enquanto estiver no evento</color>"};
constexpr Text kCantNextTurn{"<color=#FF0000FF>Can't pass turns right now.</color>",
                             "<color=#FF0000FF>No puede pasar turno ahora.</color>",
                             "<color=#FF0000FF>Não pode passar turno por agora.</color>"};
}  // namespace

// Writes the line with no refusal sound; a caller that wants one has to queue it itself.
void SetMessageNotEnoughActionPoints(GameManager& game) { Write(game, kNotEnoughActionPoints); }

void SetMessageAlreadyChoppingWood(GameManager& game) { Write(game, kAlreadyCollectingWood); }

// The sound is only pushed as a cue, then the line is appended; nothing here waits for playback.
void SetMessageActionNotAvailable(GameManager& game) {
  PlayRefusal(game);
  Write(game, kActionNotAvailable);
}

// The number is printed unchecked: 0 gives "0 wood collected", so a caller with nothing to report
// should not call this.
void SetMessageCollectNumberOfWood(GameManager& game, int woodNumber) {
  Write(game, kWoodCollected, {.n = woodNumber});
}

void SetMessageCantCollectWoodInventoryIsFull(GameManager& game) {
  PlayRefusal(game);
  Write(game, kCantCollectWood);
}

void SetMessageInventoryIsFull(GameManager& game) {
  PlayRefusal(game);
  Write(game, kInventoryIsFull);
}

void SetMessageInventoryIsFullCantHarvest(GameManager& game) {
  PlayRefusal(game);
  Write(game, kCantHarvest);
}

// These lines need no values, so Write runs with its default Values: empty texts and 0, which a
// wording without placeholders ignores.
void SetMessageFarmProducedFood(GameManager& game) { Write(game, kFarmHarvested); }
void SetMessageFoundFruitOnForest(GameManager& game) { Write(game, kFoodFound); }
void SetMessageCarEmpty(GameManager& game) { Write(game, kCarEmpty); }
void SetMessageFoundMeleeWeaponOnCar(GameManager& game) { Write(game, kMeleeOnCar); }
void SetMessageFoundFirearmOnCar(GameManager& game) { Write(game, kFirearmOnCar); }
void SetMessageFoundClothOnCar(GameManager& game) { Write(game, kClothOnCar); }
void SetMessageFoundAccessoryOnCar(GameManager& game) { Write(game, kAccessoryOnCar); }
void SetMessageFoundMedicalOnCar(GameManager& game) { Write(game, kMedicalOnCar); }
void SetMessageFoundFoodOnCar(GameManager& game) { Write(game, kFoodFound); }
void SetMessageGrabbedSupplies(GameManager& game) { Write(game, kGrabbedSupplies); }

// Name passes the survivor's name through LiteralText before it enters the line. Being an argument
// of the format call, it is not parsed again, so braces typed in a name do not act as
// placeholders.
void SetMessageExploringEventSneakZombie(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kSneakZombie, {.name = Name(thisCharacter)});
}
// `damTaken` is only reported: the character is const here, so this call does not apply the health
// loss. The sign would be printed too, so the loss is passed as a positive number, 5 for "lost 5
// HP".
void SetMessageExploringEventKillZombie(GameManager& game, int damTaken,
                                        const CharacterStats& thisCharacter) {
  Write(game, kKillZombie, {.name = Name(thisCharacter), .n = damTaken});
}
void SetMessageExploringEventsSipCheapSoda(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kCheapSoda, {.name = Name(thisCharacter)});
}
void SetMessageExploringEventsSipPremiumSoda(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kPremiumSoda, {.name = Name(thisCharacter)});
}
void SetMessageExploringEventsSipWine(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kWine, {.name = Name(thisCharacter)});
}
void SetMessageExploringEventChocolateBar(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kChocolate, {.name = Name(thisCharacter)});
}
// BySex returns a reference to one of two constants with static lifetime, so no wording is copied
// and the reference stays valid through Write. A survivor with isFemale set gets the "she" text,
// any other the "he" text.
void SetMessageExploringEventsOpenCloset(GameManager& game, int damTaken,
                                         const CharacterStats& thisCharacter) {
  Write(game, BySex(thisCharacter, kClosetFemale, kClosetMale), {.name = Name(thisCharacter), .n = damTaken});
}
void SetMessageCharacterAlreadyExplored(GameManager& game, const CharacterStats& thisCharacter) {
  Write(game, kAlreadyExplored, {.name = Name(thisCharacter)});
}

// The choice rests on the model alone: 4 gives the battery line, while 1 or any other id that is
// not the electric model gives the fuel line. Passing some other car identifier, such as a list
// index, would pick the wrong wording.
void SetMessageNoFuel(GameManager& game, int carID) {
  Write(game, carID == kElectricCarModel ? kOutOfBattery : kOutOfFuel);
}
void SetMessageCarTurnedWreck(GameManager& game) { Write(game, kCarWreck); }
// The line gives neither the group size nor the seat limit, so the caller compares them before
// this point.
void SetMessageCarSeatsOutOfLimit(GameManager& game) { Write(game, kCarSeatsOutOfLimit); }
void SetMessageDealWithEventFirst(GameManager& game) { Write(game, kDealWithEventFirst); }
void SetMessageCantNextTurn(GameManager& game) { Write(game, kCantNextTurn); }

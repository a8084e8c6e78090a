// The wording of the events of the world and its sites: the brute's roar, the radio call, the
// five outcomes of a radio shack, the tiny town's house alarm and the military vehicle.
#pragma once

#include "model/text.h"

namespace event_text {

// The three strings stand in the order English, Spanish, Portuguese, and nothing but position ties
// a string to its language: two swapped entries would still compile and show the wrong one. The
// leading "1." is part of the wording, so the number the player reads changes only when the string
// does. `inline` lets several source files include this header and share one definition.
inline constexpr Text kContinue{"1. Continue", "1. Continuar", "1. Continuar"};

inline constexpr Text kBruteRoar{
    "From a far, a gruesome and dreadful roar has been heard. \nSomething is coming...",
    "A lo lejos se oyó un rugido espantoso y aterrador. \nAlgo se acerca...",
    "Ao longe, ouviu-se um rugido medonho e aterrador. \nAlgo está vindo..."};
// Neighbouring literals are joined with nothing between them, so the space at a break has to sit
// inside the quotes: "RADIO " and "INTERFERENCE ***" become "RADIO INTERFERENCE ***". Rewrapping a
// line without that space would run two words together.
inline constexpr Text kRadioCall{
    "*** RADIO INTERFERENCE ***\nPlease help! I'm stuck in a situation! Come and help me!\n*** RADIO "
    "INTERFERENCE ***",
    "*** INTERFERENCIA DE RADIO ***\n¡Ayuda, por favor! ¡Estoy atrapado en un aprieto! ¡Vengan a "
    "ayudarme!\n*** INTERFERENCIA DE RADIO ***",
    "*** INTERFERÊNCIA DE RÁDIO ***\nSocorro, por favor! Estou numa enrascada! Venham me ajudar!\n*** "
    "INTERFERÊNCIA DE RÁDIO ***"};

// The definite article matters: this is the survivor who sent the call, unlike the unknown one
// greeted by kLoneSurvivorTitle.
inline constexpr Text kBarricadedTitle{"You've found the survivor", "Has encontrado al sobreviviente",
                                       "Você encontrou o sobrevivente"};
inline constexpr Text kBarricadedSpeech{
    "I barricaded myself in here to keep the zombies out, but I fitted the lock on the wrong side of the "
    "door. Please let me out! I'm all alone... can I join you?",
    "Me atrincheré aquí para que no entraran los zombies, pero puse el cerrojo del lado equivocado de la "
    "puerta. ¡Por favor, sáquenme! Estoy solo... ¿puedo unirme a ustedes?",
    "Eu me tranquei aqui para manter os zumbis lá fora, mas instalei a tranca do lado errado da porta. Por "
    "favor, me tirem daqui! Estou sozinho... posso me juntar a vocês?"};
// Differs from the speech above by one word in two languages: "solo" becomes "sola" and "sozinho"
// becomes "sozinha". The English is identical, so an edit to the rest of the speech has to be made
// in both constants to keep them in step.
inline constexpr Text kBarricadedSpeechFemale{
    "I barricaded myself in here to keep the zombies out, but I fitted the lock on the wrong side of the "
    "door. Please let me out! I'm all alone... can I join you?",
    "Me atrincheré aquí para que no entraran los zombies, pero puse el cerrojo del lado equivocado de la "
    "puerta. ¡Por favor, sáquenme! Estoy sola... ¿puedo unirme a ustedes?",
    "Eu me tranquei aqui para manter os zumbis lá fora, mas instalei a tranca do lado errado da porta. Por "
    "favor, me tirem daqui! Estou sozinha... posso me juntar a vocês?"};
// This label and the next two carry 1, 2 and 3 in their text. Reordering the choices means
// renumbering them in each language.
inline constexpr Text kUnlockAndAccept{"1. Unlock door and accept the survivor into the group.",
                                       "1. Abrir la puerta y aceptar al sobreviviente en el grupo.",
                                       "1. Destrancar a porta e aceitar o sobrevivente no grupo."};
inline constexpr Text kUnlockAndRob{"2. Unlock door and rob", "2. Abrir la puerta y robarle",
                                    "2. Destrancar a porta e roubar"};
inline constexpr Text kIgnorePlain{"3. Ignore", "3. Ignorar", "3. Ignorar"};

inline constexpr Text kAlarmTrap{
    "An intense and loud alarm was set as soon as the door unlocked.\nThe noisy sound attracted the zombies "
    "in "
    "the surrounding area.The broadcast was a trap.",
    "Una alarma intensa y ruidosa sonó en cuanto se abrió la puerta.\nEl estruendo atrajo a los zombies de "
    "los "
    "alrededores. La transmisión era una trampa.",
    "Um alarme intenso e alto disparou assim que a porta foi destrancada.\nO barulho atraiu os zumbis da "
    "região. A transmissão era uma armadilha."};
// Mentions items left behind, so it fits only an outcome that gives the group something. A visit
// that finds nothing has its own wording in kEmptyShack.
inline constexpr Text kBloodbath{
    "The door of the place of the broadcast was wide open. Inside there was a bloodbath: the zombies had "
    "eaten the survivor who called for help.\nSome items were left behind.",
    "La puerta del lugar de la transmisión estaba abierta de par en par. Dentro había un baño de sangre: los "
    "zombies se habían comido al sobreviviente que pidió ayuda.\nQuedaron algunos objetos.",
    "A porta do local da transmissão estava escancarada. Lá dentro havia um banho de sangue: os zumbis "
    "tinham devorado o sobrevivente que pediu ajuda.\nAlguns itens ficaram para trás."};
inline constexpr Text kEmptyShack{"The location is empty. It seems it was a rogue transmission.",
                                  "El lugar está vacío. Parece que fue una transmisión falsa.",
                                  "O local está vazio. Parece que foi uma transmissão falsa."};

// `{name}` is a marker to be replaced, not a word to translate, so it must be spelled the same in
// each language, though it may move within the sentence. The verbs do not change with the member's
// sex, which is why one text serves everyone.
inline constexpr Text kHouseAlarmTitle{"{name} accidentally triggered a house alarm..",
                                       "{name} activó por accidente la alarma de una casa..",
                                       "{name} disparou sem querer o alarme de uma casa.."};
inline constexpr Text kHouseAlarmSpeech{"Oh no, what have I done?", "Oh no, ¿qué he hecho?",
                                        "Ah não, o que eu fiz?"};

inline constexpr Text kMilitaryVehicleText{
    "You found a military trashed vehicle. It probably contains some military-grade items but looks locked.",
    "Encontraste un vehículo militar destrozado. Probablemente contenga objetos de uso militar, pero parece "
    "cerrado.",
    "Você encontrou um veículo militar destruído. Provavelmente contém itens de nível militar, mas parece "
    "trancado."};
// The 32 is plain wording and tests nothing. If the strength needed to force the vehicle changes,
// all three strings must follow, and so must the constant's name, which repeats the figure.
inline constexpr Text kForceEntry32{"1. Force the entry. [Requires total of 32 GroupStrength]",
                                    "1. Forzar la entrada. [Requiere 32 de Fuerza total del Grupo]",
                                    "1. Forçar a entrada. [Requer 32 de Força total do Grupo]"};
// Here the total is the group's focus, not its strength, so a group may meet one requirement and
// miss the other. As above, the figure is repeated in the name and in each string.
inline constexpr Text kPickLock28{"2. Pick the lock. [Requires total of 28 Group Focus]",
                                  "2. Forzar la cerradura. [Requiere 28 de Atención total del Grupo]",
                                  "2. Arrombar a fechadura. [Requer 28 de Foco total do Grupo]"};

// English in every language, as the game has always shown it.
inline constexpr Text kStrayDog{
    "You've found a dog. It appears that the dog lacked good company so much it immediately started to "
    "follow "
    "your group.",
    "You've found a dog. It appears that the dog lacked good company so much it immediately started to "
    "follow "
    "your group.",
    "You've found a dog. It appears that the dog lacked good company so much it immediately started to "
    "follow "
    "your group."};

}  // namespace event_text

// The wording of the events in which the group meets a stranger: alone, wounded, bitten or
// caught in a trap.
#pragma once

#include "model/text.h"

namespace event_text {

// One title serves both sexes and uses the masculine form in Spanish and Portuguese. The
// stranger's own sex shows in the speech and in the third choice, which come in two versions.
inline constexpr Text kLoneSurvivorTitle{"You've found a survivor", "Has encontrado a un sobreviviente",
                                         "Você encontrou um sobrevivente"};
inline constexpr Text kLoneSurvivorSpeech{
    "I'm all alone, my friends are all dead. Can I join you?",
    "Estoy completamente solo, mis amigos están todos muertos. ¿Puedo unirme a ustedes?",
    "Estou completamente sozinho, meus amigos estão todos mortos. Posso me juntar a vocês?"};
// "Sola" and "sozinha" replace "solo" and "sozinho"; the English has no gendered word and repeats
// the male text. Whoever picks this speech should pick kKillAndSearchFemale with it, so that the
// stranger is not addressed as two different people.
inline constexpr Text kLoneSurvivorSpeechFemale{
    "I'm all alone, my friends are all dead. Can I join you?",
    "Estoy completamente sola, mis amigos están todos muertos. ¿Puedo unirme a ustedes?",
    "Estou completamente sozinha, meus amigos estão todos mortos. Posso me juntar a vocês?"};
inline constexpr Text kAcceptOffer{"1. Accept the offer. Adds 1 character to the group.",
                                   "1. Aceptar la oferta. Añade 1 personaje al grupo.",
                                   "1. Aceitar a oferta. Adiciona 1 personagem ao grupo."};
inline constexpr Text kDeclineOffer{"2. Decline the offer.", "2. Rechazar la oferta.",
                                    "2. Recusar a oferta."};
// Both versions of this choice are numbered 3 because they are alternatives for the same place in
// the list: one of the two is shown, after the shared choices 1 and 2.
inline constexpr Text kKillAndSearchMale{"3. Kill him and check if he has any item.",
                                         "3. Matarlo y ver si tiene algún objeto.",
                                         "3. Matá-lo e ver se ele tem algum item."};
inline constexpr Text kKillAndSearchFemale{"3. Kill her and check if she has any item.",
                                           "3. Matarla y ver si tiene algún objeto.",
                                           "3. Matá-la e ver se ela tem algum item."};

inline constexpr Text kWoundedTitle{"You've found a wounded survivor",
                                    "Has encontrado a un sobreviviente herido",
                                    "Você encontrou um sobrevivente ferido"};
// Unlike the lone survivor, the wounded one has a title for each sex, since "herido" and "ferido"
// agree with the person. Title and speech therefore have to be chosen by the same test.
inline constexpr Text kWoundedTitleFemale{"You've found a wounded survivor",
                                          "Has encontrado a una sobreviviente herida",
                                          "Você encontrou uma sobrevivente ferida"};
inline constexpr Text kWoundedSpeech{"I'm wounded, please help me.", "Estoy herido, por favor ayúdame.",
                                     "Estou ferido, por favor me ajude."};
inline constexpr Text kWoundedSpeechFemale{"I'm wounded, please help me.", "Estoy herida, por favor ayúdame.",
                                           "Estou ferida, por favor me ajude."};
// The item names match the ones in the console lines that report the treatment, such as "Botiquín
// Primeros Auxilios" and "Bolsa de Doctor". Renaming an item here alone would make the choice and
// its result disagree. Either item is enough, as the "or" says.
inline constexpr Text kHelpWithKit{
    "1. Help the survivor. Requires a First Aid Kit or Medic Bag.",
    "1. Ayudar al sobreviviente. Requiere un Botiquín Primeros Auxilios o una Bolsa de Doctor.",
    "1. Ajudar o sobrevivente. Requer um Kit Médico ou uma Bolsa de Médico."};
inline constexpr Text kDeclineToHelp{"2. Decline to help and leave.", "2. Negarse a ayudar y marcharse.",
                                     "2. Recusar ajuda e ir embora."};

inline constexpr Text kBittenStrangerTitle{
    "You've found a survivor who was just bitten by a zombie",
    "Has encontrado a un sobreviviente al que acaba de morder un zombie",
    "Você encontrou um sobrevivente que acabou de ser mordido por um zumbi"};
// No word here agrees with the speaker, so a single version is enough. The choice to leave the
// stranger behind does need two.
inline constexpr Text kBittenStrangerSpeech{"Oh no! What do I do?", "¡Oh no! ¿Qué hago?",
                                            "Ah não! O que eu faço?"};
inline constexpr Text kAmputateStranger{"1. Amputate the infected limb immediately.",
                                        "1. Amputar de inmediato la extremidad infectada.",
                                        "1. Amputar imediatamente o membro infectado."};
// Spanish and Portuguese carry the sex in the pronoun joined to the verb, "dejarlo" against
// "dejarla", while English changes both "him" and "his". A reworded choice has to be adjusted in
// the next constant too.
inline constexpr Text kLeaveToFateMale{"2. Leave him to his fate.", "2. Dejarlo a su suerte.",
                                       "2. Deixá-lo à própria sorte."};
inline constexpr Text kLeaveToFateFemale{"2. Leave her to her fate.", "2. Dejarla a su suerte.",
                                         "2. Deixá-la à própria sorte."};
inline constexpr Text kIntimidate{"3. Intimidate to steal her items.",
                                  "3. Intimidar para robarle sus objetos.",
                                  "3. Intimidar para roubar os itens dela."};

inline constexpr Text kTrappedTitle{"You've found a survivor trapped in a zombie trap.",
                                    "Has encontrado a un sobreviviente atrapado en una trampa para zombies.",
                                    "Você encontrou um sobrevivente preso em uma armadilha para zumbis."};
// Free of gendered words in the three languages, so it suits a man or a woman unchanged.
inline constexpr Text kTrappedSpeech{"Help please, get me out of here!", "¡Ayuda, por favor, sácame de aquí!",
                                     "Socorro, por favor, me tire daqui!"};
inline constexpr Text kHelpSurvivor{"1. Help the survivor.", "1. Ayudar al sobreviviente.",
                                    "1. Ajudar o sobrevivente."};
inline constexpr Text kStealMale{"3. Steal his items.", "3. Robarle sus objetos.",
                                 "3. Roubar os itens dele."};
// The Spanish is the same as in the male version, because "robarle sus objetos" fits either sex.
// English and Portuguese still need the pair: "his" and "dele" against "her" and "dela".
inline constexpr Text kStealFemale{"3. Steal her items.", "3. Robarle sus objetos.",
                                   "3. Roubar os itens dela."};

}  // namespace event_text

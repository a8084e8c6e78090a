// The wording of the events of a wrecked car and of the exploring pools: a survivor in a car, a
// locked car, an item among staring zombies, a survivor pinned down, a collapsing floor, a
// grenade trap and a police armory. `{name}` is the member's.
#pragma once

#include "model/text.h"

namespace event_text {

// Has no {name}, unlike the titles about a group member, because the survivor in the car is a
// stranger to the group. It can be shown without filling in anything.
inline constexpr Text kSurvivorInCarTitle{"You've found a survivor inside the car.",
                                          "Has encontrado a un sobreviviente dentro del coche.",
                                          "Você encontrou um sobrevivente dentro do carro."};
inline constexpr Text kSurvivorInCarSpeech{"The zombies took my friends. I can't believe it.",
                                           "Los zombies se llevaron a mis amigos. No puedo creerlo.",
                                           "Os zumbis levaram meus amigos. Não consigo acreditar."};
inline constexpr Text kInviteToJoin{"1. Invite to join the group.", "1. Invitar a unirse al grupo.",
                                    "1. Convidar para entrar no grupo."};
// The same answer exists with the numbers 2 and 3 because the number is part of the text. This one
// suits an event whose second place is free, such as the locked car, where opening is 1 and
// smashing the windows is 3.
inline constexpr Text kIgnore2{"2. Ignore.", "2. Ignorar.", "2. Ignorar."};
// Suits an event whose first two places are taken, such as the item among the zombies with its
// speed and focus answers.
inline constexpr Text kIgnore3{"3. Ignore.", "3. Ignorar.", "3. Ignorar."};

inline constexpr Text kLockedCarTitle{"There's items inside the car, but the car is locked.",
                                      "Hay objetos dentro del coche, pero está cerrado con llave.",
                                      "Há itens dentro do carro, mas ele está trancado."};
// The bracket tells the player which ability counts, here that of the whole group and not of one
// member. It is only a label: changing it does not change what is tested.
inline constexpr Text kTryOpenCar{"1. Try to open and retrieve the items.[Group Intelligenge]",
                                  "1. Intentar abrirlo y sacar los objetos.[Inteligencia del Grupo]",
                                  "1. Tentar abrir e pegar os itens.[Inteligência do Grupo]"};
// Has no bracket, so the player is not told of any ability for this answer.
inline constexpr Text kSmashWindows{"3. Smash the windows and retrive the items.",
                                    "3. Romper las ventanas y sacar los objetos.",
                                    "3. Quebrar as janelas e pegar os itens."};

// {name} must be filled in before this is shown, or the player would see the placeholder itself.
// It may stand anywhere in a translation, which leaves each language its own word order.
inline constexpr Text kStaringZombiesTitle{
    "{name} found a room full of zombies staring at a tv. Next to them there's an item.",
    "{name} encontró una habitación llena de zombies mirando una tele. Junto a ellos hay un objeto.",
    "{name} encontrou uma sala cheia de zumbis olhando para uma TV. Ao lado deles há um item."};
// Names no group in the bracket, so this is presented as a test of the one member in the title.
// Keep the ability words alike across the events: Speed is "Velocidad" and "Rapidez", Focus is
// "Atención" and "Foco".
inline constexpr Text kRetrieveFast{"1. Retrieve the item as fast as you can. [Speed]",
                                    "1. Tomar el objeto lo más rápido posible. [Velocidad]",
                                    "1. Pegar o item o mais rápido possível. [Rapidez]"};
inline constexpr Text kSneakRetrieve{"2. Sneak and try to retrieve the item. [Focus]",
                                     "2. Acercarse a escondidas e intentar tomar el objeto. [Atención]",
                                     "2. Esgueirar-se e tentar pegar o item. [Foco]"};

inline constexpr Text kPinnedDownTitle{
    "You've found a survivor pinned down on a top a construction, surrounded by zombies.",
    "Has encontrado a un sobreviviente acorralado en lo alto de una obra, rodeado de zombies.",
    "Você encontrou um sobrevivente encurralado no alto de uma construção, cercado de zumbis."};
// The escaped quotation marks belong to the text in all three languages, so whatever shows this
// should not add its own.
inline constexpr Text kPinnedDownSpeech{"\"Help! Please! Help!\"", "\"¡Ayuda! ¡Por favor! ¡Ayuda!\"",
                                        "\"Socorro! Por favor! Socorro!\""};
// Comes in two versions for the sex of the trapped survivor, because the pronoun changes in every
// language: "him" or "her", "salvarlo" or "salvarla", "salvá-lo" or "salvá-la". Both carry the
// number 1, so exactly one of them is shown.
inline constexpr Text kKillAllAndSaveMale{
    "1. Kill all zombies and save him. [Group Strength/Focus]",
    "1. Matar a todos los zombies y salvarlo. [Fuerza/Atención del Grupo]",
    "1. Matar todos os zumbis e salvá-lo. [Força/Foco do Grupo]"};
inline constexpr Text kKillAllAndSaveFemale{
    "1. Kill all zombies and save her. [Group Strength/Focus]",
    "1. Matar a todos los zombies y salvarla. [Fuerza/Atención del Grupo]",
    "1. Matar todos os zumbis e salvá-la. [Força/Foco do Grupo]"};
// Speaks only of the zombies and not of the survivor, so one version serves both sexes.
inline constexpr Text kAttractZombies{
    "2. Try to attract all zombies to another location. [Group Intelligence]",
    "2. Intentar atraer a todos los zombies a otro lugar. [Inteligencia del Grupo]",
    "2. Tentar atrair todos os zumbis para outro lugar. [Inteligência do Grupo]"};

// The version follows the sex of the member named in {name}. English changes the pronoun, while
// Spanish and Portuguese change the participle, "rodeado" to "rodeada" and "cercado" to "cercada",
// so a wrong choice shows in all three.
inline constexpr Text kFloorCollapsedMale{
    "Suddenly the floor collapsed, {name} fell and suffered damage, he's now surrounded by zombies.",
    "De repente el suelo se derrumbó, {name} cayó y sufrió daño, ahora está rodeado de zombies.",
    "De repente o chão desabou, {name} caiu e se machucou, agora está cercado de zumbis."};
inline constexpr Text kFloorCollapsedFemale{
    "Suddenly the floor collapsed, {name} fell and suffered damage, she's now surrounded by zombies.",
    "De repente el suelo se derrumbó, {name} cayó y sufrió daño, ahora está rodeada de zombies.",
    "De repente o chão desabou, {name} caiu e se machucou, agora está cercada de zumbis."};
// The collapse leaves two answers, this one and the fight, numbered 1 and 2.
inline constexpr Text kFleeWindow{"1. Run to the nearest windows and flee. [Speed]",
                                  "1. Correr a la ventana más cercana y huir. [Velocidad]",
                                  "1. Correr até a janela mais próxima e fugir. [Rapidez]"};
inline constexpr Text kFightZombies{"2. Fight the zombies.", "2. Luchar contra los zombies.",
                                    "2. Lutar contra os zumbis."};

// Each translation ends with a space, which keeps a sentence joined on behind it apart. Trimming
// it would run the two together.
inline constexpr Text kGrenadeTrapTitle{
    "{name} just triggered a pressure plate, wired to a grenade trap. ",
    "{name} acaba de pisar una placa de presión conectada a una granada trampa. ",
    "{name} acabou de pisar numa placa de pressão ligada a uma granada armadilha. "};
// The same action is offered twice with a different ability, so the bracket is what tells answers
// 1 and 2 apart. Dropping it would leave the player with two equal choices.
inline constexpr Text kDisableTrapIntelligence{"1. Disable the trap [Intelligence]",
                                               "1. Desactivar la trampa [Inteligencia]",
                                               "1. Desativar a armadilha [Inteligência]"};
inline constexpr Text kDisableTrapFocus{"2. Disable the trap [Focus]", "2. Desactivar la trampa [Atención]",
                                        "2. Desativar a armadilha [Foco]"};
inline constexpr Text kRunFast{"3. Run as fast as you can [Speed]",
                               "3. Correr lo más rápido posible [Velocidad]",
                               "3. Correr o mais rápido possível [Rapidez]"};

inline constexpr Text kPoliceArmoryText{
    "You found a Police armory. It probably contains some weapons but seems locked.",
    "Encontraste una armería de la policía. Probablemente tenga algunas armas, pero parece cerrada.",
    "Você encontrou um arsenal da polícia. Provavelmente contém algumas armas, mas parece trancado."};
// Names a profession as a condition and not an ability, so it reads as open or closed to the group
// and not as a matter of chance.
inline constexpr Text kUnlockPolice{"1. Unlock. [Requires Police Profession]",
                                    "1. Abrir. [Requiere la profesión de Policía]",
                                    "1. Destrancar. [Requer a profissão de Policial]"};
// The 25 is typed into the text of each language and is no placeholder. If the required total
// changes, all three strings have to change with it.
inline constexpr Text kPickLock25{"2. Pick the lock. [Requires total 25 Group Focus]",
                                  "2. Forzar la cerradura. [Requiere 25 de Atención total del Grupo]",
                                  "2. Arrombar a fechadura. [Requer 25 de Foco total do Grupo]"};
// Takes place 3 behind the two ways of opening the armory.
inline constexpr Text kAbandon{"3. Abandon.", "3. Abandonar.", "3. Abandonar."};

}  // namespace event_text

// The labels of the character card, the Z virus panel and the split/join panel.
#pragma once

#include <array>

#include "model/text.h"

namespace card_text {

// Each Text lists its wording by position: English, Spanish, Portuguese. Two strings in the wrong
// order still compile and show up only as the wrong language on screen.
inline constexpr Text kHealth{"Health", "Salud", "Saúde"};
inline constexpr Text kHunger{"Hunger Level", "Nivel de Hambre", "Nível de Fome"};
inline constexpr Text kStats{"Stats", "Estadísticas", "Atributos"};
// The capitals are typed into the strings, accents included, as in FORÇA. Upper-casing a
// mixed-case label byte by byte would miss such letters, because they take more than one byte in
// UTF-8.
inline constexpr Text kStrength{"STRENGTH", "FUERZA", "FORÇA"};
inline constexpr Text kSpeed{"SPEED", "VELOCIDAD", "VELOCIDADE"};
inline constexpr Text kFocus{"FOCUS", "CONCENTRACIÓN", "FOCO"};
inline constexpr Text kEndurance{"ENDURANCE", "RESISTENCIA", "RESISTÊNCIA"};
inline constexpr Text kIntelligence{"INTELLIGENCE", "INTELIGENCIA", "INTELIGÊNCIA"};
// The same three words stand in kCardDead of hud_texts.h as a separate constant, so a change of
// wording has to be made in both.
inline constexpr Text kDead{"Dead", "Muerto", "Morto"};
// Reads alike in all three languages but stays a Text, so it is looked up by language just as the
// hunger words after it are.
inline constexpr Text kNormal{"Normal", "Normal", "Normal"};
inline constexpr Text kHungry{"Hungry", "Hambriento", "Faminto"};
inline constexpr Text kVeryHungry{"very Hungry", "muy Hambriento", "muito Faminto"};
inline constexpr Text kStarving{"starving", "muriendo de hambre", "morrendo de fome"};
// The placeholder is named, unlike the bare {} of the countdown and turn lines. With fmt a named
// field needs an argument of that name; a plain positional one doesn't match and throws. The name
// has to be the same in all three strings. With n as 4 the results are "Level 4", "Nivel 4" and
// "Nível 4".
inline constexpr Text kLevel{"Level {n}", "Nivel {n}", "Nível {n}"};
inline constexpr Text kAutoFeed{"Auto feed", "Comer solo", "Comer sozinho"};
inline constexpr Text kMorale{"Morale", "Moral", "Moral"};
inline constexpr Text kExperience{"Experience", "Experiencia", "Experiência"};
// The number follows a colon, so the words needn't agree with it: 1 gives "Points to spend: 1" and
// 3 gives "Points to spend: 3".
inline constexpr Text kPointsLeft{"Points to spend: {n}", "Puntos por gastar: {n}",
                                  "Pontos para gastar: {n}"};
inline constexpr Text kEquipment{"Equipment", "Equipo", "Equipamento"};
// Under the equipment slots, in their order: weapon, cloth, the two utilities, helmet, the
// alternative weapon.
inline constexpr std::array<Text, 6> kEquipSlotCaptions{{{"Weapon", "Arma", "Arma"},
                                                         {"Clothing", "Ropa", "Roupa"},
                                                         {"Acessory", "Accesorio", "Acessório"},
                                                         {"Acessory", "Accesorio", "Acessório"},
                                                         {"Helmet", "Casco", "Capacete"},
                                                         {"Alternative", "Alternativa", "Alternativa"}}};
inline constexpr Text kDamage{"Damage", "Daño", "Dano"};
inline constexpr Text kSwapWeapons{"Swap weapons", "Cambiar armas", "Trocar armas"};
inline constexpr Text kPerks{"Perks", "Habilidades", "Habilidades"};
inline constexpr Text kAvailablePerks{"AVAILABLE PERKS", "HABILIDADES DISPONIBLES",
                                      "HABILIDADES DISPONÍVEIS"};
inline constexpr Text kAccept{"ACCEPT", "ACEPTAR", "ACEITAR"};
inline constexpr Text kTakeAction{"TAKE ACTION", "ACTUAR", "AGIR"};
inline constexpr Text kDismiss{"Dismiss", "Despedir", "Dispensar"};
// The constant's name and its wording differ: on screen this reads "Record", so a search for the
// visible label leads here and not to a text about stats.
inline constexpr Text kMoreStats{"Record", "Historial", "Histórico"};

inline constexpr Text kInjectTitle{"Inject the Z Virus", "Inyectar el Virus Z", "Injetar o Vírus Z"};
inline constexpr Text kHead{"Head", "Cabeza", "Cabeça"};
inline constexpr Text kTorso{"Torso", "Torso", "Tronco"};
inline constexpr Text kLeftArm{"Left arm", "Brazo izquierdo", "Braço esquerdo"};
inline constexpr Text kRightArm{"Right arm", "Brazo derecho", "Braço direito"};
inline constexpr Text kLeftLeg{"Left leg", "Pierna izquierda", "Perna esquerda"};
inline constexpr Text kRightLeg{"Right leg", "Pierna derecha", "Perna direita"};
// camp_menu_text has a kCancel of its own with the same words. The namespaces keep them apart, and
// editing one leaves the other as it was.
inline constexpr Text kCancel{"Cancel", "Cancelar", "Cancelar"};

inline constexpr Text kSplitJoinTitle{"SPLIT / JOIN GROUP", "DIVIDIR / UNIR GRUPO", "DIVIDIR / JUNTAR GRUPO"};
inline constexpr Text kCurrentGroup{"Current Selected Survivor Group", "Grupo de Sobrevivientes Seleccionado",
                                    "Grupo de Sobreviventes Selecionado"};
inline constexpr Text kDestinyGroup{"Destiny Survivor Group", "Grupo de Sobrevivientes de Destino",
                                    "Grupo de Sobreviventes de Destino"};
inline constexpr Text kMembersTab{"Survivors", "Sobrevivientes", "Sobreviventes"};
inline constexpr Text kItemsTab{"Items", "Objetos", "Itens"};
// Worded so that "yes" means go on and lose the marked items. Rephrasing it the other way round
// would turn the meaning of the answers about.
inline constexpr Text kItemsToRemove{"Items are marked to be removed, do you want to continue anyway?",
                                     "Hay objetos marcados para eliminar, ¿quieres continuar de todos modos?",
                                     "Há itens marcados para remoção, deseja continuar mesmo assim?"};
inline constexpr Text kGroupInventory{"Group Inventory", "Inventario del Grupo", "Inventário do Grupo"};
// hud_texts.h declares kYes and kNo at global scope. A file that includes both headers and writes
// "using namespace card_text" at global scope makes the bare names ambiguous, so qualify them
// there.
inline constexpr Text kYes{"Yes", "Sí", "Sim"};
inline constexpr Text kNo{"No", "No", "Não"};

}  // namespace card_text

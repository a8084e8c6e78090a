// Wording of the camp's controls: the radio and fence switches, the craft list and its tabs, the
// weapon mods and the car upgrades, and the console line of a fence without power.
#pragma once

#include "model/text.h"

struct GameManager;

void SetMessageRequiresPower(GameManager& game);

inline constexpr Text kSwitchOn{"ON", "ENCENDIDO", "LIGADO"};
inline constexpr Text kSwitchOff{"OFF", "APAGADO", "DESLIGADO"};
inline constexpr Text kUpgradeTower{"Upgrade", "Mejorar", "Melhorar"};
inline constexpr Text kRadioTitle{"Radio transmission", "Transmisión de radio", "Transmissão de rádio"};
inline constexpr Text kRadioInstalled{"Advanced Radio Installed", "Radio Avanzada Instalada",
                                      "Rádio Avançado Instalado"};
inline constexpr Text kCraftButton{"Craft", "Construir", "Construir"};
inline constexpr Text kModsButton{"Mods", "Mods", "Mods"};
inline constexpr Text kCancelButton{"Cancel", "Cancelar", "Cancelar"};
inline constexpr Text kAcceptButton{"Accept", "Aceptar", "Aceitar"};
inline constexpr Text kCloseButton{"Close", "Cerrar", "Fechar"};
inline constexpr Text kWorkshopTitle{"Craft Items", "Construir Objetos", "Construir Items"};
inline constexpr Text kLaboratoryTitle{"Craft a Consumable", "Produzir consumibles", "Produzir Consumíveis"};
inline constexpr Text kFirearmsTab{"Firearms", "Armas de Fuego", "Armas de Fogo"};
inline constexpr Text kMeleeTab{"Melee Weapons", "Armas Cuerpo a Cuerpo", "Armas Corpo-a-Corpo"};
inline constexpr Text kOthersTab{"Others", "Otros", "Outros"};
inline constexpr Text kConsumablesTab{"Consumables", "Consumibles", "Consumíveis"};
inline constexpr Text kModsTitle{"Weapons Available to Upgrade (weapons must be equipped on survivors)",
                                 "Armas disponibles para actualizar (armas tienem de estar equipadas)",
                                 "Armas disponíveis para atualização (armas tem de estar equipadas)"};
inline constexpr Text kModsSubtitle{"Mods Available", "Mods disponibles", "Mods disponíveis"};
inline constexpr Text kEquippedOn{"Equipped on", "Equipado en", "Equipado em"};
inline constexpr Text kSightMod{"Sight", "Mira", "Mira"};
inline constexpr Text kGripMod{"Grip", "Empuñadura", "Empunhadura"};
inline constexpr Text kSuppressorMod{"Suppressor", "Silenciador", "Silenciador"};
inline constexpr Text kFitted{"Fitted", "Instalado", "Instalado"};
inline constexpr Text kArmouredTitle{"Armoured Plates", "Placas Blindadas", "Placas Blindadas"};
inline constexpr Text kArmouredDesc{"Doubles the car's maximum condition.",
                                    "Duplica la condición máxima del coche.",
                                    "Duplica a condição máxima do carro."};
inline constexpr Text kSpikedTitle{"Spiked Bumper", "Parachoques con Púas", "Para-choques com Espigões"};
inline constexpr Text kSpikedDesc{"The car hits zombies harder when it runs them over.",
                                  "El coche golpea más fuerte a los zombis que atropella.",
                                  "O carro atinge com mais força os zumbis que atropela."};

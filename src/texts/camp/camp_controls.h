// Wording of the camp's controls: the radio and fence switches, the craft list and its tabs, the
// weapon mods and the car upgrades, and the console line of a fence without power.
#pragma once

#include "model/text.h"

// Supplies the wording of the camp's screens as compile-time constants. Each Text holds its
// strings in the order English, Spanish, Portuguese, and that order must be kept when one is
// added, since a string is known only by its position. Being inline, the constants can be included
// by many source files without clashing at link time. Some strings carry a marker such as {n} or
// {item}, which has to be filled before the text is shown. Others carry colour tags, which must
// stay in pairs.
struct GameManager;

// Takes the game by reference, so the forward declaration above is enough and this header need not
// pull in the whole game model.
void SetMessageRequiresPower(GameManager& game);

// The state words of a switch are translated, unlike the ON and OFF inside the scrap mode labels
// further down, which stay English in all three strings.
inline constexpr Text kSwitchOn{"ON", "ENCENDIDO", "LIGADO"};
inline constexpr Text kSwitchOff{"OFF", "APAGADO", "DESLIGADO"};
inline constexpr Text kUpgradeTower{"Upgrade", "Mejorar", "Melhorar"};
inline constexpr Text kRadioTitle{"Radio transmission", "Transmisión de radio", "Transmissão de rádio"};
inline constexpr Text kRadioInstalled{"Advanced Radio Installed", "Radio Avanzada Instalada",
                                      "Rádio Avançado Instalado"};
inline constexpr Text kCraftButton{"Craft", "Construir", "Construir"};
// The word is the same in the three languages but still fills all three positions.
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
// The condition in brackets is part of the title, so the player reads in the same line that a
// weapon has to be equipped on a survivor.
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
// The factor of two is written out in words, not filled in. If the upgrade's factor changes, all
// three strings must change with it.
inline constexpr Text kArmouredDesc{"Doubles the car's maximum condition.",
                                    "Duplica la condición máxima del coche.",
                                    "Duplica a condição máxima do carro."};
inline constexpr Text kSpikedTitle{"Spiked Bumper", "Parachoques con Púas", "Para-choques com Espigões"};
// Gives no figure for the extra harm, so the text stays true if the amount is tuned.
inline constexpr Text kSpikedDesc{"The car hits zombies harder when it runs them over.",
                                  "El coche golpea más fuerte a los zombis que atropella.",
                                  "O carro atinge com mais força os zumbis que atropela."};

// The craft list's entries: what each item does.
inline constexpr Text kAmmoEffect{"{n} Ammo", "{n} Munición", "{n} Munição"};
// Only the number sits between the colour tags. With n = 25 the English reads "Restore 25  HP",
// the 25 alone coloured, and the two spaces after the closing tag are part of the string.
inline constexpr Text kRestoreHealth{"Restore <color=#FFC800FF>{n}</color>  HP",
                                     "Restaura <color=#FFC800FF>{n}</color>  de Salud",
                                     "Restaura <color=#FFC800FF>{n}</color>  de Vida"};
// The noun is fixed text and does not follow n. With n = 1 the line reads "Restore 1 Action
// Point".
inline constexpr Text kRestoreActionPoint{"Restore <color=#FFC800FF>{n}</color> Action Point",
                                          "Restaura <color=#FFC800FF>{n}</color> Punto de Accíon",
                                          "Restaura <color=#FFC800FF>{n}</color> Ponto de Ação"};
// Has no marker, as immunity is not an amount. The same goes for the infection text below, so both
// can be shown as they stand.
inline constexpr Text kImmunityEffect{"Survivor gains immunity to Z Virus.",
                                      "El sobreviviente se vuelve inmune al virus Z.",
                                      "Sobrevivente tornar-se imune ao vírus Z."};
inline constexpr Text kZVirusEffect{"Infect the survivor with the Z Virus.",
                                    "Infecta el sobreviviente con el virus Z.",
                                    "Infecta o sobrevivente com o vírus Z."};
inline constexpr Text kCrafting{"Crafting", "Construyendo", "Construindo"};
inline constexpr Text kAutoCraft{"Repeat when done", "Repetir al terminar", "Repetir ao terminar"};

// The garage's car upgrades.
inline constexpr Text kCarUpgradesButton{"Upgrade car", "Mejorar coche", "Melhorar carro"};

// The camp manager's storage tab.
inline constexpr Text kBuildingsTab{"Buildings", "Construcciones", "Construções"};
inline constexpr Text kStorageTab{"Storage", "Almacén", "Armazém"};
// The two scrap mode labels are whole strings, not a prefix joined to kSwitchOn or kSwitchOff. A
// change to the shared words must be made in both labels, in each language.
inline constexpr Text kScrapModeOn{"Scrap Mode: ON", "Modo de desecho: ON", "Modo Reciclar: ON"};
inline constexpr Text kScrapModeOff{"Scrap Mode: OFF", "Modo de desecho: OFF", "Modo Reciclar: OFF"};
inline constexpr Text kAskBeforeScrap{"Ask first", "Preguntar antes", "Perguntar antes"};
inline constexpr Text kScrapAtOnce{"Scrap at once", "Desechar sin preguntar", "Reciclar sem perguntar"};
inline constexpr Text kTransferButton{"Transfer", "Transferir", "Transferir"};
inline constexpr Text kSortButton{"Sort", "Ordenar", "Ordenar"};
inline constexpr Text kStoredItems{"ENCAMPMENT STORAGE", "ALMACÉN DEL CAMPAMENTO", "ARMAZÉM DO ACAMPAMENTO"};
inline constexpr Text kGroupItems{"Character group inventory", "Inventario del grupo", "Inventário do grupo"};
inline constexpr Text kTakeResource{"Take one", "Tomar uno", "Pegar um"};
// The item's name goes inside the sentence because Spanish opens a question with a mark of its
// own. An item called Rope gives "Scrap Rope?" in English and "¿Desechar Rope?" in Spanish, which
// adding the name at the end could not do.
inline constexpr Text kScrapQuestion{"Scrap {item}?", "¿Desechar {item}?", "Reciclar {item}?"};
inline constexpr Text kYes{"Yes", "Sí", "Sim"};
inline constexpr Text kNo{"No", "No", "Não"};

// The farm panels.
inline constexpr Text kFarmTitle{"Farm", "Campo de cultivo", "Campo de cultivo"};
inline constexpr Text kExtensionManagerTitle{"Encampment extension", "Extensión del campamento",
                                             "Extensão do acampamento"};
inline constexpr Text kAutomaticFarmTitle{"Automatic Farm", "Campo de cultivo Automático",
                                          "Campo de cultivo Automático"};
// Kept apart from kFarmTitle because the English differs in case, FARM against Farm. The Spanish
// and Portuguese are the same in both.
inline constexpr Text kFarmInfoTitle{"FARM", "Campo de cultivo", "Campo de cultivo"};
inline constexpr Text kAutomaticFarmInfoTitle{"Automatic FARM", "Campo de cultivo Automático",
                                              "Campo de cultivo Automático"};
// The line break is part of the text. With n = 3 the first line is "Harvest ready in" and the
// second is "3 Turns", so the label needs room for two lines.
inline constexpr Text kHarvestReadyIn{"Harvest ready in\n{n} Turns", "Cosecha lista en\n{n} Turnos",
                                      "Colheita pronta em\n{n} Turnos"};
inline constexpr Text kProducesFood{"Produces food.", "Produce comida.", "Produz comida."};
// The list of extensions a camp can build, of which the farm is the only one.
inline constexpr Text kExtensionsTitle{"AVAILABLE ENCAMPMENT EXTENSIONS",
                                       "EXTENSIONES DISPONIBLES DEL CAMPAMENTO",
                                       "EXTENSÕES DISPONÍVEIS DO ACAMPAMENTO"};
// Spanish and Portuguese use the plural here and the singular in the panel titles, so this name
// cannot be swapped for kFarmInfoTitle.
inline constexpr Text kFarmExtensionName{"FARM", "Campos de cultivo", "Campos de cultivo"};
inline constexpr Text kRequiresWaterTower{"Requires\nWater Tower", "Requiere\nTorre de Agua",
                                          "Requer\nTorre de Água"};
inline constexpr Text kBuildExtension{"Build", "Construir", "Construir"};
inline constexpr Text kMakeAutomatic{"Make automatic", "Hacer automático", "Tornar automático"};
// The limit of 4 is spelled out in each string, not filled in. A different number of farm workers
// means editing all three.
inline constexpr Text kFarmWorkersHint{"Drag survivors here to farm (4 at most)",
                                       "Arrastra sobrevivientes aquí para cultivar (4 como máximo)",
                                       "Arraste sobreviventes para cá para cultivar (4 no máximo)"};
inline constexpr Text kFarmingJob{"Farming", "Cultivando", "Cultivando"};

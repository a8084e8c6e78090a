// The camp manager's wording: each building's title and description, the upgraded forms, the
// tile's state, the power label and the upgrade button.
#pragma once

#include <string>

#include "model/building.h"
#include "model/text.h"

// A declaration is enough here, since the functions take the camp by reference; the source file
// includes the full type to read its flags.
struct Location;

// The information box's title; the radio tower names its advanced form, and an upgraded wall,
// houses or water tower its upgraded name.
std::string BuildingTitle(const Location& camp, Building b, Language language);
// The description; the wall gives its maximum, the concrete houses their upgraded text.
std::string BuildingDescription(const Location& camp, Building b, Language language);
// The tile's name; the advanced radio tower is named so.
std::string BuildingTileName(const Location& camp, Building b, Language language);

// The upgraded form of the wall, the houses and the water tower; empty for any other building.
std::string_view GetUpgradeBuildingName(Building b, Language language);
// Gives the wording of the upgrade whatever the state of the camp, so it can describe an upgrade
// that is not built yet.
std::string_view GetUpgradeBuildingDesc(Building b, Language language);

// The watch-duty bonus of a guard's weapon on the tower's card, the same in every language.
std::string WatchDutyBonusLabel(int percent);

// Turns left of a construction: paused by a horde, worked on, or waiting for builders.
inline constexpr Text kConstructionPaused{"Paused (enemies nearby)\n{n} Turns left",
                                          "En pausa (enemigos cerca)\n{n} Turnos restantes",
                                          "Pausado (inimigos perto)\n{n} Turnos restantes"};
// The constants from here on are patterns in the order English, Spanish, Portuguese. The code that
// shows one has to fill in {n}, which must keep that exact name in all three languages. With 4
// turns left the English text becomes "Building" over "4 Turns left".
inline constexpr Text kConstructionRunning{"Building\n{n} Turns left", "A Construir\n{n} Turnos restantes",
                                           "A Construir\n{n} Turnos restantes"};
// Has no {n}, unlike the two texts before it: the second line asks for people where the others
// count turns.
inline constexpr Text kConstructionWaiting{"Building\nAssign people To build",
                                           "A Construir\nAsignar personas para construir",
                                           "A Construir\nAtribua pessoas para construir"};
// This and the next text are the two opposite states of the power label.
inline constexpr Text kPowered{"POWERED", "con electricidad", "com eletricidade"};
inline constexpr Text kRequiresPower{"REQUIRES POWER", "requiere electricidad", "requer eletricidade"};
// The line break is part of the label, which is made for two lines; kUpgradeButton is the one-line
// wording.
inline constexpr Text kUpgradeBuilding{"Upgrade\nBuilding", "Mejorar\nConstrucción", "Atualizar\nConstrução"};
// The number stands after a colon here and in the similar labels below, so one wording serves for
// 1 as well as for 20.
inline constexpr Text kKills{"Kills: {n}", "Muertos: {n}", "Mortos: {n}"};
inline constexpr Text kBuildButton{"BUILD", "CONSTRUIR", "CONSTRUIR"};
inline constexpr Text kRepairButton{"REPAIR", "REPARAR", "REPARAR"};
inline constexpr Text kCostTitle{"Cost", "Costo", "Custo"};
// An alternative to kCostTitle for a cost that counts an architect; the heading holds no figures
// itself.
inline constexpr Text kCostWithArchitect{"Cost (with architect)", "Costo (con Arquitecto)",
                                         "Custo (com Arquitecto)"};
inline constexpr Text kUpgradeButton{"Upgrade", "Mejorar", "Atualizar"};
inline constexpr Text kRepairHeading{"Damaged: repair it to use it again",
                                     "Dañado: repáralo para volver a usarlo",
                                     "Danificado: repare para voltar a usar"};
// Names both ways of assigning, tapping and dragging, so a change to either gesture has to be made
// in three languages.
inline constexpr Text kBuildersHint{"assign survivors to build (tap or drag/drop)",
                                    "asigna sobrevivientes para construir (toca o arrastra y suelta)",
                                    "designe sobreviventes para construir (toque ou arraste e solte)"};
inline constexpr Text kTrainersHint{"assign survivors to train stats",
                                    "asigna sobrevivientes para entrenar atributos",
                                    "designe sobreviventes para treinar atributos"};
// The limit of 3 is written into the text and does not follow a limit set in the rules; a new
// limit means editing all three languages.
inline constexpr Text kGuardsHint{"Guards on the tower (3 at most)", "Guardias en la torre (3 como máximo)",
                                  "Guardas na torre (no máximo 3)"};
inline constexpr Text kRestHint{"Survivors at rest", "Sobrevivientes descansando",
                                "Sobreviventes descansando"};
inline constexpr Text kFenceState{"Fence: {n}", "Cerca: {n}", "Cerca: {n}"};
// The pattern carries neither a maximum nor a unit, so what replaces {n} must bring its own if one
// is wanted.
inline constexpr Text kDefence{"Defense: {n}", "Defensa: {n}", "Defesa: {n}"};
inline constexpr Text kSurvivorsHere{"Survivors: {n}", "Sobrevivientes: {n}", "Sobreviventes: {n}"};
inline constexpr Text kPackUp{"Pack up", "Recoger", "Desmontar"};
inline constexpr Text kCampTitle{"Encampment", "Campamento", "Acampamento"};
inline constexpr Text kPickABuilding{"Choose a building", "Elige una construcción", "Escolha uma construção"};
// Reads the same in English as kProducingTurns, but Spanish and Portuguese use the verb for
// building here and the one for producing there. Merging the two would lose that difference.
inline constexpr Text kCraftingTurns{"Crafting\nTurns Left: {n}", "A construir\nTurnos restantes: {n}",
                                     "Construindo\nTurnos restantes: {n}"};
inline constexpr Text kAssignCrafters{"Assign survivors to craft", "Asignar personas para construir",
                                      "Atribua pessoas para construir"};
inline constexpr Text kProducingTurns{"Crafting\nTurns Left: {n}", "A produzir\nTurnos restantes: {n}",
                                      "Produzindo\nTurnos restantes: {n}"};
// Again the same as kAssignCrafters in English alone, so a mix-up between the two shows just in
// the other languages.
inline constexpr Text kAssignProducers{"Assign survivors to craft", "Asignar personas para produzir",
                                       "Atribua pessoas para produzir"};
// The idle counterpart of the crafting texts above, with no number to fill in.
inline constexpr Text kNothingCrafted{"Nothing is being made", "No se está fabricando nada",
                                      "Nada está sendo feito"};
// The needed items are listed in words, not taken from the item data, so a changed requirement
// must be rewritten here.
inline constexpr Text kRadioUpgradeNeeds{"Satellite dishes, radio transmitter, military codes",
                                         "Antenas satelitales, transmisor de radio, códigos militares",
                                         "Antenas de satélite, transmissor de rádio, códigos militares"};
// States the same condition as the garage's row in the descriptions, that the car must stand
// inside the encampment; the two should change together.
inline constexpr Text kGarageEmpty{"Park a car in the encampment to work on it",
                                   "Estaciona un coche en el campamento para trabajar en él",
                                   "Estacione um carro no acampamento para trabalhar nele"};
inline constexpr Text kGarageErrorCar{"This wreck cannot be repaired", "Este coche no se puede reparar",
                                      "Este carro não pode ser reparado"};
// The price of a turn is fixed text: one of each of the three goods. It has to be kept in step by
// hand with what a repair really takes.
inline constexpr Text kRepairCostTurn{"Repairs take 1 material, 1 tool and 1 mechanic piece a turn",
                                      "Reparar cuesta 1 material, 1 herramienta y 1 pieza mecánica por turno",
                                      "Reparar custa 1 material, 1 ferramenta e 1 peça mecânica por turno"};
// This and the next three texts each take one value of the car, and each needs its own formatting
// call because they share the name {n}.
inline constexpr Text kGarageCarCondition{"Condition: {n}", "Estado: {n}", "Condição: {n}"};
inline constexpr Text kGarageCarFuel{"Fuel: {n}", "Combustible: {n}", "Combustível: {n}"};
inline constexpr Text kGarageCarBattery{"Battery: {n}", "Batería: {n}", "Bateria: {n}"};
inline constexpr Text kGarageCarSeats{"Seats: {n}", "Asientos: {n}", "Assentos: {n}"};
inline constexpr Text kCharging{"Charging", "Cargando", "Carregando"};
inline constexpr Text kNotCharging{"Not charging", "Sin cargar", "Não está carregando"};
// Names work in progress, whereas kRepairButton is the command; Spanish and Portuguese use
// different verb forms for the two.
inline constexpr Text kRepairingJob{"Repairing", "Reparando", "Reparando"};

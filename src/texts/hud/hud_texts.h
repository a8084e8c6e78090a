// The words of the game screen's heads-up display: the group panel, the turn corner and the
// question panel.
#pragma once

#include <string>

#include "model/job.h"
#include "model/text.h"

// The member cards' job labels, and what a dead or leaving member's health bar reads.
inline constexpr Text kCardDead{"Dead", "Muerto", "Morto"};
inline constexpr Text kCardLeaving{"Leaving", "Se va", "Partindo"};
inline constexpr Text kJobCleaning{"Cleaning", "Limpiando", "Limpando"};

// The label of a job on a member card; empty for no job.
std::string_view JobLabel(Language language, Job job);

inline constexpr Text kNextTurn{"Next Turn", "Siguiente Turno", "Próximo Turno"};
inline constexpr Text kTurnLabel{"Turn: {}", "Turno: {}", "Turno: {}"};
inline constexpr Text kDayLabel{"Day {}", "Día {}", "Dia {}"};
inline constexpr Text kNightLabel{"Night", "Noche", "Noite"};

// Whether the map's cell outlines are drawn, on the grid button; the same in every language.
inline constexpr std::string_view kGridOn = "ON";
inline constexpr std::string_view kGridOff = "OFF";

std::string TurnLabel(Language language, int turn);
std::string DayLabel(Language language, int day);

// Tooltips of the group panel's buttons and figures.
inline constexpr Text kAttackPowerTip{"Attack power of the group", "Poder de ataque del grupo",
                                      "Poder de ataque do grupo"};
inline constexpr Text kActionPointsTip{"Action points left this turn", "Puntos de acción de este turno",
                                       "Pontos de ação deste turno"};
inline constexpr Text kMembersTip{"Survivors in the group / most you can lead",
                                  "Sobrevivientes del grupo / máximo que puedes liderar",
                                  "Sobreviventes do grupo / máximo que pode liderar"};
inline constexpr Text kGuardTip{"Guard mode: the group stands watch", "Modo guardia: el grupo vigila",
                                "Modo guarda: o grupo fica de vigia"};
inline constexpr Text kThrowTip{"Throw the chosen grenade or molotov", "Lanzar la granada o molotov elegida",
                                "Lançar a granada ou molotov escolhida"};
inline constexpr Text kSwapThrowableTip{"Choose grenade or molotov", "Elegir granada o molotov",
                                        "Escolher granada ou molotov"};
inline constexpr Text kBattleYourDamage{"Your damage: {} - {}", "Tu daño: {} - {}", "Seu dano: {} - {}"};
inline constexpr Text kBattleTheirDamage{"Their damage: up to {}", "Su daño: hasta {}", "Dano deles: até {}"};

// The question panel: one question for each type 0..8.
inline constexpr Text kQuestionTitle{"Are you sure?", "¿Estás seguro?", "Tem certeza?"};
inline constexpr Text kYes{"Yes", "Sí", "Sim"};
inline constexpr Text kNo{"No", "No", "Não"};
// The question of the type, or none outside 0..8.
const Text* QuestionText(int questionType);

// The car panel of a group that drives.
inline constexpr Text kCarCondition{"Condition", "Estado", "Condição"};
inline constexpr Text kCarFuel{"Fuel", "Combustible", "Combustível"};
inline constexpr Text kCarBattery{"Battery", "Batería", "Bateria"};
inline constexpr Text kCarSeats{"Seats", "Asientos", "Assentos"};
inline constexpr Text kCarRefuel{"Refuel", "Repostar", "Reabastecer"};
inline constexpr Text kCarRefuelRequires{"Requires a Jerry Can", "Requiere un bidón", "Requer um galão"};

// The wording of the two rescue quests in the objectives tab and on the countdown panel.
#pragma once

#include <array>

#include "model/text.h"

namespace quest_text {

// Index 0 is the military rescue and index 1 the civilian one, in this array and in
// kQuestDescriptions. Reordering one without the other would put a name above the wrong
// description.
inline constexpr std::array<Text, 2> kQuestNames{
    Text{"Military Rescue", "Rescate Militar", "Resgate Militar"},
    Text{"Civilian Rescue", "Rescate Civil", "Resgate Civil"}};
// Each entry spells out Text because std::array wraps an inner array: with bare braces, the first
// pair would be taken for that inner array and the second would be one too many.
inline constexpr std::array<Text, 2> kQuestDescriptions{
    Text{"Find a way to contact the military to get rescued, throught the radio may be the best option.",
         "Encuentra la forma de contactar con los militares para ser rescatado; la radio puede ser la mejor "
         "opción.",
         "Encontre um jeito de contatar os militares para ser resgatado; o rádio pode ser a melhor opção."},
    Text{"Find a way to get rescued by emergency services, exploring the medical facilities in a city may "
         "be the best option.",
         "Encuentra la forma de ser rescatado por los servicios de emergencia; explorar las instalaciones "
         "médicas de una ciudad puede ser la mejor opción.",
         "Encontre um jeito de ser resgatado pelos serviços de emergência; explorar as instalações médicas "
         "de uma cidade pode ser a melhor opção."}};

// The entries follow the course of the rescue, from the tower to the departure, so an index stands
// for a step and inserting one shifts those after it. An eighth entry wouldn't compile with the
// size left at 7, but a removed one would compile and leave an empty Text at the end. The 3 dishes
// are plain text and must agree with the number the quest asks for.
inline constexpr std::array<Text, 7> kMilitaryObjectives{
    Text{"Build the Radio Tower.", "Construye la Torre de Radio.", "Construa a Torre de Rádio."},
    Text{"Find 3 satellite dishes and store them at the encampment.",
         "Encuentra 3 antenas parabólicas y guárdalas en el campamento.",
         "Encontre 3 antenas parabólicas e guarde-as no acampamento."},
    Text{"Find Military Codes and store them at the encampment.",
         "Encuentra los Códigos Militares y guárdalos en el campamento.",
         "Encontre os Códigos Militares e guarde-os no acampamento."},
    Text{"Find an Advanced Radio Transmitter and store them at the encampment.",
         "Encuentra un Transmisor de Radio Avanzado y guárdalo en el campamento.",
         "Encontre um Transmissor de Rádio Avançado e guarde-o no acampamento."},
    Text{"Contact the military and convince them to rescue you.",
         "Contacta con los militares y convéncelos de que te rescaten.",
         "Contate os militares e convença-os a resgatar você."},
    Text{"Clear the runway of debris to allow the plane to land.",
         "Despeja la pista de escombros para que el avión pueda aterrizar.",
         "Limpe os destroços da pista para que o avião possa pousar."},
    Text{"Get rescue!", "¡Sé rescatado!", "Seja resgatado!"}};
// Contact appears twice on purpose: index 2 is the first call, and index 4 is a call made while
// holding the research information from index 3. Merging them would lose the reason to go to the
// Research Center. This list happens to be as long as the military one, yet equal indexes don't
// mean equal steps, apart from the shared last line at index 6.
inline constexpr std::array<Text, 7> kCivilianObjectives{
    Text{"Explore medical facilities for a rescue option.",
         "Explora instalaciones médicas en busca de un rescate.",
         "Explore instalações médicas em busca de um resgate."},
    Text{"Repair the communications center at the Hospital",
         "Repara el centro de comunicaciones del Hospital", "Conserte a central de comunicações do Hospital"},
    Text{"Use the Communications Center to make contact.",
         "Usa el Centro de Comunicaciones para hacer contacto.",
         "Use a Central de Comunicações para fazer contato."},
    Text{"Get the Z Research Information at the Research Center.",
         "Consigue la Información de Investigación Z en el Centro de Investigación.",
         "Obtenha as Informações de Pesquisa Z no Centro de Pesquisa."},
    Text{"Make contact while in possession of the Z Research Information.",
         "Haz contacto mientras tengas la Información de Investigación Z.",
         "Faça contato enquanto estiver com as Informações de Pesquisa Z."},
    Text{"Wait for the rescue chopper.", "Espera al helicóptero de rescate.",
         "Espere o helicóptero de resgate."},
    Text{"Get rescue!", "¡Sé rescatado!", "Seja resgatado!"}};

// Belongs to the plane of the military rescue, while kWaitingForChopper belongs to the civilian
// one. Neither holds a number or a placeholder, so the remaining time has to be shown separately.
inline constexpr Text kRefueling{"Refueling", "Repostando", "Reabastecendo"};
inline constexpr Text kWaitingForChopper{"Waiting for rescue chopper", "Esperando al helicóptero de rescate",
                                         "Esperando o helicóptero de resgate"};
// The tab of the information panel that shows the rescues.
inline constexpr Text kObjectivesTab{"Objectives", "Objetivos", "Objetivos"};
// The advanced radio tower's call.
inline constexpr Text kContactTheMilitary{"Contact the Military", "Contactar con los Militares",
                                          "Contatar os Militares"};

}  // namespace quest_text

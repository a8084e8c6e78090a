// The wording of the civilian rescue: the communication centre on the hospital, the talk with the
// military, the laboratory vault and the chopper.
#pragma once

#include "model/text.h"

namespace quest_text {

// The wording for the discovery; kCentreLater is the one for a return.
inline constexpr Text kCentreFound{
    "While exploring the medical facilities you've found a damaged communication center at the top of a "
    "hospital building. It could surely be used to get rescued.",
    "Mientras explorabas las instalaciones médicas encontraste un centro de comunicaciones dañado en lo "
    "alto de un hospital. Seguro que podría servir para conseguir un rescate.",
    "Enquanto explorava as instalações médicas, você encontrou uma central de comunicações danificada no "
    "alto de um hospital. Com certeza ela poderia ser usada para conseguir um resgate."};
inline constexpr Text kCentreLater{
    "You came back to the communication center damaged at the top of a hospital building.",
    "Volviste al centro de comunicaciones dañado en lo alto de un hospital.",
    "Você voltou à central de comunicações danificada no alto de um hospital."};
// The answer's number is part of the text, so answers offered together must be worded with
// different numbers. The figures in brackets (7 Intelligence, 5 Circuits, 5 materials) are plain
// words that enforce nothing: if the requirement changes, change them by hand in all three
// languages.
inline constexpr Text kRepair{
    "1. Repair [Requires 1 survivor with at least 7 Intelligence, 5 Circuits, 5 Constructions Materials]",
    "1. Reparar [Requiere 1 sobreviviente con al menos 7 de Inteligencia, 5 Circuitos, 5 Materiales de "
    "Construcción]",
    "1. Consertar [Requer 1 sobrevivente com pelo menos 7 de Inteligência, 5 Circuitos, 5 Materiais de "
    "Construção]"};
// Numbered 2, so it fits a list whose first answer is numbered 1, such as kRepair or kOpenVault.
inline constexpr Text kLeave{"2. Leave.", "2. Irse.", "2. Sair."};

// The radio talk; {message} goes between the interference lines.
inline constexpr Text kCivilianRadio{
    "*** RADIO INTERFERENCE ***\n{message}\n*** RADIO INTERFERENCE ***",
    "*** INTERFERENCIA DE RADIO ***\n{message}\n*** INTERFERENCIA DE RADIO ***",
    "*** INTERFERÊNCIA DE RÁDIO ***\n{message}\n*** INTERFERÊNCIA DE RÁDIO ***"};
// Written without interference lines, since kCivilianRadio puts those around a message. Adding
// them here would show them twice when this text fills {message}.
inline constexpr Text kOneChopperLeft{
    "We are sorry, survivors. We have only one chopper left for evacuations, and we did not expect anyone "
    "to still be alive out there. We cannot risk it.",
    "Lo sentimos, sobrevivientes. Solo nos queda un helicóptero para evacuaciones y no esperábamos que "
    "quedara nadie con vida ahí fuera. No podemos arriesgarlo.",
    "Sentimos muito, sobreviventes. Só nos resta um helicóptero para evacuações e não esperávamos que "
    "ainda houvesse alguém vivo aí fora. Não podemos arriscá-lo."};
// Answers the refusal in kOneChopperLeft, with kGoToHell as the second choice. The numbers 1 and 2
// are typed into the strings, so swapping the order on screen means editing both.
inline constexpr Text kPleaseEvacuate{"1. Please, we need evacuation.",
                                      "1. Por favor, necesitamos evacuación.",
                                      "1. Por favor, precisamos de evacuação."};
inline constexpr Text kGoToHell{"2. Go to hell!", "2. ¡Váyanse al infierno!", "2. Vão para o inferno!"};
// Names the task the later texts rely on: the information from the laboratory is what
// kHaveInformation asks for and what kWeHaveInformation and kGetInAnswer require.
inline constexpr Text kDeal{
    "Wait... there may be a deal. A researcher who was close to a cure left important information in his "
    "laboratory. Retrieve it for us and you will be rescued.",
    "Esperen... quizá haya un trato. Un investigador que estaba cerca de una cura dejó información "
    "importante en su laboratorio. Recupérenla para nosotros y serán rescatados.",
    "Esperem... talvez haja um acordo. Um pesquisador que estava perto de uma cura deixou informações "
    "importantes no laboratório dele. Recuperem-nas para nós e vocês serão resgatados."};
// Numbered 1 with no second answer worded for it here.
inline constexpr Text kWeHaveADeal{"1. We have a deal.", "1. Trato hecho.", "1. Temos um acordo."};
// The question that kWeHaveInformation (1) and kNotYetCivilian (2) answer.
inline constexpr Text kHaveInformation{"Survivors, do you have the research information?",
                                       "Sobrevivientes, ¿tienen la información de la investigación?",
                                       "Sobreviventes, vocês estão com as informações da pesquisa?"};
// The bracketed requirement is worded exactly as in kGetInAnswer, in all three languages. Rename
// the item in both, or the player will seem to need two different things.
inline constexpr Text kWeHaveInformation{
    "1. We have the information. [Research Information required]",
    "1. Tenemos la información. [Se requiere la Información de Investigación]",
    "1. Estamos com as informações. [Requer as Informações de Pesquisa]"};
inline constexpr Text kNotYetCivilian{"2. Not yet.", "2. Todavía no.", "2. Ainda não."};
// Promises no arrival time, so the wording holds however long the chopper takes.
inline constexpr Text kChopperDispatched{
    "Right! We will dispatch our chopper right now! ETA unknown, just hang in there.",
    "¡Bien! ¡Enviaremos nuestro helicóptero ahora mismo! Hora de llegada desconocida, aguanten.",
    "Certo! Vamos enviar nosso helicóptero agora mesmo! Previsão de chegada desconhecida, aguentem firme."};
// Carries its number and full stop like the other answers, so it is not interchangeable with a
// plain button label.
inline constexpr Text kContinueDot{"1. Continue.", "1. Continuar.", "1. Continuar."};
inline constexpr Text kGetIn{"Let's go! Let's go! Get in!", "¡Vamos! ¡Vamos! ¡Suban!",
                             "Vamos! Vamos! Entrem!"};
// Names the research information again at boarding, so the player is told of the requirement here
// as well as in the radio talk.
inline constexpr Text kGetInAnswer{"1. Get in. [Research Information required]",
                                   "1. Subir. [Se requiere la Información de Investigación]",
                                   "1. Entrar. [Requer as Informações de Pesquisa]"};

// The discovery text. It tells the player to return through the Explore Location panel, so the
// panel's name in each language has to stay in step with this wording.
inline constexpr Text kVaultFound{
    "In the laboratory research area you've found a vault. It must hold some important research "
    "information. (You can come back to it later, by accessing the Explore Location panel)",
    "En el área de investigación del laboratorio encontraste una bóveda. Debe guardar información de "
    "investigación importante. (Puedes volver a ella más tarde desde el panel de Explorar Ubicación)",
    "Na área de pesquisa do laboratório você encontrou um cofre. Ele deve guardar informações de pesquisa "
    "importantes. (Você pode voltar a ele mais tarde pelo painel de Explorar Local)"};
// The return text. All three versions end in a space, unlike kVaultFound, so anything joined after
// them needs no space of its own.
inline constexpr Text kVaultLater{
    "You've returned to the vault in the laboratory research area. It must contain some important "
    "research information. ",
    "Volviste a la bóveda del área de investigación del laboratorio. Debe contener información de "
    "investigación importante. ",
    "Você voltou ao cofre da área de pesquisa do laboratório. Ele deve conter informações de pesquisa "
    "importantes. "};
// Asks for 8 Intelligence where kRepair asks for 7: a survivor with exactly 7 meets the wording of
// the repair but not of the vault. No materials are named here.
inline constexpr Text kOpenVault{
    "1. Try to open [Requires at one 1 survivor with 8 Intelligence]",
    "1. Intentar abrir [Requiere al menos 1 sobreviviente con 8 de Inteligencia]",
    "1. Tentar abrir [Requer pelo menos 1 sobrevivente com 8 de Inteligência]"};

}  // namespace quest_text

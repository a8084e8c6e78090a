// The wording of the military rescue: the mayday, the crash site of the plane, the satellite
// towers, the military safe, the radio talk with the military, the refuelling and the departure.
#pragma once

#include "model/text.h"

namespace quest_text {

// The option number is part of the string, here and in the other numbered choices below. An option
// therefore has to be shown in the place its number names: putting kIgnore first would list 2
// above 1.
inline constexpr Text kContinue{"1. Continue", "1. Continuar", "1. Continuar"};
inline constexpr Text kIgnore{"2. Ignore", "2. Ignorar", "2. Ignorar"};

// Carries its interference lines in its own text, unlike the later radio talk, which takes them
// from kMilitaryRadio. The two line breaks make three lines, with the call for help in the middle.
// The break between literals inside the word pair adds no line of its own.
inline constexpr Text kMayday{
    "*** RADIO INTERFERENCE ***\nMAYDAY, MAYDAY, THIS IS AN EMERGENCY. WE'RE GOING DOWN!\n*** RADIO "
    "INTERFERENCE ***",
    "*** INTERFERENCIA DE RADIO ***\nMAYDAY, MAYDAY, ESTO ES UNA EMERGENCIA. ¡NOS ESTRELLAMOS!\n*** "
    "INTERFERENCIA DE RADIO ***",
    "*** INTERFERÊNCIA DE RÁDIO ***\nMAYDAY, MAYDAY, ISTO É UMA EMERGÊNCIA. ESTAMOS CAINDO!\n*** "
    "INTERFERÊNCIA DE RÁDIO ***"};

// One of two openings for the crash site. This one says there are no survivors and goes straight
// to the cargo, so it pairs with kCollectCargo and would contradict kHelpSurvivor.
inline constexpr Text kCrashCargo{
    "You reached the plane crash site. There are no survivors among the wreckage, but it looks like the "
    "plane was carrying some special cargo.",
    "Llegaste al lugar del accidente del avión. No hay sobrevivientes entre los restos, pero parece que "
    "el avión llevaba una carga especial.",
    "Você chegou ao local da queda do avião. Não há sobreviventes entre os destroços, mas parece que o "
    "avião levava uma carga especial."};
inline constexpr Text kCollectCargo{"1. Collect cargo", "1. Recoger la carga", "1. Recolher a carga"};
// The other opening, with one injured survivor. It asks for a decision, answered by kHelpSurvivor
// as 1 or kAbandonSurvivor as 2, and doesn't mention the cargo; kCrashSearch brings that in
// afterwards.
inline constexpr Text kCrashSurvivor{
    "You reached the plane crash site. You've found one sole survivor very injured.",
    "Llegaste al lugar del accidente del avión. Encontraste a un único sobreviviente muy herido.",
    "Você chegou ao local da queda do avião. Encontrou um único sobrevivente muito ferido."};
inline constexpr Text kHelpSurvivor{"1. Help the survivor.", "1. Ayudar al sobreviviente.",
                                    "1. Ajudar o sobrevivente."};
inline constexpr Text kAbandonSurvivor{"2. Abandon survivor.", "2. Abandonar al sobreviviente.",
                                       "2. Abandonar o sobrevivente."};
// Introduces the cargo without saying what became of the injured survivor, so the wording fits
// after either answer.
inline constexpr Text kCrashSearch{
    "Upon some searching on the crash site, you've found what appears to be some special cargo..",
    "Tras buscar un poco en el lugar del accidente, encontraste lo que parece ser una carga especial..",
    "Depois de procurar um pouco no local da queda, você encontrou o que parece ser uma carga especial.."};
// The colour tags are part of the string and have to be shown by something that understands such
// markup, or the player would see them as plain characters. The value is red 255, green 219 and
// blue 0, a strong yellow. Each translation needs its own opening and closing tag.
inline constexpr Text kSurvivorJoined{"<color=#ffdb00>The survivor joined the group.</color>",
                                      "<color=#ffdb00>El sobreviviente se unió al grupo.</color>",
                                      "<color=#ffdb00>O sobrevivente se juntou ao grupo.</color>"};

inline constexpr Text kSatelliteTower{"The satellite dish on the tower may be useful for something.",
                                      "La antena parabólica de la torre puede servir para algo.",
                                      "A antena parabólica da torre pode ser útil para alguma coisa."};
// The 30 is typed into the wording and isn't a placeholder, so the text can't follow a change to
// the requirement. A new threshold means editing three strings here as well as the check. It is a
// total for the group, not a demand on one survivor.
inline constexpr Text kRemoveDish{
    "1. Remove the satellite dish. [Requires 30 total group intelligence]",
    "1. Quitar la antena parabólica. [Requiere 30 de inteligencia total del grupo]",
    "1. Remover a antena parabólica. [Requer 30 de inteligência total do grupo]"};

// The bracketed hint sends the player to a panel by its displayed name, written out per language.
// If that panel is renamed, the hint has to change with it, or it will point to a label that isn't
// on the screen.
inline constexpr Text kSafeFound{
    "Upon exploring you've found a special military safe. (You can come back to it later, by accessing "
    "the Explore Location panel)",
    "Mientras explorabas encontraste una caja fuerte militar especial. (Puedes volver a ella más tarde "
    "desde el panel de Explorar Ubicación)",
    "Enquanto explorava, você encontrou um cofre militar especial. (Você pode voltar a ele mais tarde "
    "pelo painel de Explorar Local)"};
// Replaces kSafeFound on a return visit: it speaks of coming back and leaves out the hint about
// the panel, which the player has read by then.
inline constexpr Text kSafeLater{"You came back for the special military safe.",
                                 "Volviste por la caja fuerte militar especial.",
                                 "Você voltou para o cofre militar especial."};
// As with the dish, the threshold is plain text in three languages. The safe asks for 14 and the
// dish for 30, so a group with a total of 20 meets the first requirement and not the second.
inline constexpr Text kOpenSafe{"1. Try to open [Requires 14 total group intelligence]",
                                "1. Intentar abrir [Requiere 14 de inteligencia total del grupo]",
                                "1. Tentar abrir [Requer 14 de inteligência total do grupo]"};

// The radio talk; {message} goes between the interference lines.
inline constexpr Text kMilitaryRadio{
    "*** RADIO INTERFERENCE ***\n{message}\n *** RADIO INTERFERENCE ***",
    "*** INTERFERENCIA DE RADIO ***\n{message}\n *** INTERFERENCIA DE RADIO ***",
    "*** INTERFERÊNCIA DE RÁDIO ***\n{message}\n *** INTERFERÊNCIA DE RÁDIO ***"};
// Opens the talk and holds just the spoken words. Put in place of {message} in kMilitaryRadio, it
// becomes the middle of three lines, with interference above and below. Adding interference to
// this string would show it twice.
inline constexpr Text kIdentify{"This is a military emergency frequency only, identify your self.",
                                "Esta es una frecuencia exclusiva de emergencias militares, identifíquese.",
                                "Esta é uma frequência exclusiva de emergências militares, identifique-se."};
// The serious answer to kIdentify. Its counterpart is kBrains, and the numbers 1 and 2 fix the
// order in which the pair is listed.
inline constexpr Text kWeAreSurvivors{"1. We are survivors, we need to be rescue immediately!",
                                      "1. ¡Somos sobrevivientes, necesitamos ser rescatados de inmediato!",
                                      "1. Somos sobreviventes, precisamos ser resgatados imediatamente!"};
inline constexpr Text kBrains{"2. Brains, we need brains!", "2. ¡Cerebros, necesitamos cerebros!",
                              "2. Cérebros, precisamos de cérebros!"};
// Fits as the reply to kWeAreSurvivors: it refuses a civilian rescue, which is what gives the next
// pair of answers, kWeHaveTheCure and kPleaseSaveUs, something to argue against.
inline constexpr Text kRescuesCanceled{
    "Civilian rescues have been canceled, we are sorry to say but you are on your own. Good luck.",
    "Los rescates de civiles se han cancelado, lamentamos decirles que están solos. Buena suerte.",
    "Os resgates de civis foram cancelados, lamentamos dizer, mas vocês estão por conta própria. Boa "
    "sorte."};
// The answer that changes the outcome, as kRescueRequested reacts to this claim with disbelief and
// then promises a rescue. The same reply would make little sense after kPleaseSaveUs, which offers
// nothing new.
inline constexpr Text kWeHaveTheCure{"1. Wait! We have the cure! We know how to make it!",
                                     "1. ¡Esperen! ¡Tenemos la cura! ¡Sabemos cómo hacerla!",
                                     "1. Esperem! Temos a cura! Sabemos como fazê-la!"};
inline constexpr Text kPleaseSaveUs{"2. Please save us!", "2. ¡Por favor, sálvennos!",
                                    "2. Por favor, nos salvem!"};
inline constexpr Text kRescueRequested{
    "What? That's not possible. An immediate rescue will be requested, hang in there, we will contact you "
    "shortly.",
    "¿Qué? Eso no es posible. Se pedirá un rescate inmediato, aguanten, nos pondremos en contacto en "
    "breve.",
    "O quê? Isso não é possível. Um resgate imediato será solicitado, aguentem firme, entraremos em "
    "contato em breve."};
// This and kDontTakeLong both accept the promise and differ in tone, not in what they ask for.
inline constexpr Text kConfirmedWait{"1. Confirmed, we will wait then.",
                                     "1. Confirmado, esperaremos entonces.",
                                     "1. Confirmado, vamos esperar então."};
inline constexpr Text kDontTakeLong{"2. Good to hear, just don't take too long!",
                                    "2. ¡Qué bueno oírlo, pero no tarden demasiado!",
                                    "2. Bom saber, só não demorem muito!"};
inline constexpr Text kEndOfTransmission{"END OF TRANSMISSION", "FIN DE LA TRANSMISIÓN",
                                         "FIM DA TRANSMISSÃO"};
// Fits as the reply to the joke in kBrains, although it is declared after the closing lines of the
// serious talk. The order of declaration here isn't the order of the conversation.
inline constexpr Text kVeryFunny{"Very funny, don't waste my time.",
                                 "Muy gracioso, no me haga perder el tiempo.",
                                 "Muito engraçado, não desperdice meu tempo."};
// A later message that keeps the promise made in kRescueRequested. It names two tasks, reaching
// the airport and clearing the runway; the second is also an entry in kMilitaryObjectives, so the
// two wordings should keep asking for the same thing.
inline constexpr Text kPlaneArranged{
    "An aerial rescue has been arranged. A rescue plane is flying near your region: reach the nearest "
    "airport and make sure its runway is clear for landing.",
    "Se ha organizado un rescate aéreo. Un avión de rescate vuela cerca de su región: lleguen al "
    "aeropuerto más cercano y asegúrense de que la pista esté despejada para el aterrizaje.",
    "Um resgate aéreo foi organizado. Um avião de resgate está voando perto da sua região: cheguem ao "
    "aeroporto mais próximo e garantam que a pista esteja livre para o pouso."};
// The sole numbered answer worded for this message, so it has no partner numbered 2.
inline constexpr Text kConfirmed{"1. Confirmed.", "1. Confirmado.", "1. Confirmado."};
// Addressed to the player and not spoken over the radio, hence the colour markup of
// kSurvivorJoined in place of the interference lines.
inline constexpr Text kWaitForMilitary{
    "<color=#ffdb00>Wait until the military contacts you.</color>",
    "<color=#ffdb00>Espera a que los militares te contacten.</color>",
    "<color=#ffdb00>Espere até que os militares entrem em contato.</color>"};
inline constexpr Text kMilitaryUnavailable{"<color=#ffdb00>Unavailable.</color>",
                                           "<color=#ffdb00>No disponible.</color>",
                                           "<color=#ffdb00>Indisponível.</color>"};

// Thanks the group for a cleared runway, so it is true only once that objective is done. It also
// gives the two facts the player needs before choosing: refuelling takes time to defend, and the
// plane draws large hordes.
inline constexpr Text kPlaneLanded{
    "Great job clearing the runway, survivors! We are almost out of fuel, so the plane must be refueled "
    "before we can take off. Protect us until it is done, and be warned: this plane always attracts huge "
    "hordes.",
    "¡Buen trabajo despejando la pista, sobrevivientes! Casi no nos queda combustible, así que hay que "
    "repostar el avión antes de despegar. Protéjannos hasta que termine, y cuidado: este avión siempre "
    "atrae hordas enormes.",
    "Ótimo trabalho liberando a pista, sobreviventes! Estamos quase sem combustível, então o avião "
    "precisa ser reabastecido antes de decolar. Protejam-nos até terminar, e atenção: este avião sempre "
    "atrai hordas enormes."};
inline constexpr Text kLetsDoIt{"1. Let's do it.", "1. Hagámoslo.", "1. Vamos fazer isso."};
// Puts the refuelling off without refusing it. kReadyToRefuel then serves to ask again in a few
// words, without repeating the landing speech.
inline constexpr Text kBeCautious{"2. Wait, let's be cautious and prepare us first.",
                                  "2. Espera, seamos prudentes y preparémonos primero.",
                                  "2. Espere, vamos ser cautelosos e nos preparar primeiro."};
inline constexpr Text kReadyToRefuel{"Ready to start refueling?", "¿Listos para empezar a repostar?",
                                     "Prontos para começar o reabastecimento?"};
// The short refusal for kReadyToRefuel. It is numbered 2, so it needs an option 1 above it; the
// wording of kLetsDoIt answers that question too.
inline constexpr Text kNotYet{"2. Not yet.", "2. Todavía no.", "2. Ainda não."};
inline constexpr Text kRefuelComplete{"Refueling is complete, let's get the hell out of here!",
                                      "¡El repostaje terminó, larguémonos de aquí!",
                                      "O reabastecimento terminou, vamos dar o fora daqui!"};
// The count and the perk are typed into the label, so changing either in the game rules means
// editing three strings. The perk is named in each language and has to match the name the player
// sees for it elsewhere. The demand agrees with the claim to the cure that won the rescue.
inline constexpr Text kLetsGo{"1. Let's go [1 survivor with Virologist Expert perk required]",
                              "1. Vámonos [Se requiere 1 sobreviviente con la habilidad Virólogo Experto]",
                              "1. Vamos [Requer 1 sobrevivente com a habilidade Virologista Especialista]"};

}  // namespace quest_text

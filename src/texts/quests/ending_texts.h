// The wording of the endings, of the lost game and of the crashes that follow an ending.
#pragma once

#include "model/text.h"

namespace quest_text {

// The strings stand in the order English, Spanish, Portuguese, and the order is the only thing
// that marks the language. Neighbouring literals join with nothing between them, so each broken
// line ends in a space inside its quotes; dropping one would run two words together. The commas
// separate the languages, and a lost comma would merge two translations into one string.
inline constexpr Text kEnding1{
    "The plane climbs over the dead city and turns towards the coast. Below, the hordes close in on an "
    "empty runway. For the first time in weeks nobody keeps watch: the survivors sleep, and somewhere "
    "ahead a laboratory waits for what only they can give it.",
    "El avión se eleva sobre la ciudad muerta y gira hacia la costa. Abajo, las hordas se cierran sobre "
    "una pista vacía. Por primera vez en semanas nadie hace guardia: los sobrevivientes duermen, y en "
    "algún lugar los espera un laboratorio que necesita lo que solo ellos pueden darle.",
    "O avião sobe sobre a cidade morta e vira em direção ao litoral. Lá embaixo, as hordas cercam uma "
    "pista vazia. Pela primeira vez em semanas ninguém fica de vigia: os sobreviventes dormem, e em algum "
    "lugar adiante um laboratório espera pelo que só eles podem lhe dar."};
// The counterpart of kEnding1 for leaving by helicopter. It speaks of the research information as
// already in the survivors' hands, which agrees with the civilian objectives, where that item is
// obtained before the chopper is awaited.
inline constexpr Text kEnding2{
    "The chopper lifts off the rooftop as the dead pour into the street. The research information rests "
    "on the survivors' knees, worth more than any of them. The city shrinks to a grey stain, and for a "
    "while the only sound is the rotor.",
    "El helicóptero despega de la azotea mientras los muertos inundan la calle. La información de la "
    "investigación descansa sobre las rodillas de los sobrevivientes, y vale más que cualquiera de ellos. "
    "La ciudad se reduce a una mancha gris y, por un rato, solo se oye el rotor.",
    "O helicóptero decola do telhado enquanto os mortos invadem a rua. As informações da pesquisa "
    "repousam sobre os joelhos dos sobreviventes, valendo mais que qualquer um deles. A cidade encolhe "
    "até virar uma mancha cinzenta e, por um tempo, o único som é o do rotor."};
// Unlike the choices in the military rescue, this label and kContinuePlaying carry no option
// number in their wording.
inline constexpr Text kBackToMenu{"Back to Main Menu", "Volver al Menú Principal",
                                  "Voltar ao Menu Principal"};
inline constexpr Text kContinuePlaying{"Continue Playing...", "Seguir Jugando...", "Continuar Jogando..."};

// One of two reasons for a lost game. This one speaks of the whole group, while kLoseVip speaks of
// a single survivor whose death is enough, so the two can't stand in for each other.
inline constexpr Text kLoseAllDead{"The survivors died", "Los sobrevivientes han muerto",
                                   "Os sobreviventes morreram"};
inline constexpr Text kLoseVip{"VIP survivor is dead.", "El sobreviviente VIP ha muerto.",
                               "O sobrevivente VIP morreu."};
inline constexpr Text kTryAgain{"Retry", "Reintentar", "Tentar de Novo"};

// The cause of the plane crash, with kPlaneSurvived as its outcome. The trailing dots leave the
// story open, so it reads properly only when the outcome follows.
inline constexpr Text kPlaneZombie{
    "Through an unlucky chain of events, a zombie got aboard the plane by the cockpit's emergency exit. "
    "It killed the unaware pilot, and the plane lost control...",
    "Por una desafortunada cadena de sucesos, un zombie subió al avión por la salida de emergencia de la "
    "cabina. Mató al piloto desprevenido y el avión perdió el control...",
    "Por uma infeliz cadeia de acontecimentos, um zumbi entrou no avião pela saída de emergência da "
    "cabine. Ele matou o piloto desprevenido e o avião perdeu o controle..."};
// The wording states that nobody among the survivors died, so it suits only a crash that takes no
// survivor from the group. The pilot's death in kPlaneZombie doesn't contradict it, as he isn't
// counted among them.
inline constexpr Text kPlaneSurvived{
    "The plane carrying the survivors crashed, but in a lucky turn of events, all the survivors managed "
    "to survive, with some bruises and injuries but all alive.",
    "El avión que llevaba a los sobrevivientes se estrelló, pero por un golpe de suerte todos lograron "
    "sobrevivir, con algunos golpes y heridas, pero todos con vida.",
    "O avião que levava os sobreviventes caiu, mas por um golpe de sorte todos conseguiram sobreviver, "
    "com alguns hematomas e ferimentos, mas todos vivos."};
// The helicopter has a cause of its own: here the pilot himself turns, whereas in kPlaneZombie a
// zombie comes aboard and kills him. Swapping the two would name the wrong aircraft.
inline constexpr Text kChopperZombie{
    "The chopper began to lose control: its pilot was turning into a zombie. In despair he threw himself "
    "out of the chopper...",
    "El helicóptero empezó a perder el control: su piloto se estaba convirtiendo en zombie. Desesperado, "
    "se arrojó fuera del helicóptero...",
    "O helicóptero começou a perder o controle: o piloto estava virando um zumbi. Desesperado, ele se "
    "jogou para fora do helicóptero..."};
// Repeats the sentence of kPlaneSurvived with the aircraft changed. They are separate strings, so
// a change of wording has to be made in both, in three languages.
inline constexpr Text kChopperSurvived{
    "The chopper carrying the survivors crashed, but in a lucky turn of events, all the survivors managed "
    "to survive, with some bruises and injuries but all alive.",
    "El helicóptero que llevaba a los sobrevivientes se estrelló, pero por un golpe de suerte todos "
    "lograron sobrevivir, con algunos golpes y heridas, pero todos con vida.",
    "O helicóptero que levava os sobreviventes caiu, mas por um golpe de sorte todos conseguiram "
    "sobreviver, com alguns hematomas e ferimentos, mas todos vivos."};

}  // namespace quest_text

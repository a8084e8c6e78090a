// The wording of the hazards met by an exploring survivor: a safe, a car alarm, a trapped
// corridor, a relative turned zombie and a celebrity zombie. `{name}` is the survivor's.
#pragma once

#include <array>

#include "model/text.h"

namespace event_text {

// Names no hazard and has no placeholder, so it can accompany any of the titles here.
inline constexpr Text kWhatShouldIDo{"What should I do?", "¿Qué debería hacer?", "O que eu devo fazer?"};

inline constexpr Text kSafeTitle{"{name} found a safe.", "{name} encontró una caja fuerte.",
                                 "{name} encontrou um cofre."};
// The pronoun agrees with the noun used in kSafeTitle: "abrirla" for "caja fuerte", "abri-lo" for
// "cofre". Choosing another word for the safe in a title means checking this line too.
inline constexpr Text kSafeSpeech{"Should I open it?", "¿Debería abrirla?", "Devo abri-lo?"};
inline constexpr Text kOpenSafe{"1. Open the safe [Intelligence]", "1. Abrir la caja fuerte [Inteligencia]",
                                "1. Abrir o cofre [Inteligência]"};
inline constexpr Text kIgnoreSafe{"2. Ingore the safe.", "2. Ignorar la caja fuerte.", "2. Ignorar o cofre."};
inline constexpr Text kForceSafe{"3. Force the safe.", "3. Forzar la caja fuerte.", "3. Forçar o cofre."};

inline constexpr Text kCarAlarmTitle{"{name} accidentally touched a car, the alarm went off.",
                                     "{name} tocó un coche por accidente y la alarma se disparó.",
                                     "{name} tocou num carro sem querer e o alarme disparou."};
// The three answers to the alarm name three different abilities, speed, intelligence and focus, so
// the brackets are what the player weighs.
inline constexpr Text kRunSpeed{"1. Run. [Speed]", "1. Correr. [Velocidad]", "1. Correr. [Rapidez]"};
inline constexpr Text kDisableAlarm{"2. Keep calm and disable the alarm [Intelligence].",
                                    "2. Mantener la calma y desactivar la alarma [Inteligencia].",
                                    "2. Manter a calma e desativar o alarme [Inteligência]."};
inline constexpr Text kHideNearby{"3. Hide nearby. [Focus]", "3. Esconderse cerca. [Atención]",
                                  "3. Esconder-se por perto. [Foco]"};

// The English text is the same in both versions; only "atrapado" and "atrapada", and "preso" and
// "presa", differ. A wrong choice of version therefore stays invisible in English and has to be
// tested in another language.
inline constexpr Text kCorridorTitle{
    "{name} got caught between two zombie groups in a corridor, there's no way out.",
    "{name} quedó atrapado entre dos grupos de zombies en un pasillo, no hay salida.",
    "{name} ficou preso entre dois grupos de zumbis em um corredor, não há saída."};
inline constexpr Text kCorridorTitleFemale{
    "{name} got caught between two zombie groups in a corridor, there's no way out.",
    "{name} quedó atrapada entre dos grupos de zombies en un pasillo, no hay salida.",
    "{name} ficou presa entre dois grupos de zumbis em um corredor, não há saída."};
inline constexpr Text kAcceptFate{"1. Accept the terrible fate.", "1. Aceptar el terrible destino.",
                                  "1. Aceitar o terrível destino."};
inline constexpr Text kFightToDeath{"2. Fight to the death.", "2. Luchar hasta la muerte.",
                                    "2. Lutar até a morte."};
// The only one of the three corridor answers with an ability in brackets; the other two name none.
inline constexpr Text kReachVent{"3. Try to reach the ventilation duct. [Speed]",
                                 "3. Intentar llegar al conducto de ventilación. [Velocidad]",
                                 "3. Tentar alcançar o duto de ventilação. [Rapidez]"};

// `{relative}` is one of the seven below, in the same language, and `{possessive}` the word
// before it: in English by the survivor's sex, in Portuguese by the relative's.
inline constexpr Text kRelativeTitle{
    "What a terrible fate, {name} found that {possessive} {relative} is now a zombie.",
    "Qué destino tan terrible, {name} descubrió que su {relative} ahora es un zombie.",
    "Que destino terrível, {name} descobriu que {possessive} {relative} agora é um zumbi."};
// Pairs the relative's name with the one fact the Portuguese sentence needs. The flag has no
// bearing on English, and Spanish writes "su" directly in the title.
struct Relative {
  Text name;
  bool feminine;  // in Portuguese
};
// For a male survivor and his mother, English gives "his Mother" while Portuguese gives "sua mãe",
// because the flag is true in that row. The friend and the neighbour use masculine nouns, "amigo"
// and "vizinho", so their flag is false; changing them to feminine nouns means flipping it.
inline constexpr std::array<Relative, 7> kRelatives{{
    {{"Husband", "esposo", "marido"}, false},
    {{"Wife", "esposa", "esposa"}, true},
    {{"Mother", "madre", "mãe"}, true},
    {{"Father", "padre", "pai"}, false},
    {{"Brother", "hermano", "irmão"}, false},
    {{"infancy friend", "amigo de la infancia", "amigo de infância"}, false},
    {{"neighbour", "vecino", "vizinho"}, false},
}};
// One choice cannot serve every language. English picks between the two by the survivor and
// Portuguese by the relative's flag, so the language has to be known before choosing.
inline constexpr Text kPossessiveMale{"his", "su", "seu"};
inline constexpr Text kPossessiveFemale{"her", "su", "sua"};
inline constexpr Text kAttackBrutally{"1. Brutally attack the zombie.", "1. Atacar brutalmente al zombie.",
                                      "1. Atacar brutalmente o zumbi."};
inline constexpr Text kHumaneDeath{"2. Give the most humane death possible.",
                                   "2. Darle la muerte más humana posible.",
                                   "2. Dar a morte mais humana possível."};
inline constexpr Text kHugZombie{"3. Hug the zombie.", "3. Abrazar al zombie.", "3. Abraçar o zumbi."};

// The wording makes the zombie female in every language, which the "her" of the three answers
// below relies on.
inline constexpr Text kCelebrityTitle{
    "{name} found a female zombie that looks exactly like that annoying celebrity with that mindless show.",
    "{name} encontró una zombie idéntica a esa famosa insoportable del programa sin sentido.",
    "{name} encontrou uma zumbi idêntica àquela celebridade irritante daquele programa sem noção."};
// The three answers differ in nothing but their number. They are separate constants because that
// number is part of the text, so a change of wording has to be made three times.
inline constexpr Text kKillHer1{"1. Kill her!", "1. ¡Mátala!", "1. Mate-a!"};
inline constexpr Text kKillHer2{"2. Kill her!", "2. ¡Mátala!", "2. Mate-a!"};
inline constexpr Text kKillHer3{"3. Kill her!", "3. ¡Mátala!", "3. Mate-a!"};

}  // namespace event_text

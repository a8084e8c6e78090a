// The three lines over the black curtain when a game opens.
#pragma once

#include "model/text.h"

namespace intro_text {

// A new game.
inline constexpr Text kNewLine0{"Weeks after the first infection...",
                                "Semanas después de la primera infección...",
                                "Semanas após a primeira infecção..."};
// The sentence runs on into kNewLine2, so this line has no closing punctuation: "A group of
// survivors wanders" is followed by "in the land of the dead." Reword both lines together in each
// language.
inline constexpr Text kNewLine1{"A group of survivors wanders",
                                "Un grupo de sobrevivientes logran sobrevivir vagando",
                                "Um grupo de sobreviventes consegue sobreviver vagando"};
// Starts in lower case as the second half of kNewLine1's sentence and carries its full stop.
inline constexpr Text kNewLine2{"in the land of the dead.", "la tierra de los muertos.",
                                "a terra dos mortos."};

// A continued game: the day prefix, then the day and " ...".
inline constexpr Text kDayPrefix{"Day ", "Dia ", "Dia "};
// For a group with a camp. The trailing dots lead into kCampLine2, which finishes the thought.
inline constexpr Text kCampLine1{
    "After setting an encampment a group of survivors search for resources...",
    "Tras levantar un campamento, un grupo de sobrevivientes busca recursos...",
    "Depois de montar um acampamento, um grupo de sobreviventes procura recursos..."};
inline constexpr Text kCampLine2{"the struggle for survival continues.", "la lucha por sobrevivir continúa.",
                                 "a luta pela sobrevivência continua."};
// For a group without a camp. Keep it paired with kNoCampLine2, whose "they" refers back to the
// survivors named here.
inline constexpr Text kNoCampLine1{
    "a group of survivors still wander the land without setting an encampment...",
    "un grupo de sobrevivientes sigue vagando sin levantar un campamento...",
    "um grupo de sobreviventes ainda vaga pela terra sem montar um acampamento..."};
inline constexpr Text kNoCampLine2{"they are certainly doomed.", "sin duda están condenados.",
                                   "eles certamente estão condenados."};

}  // namespace intro_text

// The few texts of the main menu that are not looked up by key: the portrait tooltip of the
// survivor editor, and the fixed labels of the option rows, the same in every language.
#pragma once

#include <string_view>

#include "model/text.h"

namespace menu_text {

inline constexpr Text kChangePortraitTitle{"Change Portrait", "Cambiar retrato", "Alterar retrato"};
inline constexpr Text kChangePortraitDescription{"Click to change the survivor portrait",
                                                 "Haga clic para cambiar el retrato del sobreviviente",
                                                 "Clique para mudar o retrato do sobrevivente"};
inline constexpr std::string_view kOn = "On";
inline constexpr std::string_view kOff = "Off";
inline constexpr std::string_view kVipTitle = "V.I.P.";
// Between the word "profession" and the profession's name in its tooltip.
inline constexpr std::string_view kProfessionRule = "\n-----------------------------------\n";
inline constexpr std::string_view kTakenColour = "<color=#C10000>";

}  // namespace menu_text

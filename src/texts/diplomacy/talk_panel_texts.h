// The words on the talk, trade and attack-or-talk panels: the player's options, the gang's
// demands, and the buttons.
#pragma once

#include <array>

#include "model/text.h"

namespace talk_text {

// In the order of the options: trades, gift, resources, supplies, a survivor.
inline constexpr std::array<Text, 5> kOptions{{
    {"Trade", "Comerciar", "Negociar"},
    {"Offer", "Ofrecer", "Oferecer"},
    {"Demand Resources", "Exigir Recursos", "Exigir Recursos"},
    {"Demand Supplies", "Exigir Suministros", "Exigir Suprimentos"},
    {"Demand Survivor", "Exigir Sobreviviente", "Exigir Sobrevivente"},
}};
// The two things a gang demands: everything the group carries, or one of its members.
inline constexpr Text kDemandItems{"Demanding Items", "Exigiendo Objetos", "Exigindo Itens"};
inline constexpr Text kDemandSurvivor{"Demanding Survivor", "Exigiendo Sobreviviente",
                                      "Exigindo Sobrevivente"};
// The heading of the player's side of the talk.
inline constexpr Text kYouCan{"Your group", "Tu grupo", "Seu grupo"};
inline constexpr Text kTheyDemand{"They demand", "Exigen", "Eles exigem"};
inline constexpr Text kAccept{"Accept", "Aceptar", "Aceitar"};
inline constexpr Text kRefuse{"Refuse", "Rechazar", "Recusar"};
inline constexpr Text kContinue{"Continue", "Continuar", "Continuar"};
inline constexpr Text kBuy{"Buy", "Comprar", "Comprar"};
inline constexpr Text kAttack{"Attack", "Atacar", "Atacar"};
inline constexpr Text kTalk{"Talk", "Hablar", "Conversar"};
inline constexpr Text kAttackOrTalk{"Attack or talk?", "¿Atacar o hablar?", "Atacar ou conversar?"};

}  // namespace talk_text

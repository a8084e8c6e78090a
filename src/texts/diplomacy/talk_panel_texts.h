// The words on the talk, trade and attack-or-talk panels: the player's options, the gang's
// demands, and the buttons.
#pragma once

#include <array>

#include "model/text.h"

namespace talk_text {

// In the order of the options: trades, gift, resources, supplies, a survivor.
inline constexpr std::array<Text, 5> kOptions{{
    {"Trade", "Comerciar", "Negociar"},
    {"Offer a gift", "Ofrecer un regalo", "Oferecer um presente"},
    {"Demand resources", "Exigir recursos", "Exigir recursos"},
    {"Demand supplies", "Exigir suministros", "Exigir suprimentos"},
    {"Demand a survivor", "Exigir un sobreviviente", "Exigir um sobrevivente"},
}};
// The two things a gang demands.
inline constexpr Text kDemandSupplies{"All your supplies", "Todos tus suministros",
                                      "Todos os seus suprimentos"};
inline constexpr Text kDemandSurvivor{"One of your survivors", "Uno de tus sobrevivientes",
                                      "Um dos seus sobreviventes"};
inline constexpr Text kYouCan{"You can", "Puedes", "Você pode"};
inline constexpr Text kTheyDemand{"They demand", "Exigen", "Eles exigem"};
inline constexpr Text kAccept{"Accept", "Aceptar", "Aceitar"};
inline constexpr Text kRefuse{"Refuse", "Rechazar", "Recusar"};
inline constexpr Text kContinue{"Continue", "Continuar", "Continuar"};
inline constexpr Text kBuy{"Buy", "Comprar", "Comprar"};
inline constexpr Text kAttack{"Attack", "Atacar", "Atacar"};
inline constexpr Text kTalk{"Talk", "Hablar", "Conversar"};
inline constexpr Text kAttackOrTalk{"Attack or talk?", "¿Atacar o hablar?", "Atacar ou conversar?"};

}  // namespace talk_text

// The wording of the bitten window.
#pragma once

#include "model/text.h"

namespace event_text {

// Inline constants give every source file that includes this header the same object, so the header
// can be included widely without duplicate definitions.
inline constexpr Text kBittenLimbSpeech{"I'VE BEEN BITTEN! DAMM!", "¡ME HAN MORDIDO! ¡MALDICIÓN!",
                                        "FUI MORDIDO! DROGA!"};
inline constexpr Text kTooLateSpeech{"the infection has spread, I think it's too late.",
                                     "la infección se ha extendido, creo que es demasiado tarde.",
                                     "a infecção se espalhou, acho que é tarde demais."};
inline constexpr Text kBittenTorsoSpeech{"Oh no, I've been bitten in the neck. Damm zombie vampires!",
                                         "Oh no, me mordieron en el cuello. ¡Malditos zombies vampiros!",
                                         "Ah não, fui mordido no pescoço. Malditos zumbis vampiros!"};
inline constexpr Text kBittenHeadSpeech{"Oh no, I've been bitten in the shoulder.",
                                        "Oh no, me mordieron en el hombro.", "Ah não, fui mordido no ombro."};

// Carries the number 1, as does kSayGoodbye, so the two are alternatives for the first answer.
// Showing both at once would give the player two options numbered 1.
inline constexpr Text kCutOffLimb{"1. Immediately cut off the bitten limb.",
                                  "1. Amputar de inmediato la extremidad mordida.",
                                  "1. Amputar imediatamente o membro mordido."};
// Takes the first slot when no limb is to be cut off, and names the price in the text: the
// character leaves the group.
inline constexpr Text kSayGoodbye{"1. Say goodbye, the character will leave the group.",
                                  "1. Despedirse, el personaje dejará el grupo.",
                                  "1. Despedir-se, o personagem deixará o grupo."};
// Fits behind either of the first answers, since both are numbered 1.
inline constexpr Text kDoNothing{"2. Do nothing", "2. No hacer nada", "2. Não fazer nada"};
// The translations cover both sexes in one string, so no male and female versions are needed here.
inline constexpr Text kKillAtOnce{"3. Kill her/him Immediately!", "3. ¡Matarla/o de inmediato!",
                                  "3. Matá-la/o imediatamente!"};

}  // namespace event_text

// The words of the game screen's pause panel: its title, the rows of its three pages that it
// names itself, and its buttons.
#pragma once

#include "model/text.h"

namespace pause_text {

// The capitals are part of the strings here and in the rows below, so a new translation has to
// follow the case of its English text.
inline constexpr Text kTitle{"SETTINGS", "AJUSTES", "CONFIGURAÇÕES"};
inline constexpr Text kSaveGame{"Save game", "Guardar partida", "Salvar jogo"};
inline constexpr Text kExitToMenu{"Exit to Menu", "Salir al Menú", "Sair para o Menu"};
inline constexpr Text kContinueGame{"Continue Game", "Continuar Partida", "Continuar Jogo"};

// Rows about play. None of these texts has a placeholder, so each can be shown as it stands.
inline constexpr Text kFastAnimations{"FAST ANIMATIONS", "ANIMACIONES RÁPIDAS", "ANIMAÇÕES RÁPIDAS"};
inline constexpr Text kDisplayGrid{"DISPLAY GRID", "MOSTRAR CUADRÍCULA", "MOSTRAR GRADE"};
inline constexpr Text kAutoStore{"Auto Store Resources", "Guardar Recursos Automáticamente",
                                 "Guardar Recursos Automaticamente"};
inline constexpr Text kAutoUnequip{"Auto unequip on death", "Desequipar al morir", "Desequipar ao morrer"};
inline constexpr Text kConfirmScrap{"Confirm Scrap Items", "Confirmar Desguace de Objetos",
                                    "Confirmar Desmontagem de Itens"};

// Rows about the picture. Only the first is in capitals, in all three languages.
inline constexpr Text kFullScreen{"FULL SCREEN", "PANTALLA COMPLETA", "TELA CHEIA"};
inline constexpr Text kResolution{"Display resolution", "Resolución de pantalla", "Resolução da tela"};
inline constexpr Text kGrainEffect{"Grain Effect", "Efecto de Grano", "Efeito de Granulação"};

// Rows about sound, all in capitals. Spanish and Portuguese share the word for music, but each
// language still needs its own entry.
inline constexpr Text kSoundFx{"SOUND FX", "EFECTOS DE SONIDO", "EFEITOS SONOROS"};
inline constexpr Text kAmbientFx{"AMBIENT FX", "SONIDO AMBIENTE", "SOM AMBIENTE"};
inline constexpr Text kMusic{"MUSIC", "MÚSICA", "MÚSICA"};

}  // namespace pause_text

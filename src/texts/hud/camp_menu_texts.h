// The wording of the action menu of a press on the camp with a group in it, and of the
// store-at-camp panel.
#pragma once

#include "model/text.h"

namespace camp_menu_text {

inline constexpr Text kActionToTake{"Action to take", "Acción a realizar", "Ação a tomar"};
inline constexpr Text kJoinSplit{"Join / Split Group", "Unir / Dividir Grupo", "Juntar / Dividir Grupo"};
inline constexpr Text kMoveAndJoin{"Move and Join", "Mover y Unir", "Mover e Juntar"};
inline constexpr Text kCancel{"Cancel", "Cancelar", "Cancelar"};
inline constexpr Text kStoreAtCamp{"Store at the \nEncampment", "Almacenar en el Campamento",
                                   "Armazenar no Acampamento"};
inline constexpr Text kSelectGroup{"Select Group", "Seleccionar Grupo", "Selecionar Grupo"};

inline constexpr Text kStoreTitle{"Store at the Encampment", "Almacenar en el Campamento",
                                  "Armazenar no Acampamento"};
inline constexpr Text kStorageSide{"Encampment - Storage", "Campamento - Almacén", "Acampamento - Armazém"};

}  // namespace camp_menu_text

#include "texts/console/storage_lines.h"

#include "texts/console/line_format.h"

namespace {

constexpr Text kCantTransfer{
    "<color=#ff0002>Survivor Group inventory capacity exceeded! Can't transfer</color>",
    "<color=#ff0002>¡Se superó la capacidad del inventario del grupo! No se puede transferir</color>",
    "<color=#ff0002>Capacidade do inventário do grupo excedida! Não é possível transferir</color>"};

}  // namespace

void SetMessageCantTransfer(GameManager& game) { console_line::Write(game, kCantTransfer); }

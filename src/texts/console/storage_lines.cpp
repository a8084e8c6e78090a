/*
 * Writes the storage tab's console lines: two fixed wordings go through Write, while the scrap
 * report is assembled by hand because its number of rows depends on the yield.
 */
#include "texts/console/storage_lines.h"

#include <array>

#include "model/item.h"
#include "texts/console/line_format.h"

namespace {

constexpr Text kCantTransfer{
    "<color=#ff0002>Survivor Group inventory capacity exceeded! Can't transfer</color>",
    "<color=#ff0002>Se superó la capacidad de inventario del Grupo! No se puede transferir</color>",
    "<color=#ff0002>A capacidade de inventário do Groupo foi excedida! Não pode transferir</color>"};
constexpr Text kResourcesStored{
    "<color=#ffdb00>Group resources were stored in the encampment storage</color>",
    "<color=#ffdb00>Los recursos del grupo se almacenaron en el Almacenamiento del Campamento</color>",
    "<color=#ffdb00>Os recursos do grupo foram armazenados no Armazenamento do Acampamento</color>"};
// The closing tag here ends the colour opened in SetMessageScrappedItem, so the two must stay
// paired.
constexpr Text kScrappedFor{" scrapped for: </color>", " desechado por: </color>",
                            " reciclado para: </color>"};
// Rows follow the resource order of ResourceAmounts, since one index reads both.
constexpr std::array<Text, kResourceCount> kScrapWords{{
    {" Wood", " Madera", " Madeira"},
    {" Cons. Materials", " Materiales de construcción", " materiais de construção"},
    {" Tools", " Herramientas", " Ferramentas"},
    {" Mech. Pieces", " Piezas mecánicas", " Peças Mecânicas"},
    {" Circuits", " Circuitos", " Circuitos"},
    {" Adv. Tools", " Herramientas avanzadas", " Ferramentas avançadas"},
}};

}  // namespace

void SetMessageCantTransfer(GameManager& game) { console_line::Write(game, kCantTransfer); }

void SetMessageResourcesWereStorage(GameManager& game) { console_line::Write(game, kResourcesStored); }

void SetMessageScrappedItem(GameManager& game, const Item& item, const ResourceAmounts& yield) {
  const Language lang = game.language();
  std::string line = "<color=#ffdb00>" + std::string(item.GetItemName(lang));
  line += kScrappedFor.In(lang);
  for (std::size_t r = 0; r < kResourceCount; ++r) {
    // Resources that gave nothing get no row. Amounts 2, 0, 1 followed by zeros give "2 Wood" and
    // "1 Tools" on rows of their own under the item's name.
    if (yield.amount[r] <= 0) continue;
    line += '\n' + std::to_string(yield.amount[r]);
    line += kScrapWords[r].In(lang);
  }
  SetTextConsoleScrollCorrect(game, line);
}

/*
 * Answers a tooltip number with constant text in the wanted language: one line for the small
 * tooltips, a title and body for the large one. A number without a text gives nullopt. The results
 * are views into the constant tables below, so they stay valid for the whole run and nobody has to
 * free them.
 */
#include "texts/tooltips/small_tooltips.h"

#include <array>

namespace {

// The row is the tooltip's number, so the order must match the constants in small_tip. Inserting a
// row in the middle would shift the texts of all later numbers. A new text goes at the end,
// together with a higher kSmallTooltipCount; raising the count alone would leave a blank row that
// still passes the range check.
constexpr std::array<Text, kSmallTooltipCount> kSmall{{
    {"Next survivor (X)", "Sobreviviente siguiente (X)", "Sobrevivente Seguinte (X)"},
    {"Objectives", "Objetivos", "Objetivos"},
    {"NPC Groups & Locations", "Grupos y ubicaciones", "Grupos e localizações"},
    {"Survival Book", "Libro de supervivencia", "Livro de sobrevivência"},
    {"Home Encampment", "Campamento base", "Acampamento base"},
    {"Previous Survivor (C)", "Sobreviviente anterior (C)", "Sobrevivente anterior (C)"},
    {"Next Survivor (V)", "Sobreviviente Siguiente (V)", "Próximo Sobrevivente (V)"},
    {"Swap to the alternative weapon", "Cambiar al arma alternativa", "Trocar para a arma alternativa"},
    {"Show Grids", "Mostrar cuadrícula", "Mostrar grade"},
    {"Camera Follows Group", "La cámara sigue al grupo", "A câmera segue o grupo"},
    {"Session Information", "Información de la partida", "Informações da partida"},
    {"Swaps to the alternative weapon of all group members.",
     "Cambia al arma alternativa de todos los miembros del grupo.",
     "Troca para a arma alternativa de todos os membros do grupo."},
    {"Health", "Salud", "Saúde"},
    {"Hunger", "Hambre", "Fome"},
    {"If Active (ON), touch on items to scrap for resources. Note: Only Firearms, Melee Weapons, Clothing, "
     "Accessories, Helmets and Junk can be scrapped.",
     "Si está activo (ON), toca los objetos para desguazarlos y obtener recursos. Nota: solo se pueden "
     "desguazar "
     "armas de fuego, armas cuerpo a cuerpo, ropa, accesorios, cascos y chatarra.",
     "Se ativo (ON), toque nos itens para desmontá-los e obter recursos. Nota: só armas de fogo, armas corpo "
     "a "
     "corpo, roupas, acessórios, capacetes e sucata podem ser desmontados."},
}};

constexpr Text kLargeTitle{"Locations", "Ubicaciones", "Localizações"};
// Neighbouring literals are joined into one string, so the space before each closing quote keeps
// the words apart.
constexpr Text kLargeBody{
    "To explore locations, select the Area you wish to explore then click the survivor portraits to assign "
    "to "
    "explore.\n\nAlternatively you can drag and drop the survivor portrait cards on the area to explore.",
    "Para explorar ubicaciones, selecciona la zona que quieres explorar y luego pulsa los retratos de los "
    "sobrevivientes que la explorarán.\n\nTambién puedes arrastrar las tarjetas de los sobrevivientes y "
    "soltarlas "
    "sobre la zona a explorar.",
    "Para explorar localizações, selecione a área que deseja explorar e depois clique nos retratos dos "
    "sobreviventes que vão explorá-la.\n\nVocê também pode arrastar as cartas dos sobreviventes e soltá-las "
    "na "
    "área a explorar."};

}  // namespace

std::optional<std::string_view> SmallTooltipText(Language language, int number) {
  // The check comes before the unsigned cast and the unchecked index: 14 still finds the scrap
  // text, 15 gives none.
  if (number < 0 || number >= kSmallTooltipCount) return std::nullopt;
  return kSmall[static_cast<std::size_t>(number)].In(language);
}

std::optional<LargeTooltip> LargeTooltipText(Language language, int number) {
  // There is a single large text, so the number is compared directly instead of indexing a table.
  if (number != 0) return std::nullopt;
  return LargeTooltip{kLargeTitle.In(language), kLargeBody.In(language)};
}

/*
 * Turns a button's type number into a title and a description in the player's language. One range
 * of types is looked up by key in the LocalizationManager, and the types from Buildings to PushCar
 * come from a constant table in this file. ButtonTooltip tests the first range before the second,
 * so the manager is needed just for the keyed types. For loot buttons the table gives the title,
 * and the red part of the button's tint chooses the description. A request that can't be served
 * yields an empty optional, and no state is kept between calls.
 */
#include "texts/tooltips/button_tooltips.h"

#include <array>
#include <string_view>

#include "texts/language/localization.h"

namespace {

// One literal tooltip. A row's type isn't stored in it; its position in kRows stands for the type,
// so rows can't be reordered freely.
struct Row {
  Text title;
  // Left empty in the six loot rows, where Likelihood supplies the text instead.
  Text description;
};

// Also the answer for any tint that matches neither of the two named values.
constexpr Text kAverage{"Average likelihood to find.", "Probabilidad media de encontrar.",
                        "Probabilidade média de encontrar."};
constexpr Text kUnlikely{"Unlikely to find.", "Poco probable de encontrar.", "Improvável de encontrar."};
// Differs from kVeryUnlikely only by the full stop in the English string; the Spanish and
// Portuguese are the same. A change of wording has to be made in both.
constexpr Text kVeryUnlikelyWeapons{"Very unlikely to find.", "Muy poco probable de encontrar.",
                                    "Muito improvável de encontrar."};
constexpr Text kVeryUnlikely{"Very unlikely to find", "Muy poco probable de encontrar.",
                             "Muito improvável de encontrar."};

// Shared by the rows for raiding, razing and leaving a car. Refuel Car and Push Car spell out
// their own sentence with slightly different capitals, so an edit here doesn't reach them.
constexpr Text kOnePoint{"Consumes 1 action point.", "Consume 1 Punto de Acción.",
                         "Consome 1 Ponto de Ação."};

constexpr int kFirstLiteral = static_cast<int>(ButtonTip::Buildings);
// Together with kFirstLiteral this sets the size of kRows: 37 - 8 + 1 = 30 rows. A type added
// after PushCar needs this bound moved and a row appended. With too few rows the table still
// compiles, and the last ones are blank.
constexpr int kLastType = static_cast<int>(ButtonTip::PushCar);

// Types 8 to 37; the loot kinds (10 to 15) take their description from the tint.
constexpr std::array<Row, kLastType - kFirstLiteral + 1> kRows{{
    {{"Buildings", "Edificios", "Edifícios"},
     {"Set available buildings to be constructed.", "Elige los edificios disponibles para construir.",
      "Escolha os edifícios disponíveis para construir."}},
    {{"Storage", "Almacén", "Armazém"},
     {"Set the encampment storage. You can manage your items here.",
      "El almacén del campamento. Aquí puedes gestionar tus objetos.",
      "O armazém do acampamento. Aqui você pode gerenciar seus itens."}},
    {{"Weapons", "Armas", "Armas"}, {}},
    {{"Clothes", "Ropa", "Roupas"}, {}},
    {{"Accessories", "Accesorios", "Acessórios"}, {}},
    {{"Medical Items", "Artículos Médicos", "Itens Médicos"}, {}},
    {{"Resources or Junk", "Recursos ó Basura", "Recursos ou Lixo"}, {}},
    {{"Food", "Comida", "Comida"}, {}},
    {{"Collect Wood", "Recoger Madera", "Coletar Madeira"},
     {"Collects wood every turn, consume 1 Action Point.",
      "Recoge madera cada turno, consume 1 Punto de Acción.",
      "Coleta madeira a cada turno, consome 1 Ponto de Ação."}},
    {{"Action Points", "Puntos de Acción", "Pontos de Ação"},
     {"Current available points to do actions.", "Puntos disponibles ahora para hacer acciones.",
      "Pontos disponíveis agora para fazer ações."}},
    {{"Attack Power", "Poder de Ataque", "Poder de Ataque"},
     {"The available attack power of the entire group.", "El poder de ataque disponible de todo el grupo.",
      "O poder de ataque disponível de todo o grupo."}},
    {{"Settings", "Ajustes", "Configurações"},
     {"Gameplay options.", "Opciones de juego.", "Opções de jogo."}},
    {{"Video", "Vídeo", "Vídeo"},
     {"Screen and video options.", "Opciones de pantalla y vídeo.", "Opções de tela e vídeo."}},
    {{"Audio", "Audio", "Audio"},
     {"Sounds, music and ambient fx.", "Sonidos, música y efectos de ambiente.",
      "Sons, música e efeitos de ambiente."}},
    {{"Pack up Encampment", "Desmontar Campamento", "Desmontar Acampamento"},
     {"You can only pack up encampment as long you haven't build anything.",
      "Solo puedes desmontar el campamento mientras no hayas construido nada.",
      "Você só pode desmontar o acampamento enquanto não tiver construído nada."}},
    {{"Dismiss survivor", "Despedir sobreviviente", "Dispensar sobrevivente"},
     {"The current selected survivor will be dismissed from the group.",
      "El sobreviviente seleccionado dejará el grupo.", "O sobrevivente selecionado deixará o grupo."}},
    {{"Unspent Level Points", "Puntos de Nivel sin gastar", "Pontos de Nível não gastos"},
     {"Can be spent on increasing Stats or Perks.", "Se pueden gastar en mejorar Atributos o Habilidades.",
      "Podem ser gastos para melhorar Atributos ou Habilidades."}},
    {{"Build Structures", "Construir Estructuras", "Construir Estruturas"},
     {"Build structures next to your encampment.", "Construye estructuras junto a tu campamento.",
      "Construa estruturas ao lado do seu acampamento."}},
    {{"Manage Encampment Extension", "Gestionar Extensión del Campamento",
      "Gerenciar Extensão do Acampamento"},
     {"Opens the management of the current encampment expansion.",
      "Abre la gestión de esta extensión del campamento.",
      "Abre o gerenciamento desta extensão do acampamento."}},
    {{"Throw", "Lanzar", "Arremessar"},
     {"Press to throw at a designated location.", "Pulsa para lanzar a un lugar elegido.",
      "Pressione para arremessar em um local escolhido."}},
    {{"Guard Mode", "Modo Guardia", "Modo Guarda"},
     {"Group will auto attack any hostile in range.", "Grupo atacará automaticamente qualquier enemigo.",
      "Grupo atacará automaticamente qualquer inimigo ao alcance."}},
    {{"Raid Encampment", "Saquear Campamento", "Saquear Acampamento"}, kOnePoint},
    {{"Plant the proximity mine.", "Planta la mina de proximidad.", "Plante a mina da proximidade."},
     {"Proximity mine will remain concealed until triggered.",
      "La mina de proximidad permanecerá oculta hasta que se active.",
      "A mina de proximidade permanecerá oculta até ser acionada."}},
    {{"Auto Feed Survivor", "Alimentar Automáticamente", "Alimentar Automaticamente"},
     {"If 'ON', survivor will consume any food available in the inventory or encampment.",
      "Si está en 'ON', el sobreviviente comerá cualquier comida disponible en el inventario o el "
      "campamento.",
      "Se 'ON', o sobrevivente comerá qualquer comida disponível no inventário ou no acampamento."}},
    {{"Raze Encampment", "Arrasar Campamento", "Arrasar Acampamento"}, kOnePoint},
    {{"Enter Car", "Subir al Coche", "Entrar no Carro"},
     {"The number of survivors must not be greater than car capacity. Consumes 1 action point.",
      "El número de sobrevivientes no debe superar la capacidad del coche. Consume 1 Punto de Acción.",
      "O número de sobreviventes não pode ser maior que a capacidade do carro. Consome 1 Ponto de Ação."}},
    {{"Exit Car", "Bajar del Coche", "Sair do Carro"}, kOnePoint},
    {{"Car Action Points", "Puntos de Acción del Coche", "Pontos de Ação do Carro"},
     {"Current car action points available.", "Puntos de acción del coche disponibles ahora.",
      "Pontos de ação do carro disponíveis agora."}},
    {{"Refuel Car", "Repostar Coche", "Abastecer Carro"},
     {"Consumes 1 action point.", "Consume 1 Punto de Acción.", "Consome 1 ponto de Ação."}},
    {{"Push Car", "Empujar Coche", "Empurrar Carro"},
     {"Consumes 1 Action Point.", "Consume 1 Punto de Acción.", "Consome 1 Ponto de Ação."}},
}};

// Relies on the loot types being consecutive, 10 to 15 with both ends included. A type inserted
// between them would count as loot and lose its own description.
bool IsLootKind(int type) {
  return type >= static_cast<int>(ButtonTip::LootWeapons) && type <= static_cast<int>(ButtonTip::LootFood);
}

// Both ends are included, and every number between them is expected to have its texts under keys
// in the LocalizationManager.
bool IsLocalised(int type) {
  return type >= static_cast<int>(ButtonTip::Inventory) && type <= static_cast<int>(ButtonTip::EnterLocation);
}

// The reference stays valid after the return, as it points to one of the constants above and not
// to a local value.
const Text& Likelihood(int type, float red) {
  // The comparison is exact, so the caller has to pass the very value of the named constant. A
  // tint that was blended or rounded on the way, even slightly, falls through to kAverage.
  if (red == kVeryUnlikelyTint)
    return type == static_cast<int>(ButtonTip::LootWeapons) ? kVeryUnlikelyWeapons : kVeryUnlikely;
  if (red == kUnlikelyTint) return kUnlikely;
  return kAverage;
}

}  // namespace

// Returns an empty optional in three cases: a keyed type without a manager, a type outside both
// ranges, or a language outside the known ones. Callers have to test the result before reading it.
std::optional<ButtonTooltipText> ButtonTooltip(const LocalizationManager* texts, int language, int type,
                                               float tintRed) {
  // On this path the language and tintRed arguments aren't used; the wording is whatever the
  // manager returns for the key.
  if (IsLocalised(type)) {
    // A null manager matters only here. Types from the table still get their tooltip without one.
    if (!texts) return std::nullopt;
    // The number itself is part of the key, so renumbering a keyed type also means renaming its
    // entries. Were 5 such a type, its title would be under button5 and its description under
    // button5desc.
    const std::string key = "button" + std::to_string(type);
    return ButtonTooltipText{.title = texts->GetLocalizedValue(key),
                             .description = texts->GetLocalizedValue(key + "desc")};
  }
  // Has to come before the cast and the table access below. A type of 7 would give index -1, which
  // turns into a huge number as std::size_t, and 38 would read one past the last row. The language
  // test counts on Portuguese being the highest value.
  if (type < kFirstLiteral || type > kLastType || language < 0 ||
      language > static_cast<int>(Language::Portuguese))
    return std::nullopt;
  const auto lang = static_cast<Language>(language);
  // Type 8 reads row 0, type 10 row 2 and type 37 row 29, the last.
  const Row& row = kRows[static_cast<std::size_t>(type - kFirstLiteral)];
  // The tint counts for loot types alone; for the rest it is ignored, so any value may be passed.
  const Text& description = IsLootKind(type) ? Likelihood(type, tintRed) : row.description;
  return ButtonTooltipText{.title = std::string(row.title.In(lang)),
                           .description = std::string(description.In(lang))};
}

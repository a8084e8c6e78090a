/*
 * Looks up a building's wording in constant tables, by Index(b) and then by language, and puts an
 * upgraded form in its place when the camp's flags ask for it. BuildingTitle, BuildingDescription
 * and BuildingTileName read the camp and return new strings. The two GetUpgrade functions ignore
 * the camp and give the upgraded wording whether or not the upgrade is built. Each of the three
 * camp functions honours a different set of upgrades, so a concrete wall is titled "Concrete Wall"
 * while its tile keeps the plain name. Nothing is cached, so a changed flag shows at the next
 * call.
 */
#include "texts/camp/building_texts.h"

#include <array>

#include <fmt/format.h>

#include "model/location.h"

namespace {

// clang-format off
constexpr std::array<Text, kBuildingCount> kTitles{{
    {"CAN AND WIRE", "Latas y alambres", "Latas e fio"},
    {"WATCH TOWER", "torre de vigilancia", "torre de vigia"},
    {"Motion Sensors", "Sensores de movimiento", "Sensores de movimento"},
    {"wood walls", "muros de madera", "Muros de madeira"},
    {"Spiked Wall", "muro de espetos", "Muros de Espetos"},
    {"Wire Fence", "cerca de alambre", "cerca de arame"},
    {"electric fence", "cerca electrica", "Cerca eletrica"},
    {"Ground Traps", "Trampas de tierra", "Armadilhas Terrestres"},
    {"Wooden houses", "Casas de madera", "Casas de madeira"},
    {"Solar Panels", "Paneles solares", "Paineis solares"},
    {"gym", "gimnasio", "Academia"},
    {"Library", "Biblioteca", "Biblioteca"},
    {"Workshop", "Taller", "Oficina"},
    {"Laboratory", "Laboratorio", "Laboratorio"},
    {"RADIO tower", "Torre de radio", "Torre de rádio"},
    {"Water Tower", "Torre de Agua", "Torre de água"},
    {"Garage", "Garaje", "Garagem"},
}};
// The advanced radio tower has two spellings: this one heads the information box and the next one
// names the tile. It stands apart from the other upgrades because neither IsUpgraded nor the
// GetUpgrade functions know it.
constexpr Text kAdvancedRadioTitle{"Advanced RADIO tower", "Torre de radio Avanzada", "Torre de rádio Avançada"};
constexpr Text kAdvancedRadioTile{"Advanced Radio Tower", "Torre de Radio Avanzada", "Torre de Rádio Avançada"};

// Rows follow Index(b), in the same order as kTitles; a row moved in one table alone would pair a
// title with another building's description. Every row passes through fmt, so a literal brace
// would have to be doubled. The wall's row alone uses {n}; the other figures, such as +150 and
// +300, are plain text and do not follow a change in the building data.
constexpr std::array<Text, kBuildingCount> kDescriptions{{
    {"<color=#ffdb00>+1 Line of Sight</color> for the encampment",
     "<color=#ffdb00>+1 Línea de Visión</color> para el acampamiento",
     "<color=#ffdb00>+1 Linha de Visão</color> para o acampamento"},
    {"<color=#ffdb00>+1 Line of Sight and Attack Range,</color> for the encampment\nCan assign guards for an attack bonus",
     "<color=#ffdb00>+1 Línea de Visión y rango de ataque</color> para el acampamiento\nPuede asignar guardias para una bonificación de ataque",
     "<color=#ffdb00>+1 Linha de Visão e Alcance de Ataque</color> para o acampamento\nPode designar guardas para um bônus de ataque"},
    {"<color=#ffdb00>+1 Line of Sight</color> for the encampment and notifies when zombies come in range of the encampment.",
     "<color=#ffdb00>+1 Línea de Visión</color> para el acampamiento y notifica cuando los zombis entran en el rango del campamento.",
     "<color=#ffdb00>+1 Linha de Visão</color> para o acampamento e notifica quando os zumbis chegam ao alcance do acampamento."},
    {"<color=#ffdb00>+{n} Defense </color> while defending the camp",
     "<color=#ffdb00>+{n} de Defesa</color> mientras defiendes el campamento",
     "<color=#ffdb00>+{n} Defesa</color> enquanto defende o acampamento"},
    {"<color=#ffdb00>+150 Defense </color> while defending the camp\nlow chance zombies get spiked",
     "<color=#ffdb00>+150 de Defesa</color> mientras defiendes el campamento\nbaja probabilidad de que los zombis se queden clavados",
     "<color=#ffdb00>+150 Defesa</color> enquanto defende o acampamento\nbaixa chance de zumbis ficarem cravados"},
    {"<color=#ffdb00>+300 Defense </color> for the encampment",
     "<color=#ffdb00>+300 de Defesa</color> para el acampamiento",
     "<color=#ffdb00>+300 Defesa</color> para o acampamento"},
    {"High chance zombies get electrocuted", "Alta probabilidad de que los zombis se electrocutem",
     "Alta chance de zumbis serem electrocutados"},
    {"Low chance to zombies trigger the traps.", "Baja probabilidad de que los zombis desencadenen la trampa",
     "Baixa chance de zumbis acionarem as armadilhas"},
    {"Houses allow survivors to rest. Restores morale up to 0 and health by 1. While sleeping they won't be able to attack.",
     "Las casas permiten que los sobrevivientes descansen. Restaura la moral cuando baja hasta 0 y la salud en 1. Mientras duermen no podrán atacar.",
     "Casas permitem que os sobreviventes descansem. Restaura a moral quando baixa até 0 e a saúde em 1. Enquanto dormem não podem atacar."},
    {"Produces electricity during the day", "Produce electricidad durante el dia", "produz electricidade enquanto dia"},
    {"Train survivors on strength, speed and endurance",
     "Entrenar los sobrevivientes en fuerza, velocidad y resistencia",
     "Treinar sobreviventes em força, velocidade e resistencia"},
    {"Train survivors on focus and intelligence", "Entrenar los sobrevivientes en el enfoque y inteligencia",
     "Treinar sobreviventes em foco e inteligência"},
    {"Build and upgrade items", "Construir y mejorar objetos", "Construir e aprimorar items"},
    {"Create medical consumables and other consumables", "Crear consumibles médicos y otros consumibles",
     "Criar consumíveis médicos e outros consumíveis"},
    {"Broadcast your location to find other survivors",
     "Transmitir su ubicación para encontrar otros sobrevivientes",
     "Transmite a sua localização para encontrar outros sobreviventes"},
    {"Produces water, allow farms to be build next to encampment. Stand with a group next to the encampment tile and Press the Build Button to set up a farm.",
     "Produce agua, permite construir campos de cultivo junto al campamento. Párate con un grupo en la casa adyacente al campamento y presiona el botón Construir para poner una granja.",
     "Produz água, permite que os campos de cultivo sejam construídos próximos ao acampamento. Coleque um grupo na casa adjacente ao acampamento e pressione o botão Construir para construir uma fazenda."},
    {"Repairs and upgrades cars, the car must be inside the encampment to use.",
     "Repara y actualiza automóviles, el automóvil debe estar dentro del campamento para su uso.",
     "Repara e melhora carros, o carro deve estar dentro do acampamento para ser usado."},
}};

// The wall's upgraded name also serves as its title once the camp has the concrete wall.
constexpr Text kConcreteWallName{"Concrete Wall", "Muro de Hormigón", "Muro de Cimento"};
// BuildingDescription does not use this text: a built concrete wall keeps its plain row with a
// higher {n}. It is reached through GetUpgradeBuildingDesc alone.
constexpr Text kConcreteWallDesc{"Adds an additional <color=#ffdb00>+300</color> Defense",
                                 "Agrega una defensa adicional de <color=#ffdb00>+300</color>",
                                 "Adiciona <color=#ffdb00>+300</color> de defesa adicional"};
constexpr Text kConcreteHousesName{"Concrete Houses", "Casas de Hormigón", "Casas de Cimento"};
// Serves twice: GetUpgradeBuildingDesc gives it for the upgrade, and BuildingDescription shows it
// in place of the plain row once the houses are concrete. The turns and morale figures are fixed
// text in all three languages.
constexpr Text kConcreteHousesDesc{
    "Lowers the rest needed from 25 to 20 turns. Restores morale up to 20. Also adds a temporary perk, Well Rested, that lasts 20 turns. While sleeping they won't be able to attack.",
    "Disminuye el tiempo de descanso necesario de 25 a 20. Restaura la moral hasta 20. También agrega un beneficio temporal, Bien descansado que durará 20 turnos. Mientras duermen no podrán atacar.",
    "Diminui o tempo de descanso necessário de 25 para 20. Restaura a moral até 20. Também adiciona uma vantagem temporária, Bem Descansado, que dura 20 turnos. Enquanto dormem não podem atacar."};
constexpr Text kAdvancedWaterTowerName{"Advanced Water Tower", "Torre de Agua Avanzada", "Torre de Água Avançada"};
// Given by GetUpgradeBuildingDesc alone; the description of an upgraded water tower remains its
// plain row in kDescriptions.
constexpr Text kAdvancedWaterTowerDesc{
    "Allows building a second row of farms up to 2 of distance of the encampment.",
    "Permite construir una segunda fila de granjas hasta 2 de distancia del campamento.",
    "Permite construir uma segunda fila de fazendas a até 2 de distância do acampamento."};
// clang-format on

bool IsUpgraded(const Location& camp, Building b) {
  // The cases must match those of GetUpgradeBuildingName. BuildingTitle asks for the upgraded name
  // whenever this returns true, so a building added here but not there would get an empty title.
  switch (b) {
    case Building::Wall: return camp.hasConcreteWall;
    case Building::Houses: return camp.hasConcreteHouses;
    case Building::WaterTower: return camp.hasAdvancedWaterTower;
    default: return false;
  }
}

}  // namespace

// An empty view means that the building has no upgraded form in these tables, so a caller can test
// for that before showing anything. The radio tower falls under this too, although it has an
// advanced form.
std::string_view GetUpgradeBuildingName(Building b, Language language) {
  switch (b) {
    case Building::Wall: return kConcreteWallName.In(language);
    case Building::Houses: return kConcreteHousesName.In(language);
    case Building::WaterTower: return kAdvancedWaterTowerName.In(language);
    default: return {};
  }
}

// Covers the same three buildings as GetUpgradeBuildingName, so a name and its description are
// either both there or both empty.
std::string_view GetUpgradeBuildingDesc(Building b, Language language) {
  switch (b) {
    case Building::Wall: return kConcreteWallDesc.In(language);
    case Building::Houses: return kConcreteHousesDesc.In(language);
    case Building::WaterTower: return kAdvancedWaterTowerDesc.In(language);
    default: return {};
  }
}

// Tries the advanced radio tower, then the other upgrades, then the plain title. A water tower
// with hasAdvancedWaterTower set fails the first test, passes IsUpgraded and becomes "Advanced
// Water Tower"; solar panels fail both and take their row of kTitles.
std::string BuildingTitle(const Location& camp, Building b, Language language) {
  if (b == Building::RadioTower && camp.hasAdvancedRadioTower)
    return std::string(kAdvancedRadioTitle.In(language));
  if (IsUpgraded(camp, b)) return std::string(GetUpgradeBuildingName(b, language));
  return std::string(kTitles[Index(b)].In(language));
}

// The concrete houses are the one upgrade that replaces the whole text. An upgraded wall changes
// just its number, and an upgraded water or radio tower reads as before.
std::string BuildingDescription(const Location& camp, Building b, Language language) {
  if (b == Building::Houses && camp.hasConcreteHouses)
    return std::string(GetUpgradeBuildingDesc(b, language));
  // Worked out for any building, though just the wall's row has a place for it; fmt ignores a
  // named argument that the text does not use.
  const int wallMax =
      camp.hasConcreteWall ? kConcreteWallCondition : BuildingInfo(Building::Wall).maxCondition;
  // The text is chosen at run time, so fmt cannot check it while compiling. A misspelt placeholder
  // in one translation would throw a format error when that language is shown.
  return fmt::format(fmt::runtime(kDescriptions[Index(b)].In(language)), fmt::arg("n", wallMax));
}

// Takes the plain name from the building's data and not from kTitles, so the two may differ in
// wording or capitals. Upgraded walls, houses and water towers keep their plain name here.
std::string BuildingTileName(const Location& camp, Building b, Language language) {
  if (b == Building::RadioTower && camp.hasAdvancedRadioTower)
    return std::string(kAdvancedRadioTile.In(language));
  return std::string(BuildingInfo(b).name.In(language));
}

std::string WatchDutyBonusLabel(int percent) {
  // Zero and below share one red label, so a negative bonus reads as +0% and no "+-5%" can appear.
  // A bonus of 15 goes on to the next line and gives a yellow "+15%" followed by DMG.
  if (percent <= 0) return "<color=#FF0000FF>+0%</color> DMG";
  return fmt::format("<color=#ffdb00>+{}%</color> DMG", percent);
}

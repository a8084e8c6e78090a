/*
 * Writes the console lines for events in the camp and for the quest finds. Most functions only
 * pass a fixed Text to Write. The two for stopped crafting and repair play the refusal sound
 * first. A completed building does the most: it may have a survivor comment, then queues a sound,
 * then writes a line with the building's name filled in. The spoken comment and the building sound
 * go through game.cues, while the text goes through Write.
 */
#include "texts/console/camp_lines.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/building.h"
#include "texts/console/line_format.h"

using namespace console_line;

namespace {

// The names as the completion line gives them, which differ from the camp panel's in places.
constexpr std::array<Text, 17> kBuildingNames{{
    {"Can and Wire", "Latas y alambres", "Latas e fio"},
    {"Watch Tower", "Torre de vigilancia", "Torre de Vigia"},
    {"Motion Sensors", "Sensores de movimiento", "Sensores de movimento"},
    {"Wood Wall", "Muros de madera", "Muros de madeira"},
    {"Spiked Wall", "Muro de espetos", "Muros de Espetos"},
    {"Wire Fence", "Cerca de alambre", "Cerca de arame"},
    {"Electric Fence", "Cerca electrica", "Cerca eletrica"},
    {"Ground Traps", "Trampas de tierra", "Armadilhas Terrestres"},
    {"Wooden Houses", "Casas de madera", "Casas de madeira"},
    {"Solar Panels", "Paneles solares", "Paineis solares"},
    {"Gym", "Gimnasio", "Academia"},
    {"Library", "Biblioteca", "Biblioteca"},
    {"Workshop", "Taller", "Oficina"},
    {"Laboratory", "Laboratorio", "Laboratorio"},
    {"Radio Tower", "Torre de radio", "Torre de rádio"},
    {"Water Tower", "Torre de Agua", "Torre de Água"},
    {"Garage", "Garaje", "Garagem"},
}};
// The colour tags enclose the whole sentence, name included. Building 16 gives "Garage has been
// built" in English.
constexpr Text kBuilt{"<color=#ffdb00>{building} has been built</color>",
                      "<color=#ffdb00>{building} ha sido construida</color>",
                      "<color=#ffdb00>{building} foi construída</color>"};

constexpr Text kCantContinueCrafting{
    "<color=#FF0000FF>No resources were available to continue crafting.</color>",
    "<color=#FF0000FF>Sin recursos disponibles para continuar a produzir articulos.</color>",
    "<color=#FF0000FF>Sem recursos disponíveis para continuar a produzir items.</color>"};
constexpr Text kCantRepairCar{"<color=#FF0000FF>Resources not available to repair.</color>",
                              "<color=#FF0000FF>Sin recursos disponibles para reparar.</color>",
                              "<color=#FF0000FF>Sem recursos disponíveis para reparar</color>"};
constexpr Text kCantScrap{"<color=#FF0000FF>Can't scrap that type of item</color>",
                          "<color=#FF0000FF>No se puede desarmar ese tipo de objeto</color>",
                          "<color=#FF0000FF>Não é possível desmontar esse tipo de item</color>"};
constexpr Text kPillaged{"<color=#ff0002>Your encampment has been pillaged.</color>",
                         "<color=#ff0002>Su campamento ha sido saqueado.</color>",
                         "<color=#ff0002>Seu acampamento foi saqueado.</color>"};
// Neighbouring string literals are joined into one, so the space that ends each first half is
// needed to keep the words apart.
constexpr Text kStrangeRadioBurst{
    "<color=#ffdb00>Upon using the radio to contact the military, a strange frequency was "
    "broadcasted.</color>",
    "<color=#ffdb00>Al usar la radio para contactar a los militares, se transmitió una frecuencia "
    "extraña.</color>",
    "<color=#ffdb00>Ao usar o rádio para contatar os militares, uma frequência estranha foi "
    "transmitida.</color>"};
// In the four texts for quest items only the item's name is coloured, so the closing tag comes
// right after it.
constexpr Text kMilitaryCodes{"You secured the <color=#ffdb00>Military Radio Codes</color>",
                              "Aseguraste los <color=#ffdb00>Códigos de Radio Militar</color>",
                              "Você assegurou os <color=#ffdb00>Códigos de Rádio Militar</color>"};
constexpr Text kZResearch{"You recovered the <color=#ffdb00>Z Research Information</color>",
                          "Recuperaste la <color=#ffdb00>Información de Investigación Z</color>",
                          "Você recuperou as <color=#ffdb00>Informações de Pesquisa Z</color>"};
constexpr Text kRadioTransmitter{"You recovered the <color=#ffdb00>Advanced Radio Transmitter</color>",
                                 "Recuperaste el <color=#ffdb00>Transmisor de Radio Avanzado</color>",
                                 "Você recuperou o <color=#ffdb00>Transmissor de Rádio Avançado</color>"};
constexpr Text kSatDish{"You obtained the <color=#ffdb00>Advanced Satellite Dish</color>",
                        "Has obtenido la <color=#ffdb00>Antena Parabólica Avanzada</color>",
                        "Você obteve a <color=#ffdb00>Antena Parabólica Avançada</color>"};

// The comment for a wall or the houses, or none for another building.
const std::vector<std::string>* CommentsFor(const GameManager& game, int buildingNumber) {
  // The number is matched by the enumeration's values, and one that fits none of the three cases
  // ends at the default. The pointer returned refers to a list inside game.speeches, so the caller
  // must not free it or keep it longer than the game.
  switch (static_cast<Building>(buildingNumber)) {
    case Building::Houses: return &game.speeches.afterBuildingHouse;
    case Building::SpikedWall: return &game.speeches.afterBuildingSpiked;
    case Building::Wall: return &game.speeches.afterBuildingAWall;
    default: return nullptr;
  }
}

// The selected group is asked wherever it stands, even far from the camp.
void CommentOnBuilding(GameManager& game, int buildingNumber) {
  const std::vector<std::string>* comments = CommentsFor(game, buildingNumber);
  // The lookup can yield null, for instance when no group is selected, and the next line tests for
  // that before the group is used.
  const CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  // The order matters: each pointer is tested before it is followed. The list must also hold
  // something, because front() on an empty vector is undefined. A selected group that is not the
  // player's says nothing.
  if (!comments || comments->empty() || !selected || !selected->IsPlayerGroup()) return;
  // The draw comes after the other checks, so a building without a comment does not touch
  // game.random here.
  const int member = selected->ReturnRandomAliveCharIndex(game.random);
  // A negative index means there is nobody to speak, and it must not reach the cue.
  if (member < 0) return;
  // Takes the first text of the list, whatever its length. Chance decides who speaks, not what is
  // said.
  game.cues.Push(cue::Speak{.group = selected->Handle(), .memberIndex = member, .line = comments->front()});
}

}  // namespace

// The comment is optional and can stop early for several reasons. The sound and the line follow in
// every case.
void SetMessageBuildingCompleted(GameManager& game, int buildingNumber) {
  CommentOnBuilding(game, buildingNumber);
  game.cues.Push(cue::Sound{std::string(sound::kBuildingComplete)});
  // The number comes in as a plain int, so both ends are checked before it is used as an index.
  // With 17 names, 0 to 16 pass. The size is cast to int so that both sides of the comparison are
  // signed.
  const bool known = buildingNumber >= 0 && buildingNumber < static_cast<int>(kBuildingNames.size());
  // An unknown number, such as 17 or -1, gives an empty name instead of a read outside the table.
  // The line is still written, just without a name in it.
  const std::string_view name =
      known ? kBuildingNames[static_cast<std::size_t>(buildingNumber)].In(game.language()) : "";
  Write(game, kBuilt, {.building = name});
}

// The sound is requested before the line is written, as in the car repair refusal below.
void SetMessageCantContinueCrafting(GameManager& game) {
  PlayRefusal(game);
  Write(game, kCantContinueCrafting);
}

void SetMessageCantRepairCar(GameManager& game) {
  PlayRefusal(game);
  Write(game, kCantRepairCar);
}

// This refusal is written without the refusal sound, unlike the two above. The functions after it
// write text only as well.
void SetMessageCantScrapThatItem(GameManager& game) { Write(game, kCantScrap); }
void SetMessageYourEncampmentPillage(GameManager& game) { Write(game, kPillaged); }
void SetMessageRadioStrangeRadioBurst(GameManager& game) { Write(game, kStrangeRadioBurst); }
void SetMessageRecoveryMilitaryCodes(GameManager& game) { Write(game, kMilitaryCodes); }
void SetMessageRecoveryZResearchInformation(GameManager& game) { Write(game, kZResearch); }
void SetMessageRecoveryRadioTransmitter(GameManager& game) { Write(game, kRadioTransmitter); }
void SetMessageRecoverySatDish(GameManager& game) { Write(game, kSatDish); }

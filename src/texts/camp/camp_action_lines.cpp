/*
 * Writes one fixed console line for each refusal or result of a camp action. Each function hands
 * its constant, with all three languages in it, to Write together with the game, so no language is
 * chosen here. None of them tests the condition it reports: the caller must already have decided
 * that the action is refused or done. The pack-up refusal is the one that also plays a sound.
 */
#include "texts/camp/camp_action_lines.h"

#include "texts/console/line_format.h"

using namespace console_line;

namespace {

// The colour tags are part of each translation, so each string has to open and close its own; an
// edit to one language leaves the others untouched. Refusals are red and the loot lines yellow.
constexpr Text kFenceRequireWire{"<color=#ff0002>Electric Fence requires Wire Fence</color>",
                                 "<color=#ff0002>Cerca Electrica requiere Cerca de Alambre</color>",
                                 "<color=#ff0002>Cerca Eletrica requer Cerca de Arame</color>"};
constexpr Text kCantRepairUnderAttack{
    "<color=#ff0002>Can't repair while under attack</color>",
    "<color=#ff0002>No se puede reparar mientras está bajo ataque</color>",
    "<color=#ff0002>Não é possível reparar enquanto estiver sob ataque</color>"};
// Tells the player the exact remedy, one free slot, so it fits a pack-up that yields a single
// item.
constexpr Text kCantPack{"<color=#FF0000FF>Inventory is full, one free slot is required</color>",
                         "<color=#FF0000FF>El Inventario está lleno, se requiere una ranura libre</color>",
                         "<color=#FF0000FF>Inventario está cheio, é preciso um slot livre</color>"};
// This line and the next are the two outcomes of looting a camp; both are yellow because finding
// nothing is a result and not a refusal.
constexpr Text kRaided{"<color=#ffdb00>You've looted the encampment.</color>",
                       "<color=#ffdb00>Has saqueado el campamento.</color>",
                       "<color=#ffdb00>Você saqueou o acampamento.</color>"};
constexpr Text kNothingToRaid{"<color=#ffdb00>Nothing to loot.</color>",
                              "<color=#ffdb00>Nada que saquear.</color>",
                              "<color=#ffdb00>Nada para saquear.</color>"};
constexpr Text kNoSlots{"<color=#FF0000FF>No slots available</color>",
                        "<color=#FF0000FF>No hay espacios disponibles</color>",
                        "<color=#FF0000FF>Não há slots disponíveis</color>"};
// The four perk lines are whole sentences and not one pattern with the perk's name filled in,
// which lets each translation word its perk freely.
constexpr Text kMunitions{"<color=#FF0000FF>Requires Munitions Expert perk</color>",
                          "<color=#FF0000FF>Requiere la habilidad Experto en Municiones</color>",
                          "<color=#FF0000FF>Requer a habilidade Especialista em Munições</color>"};
constexpr Text kGunExpert{"<color=#FF0000FF>Requires Gun Expert perk</color>",
                          "<color=#FF0000FF>Requiere la habilidad Experto en Armas de Fogo</color>",
                          "<color=#FF0000FF>Requer a habilidade Especialista em Armas de Fogo</color>"};
constexpr Text kVirologist{"<color=#FF0000FF>Requires Virologist Expert perk</color>",
                           "<color=#FF0000FF>Requiere la habilidad Virólogo Experto</color>",
                           "<color=#FF0000FF>Requer a habilidade Especialista em Virologia</color>"};
constexpr Text kChemist{"<color=#FF0000FF>Requires Chemist Expert perk</color>",
                        "<color=#FF0000FF>Requiere la habilidad Experto en Quimicos</color>",
                        "<color=#FF0000FF>Requer a habilidade Especialista Químico</color>"};
// Speaks of repairing, unlike the perk lines above, which refuse crafting.
constexpr Text kMechanic{"<color=#FF0000FF>Character must be a mechanic to repair.</color>",
                         "<color=#FF0000FF>El personaje debe ser un mecánico para reparar.</color>",
                         "<color=#FF0000FF>O personagem deve ser um mecânico para reparar.</color>"};

}  // namespace

void SetMessageFenceRequireWire(GameManager& game) { Write(game, kFenceRequireWire); }
void SetMessageCantRepairBuildingUnderAttack(GameManager& game) { Write(game, kCantRepairUnderAttack); }
// The sound belongs to the message, so a caller that plays the refusal itself would sound it
// twice.
void SetMessageInventoryIsFullCantPack(GameManager& game) {
  PlayRefusal(game);
  Write(game, kCantPack);
}
void SetMessageRaidedEnemyEncampment(GameManager& game) { Write(game, kRaided); }
void SetMessageNothingToRaid(GameManager& game) { Write(game, kNothingToRaid); }
// Takes no building or job, so the same words serve wherever the places are full.
void SetMessageNoMoreSlotsAvailable(GameManager& game) { Write(game, kNoSlots); }
// The perk is not looked up here or in the three functions that follow; calling the one that
// matches the missing perk is up to the caller.
void SetMessageCharacterRequiresMunitionsExpertSkillToCraft(GameManager& game) { Write(game, kMunitions); }
void SetMessageCharacterRequiresGunExpertSkillToCraft(GameManager& game) { Write(game, kGunExpert); }
void SetMessageCharacterRequiresVirologistToCraft(GameManager& game) { Write(game, kVirologist); }
void SetMessageCharacterRequiresChemistExpertSkillToCraft(GameManager& game) { Write(game, kChemist); }
void SetMessageCharacterMustBeMechanicToRepair(GameManager& game) { Write(game, kMechanic); }

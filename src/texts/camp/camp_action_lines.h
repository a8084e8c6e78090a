// The console's lines for the camp manager's actions and the job assignments: refusals of a
// building, a repair, a pack-up or a job, and the pillage of a gang's camp.
#pragma once

struct GameManager;

void SetMessageFenceRequireWire(GameManager& game);
void SetMessageCantRepairBuildingUnderAttack(GameManager& game);
void SetMessageInventoryIsFullCantPack(GameManager& game);  // refusal sound
void SetMessageRaidedEnemyEncampment(GameManager& game);
void SetMessageNothingToRaid(GameManager& game);
void SetMessageNoMoreSlotsAvailable(GameManager& game);
void SetMessageCharacterRequiresMunitionsExpertSkillToCraft(GameManager& game);
void SetMessageCharacterRequiresGunExpertSkillToCraft(GameManager& game);
void SetMessageCharacterRequiresVirologistToCraft(GameManager& game);
void SetMessageCharacterRequiresChemistExpertSkillToCraft(GameManager& game);
void SetMessageCharacterMustBeMechanicToRepair(GameManager& game);

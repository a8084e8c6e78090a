// The console's lines about the player's encampment and the quest finds: a building completed,
// crafting or a repair stopped for want of resources, an item that cannot be scrapped, the camp
// pillaged, the radio call gone wrong, and the four quest items found.
#pragma once

struct GameManager;

// Building 0 to 16 of the encampment. For the wooden houses, the spiked wall and the wood wall a
// living member of the selected group comments first; then the building sound and the line.
void SetMessageBuildingCompleted(GameManager& game, int buildingNumber);
void SetMessageCantContinueCrafting(GameManager& game);  // refusal sound
void SetMessageCantRepairCar(GameManager& game);         // refusal sound
void SetMessageCantScrapThatItem(GameManager& game);
void SetMessageYourEncampmentPillage(GameManager& game);
void SetMessageRadioStrangeRadioBurst(GameManager& game);
void SetMessageRecoveryMilitaryCodes(GameManager& game);
void SetMessageRecoveryZResearchInformation(GameManager& game);
void SetMessageRecoveryRadioTransmitter(GameManager& game);
void SetMessageRecoverySatDish(GameManager& game);

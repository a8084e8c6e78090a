// The console's lines about a survivor's body and mind: bites, immunity, blindness, low health,
// death by the infection, a stat at its maximum, an item used, the doctor's medic bag.
#pragma once

struct CharacterStats;
struct GameManager;

void SetMessageCharacterKilledByZombification(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageWasInfected(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageWasBlinded(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageIsImmuneToVirus(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageLowHealth(GameManager& game, const CharacterStats& thisCharacter);
// `statNumber`: 0 strength, 1 speed, 2 focus, 3 endurance, 4 intelligence.
void SetMessageCharacterMaximumStat(GameManager& game, const CharacterStats& thisCharacter, int statNumber);
// A food or medicine item, 6000 to 6014, eaten or used; any other id writes an empty line.
void SetMessageItemConsumed(GameManager& game, int ID_To_Consume);
void SetMessagePsychologistIntervene(GameManager& game);
void SetMessageDoctorCouldNotCreateBag(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageDoctorCreatedBag(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageOnlyMedicCanConsume(GameManager& game);
// Plays the refusal sound first.
void SetMessageCharMustBeAmputeeToEquip(GameManager& game);

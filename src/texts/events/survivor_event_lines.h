// The console lines that report the answers of the bitten survivor, the strangers and the
// hazards of exploring.
#pragma once

// Names alone are enough here, since the functions below take references and never look inside
// either type. A source file that reads the members has to include the full definitions itself.
struct CharacterStats;
struct GameManager;

void SetMessageSurvivorLeft(GameManager& game);
// The next four cover loot or no loot, each with a plain and a Damaging form. Neither choice comes
// in as an argument, so the caller settles both before it picks the function.
void SetMessageNoLootFromSurvivor(GameManager& game);
void SetMessageLootFromSurvivor(GameManager& game);
void SetMessageNoLootFromSurvivorDamaging(GameManager& game);
void SetMessageLootFromSurvivorDamaging(GameManager& game);
void SetMessageLoneSurvivorEscaped(GameManager& game);
void SetMessageLoneSurvivorEscapedDamaging(GameManager& game);
void SetMessageYouLeftTheSurvivor(GameManager& game);
void SetMessageSurvivorDidNotSurviveAmputation(GameManager& game);
// Also unlocks the amputation achievement.
void SetMessageSurvivorDidSurviveAmputationAndJoinYou(GameManager& game);
void SetMessageSurvivorThankYouAndLeft(GameManager& game);
void SetMessageSurvivorThankYouAndLeftNoItem(GameManager& game);
void SetMessageSurvivorThankYouAndLeftAndDecideToJoin(GameManager& game);
void SetMessageAlarmOnSafe(GameManager& game);
void SetMessageDisableAlarmCarSuccessful(GameManager& game);
void SetMessageKilledCelebrity(GameManager& game);

// The stranger's portrait id decides "he" or "she": below 16 a man.
void SetMessageFirstKitUsedForCharacter(GameManager& game, int survivorID);
// Takes the same portrait id as the first-kit line, where 15 gives "he" and 16 gives "she". A bare
// int is accepted whatever it counts, so passing a list position instead would compile.
void SetMessageMedicBagUsedForCharacter(GameManager& game, int survivorID);

// Also unlocks the amputation achievement.
void SetMessageCharacterDidSurviveAmputation(GameManager& game, const CharacterStats& thisCharacter);
// From here on the character comes as a const reference: it can't be changed through it, but the
// object must still exist during the call. A caller that removes a dead member from its container
// has to report first or pass a copy.
void SetMessageCharacterDidNotSurviveAmputation(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSafeSuccessfulOpen(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageCouldNotOpenSafe(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSafeOpenByForce(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageNoiseSafeAttractZombieKilled(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSurvivorSuccessEscapeAreaWithCarAlarm(GameManager& game, const CharacterStats& thisCharacter);
// Success and failure lines share one signature, so calling the wrong one of a pair compiles
// without a warning.
void SetMessageSurvivorFailedToEscapeAreaWithCarAlarm(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageFailedToDisableCarAlarm(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageHideSuccessFromAlarmCar(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageHideFailFromAlarmCar(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageCharacterWasNoHopeWasEaten(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSurvivorMiraculousKilledAllZombies(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSurvivorDiedFightingToTheDead(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSurvivorEscapedThroughVents(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSurvivorCouldNotReachVent(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageBrutallyKilledBelovedOne(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageZombieHumaneDeath(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSurvivorHugedZombie(GameManager& game, const CharacterStats& thisCharacter);

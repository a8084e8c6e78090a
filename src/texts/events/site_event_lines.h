// The console lines that report the answers of the car, exploring, shack and site events.
#pragma once

// Forward declarations are enough here, because both types appear only by reference. A source file
// that reads a member's stats or the game's fields has to include the full definitions itself.
struct CharacterStats;
struct GameManager;

// In this first group the game is the sole argument, so the outcome is expressed by the choice of
// function. The caller must have settled the result before it calls, and since nothing is returned
// it learns nothing from the call.
void SetMessageSurvivorHadItemsToSteal(GameManager& game);
void SetMessageSurvivorHadNoItemsToSteal(GameManager& game);
void SetMessageSurvivorRunOffLikeCrazy(GameManager& game);
void SetMessageTheCharacterJoinYou(GameManager& game);
void SetMessageSuccessfulOpenCarAddItems(GameManager& game);
void SetMessageCouldNotOpenTheCar(GameManager& game);
void SetMessageWindowsSmashCarItems(GameManager& game);
void SetMessageSurvivorRescuedZombiesKilledJoin(GameManager& game);
void SetMessageSurvivorRescuedZombiesKilledItem(GameManager& game);
void SetMessageSurvivorsKilledZombiesSurvivorFleed(GameManager& game);
void SetMessageZombiesAttractedElsewhereJoin(GameManager& game);
void SetMessageZombiesAttractedElsewhereItem(GameManager& game);
void SetMessageZombiesFailedToBeAttractedSurvivorFleed(GameManager& game);
void SetMessageSurvivorJoinedGroup(GameManager& game);
void SetMessageSurvivorSurrenderedItems(GameManager& game);
void SetMessageSurvivorFoughtForItems(GameManager& game);
void SetMessageCouldNotOpenCopArmory(GameManager& game);
void SetMessageSuccessfulOpenCopArmory(GameManager& game);

// The member's name, in the yellow tag, opens each line; `damageTaken` is the health lost. The
// death lines take it too and do not show it.
void SetMessageRunAndRetrieveItemSuccessful(GameManager& game, const CharacterStats& thisCharacter);
// The character arrives as const, so reporting a loss cannot apply it through this reference.
// Taking the health off the member is a separate step for the caller, and the amount passed here
// should be the same one.
void SetMessageRunFailedZombiesDidDamage(GameManager& game, const CharacterStats& thisCharacter,
                                         int damageTaken);
void SetMessageSurvivorEscapedSuccessful(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSurvivorTookDamageWhileTryingToEscape(GameManager& game, const CharacterStats& thisCharacter,
                                                     int damageTaken);
void SetMessageSurvivorTookDamageWhileTryingToEscapeAndDied(GameManager& game,
                                                            const CharacterStats& thisCharacter,
                                                            int damageTaken);
// A won fight has two lines. This one has no damage parameter, so a member who won but was hurt
// needs the next function, or the loss goes unmentioned.
void SetMessageSurvivorKilledAllTheZombiesNoDamage(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSurvivorKilledAllZombies(GameManager& game, const CharacterStats& thisCharacter,
                                        int damageTaken);
void SetMessageSurvivorDiedFightingZombies(GameManager& game, const CharacterStats& thisCharacter,
                                           int damageTaken);
void SetMessageSurvivorSuccessfulDisableTrap(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageSurvivorFailedDisableTrapGrenadeExplode(GameManager& game, const CharacterStats& thisCharacter,
                                                       int damageTaken);
// Getting clear of the blast has no amount to report, hence no damage parameter. The function
// below is its counterpart for a member who was caught, and it does take one.
void SetMessageSurvivorSuccessfulRunBeforeTrapExploded(GameManager& game,
                                                       const CharacterStats& thisCharacter);
void SetMessageSurvivorFailedToOutRunGrenadeExplode(GameManager& game, const CharacterStats& thisCharacter,
                                                    int damageTaken);
void SetMessageSurvivorDiedInTheTrap(GameManager& game, const CharacterStats& thisCharacter, int damageTaken);

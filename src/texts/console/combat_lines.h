// The console's lines about fights: refused ranged attacks, the tallies of an attack or a defence,
// the special zombies' damage, the camp defences' kills, deaths and what a destroyed horde left.
#pragma once

struct CharacterStats;
struct GameManager;

// The camp defences a horde can run into.
enum class CampDefence : int { SpikedWall = 0, ElectricFence = 1, GroundTraps = 2 };

void SetMessageNoCharsWithFirearms(GameManager& game);
void SetMessageNotEnoughAmmo(GameManager& game);
void SetKilledZombiesConsoleMessage(GameManager& game, int killedZombies);
void SetDamageDoneToBruteZombie(GameManager& game, int healthTaken);
void SetDamageDoneToScreamerZombie(GameManager& game, int healthTaken);
void SetDamageDoneToZombiePuker(GameManager& game, int healthTaken);
void SetKilledZombiesDefendingConsoleMessage(GameManager& game, int killedZombies);
void SetDamageDoneToBruteZombieDefending(GameManager& game, int healthTaken);
void SetDamageDoneToScreamerZombieDefending(GameManager& game, int healthTaken);
void SetMessageCharacterKilled(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageCharacterGroupEliminated(GameManager& game);
void SetMessageZombiesKilledByDefence(GameManager& game, int killedZombies, CampDefence typeOfDefense);
void SetMessageZombieBruteTookDamage(GameManager& game, int healthTaken, CampDefence typeOfDefense);
void SetMessageZombieScreamerTookDamage(GameManager& game, int healthTaken, CampDefence typeOfDefense);
void SetMessageZombiePukerTookDamage(GameManager& game, int healthTaken, CampDefence typeOfDefense);
// `typeOfItem`: 0 a melee weapon, 1 clothes, 2 an accessory, 3 a medical item, 4 a resource, 5 food.
void SetMessageZombieHadItem(GameManager& game, int typeOfItem);
void SetMessageCharacterHadNoAmmoMadeMelee(GameManager& game, const CharacterStats& thisCharacter);

// The lines survivors say over their cards, in the current language, as the game screen's
// language step reads them from the text resources. Each list holds the lines its keys give.
#pragma once

#include <string>
#include <vector>

struct SpeechLists {
  std::vector<std::string> hungerLowSpeech;      // a starving member asks for food
  std::vector<std::string> philosopherSpeeches;  // the philosopher's thoughts
  std::vector<std::string> priestSpeeches;       // the priest's blessings
  std::vector<std::string> politicianTalk;       // 0 the speech, 1 and 2 after a meal
  std::vector<std::string> foundWeapon;          // a weapon found while looting
  std::vector<std::string> explosionBoom;        // 0 after a blast
  std::vector<std::string> randomChat;           // 0 and 2 after a name, 1 before it, 3 and 4 alone
  std::vector<std::string> restInPeace;          // a companion has died; 1 when one leaves
  std::vector<std::string> killBossSpeech;
  std::vector<std::string> afterBuildingAWall;
  std::vector<std::string> afterBuildingSpiked;
  std::vector<std::string> afterBuildingHouse;
};

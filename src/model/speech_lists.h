// The lines survivors say over their cards, in the current language, as the game screen's
// language step reads them from the text resources. Each list holds only its filled lines.
#pragma once

#include <string>
#include <vector>

struct SpeechLists {
  std::vector<std::string> philosopherSpeeches;
  std::vector<std::string> priestSpeeches;
  std::vector<std::string> afterBuildingAWall;
  std::vector<std::string> afterBuildingSpiked;
  std::vector<std::string> afterBuildingHouse;
  // A death in the selected group; line 1 also when a survivor leaves it.
  std::vector<std::string> restInPeace;
  std::vector<std::string> killBossSpeech;
  std::vector<std::string> hungerLowSpeech;
  std::vector<std::string> foundWeapon;
  std::vector<std::string> explosionBoom;
  // Line 0 is the politician's speech, lines 1 and 2 what the politician says over a meal.
  std::vector<std::string> politicianTalk;
  // Lines 0 and 2 follow the partner's name, line 1 comes before it, lines 3 and 4 stand alone.
  std::vector<std::string> randomChat;
};

// The lines survivors say over their cards, in the current language, as the game screen's
// language step reads them from the text resources.
#pragma once

#include <string>
#include <vector>

struct SpeechLists {
  std::vector<std::string> afterBuildingAWall;
  std::vector<std::string> afterBuildingSpiked;
  std::vector<std::string> afterBuildingHouse;
  std::vector<std::string> killBossSpeech;
};

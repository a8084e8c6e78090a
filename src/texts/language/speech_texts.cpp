/*
 * Builds the speech lists by looking up numbered keys in the localization store. The store must be
 * loaded first, as the lists hold copies of the texts: after a language change they keep the old
 * wording until FillSpeechLists runs again, which replaces them whole.
 */
#include "texts/language/speech_texts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/speech_lists.h"
#include "texts/language/localization.h"

namespace {

// Lines stem0 .. stem(count - 1).
std::vector<std::string> Lines(const LocalizationManager& texts, std::string_view stem, int count) {
  std::vector<std::string> lines;
  // A negative count cast to size_t would ask for a huge reservation, so it is raised to 0.
  lines.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    lines.push_back(texts.GetLocalizedValue(std::string(stem) + std::to_string(i)));
  return lines;
}

}  // namespace

void FillSpeechLists(const LocalizationManager& texts, SpeechLists& speeches) {
  // Reads philosopherSpeech0 to philosopherSpeech7. A count above what the resource holds adds the
  // missing-text string as a line.
  speeches.philosopherSpeeches = Lines(texts, "philosopherSpeech", 8);
  speeches.priestSpeeches = Lines(texts, "priestSpeech", 5);
  speeches.afterBuildingAWall = Lines(texts, "afterBuildingAWall", 1);
  speeches.afterBuildingSpiked = Lines(texts, "afterBuildingSpiked", 1);
  speeches.afterBuildingHouse = Lines(texts, "afterBuildingHouse", 1);
  speeches.restInPeace = Lines(texts, "restInPeace", 3);
  speeches.killBossSpeech = Lines(texts, "killBossSpeech", 1);
  speeches.hungerLowSpeech = Lines(texts, "hungerLowSpeech", 4);
  speeches.foundWeapon = Lines(texts, "foundWeapon", 4);
  speeches.explosionBoom = Lines(texts, "explosionBoom", 1);
  speeches.politicianTalk = Lines(texts, "politicianTalk", 3);
  speeches.randomChat = Lines(texts, "randomChat", 5);
}

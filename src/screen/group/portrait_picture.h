// The portrait drawn for a character id, wherever a member's face is shown (cards, the corner,
// events, jobs, splitting): 0..39 the people, 40..42 the three dogs.
#pragma once

#include <string>

namespace ui {
class Image;
}

std::string PortraitPicture(int portraitId);
void SetCorrectPortrait(int characterId, ui::Image& portrait);

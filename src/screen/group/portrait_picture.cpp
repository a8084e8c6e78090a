/*
 * Looks up a character's portrait path by id, and sets it on an image.
 */
#include "screen/group/portrait_picture.h"

#include "engine/ui/image.h"
#include "model/portraits.h"

std::string PortraitPicture(int portraitId) { return SurvivorPiecePicture(portraitId); }

void SetCorrectPortrait(int characterId, ui::Image& portrait) {
  portrait.SetPicture(PortraitPicture(characterId));
}

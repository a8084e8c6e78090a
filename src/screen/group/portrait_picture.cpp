#include "screen/group/portrait_picture.h"

#include "model/portraits.h"

std::string PortraitPicture(int portraitId) { return SurvivorPiecePicture(portraitId); }

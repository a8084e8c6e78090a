// A gang that lost members in a fight begs for peace: it offers medical supplies to be left
// alone; refused, it turns on the player.
#pragma once

#include <string>

struct CharacterGroup;
struct GameManager;

// Opens the offer on the event panel for the group that fought the gang, records it as the
// pending event and looks at the gang.
void OpenLosingGangOffer(GameManager& game, CharacterGroup& gang, CharacterGroup& player);

// What the event panel shows for the offer.
struct GangOfferPanel {
  std::string title;  // the gang's name
  std::string speech;
  std::string accept;
  std::string refuse;
};
GangOfferPanel LosingGangOfferPanel(GameManager& game);

// 0 takes the supplies and sends the gang off, 1 refuses; both close the event and save.
void AnswerLosingGangOffer(GameManager& game, int answer);

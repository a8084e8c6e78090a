#include "rules/events/gang_offer.h"

#include "model/game_manager.h"
#include "rules/events/late_save.h"
#include "rules/survivors/loot.h"
#include "texts/diplomacy/talk_lines.h"

namespace {

constexpr float kCameraAboveGang = 60;

void CloseEvent(GameManager& game) {
  game.ui.panels.event = false;
  game.event.currentEventNumber = EventId::None;
  game.world.pendingEvent = {};
  SaveLateGameFunction(game);
}

}  // namespace

void OpenLosingGangOffer(GameManager& game, CharacterGroup& gang, CharacterGroup& player) {
  game.event.auxNpcGroupInEvent = gang.Handle();
  game.event.auxCharacterInEvent = player.Handle();
  game.event.survivorNumberInEvent = 0;
  game.event.currentEventNumber = EventId::GangBegsForPeace;
  game.ui.panels.event = true;
  // The record names the group the offer was made to, whichever group is selected.
  game.world.pendingEvent = {
      .eventNumber = EventId::GangBegsForPeace, .group = player.Handle(), .memberIndex = 0};
  const engine::WorldPoint at = engine::HexToWorld(gang.currentPositionCell);
  game.ui.cameraTarget = {at.x, at.y + kCameraAboveGang};
}

GangOfferPanel LosingGangOfferPanel(GameManager& game) {
  GangOfferPanel panel;
  const CharacterGroup* gang = game.world.Group(game.event.auxNpcGroupInEvent);
  if (gang && gang->numberOfZombies >= 0 && gang->numberOfZombies < static_cast<int>(kGangNames.size())) {
    panel.title = std::string(kGangNames[static_cast<std::size_t>(gang->numberOfZombies)].gang);
  }
  const Language language = game.language();
  panel.speech = std::string(PeaceOfferSpeech().In(language));
  panel.accept = std::string(PeaceOfferAccept().In(language));
  panel.refuse = std::string(PeaceOfferRefuse().In(language));
  return panel;
}

void AnswerLosingGangOffer(GameManager& game, int answer) {
  if (!game.ui.panels.event || game.event.currentEventNumber != EventId::GangBegsForPeace) return;
  CharacterGroup* gang = game.world.Group(game.event.auxNpcGroupInEvent);
  CharacterGroup* player = game.world.Group(game.event.auxCharacterInEvent);
  if (answer == 0) {
    if (player && !player->InventoryIsFull()) GiveRandomMedical(*player, game.random);
    if (player && !player->InventoryIsFull()) GiveRandomMedical(*player, game.random);
    if (gang && gang->characterGroupBehavior == GroupBehavior::Raider)
      gang->currentBehaviourNPC = GangMood::Retreating;
    if (gang && gang->characterGroupBehavior == GroupBehavior::Scavenge)
      gang->currentBehaviourNPC = GangMood::GoingHome;
  } else if (answer == 1 && gang) {
    gang->currentBehaviourNPC = GangMood::Aggressive;
    gang->characterGroupBehavior = GroupBehavior::Raider;
  } else {
    return;
  }
  CloseEvent(game);
}

/*
 * Opens the peace offer of a beaten gang and carries out the player's answer. Two groups take
 * part: the player's is the event's own group, while the gang is reached through the handle in
 * game.event.auxNpcGroupInEvent, looked up afresh when the panel opens and again when the answer
 * comes.
 */
#include "rules/events/gang_offer.h"

#include <array>

#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "rules/survivors/loot.h"
#include "texts/diplomacy/talk_lines.h"

namespace {

constexpr float kCameraAboveGang = 60;
constexpr int kBeggarPortrait = 0;  // the first large survivor portrait

void OpenGangBegsForPeace(EventContext& e) {
  const Language language = e.game.language();
  EventPanelRecord& panel = e.panel;
  panel.layout = EventLayout::TitleAndSpeech;
  panel.hasTitle = true;
  const CharacterGroup* gang = e.game.world.Group(e.game.event.auxNpcGroupInEvent);
  // For a gang, numberOfZombies serves as the index into kGangNames. An index out of range, like a
  // missing gang, leaves the panel's title text untouched.
  if (gang && gang->numberOfZombies >= 0 && gang->numberOfZombies < static_cast<int>(kGangNames.size())) {
    panel.title = std::string(kGangNames[static_cast<std::size_t>(gang->numberOfZombies)].gang);
  }
  panel.speech = std::string(PeaceOfferSpeech().In(language));
  panel.pictureKind = EventPictureKind::Portrait;
  panel.picture = kBeggarPortrait;
  panel.answers[0].label = std::string(PeaceOfferAccept().In(language));
  panel.answers[1].label = std::string(PeaceOfferRefuse().In(language));
  panel.answers[2].shown = false;
}

void AnswerGangBegsForPeace(EventContext& e, int answer) {
  // A gang wiped out while the offer was open has nothing left to give or to refuse.
  CharacterGroup* gang = e.game.world.Group(e.game.event.auxNpcGroupInEvent);
  if (!gang || !gang->isCharacterGroupActive) return;
  if (answer == 0) {
    // The inventory is tested before each gift, since the first may take the last free place; the
    // second is then skipped.
    for (int i = 0; i < 2; ++i) {
      if (!e.group.InventoryIsFull()) GiveRandomMedical(e.group, e.game.random);
    }
    // The mood that makes a gang withdraw depends on its behaviour; a gang with neither of these
    // two behaviours keeps its mood.
    if (gang->characterGroupBehavior == GroupBehavior::Raider)
      gang->currentBehaviourNPC = GangMood::Retreating;
    if (gang->characterGroupBehavior == GroupBehavior::Scavenge)
      gang->currentBehaviourNPC = GangMood::GoingHome;
    return;
  }
  gang->currentBehaviourNPC = GangMood::Aggressive;
  gang->characterGroupBehavior = GroupBehavior::Raider;
}

constexpr std::array kGangEvents{
    EventHandlers{EventId::GangBegsForPeace, OpenGangBegsForPeace, AnswerGangBegsForPeace},
};

}  // namespace

void OpenLosingGangOffer(GameManager& game, CharacterGroup& gang, CharacterGroup& player) {
  // Must be set before the event opens, because OpenGangBegsForPeace finds the gang's name through
  // it.
  game.event.auxNpcGroupInEvent = gang.Handle();
  if (!SetGameEvent(game, EventId::GangBegsForPeace, player, 0)) return;
  // The record names the group the offer was made to, whichever group is selected.
  game.world.pendingEvent = {
      .eventNumber = EventId::GangBegsForPeace, .group = player.Handle(), .memberIndex = 0};
  const engine::WorldPoint at = engine::HexToWorld(gang.currentPositionCell);
  game.ui.cameraTarget = {at.x, at.y + kCameraAboveGang};
}

std::span<const EventHandlers> GangEvents() { return kGangEvents; }

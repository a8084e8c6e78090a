// The group panel's views of a horde and of a gang, which the player may look at but not command.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "rules/survivors/group.h"
#include "screen/diplomacy/gang_pictures.h"
#include "screen/group/car_panel.h"
#include "screen/group/group_panel.h"
#include "screen/group/member_card.h"
#include "screen/kit/icon_button.h"

namespace {

struct HordeLook {
  std::string_view title;
  std::string_view portrait;
};

// The same in every language.
HordeLook LookOf(GroupType type) {
  switch (type) {
    case GroupType::Brute: return {"Zombie Brute", "portraits/brute"};
    case GroupType::Screamer: return {"Zombie Screamer", "portraits/screamer"};
    case GroupType::Puker: return {"Zombie Puker", "portraits/puker"};
    default: return {"Zombie Horde", "portraits/horde_0"};
  }
}

}  // namespace

// The two directions are not mirror images: hiding also turns off throwables, car points, car,
// battle and actions, while showing leaves those five as they stand.
void GroupPanel::ShowPlayerCorner(bool shown) const {
  viewName_->SetVisible(!shown);
  playerButtons_->SetVisible(shown);
  actionPoints_->Parent()->SetVisible(shown);
  members_->SetVisible(shown);
  // A horde's view hides the card row, so coming back to the player's corner must turn it on; when
  // hiding, the row is left to the horde or gang view.
  if (shown) cardRow_->SetVisible(true);
  if (!shown) {
    throwables_->SetVisible(false);
    carPoints_->SetVisible(false);
    car_->SetVisible(false);
    battle_->SetVisible(false);
    actions_->SetVisible(false);
  }
}

void GroupPanel::SetShowZombieCharacterInfo(const CharacterGroup& horde) const {
  const HordeLook look = LookOf(horde.Type());
  viewName_->SetLiteral(look.title);
  frontPortrait_->SetPicture(look.portrait);
  attackPower_->SetLiteral(std::to_string(GetPowerAttack(horde)));
  cardRow_->SetVisible(false);
}

void GroupPanel::SetShowNPCSurvivorCharacterInfo(const CharacterGroup& gang) const {
  // For a gang, numberOfZombies serves here as the key that picks its name and portrait, not as a
  // head count.
  viewName_->SetLiteral(GangNameOf(gang.numberOfZombies));
  frontPortrait_->SetPicture(GangPortraitPicture(gang.numberOfZombies));
  attackPower_->SetLiteral(std::to_string(GetPowerAttack(gang)));
  cardRow_->SetVisible(true);
  const std::string portrait = GangPortraitPicture(gang.numberOfZombies);
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    // The bound is tested first, so a card past the end of the list never reads a member. Card i
    // stays with member i: healths of 5, 0 and 7 show cards 0 and 2 and leave card 1 hidden.
    const bool alive = i < gang.listOfCharacters.size() && gang.listOfCharacters[i].currentHealth > 0;
    cards_[i]->SetVisible(alive);
    if (alive) cards_[i]->RefreshGangMember(gang.listOfCharacters[i], portrait);
  }
}

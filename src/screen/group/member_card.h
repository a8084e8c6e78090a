// One member's card in the group panel: portrait, weapon, job, health and hunger bars and the
// marks of the member's state. Card i always shows member i of the group it is drawn for, and
// every mark is drawn from that member on each redraw, so no card keeps another's marks.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/node.h"
#include "model/text.h"
#include "screen/kit/view_effects.h"

struct CharacterStats;
class CardEffects;
namespace kit {
class Bar;
class Slot;
}  // namespace kit
namespace ui {
class Image;
class Label;
}  // namespace ui

struct CardLook {
  Language language = Language::English;
  bool isChallengeMode = false;
  bool isCardOpen = false;      // this member's character card is open
  bool isAttackMarked = false;  // the attack preview counts this member in
  bool isExploringAirportRunway = false;
  double now = 0;  // real-clock seconds, for the marks that pulse while shown
};

class MemberCard final : public ui::Node {
 public:
  static constexpr float kWidth = 136;
  static constexpr float kPortraitHeight = 150;

  // Primary clicks and right clicks, with the card's member index.
  MemberCard(int index, std::function<void(int)> onPress, std::function<void(int)> onRightPress);

  void Refresh(const CharacterStats& member, const CardLook& look);
  // A gang's member, as the player sees it: its face and its health, and none of the marks of a
  // player's survivor.
  void RefreshGangMember(const CharacterStats& member, std::string_view portrait);
  int Index() const { return index_; }

  ui::Image& Portrait() { return *portrait_; }   // "portrait"
  kit::Bar& Health() { return *health_; }        // "health"
  kit::Bar& Hunger() { return *hunger_; }        // "hunger"
  ui::Label& Job() { return *job_; }             // "job"
  ui::Node& DeadMark() { return *dead_; }        // "dead"
  ui::Node& Warning() { return *warning_; }      // "warning": infected
  ui::Node& AttackOff() { return *attackOff_; }  // "attackOff"
  ui::Node& HungerMark() { return *hungerMark_; }
  ui::Node& Blinded() { return *blinded_; }
  ui::Node& Vip() { return *vip_; }
  ui::Node& LevelBadge() { return *levelBadge_; }
  ui::Node& AttackMark() { return *attackMark_; }
  kit::Slot& Weapon() { return *weapon_; }      // "weapon"
  CardEffects& Effects() { return *effects_; }  // "effects": the bubble, marks and numbers

 private:
  void RefreshMarks(const CharacterStats& member, const CardLook& look);
  void RefreshPulses(const CharacterStats& member, double now);

  int index_;
  ui::Image* portrait_;
  kit::Slot* weapon_;
  ui::Label* job_;
  ui::Node* jobBand_;
  ui::Node* dead_;
  ui::Label* deadText_;
  ui::Node* warning_;
  ui::Node* attackOff_;
  ui::Node* hungerMark_;
  ui::Node* blinded_;
  ui::Node* vip_;
  ui::Node* levelBadge_;
  ui::Label* levelCount_;
  ui::Node* attackMark_;
  ui::Node* nearDeath_;  // a red wash over the face while health is at 4 or below
  kit::ShownTimer warningShown_, hungerShown_, nearDeathShown_;
  kit::Bar* health_;
  kit::Bar* hunger_;
  CardEffects* effects_;
};

// What the event panel shows for the open event. The opening of the event builds it once; the
// panel draws it as it stands and never asks the rules again.
#pragma once

#include <array>
#include <string>

enum class EventLayout : unsigned char {
  TitleAndSpeech,  // a title line, the survivor's words and a portrait
  LongText,        // a few sentences and, as a rule, a scene
};

enum class EventPictureKind : unsigned char { Portrait, Scene };

// The colour of an answer's label by the odds of its roll: yellow poor, orange middling, red good.
enum class OddsColour : unsigned char { None, Yellow, Orange, Red };

struct EventAnswerRecord {
  std::string label;  // markup; typed names in literal marks
  bool shown = true;
  bool greyed = false;  // shown but not to be chosen
  OddsColour odds = OddsColour::None;
};

struct EventPanelRecord {
  EventLayout layout = EventLayout::TitleAndSpeech;
  bool hasTitle = false;  // the bitten window has none
  std::string title;
  std::string speech;
  std::string longText;
  EventPictureKind pictureKind = EventPictureKind::Portrait;
  int picture = 0;  // a portrait id (40 and up the dogs), or a scene 0..12
  std::array<EventAnswerRecord, 3> answers;
};

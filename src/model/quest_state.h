// How far the two rescue quests have come.
#pragma once

#include <array>
#include <cstddef>

// The slots of the quest list, each saved under its own key.
enum class QuestSlot : std::size_t {
  MilitarySafe = 0,          // 0 not found, 1 left for later, 2 codes taken
  MilitaryRadioContact = 1,  // 0 none, 1 contacted, 2 rescue promised, 3 plane arranged
  TurnsWaitedForCall = 2,    // 0..60 while the rescue is promised; 100 once the plane is arranged
  RescuePlane = 3,  // 0 not landed, 1 landed, 2 refuelling put off, 3 refuelling, 4 departure put off
  RefuellingTurns = 4,
  PlaneHasLeft = 5,
  CivilianRescue = 6,  // 0..6, from the communication centre found to the chopper gone
  ChopperWaitingTurns = 7,
  LabVault = 8,  // 0 not found, 1 left for later, 2 information taken
};

inline constexpr std::size_t kQuestSlotCount = 9;
// The wait for the military's call counts the turns up to kCallWaitTurns, when the call comes at
// the camp, and stands at kPlaneArrangedWait once the plane is arranged.
inline constexpr int kCallWaitTurns = 60;
inline constexpr int kPlaneArrangedWait = 100;
inline constexpr float kDefaultEvacuationTurns = 50;

// The rescue aircraft as the map shows it; a flight's picture follows its time since the start.
enum class Flight : int { None = 0, Landing = 1, Landed = 2, Departing = 3 };

struct AircraftState {
  Flight flight = Flight::None;
  double startedAt = 0;  // real-clock seconds the flight began
  bool IsShown() const { return flight != Flight::None; }
};

struct QuestState {
  std::array<int, kQuestSlotCount> questList{};
  int mainQuestSelected = -1;  // the quest shown in the objectives pane
  AircraftState plane;         // on the airport
  AircraftState chopper;       // over the city

  int& operator[](QuestSlot slot) { return questList[static_cast<std::size_t>(slot)]; }
  int operator[](QuestSlot slot) const { return questList[static_cast<std::size_t>(slot)]; }
};

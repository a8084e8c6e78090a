// Every event that the event panel can open, by number.
#pragma once

#include <cstdint>

enum class EventId : std::int32_t {
  None = 0,
  // A survivor of the player was bitten.
  BittenLimb = 1,
  BittenTooLate = 2,
  BittenInBody = 3,
  // Strangers met while exploring or in a tiny town.
  SurvivorFound = 4,
  WoundedSurvivor = 5,
  BittenStranger = 6,
  TrappedStranger = 7,
  // Hazards of an exploring survivor.
  Safe = 8,
  CarAlarm = 9,
  TrappedInCorridor = 10,
  ZombifiedRelative = 11,
  CelebrityZombie = 12,
  // Car and exploring events.
  SurvivorInCar = 13,
  LockedCar = 14,
  ZombiesWatchingTv = 15,
  SurvivorPinnedDown = 16,
  FloorCollapsed = 17,
  GrenadeTrap = 18,
  PoliceArmory = 28,
  // The world and its sites.
  BruteInvasion = 19,
  RadioDistressCall = 20,
  ShackSurvivor = 21,
  ShackAlarmTrap = 22,
  ShackBloodbath = 23,
  ShackEmpty = 24,
  TinyTownAlarm = 27,
  MilitaryVehicle = 30,
  StrayDog = 31,
  // The military rescue.
  MaydayCall = 100,
  PlaneCrashCargo = 101,
  SatelliteTower = 102,
  PlaneCrashSurvivor = 103,
  PlaneCrashSearch = 104,
  MilitarySafeFound = 210,
  MilitarySafeLater = 211,
  MilitaryContact = 220,
  RescuesCanceled = 221,
  RescueRequested = 222,
  EndOfTransmission = 223,
  DontWasteMyTime = 224,
  RescuePlaneArranged = 225,
  PlaneLanded = 230,
  StartRefueling = 231,
  PlaneDeparture = 232,
  // The civilian rescue.
  LabVaultFound = 212,
  LabVaultLater = 213,
  CommunicationCentreFound = 240,
  CommunicationCentreLater = 241,
  OneChopperLeft = 242,
  ResearchDeal = 243,
  HaveResearchInformation = 244,
  ChopperDispatched = 245,
  ChopperBoarding = 246,
  // Crashes after an ending.
  PlaneZombieCrash = 105,
  PlaneSurvivedCrash = 106,
  ChopperZombieCrash = 107,
  ChopperSurvivedCrash = 108,
  // A losing gang begs for peace.
  GangBegsForPeace = 203,
};

constexpr int ToInt(EventId id) { return static_cast<int>(id); }

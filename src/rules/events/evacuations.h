// The four rescue flights: the plane lands at the airport and takes off with the survivors, the
// chopper lands in the city and climbs away with them. Each is a scene of fixed length that hides
// the interface, and at its end opens the quest's next event or an ending.
#pragma once

#include "engine/time/clock.h"
#include "engine/time/routine.h"

struct GameManager;
struct Location;

namespace flight_timing {
inline constexpr engine::Seconds kStart{0.1};
inline constexpr engine::Seconds kLook{0.5};
inline constexpr engine::Seconds kPlaneApproach{5};
inline constexpr engine::Seconds kPlaneTaxi{3};
inline constexpr engine::Seconds kSettle{1};
inline constexpr engine::Seconds kInterfaceBack{0.25};
inline constexpr engine::Seconds kPlaneClimb{6};
inline constexpr engine::Seconds kPlaneShadowClimb{7};
inline constexpr engine::Seconds kPlaneAway{5};
inline constexpr engine::Seconds kPlaneFadeDelay{3};
inline constexpr engine::Seconds kPlaneFade{0.2};
inline constexpr engine::Seconds kBeforeEnding{2};
inline constexpr engine::Seconds kChopperDescent{5};
inline constexpr engine::Seconds kChopperClimb{6};
}  // namespace flight_timing

void SetPlaneEvacuationArrive(GameManager& game, Location& airport);
void SetPlaneEvacuationDeparture(GameManager& game, Location& airport);
void SetChopperArrive(GameManager& game, Location& city);
void SetChopperDeparture(GameManager& game, Location& city);

engine::Routine PlaneEvacuationArrive(GameManager& game, Location& airport);
engine::Routine PlaneEvacuationDeparture(GameManager& game, Location& airport);
engine::Routine ChopperArriveAnimation(GameManager& game, Location& city);
engine::Routine ChopperEvacuationDeparture(GameManager& game, Location& city);

// The survivors on the place's cell board the aircraft: the token is hidden and keeps its cell.
void BoardAircraft(GameManager& game, const Location& place);
// The first city of the map, where the chopper comes.
Location* GetCityLocation(GameManager& game);
Location* GetAirportLocation(GameManager& game);
